// The aspect search over the flagged bodies of one chart.

#include <array>
#include <cmath>

#include "chart/aspect_list.h"
#include "foundations/angles.h"
#include "foundations/settings.h"

namespace natal {

namespace {

// +1 applying (the deviation shrinks or changes sign), -1 separating.
int8_t MotionOf(double D1, double D2) {
    // The sign of the product compares the two deviations. Opposite signs mean the exact angle was
    // crossed in between, so -0.01 then 0.02 gives 1. A zero at either instant gives -1. With
    // equal signs the sizes decide: 2.0 then 1.9 gives 1, 1.9 then 2.0 gives -1.
    const long double P = static_cast<long double>(D1) * D2;
    if (P < 0) return 1;
    if (P == 0) return -1;
    return std::fabs(D2) < std::fabs(D1) ? 1 : -1;
}

void AddFound(TAsp_List& List, uint8_t Kind, int i, int j, int a, int CoordType, int Harmonic,
              double P1, double P2, double Deviation, double Orb, int8_t Motion) {
    const auto b1 = static_cast<uint8_t>(i), b2 = static_cast<uint8_t>(j),
               asp = static_cast<uint8_t>(a);
    const auto ct = static_cast<int16_t>(CoordType), h = static_cast<int16_t>(Harmonic);
    // A Kind other than these two adds nothing. AddAspect12 takes no motion, so Motion is dropped
    // for the second kind.
    if (Kind == akBodyPair) {
        List.AddAspect(b1, b2, asp, ct, h, static_cast<float>(P1), static_cast<float>(P2),
                       static_cast<float>(Deviation), static_cast<float>(Orb), Motion);
    } else if (Kind == akBodyPairNoMotion) {
        List.AddAspect12(b1, b2, asp, ct, h, static_cast<float>(P1), static_cast<float>(P2),
                         static_cast<float>(Deviation), static_cast<float>(Orb));
    }
}

// The orb of the variable-orb search, in units of 0.05 degree per body; with
// no orb table every orb is 0 and nothing is found.
double VariableOrb(int a, int i, int j) {
    if (!AspectOrbs) return 0;
    // Table entries of 60 and 80 give 0.05 * 140 = 7 degrees for the pair.
    return 0.05 * ((*AspectOrbs)[a][i] + (*AspectOrbs)[a][j]);
}

}  // namespace

void FindAspects(const TChartData& Chart, int CoordType, int Harmonic, bool FixedOrb, double Orb,
                 TAsp_List& List, bool ClearFirst, uint8_t Kind, bool SortAfter,
                 bool UseMeanMotions) {
    TBodyValues Pos{};
    HarmonicChartPositions(Chart, CoordType, Harmonic, Pos);
    TBodyValues Later{};
    for (int b = 0; b < BodyCount; ++b) Later[b] = Chart.GeoLonLater[b];
    const bool plainLongitudes = CoordType == 0 && Harmonic == 1;
    if (plainLongitudes && UseMeanMotions) {
        // The later places are rebuilt as the present place plus a 300th of the mean motion, so a
        // body's actual speed at the moment plays no part in the sign of the motion.
        for (int b = 0; b < BodyCount; ++b)
            if (Pos[b] != NoValue) Later[b] = NormMod(360, Pos[b] + MeanMotions[b] / 300);
    }
    if (ClearFirst) List.Clear();

    // The orb table serves plain longitudes alone: another coordinate type or harmonic uses Orb
    // even when FixedOrb is false.
    const bool fixed = FixedOrb || !plainLongitudes;
    const bool latitudeLike = IsLatitudeType(CoordType);
    auto candidate = [&](int a) {
        if (!fixed) return true;
        return !latitudeLike || a == 1 || a == 20;
    };
    // j stays below i, so each pair is tested once, with the higher body number passed on first. A
    // hit does not end the aspect loop, so overlapping orbs can list one pair several times.
    for (int i = 1; i < BodyCount; ++i) {
        for (int j = 0; j < i; ++j) {
            if (Pos[i] == NoValue || Pos[j] == NoValue) continue;
            if (Chart.Flags[i] != bfOn || Chart.Flags[j] != bfOn) continue;
            for (int a = 1; a <= AspectCount; ++a) {
                if (!candidate(a) || !LongitudeAspects[a] || !EnabledAspects[a]) continue;
                const double orb = fixed ? Orb : VariableOrb(a, i, j);
                if (!IsAspect(AspectDefs[a].Angle, orb, Pos[i], Pos[j])) continue;
                int8_t motion = 0;
                // With a fixed orb the stored later longitude of body i must exist even when mean
                // motions replaced it in Later; otherwise the motion stays 0.
                const bool laterKnown =
                    fixed ? Chart.GeoLonLater[i] != NoValue : Later[i] != NoValue;
                if (plainLongitudes && laterKnown && Later[i] != NoValue && Later[j] != NoValue)
                    motion = MotionOf(AspectDeviation(a, Pos[i], Pos[j]),
                                      AspectDeviation(a, Later[i], Later[j]));
                AddFound(List, Kind, i, j, a, CoordType, Harmonic, Pos[i], Pos[j],
                         AspectDeviation(a, Pos[i], Pos[j]), orb, motion);
            }
        }
    }
    // The declination pass belongs to the variable-orb search only, but uses the constant
    // ParallelOrb. It needs no test for missing declinations, because IsAspect rejects NoValue.
    if (!fixed) {
        for (int i = bdMoon; i <= bdPluto; ++i) {
            for (int j = bdSun; j < i; ++j) {
                if (Chart.Flags[i] != bfOn || Chart.Flags[j] != bfOn) continue;
                for (int a : {22, 23}) {
                    if (!EnabledAspects[a]) continue;
                    if (!IsAspect(AspectDefs[a].Angle, ParallelOrb, Chart.Decl[i], Chart.Decl[j]))
                        continue;
                    int8_t motion = 0;
                    if (Chart.GeoLonLater[i] != NoValue && Chart.DeclLater[i] != NoValue &&
                        Chart.DeclLater[j] != NoValue)
                        motion =
                            MotionOf(AspectDeviation(a, Chart.Decl[i], Chart.Decl[j]),
                                     AspectDeviation(a, Chart.DeclLater[i], Chart.DeclLater[j]));
                    AddFound(List, Kind, i, j, a, CoordType, Harmonic, Chart.Decl[i], Chart.Decl[j],
                             AspectDeviation(a, Chart.Decl[i], Chart.Decl[j]), ParallelOrb, motion);
                }
            }
        }
    }
    if (SortAfter) List.Sort(SortMode);
}

}  // namespace natal
