// The twelve house systems of a chart and the choice of system at polar
// latitudes.

#include "chart/house_systems.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include "chart/degree_trig.h"
#include "ephemeris/last_value.h"
#include "chart/polar_dialog.h"
#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/sexagesimal.h"
#include "foundations/spherical_astronomy.h"
#include "foundations/settings.h"
#include "rtl/numbers.h"

namespace natal {

namespace {

constexpr long double RadPerDeg = DegToRadExt;
constexpr long double DegPerRad = RadToDeg16Ext;
constexpr double PolarLimit = 66.0;

// SinD and CosD take a Double.
long double Sin(long double x) { return SinDegExt(static_cast<double>(x)); }
long double Cos(long double x) { return CosDegExt(static_cast<double>(x)); }
long double TanRatio(long double x) { return Sin(x) / Cos(x); }
// Both at once, the same values as Sin and Cos.
void SinCos(long double x, long double& S, long double& C) {
    SinCosDegExt(static_cast<double>(x), S, C);
}

// ArcTan2Rad in degrees, [0, 360).
long double ArcTan2(long double Y, long double X) {
    return ArcTan2Rad(static_cast<double>(Y), static_cast<double>(X)) * DegPerRad;
}

// The "REGIMONT" intersection for a circle meeting the equator at D degrees
// from the upper meridian.
long double RegiomontanusCusp(const THouseFrame& f, long double D) {
    return ArcTan2(Sin(f.RAMC + D),
                   Cos(f.Eps) * Cos(f.RAMC + D) - Sin(f.Eps) * TanRatio(f.Phi) * Sin(D));
}

long double Ascendant(const THouseFrame& f) { return RegiomontanusCusp(f, 90.0L); }

// The two angles that bound the quadrant of TOPOCENTR cusps 2, 3 (Asc to IC)
// and 5, 6 (IC to Descendant): a cusp found outside its quadrant is the wrong
// one of the two intersections, and its opposite point is taken.
void KeepTopocentricQuadrants(THouseCusps& c) {
    auto outside = [](double from, double x, double to) {
        return NormMod(360, x - from) > NormMod(360, to - from);
    };
    const double asc = c[1], ic = c[4], dsc = c[1] + 180.0;
    for (int k : {2, 3}) {
        if (outside(asc, c[k], ic)) c[k] = NormMod(360, c[k] + 180.0);
    }
    for (int k : {5, 6}) {
        if (outside(ic, c[k], dsc)) c[k] = NormMod(360, c[k] + 180.0);
    }
}

void TopocentricHouses(const THouseFrame& f, THouseCusps& c) {
    for (int k = 1; k <= 6; ++k) {
        double cusp = 0;
        TopoCusp(k, cusp, f.Phi * RadPerDeg, f.Eps * RadPerDeg, f.RAMC * RadPerDeg);
        c[k] = static_cast<double>(cusp * DegPerRad);
    }
    KeepTopocentricQuadrants(c);
    for (int k = 1; k <= 6; ++k) c[k + 6] = c[k] + 180.0;
}

void Placidus(const THouseFrame& f, THouseCusps& c) {
    long double sinPhi, cosPhi, sinEps, cosEps;
    SinCos(f.Phi, sinPhi, cosPhi);
    SinCos(f.Eps, sinEps, cosEps);
    const long double A = sinPhi * sinEps / (cosPhi * cosEps);
    for (int k = 7; k <= 12; ++k) {
        const long double F = (k - 10) / 3.0L;
        // The MC (F = 0) does not depend on the semi-arc.
        const long double x = (k == 10) ? 0.0L : PlacidusSolve(0, f.RAMC, F, A);
        const long double H = F * x + f.RAMC;
        long double sinH, cosH;
        SinCos(H, sinH, cosH);
        c[k] = static_cast<double>(ArcTan2(sinH, cosEps * cosH));
    }
    for (int k = 7; k <= 12; ++k) c[k - 6] = c[k] + 180.0;
}

void Regiomontanus(const THouseFrame& f, THouseCusps& c) {
    for (int k = 1; k <= 12; ++k)
        c[k] = static_cast<double>(RegiomontanusCusp(f, HouseCircleAngle(k)));
}

void Campanus(const THouseFrame& f, THouseCusps& c) {
    for (int k = 1; k <= 12; ++k) {
        const long double D = HouseCircleAngle(k);
        const long double Dp = ArcTan2(Cos(f.Phi) * Sin(D), Cos(D));
        c[k] = static_cast<double>(RegiomontanusCusp(f, Dp));
    }
}

void Koch(const THouseFrame& f, THouseCusps& c) {
    const long double X =
        ArcSinR(static_cast<double>(TanRatio(f.Phi) * TanRatio(f.Eps) * Sin(f.RAMC))) * DegPerRad;
    for (int k = 1; k <= 12; ++k) {
        const long double D = NormMod(360, 30.0 * k + 60.0);
        long double cf, s;
        if (D >= 0 && D < 180) {
            cf = D / 90.0L - 1;
            s = 1;
        } else {
            cf = D / 90.0L - 3;
            s = -1;
        }
        const long double H = f.RAMC + D + cf * X;
        c[k] = static_cast<double>(
            ArcTan2(Sin(H), Cos(f.Eps) * Cos(H) - s * Sin(f.Eps) * TanRatio(f.Phi)));
    }
}

void EqualFrom(double first, THouseCusps& c) {
    c[1] = first;
    for (int k = 2; k <= 12; ++k) c[k] = c[1] + 30.0 * (k - 1);
}

void EqualFromMC(const THouseFrame& f, THouseCusps& c) {
    const long double theta = f.SiderealAngle[0];
    const double mc =
        NormMod(360, static_cast<double>(ArcTan2(Sin(theta), Cos(f.Eps) * Cos(theta))));
    for (int k = 1; k <= 12; ++k) c[k] = NormMod(360, mc + 30.0 * (k - 10));
}

// The East Point for a sidereal angle theta.
double EastPoint(const THouseFrame& f, long double theta) {
    return NormMod(360, static_cast<double>(ArcTan2(Cos(theta), -Sin(theta) * Cos(f.Eps))));
}

void ThirtyFromEastPoint(const THouseFrame& f, THouseCusps& c) {
    const double E = EastPoint(f, f.SiderealAngle[0]);
    for (int k = 1; k <= 12; ++k) c[k] = NormMod(360, E + 30.0 * (k - 1));
}

void TwelveEastPoints(const THouseFrame& f, THouseCusps& c) {
    for (int k = 1; k <= 12; ++k)
        c[k] = EastPoint(f, f.SiderealAngle[static_cast<std::size_t>(k - 1)]);
}

void Morinus(const THouseFrame& f, THouseCusps& c) {
    for (int k = 1; k <= 12; ++k) {
        const long double a = f.RAMC + HouseCircleAngle(k);
        c[k] = static_cast<double>(ArcTan2(Cos(f.Eps) * Sin(a), Cos(a)));
    }
}

void WholeSign(const THouseFrame& f, THouseCusps& c) {
    const long double asc = Ascendant(f);
    EqualFrom(30.0 * static_cast<double>(Trunc(asc / 30.0L)), c);
}

}  // namespace

double HouseCircleAngle(int K) { return 30.0 * K + 60.0; }

namespace {

// The sign of g(x) = A sin(F x + RAMC) + cos x, the semi-arc equation. The
// search needs only signs: where a value in Doubles is farther than 1e-9 from
// 0 its sign is that of the extended value (the two differ by far less), and
// the extended value is taken only near a root. As g(x) >= cos x - |A|, g is
// positive without a doubt from 0 up to where cos x comes within 1e-9 of |A|,
// and is not evaluated there.
class SemiArcEquation {
public:
    SemiArcEquation(long double RAMC, long double F, long double A)
        : RAMC_(RAMC),
          F_(F),
          A_(A),
          RAMCd_(static_cast<double>(RAMC)),
          Fd_(static_cast<double>(F)),
          Ad_(static_cast<double>(A)),
          PositiveBelow_(std::acos(std::min(1.0, std::fabs(static_cast<double>(A)) + 1e-9)) *
                         RadToDeg) {}
    int Sign(long double x) const {
        if (x >= 0 && x < PositiveBelow_) return 1;
        const double xd = static_cast<double>(x);
        const double quick =
            Ad_ * std::sin((Fd_ * xd + RAMCd_) * DegToRad) + std::cos(xd * DegToRad);
        if (std::fabs(quick) > 1e-9) return quick > 0 ? 1 : -1;
        const long double exact = A_ * Sin(F_ * x + RAMC_) + Cos(x);
        return (exact > 0) - (exact < 0);
    }

    // True when g surely falls all the way from Lo to Hi (0 <= Lo < Hi <= 180):
    // g'(x) = A F cos(F x + RAMC) - sin x in radian measure, and sin x, the
    // smallest at an end, stays above |A F| with room to spare.
    bool FallsOn(double Lo, double Hi) const {
        if (!(Lo >= 0 && Hi <= 180)) return false;
        return std::min(std::sin(Lo * DegToRad), std::sin(Hi * DegToRad)) >
               std::fabs(Ad_ * Fd_) + 1e-3;
    }
    // Newton's root in Doubles from x; NaN when it does not settle.
    double NewtonRoot(double x) const {
        for (int i = 0; i < 12; ++i) {
            const double a = (Fd_ * x + RAMCd_) * DegToRad, b = x * DegToRad;
            const double value = Ad_ * std::sin(a) + std::cos(b);
            const double slope = (Ad_ * Fd_ * std::cos(a) - std::sin(b)) * DegToRad;
            const double step = value / slope;
            x -= step;
            // Newton's error after a step below 1e-7 is of the order of its
            // square; the root only picks the step of the grid, which the
            // signs at its ends then confirm.
            if (std::fabs(step) < 1e-7) return x;
        }
        return std::nan("");
    }

private:
    long double RAMC_, F_, A_;
    double RAMCd_, Fd_, Ad_;  // the same as Doubles for the quick value
    double PositiveBelow_;    // degrees
};

}  // namespace

// The halvings of a bracket [a, a + 10] with g(a) > 0 > g(a + 10) end at the
// lower end of a step of the grid a + j 10/2^14 where g changes sign. When g
// falls all along the bracket there is one such step: found here from a root
// in Doubles and confirmed by the signs at its two ends, it is the step the
// halvings reach. From 0 every point of the search is a multiple of 10/2^14
// below 2^9, exact in extended precision, so this is the halvings' own result.
// NaN when the shortcut does not apply and the halvings must run.
long double StepOfSignChange(const SemiArcEquation& g, long double a) {
    constexpr int Steps = 16384;
    constexpr long double Step = 10.0L / Steps;
    const double lo = static_cast<double>(a);
    if (!g.FallsOn(lo, lo + 10)) return NAN;
    const double root = g.NewtonRoot(lo + 5);
    if (!(root >= lo && root <= lo + 10)) return NAN;
    const int j =
        std::clamp(static_cast<int>((root - lo) / static_cast<double>(Step)), 0, Steps - 1);
    const long double below = a + j * Step, above = a + (j + 1) * Step;
    if (j > 0 && g.Sign(below) != 1) return NAN;
    if (j + 1 < Steps && g.Sign(above) != -1) return NAN;
    return below;
}

long double PlacidusSolve(long double X0, long double RAMC, long double F, long double A) {
    const SemiArcEquation g(RAMC, F, A);
    long double x = X0, s = 10;
    int p = 1;  // the sign of g(x) g(x + s)
    // g at x is carried from pass to pass: x only ever moves to the point
    // where g was just taken. The far end of a bracket is kept with its sign:
    // after a halving and a step forward, the next point taken is that end.
    int g1 = g.Sign(x);
    long double farEnd = x;
    int gFarEnd = g1;
    for (int pass = 0; (p > 0 || s > 0.0005L) && pass < PlacidusMaxPasses; ++pass) {
        const long double next = x + s;
        const int g2 = next == farEnd ? gFarEnd : g.Sign(next);
        p = g1 * g2;
        if (p < 0 && s == 10 && X0 == 0 && g1 == 1) {
            const long double found = StepOfSignChange(g, x);
            if (!std::isnan(found)) return found;
        }
        if (p < 0) {
            farEnd = next;
            gFarEnd = g2;
            s = s / 2;
        } else {
            x = x + s;
            g1 = g2;
        }
    }
    return x;
}

void TopoCusp(int K, double& Cusp, long double Latitude, long double Obliquity, long double RAMC) {
    long double se, ce, sr, cr, sp, cp, sa, ca;
    SinCosExt(Obliquity, se, ce);
    SinCosExt(RAMC, sr, cr);
    SinCosExt(Latitude, sp, cp);
    const long double Q[3] = {-se * cr, se * sr, ce};
    const long double Z[3] = {0, -cp, sp};
    const long double V[3] = {-sr, -cr, 0};
    const long double W[3] = {ce * cr, -ce * sr, se};
    const long double t = sp / cp * (1 - (K - 1) / 3.0L);
    const long double n = sqrtl(t * t + 1);
    const long double a = (K - 1) * 0.5235987755982989L;
    SinCosExt(a, sa, ca);
    const long double P[3] = {sa / n, -ca / n, t / n};
    long double C[3] = {Q[1] * P[2] - Q[2] * P[1], Q[2] * P[0] - Q[0] * P[2],
                        Q[0] * P[1] - Q[1] * P[0]};
    const bool flip = (K == 1) ? (C[0] < 0) : (C[0] * Z[0] + C[1] * Z[1] + C[2] * Z[2] > 0);
    if (flip) {
        for (auto& v : C) v = -v;
    }
    const long double cw = C[0] * W[0] + C[1] * W[1] + C[2] * W[2];
    const long double cv = C[0] * V[0] + C[1] * V[1] + C[2] * V[2];
    Cusp = ArcTan2Rad(static_cast<double>(cw), static_cast<double>(cv));
}

THouseCusps HouseCuspsFor(int S, const THouseFrame& f) {
    THouseCusps c;
    switch (S) {
        case hsTopocentric: TopocentricHouses(f, c); break;
        case hsPlacidus: Placidus(f, c); break;
        case hsRegiomontanus: Regiomontanus(f, c); break;
        case hsCampanus: Campanus(f, c); break;
        case hsKoch: Koch(f, c); break;
        case hsEqualAsc: EqualFrom(static_cast<double>(Ascendant(f)), c); break;
        case hsEqualMC: EqualFromMC(f, c); break;
        case hsSolar: EqualFrom(f.SunLon, c); break;
        case hsThirtyEP: ThirtyFromEastPoint(f, c); break;
        case hsTwelveEP: TwelveEastPoints(f, c); break;
        case hsMorinus: Morinus(f, c); break;
        case hsWholeSign: WholeSign(f, c); break;
        default: break;  // no such system: the cusps stay 0
    }
    return c;
}

bool QuadrantSystemsFail(long double Phi, long double Eps) {
    const long double A = TanRatio(Phi) * TanRatio(Eps);
    return !(fabsl(A) < 1.0L);
}

int EffectiveHouseSystem(int S, double PackedLatitude, long double Phi, long double Eps) {
    if (std::fabs(PackedLatitude) > PolarLimit && IsQuadrantSystem(S)) {
        switch (PolarHouseMode) {
            case 0:  // ask (a desktop host's dialog)
                AskPolarHouseSystem();
                S = HouseSystem;
                break;
            case 1: S = hsTwelveEP; break;  // fall back without asking, for this chart only
            default: break;                 // keep the system
        }
    }
    // Where |tan phi tan eps| >= 1 a quadrant system has no cusps at all.
    if (IsQuadrantSystem(S) && QuadrantSystemsFail(Phi, Eps)) S = hsTwelveEP;
    return S;
}

void CalcHouses(const TChartData& Chart, THouseCusps& Cusps, double T, double Longitude,
                double Latitude) {
    THouseFrame f;
    f.RAMC = 15.0L * LocalSiderealTime(T, 0) + Longitude;
    f.Eps = Obliquity(T);
    // The same place in both runs of a chart: its latitude as arctan(tan) once.
    // (Keyed by its bits: -0 and 0 give zeros of their own signs.)
    thread_local TLastValue<std::uint64_t, long double> phi;
    f.Phi = phi.Get(std::bit_cast<std::uint64_t>(Latitude),
                    [Latitude] { return atanl(tanl(Latitude * RadPerDeg)) / RadPerDeg; });
    f.SunLon = Chart.GeoLon[bdSun];
    const int S = EffectiveHouseSystem(HouseSystem, Chart.Header.Latitude, f.Phi, f.Eps);
    // "30-EP" and "1 DAY - 12 EP" take the chart's moment T, so that the run
    // 40 seconds later sees its own sidereal time.
    const double headerLongitude = PackedToDec(Chart.Header.Longitude);
    const bool needsSiderealAngles = S == hsEqualMC || S == hsThirtyEP || S == hsTwelveEP;
    for (int k = 1; k <= 12 && needsSiderealAngles; ++k) {
        const double Tk = T + (1 - 1 / TropicalYearDays) * OneDayT * (k - 1) / 12;
        f.SiderealAngle[static_cast<std::size_t>(k - 1)] =
            15.0L * LocalSiderealTime(Tk, headerLongitude);
    }
    Cusps = HouseCuspsFor(S, f);
}

}  // namespace natal
