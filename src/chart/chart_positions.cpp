// CalcChartPositions: which bodies a run computes, in which order every step
// runs, and what is reduced to 0..360.

#include "chart/chart_positions.h"

#include "chart/derived_points.h"
#include "chart/house_systems.h"
#include "chart/in_mundo.h"
#include "chart/new_moons.h"
#include "chart/planetary_phases.h"
#include "chart/reduce_degrees.h"
#include "ephemeris/body_dispatch.h"
#include "ephemeris/outside_ephemeris.h"
#include "foundations/angles.h"
#include "foundations/body_formulas.h"
#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"

namespace natal {

// Computes the places of one chart in a fixed order, because later steps read what earlier ones
// stored. Sun, Moon and nodes come first, then the planets from the built-in formulas or the
// outside library, then houses, Arabic parts and other points that build on them. The flags are
// widened for the bodies these steps depend on and put back before the last group, which derives
// sidereal, draconic, altitude and declination values from the finished arrays. BusyFlag is held
// for the whole run, so a step must not call CalcChartPositions again: the mutex is not recursive.
std::mutex BusyFlag;

namespace {

// A flag of any non-zero value counts as on here, whereas FindAspects accepts bfOn alone.
bool On(const TChartData& c, int body) { return c.Flags[body] != 0; }
void SetOn(TChartData& c, int body) { c.Flags[body] = 1; }

void ClearArrays(TChartData& c) {
    // Two loops, because a braced list in a range-for must hold one type and these arrays have
    // different lengths. Without the fill, a body that is now off would keep the value of an
    // earlier run.
    for (auto* a : {&c.GeoLon, &c.HelioLon, &c.SiderealLon, &c.DraconicLon, &c.DeclLon, &c.Decl})
        a->fill(NoValue);
    for (auto* a : {&c.GeoLat, &c.RA, &c.GeoDist, &c.HelioLat, &c.HelioDist, &c.InMundo, &c.Speed,
                    &c.Altitude, &c.Phase})
        a->fill(NoValue);
}

// The bodies a flagged point needs for this run.
void WidenFlags(TChartData& c) {
    // The Sun is not set here although the part needs it, since ComputeSun runs whatever the flags
    // say.
    if (On(c, bdPartOfFortune)) {
        SetOn(c, bdAscendant);
        SetOn(c, bdMoon);
    }
    if (On(c, bdPartOfSaturn)) {
        SetOn(c, bdMars);
        SetOn(c, bdSaturn);
        SetOn(c, bdAscendant);
    }
    if (On(c, bdPicturePoint)) {
        TByteSet bodies;
        FormulaBodies(PictureFormula, bodies);
        for (int b = 0; b < BodyCount; ++b)
            if (bodies[static_cast<std::size_t>(b)]) SetOn(c, b);
    }
    // The barycentre is stored in the node's heliocentric slot and needs the heliocentric place of
    // each planet. This test comes last, so a node brought in by the picture formula widens the
    // flags too.
    if (On(c, bdNorthNode)) {
        for (int b = bdSun; b <= bdPluto; ++b) SetOn(c, b);
    }
}

void ComputeSun(TChartData& c, TEclipticLatitude latitude) {
    CalcSun(c.T, c.HelioLat[bdSun], c.GeoLon[bdSun], c.GeoLat[bdSun], c.HelioDist[bdSun],
            c.RA[bdSun], c.Decl[bdSun], latitude);
    c.GeoDist[bdSun] = c.HelioDist[bdSun];
    // The Sun's slot in the heliocentric arrays stands for the Earth, which lies opposite: a Sun
    // at 280 gives 460, reduced to 100.
    c.HelioLon[bdSun] = NormMod(360, c.GeoLon[bdSun] + 180);
}

void ComputeMoon(TChartData& c, TEclipticLatitude latitude) {
    CalcMoon(c.T, c.GeoLon[bdMoon], c.GeoLat[bdMoon], c.GeoDist[bdMoon], c.GeoLon[bdBlackMoon],
             c.RA[bdMoon], c.Decl[bdMoon], latitude);
    // The sum can pass 360; ReduceFlaggedLongitudes brings it back later if the body is flagged.
    c.GeoLon[bdWhiteMoon] = c.GeoLon[bdBlackMoon] + 180;
}

void ComputeNodes(TChartData& c) {
    c.GeoLon[bdNorthNode] = NorthNodeLon(c.T);
    c.GeoLon[bdSouthNode] = c.GeoLon[bdNorthNode] + 180;
}

// The eight values of a body from the outside library, each kept only when
// the library has it.
void TakeFromLibrary(TChartData& c, int library, int body) {
    try {
        double v[8];
        if (!ExtEphCalc(library, c.T, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7])) return;
        // The targets stand in the order in which ExtEphCalc returns its values; changing one list
        // without the other would mix up coordinates.
        double* dst[8] = {&c.GeoLon[body],   &c.GeoLat[body],   &c.GeoDist[body],
                          &c.RA[body],       &c.Decl[body],     &c.HelioLon[body],
                          &c.HelioLat[body], &c.HelioDist[body]};
        for (int k = 0; k < 8; ++k)
            if (v[k] != NoValue) *dst[k] = v[k];
    } catch (...) {
        // The library's failures are its own: the built-in values stay.
    }
}

double LibraryLongitude(TChartData& c, int library) {
    try {
        double v[8];
        if (ExtEphCalc(library, c.T, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7])) return v[0];
    } catch (...) {
    }
    return NoValue;
}

void NodeFromLibrary(TChartData& c) {
    if (!On(c, bdNorthNode) && !On(c, bdSouthNode)) return;
    const double node = LibraryLongitude(c, MeanNode ? ExtMeanNode : ExtTrueNode);
    if (node == NoValue) return;
    // Either flag replaces both nodes, which keeps them exactly opposite. When the library has no
    // value, the polynomial result of ComputeNodes stays.
    c.GeoLon[bdNorthNode] = node;
    c.GeoLon[bdSouthNode] = node + 180;
}

void ComputePlanets(TChartData& c, TEclipticLatitude latitude) {
    if (ExtEphLoaded && ExtEphMode == 2) {
        for (int b = bdSun; b <= bdPluto; ++b)
            if (On(c, b)) TakeFromLibrary(c, b, b);
        NodeFromLibrary(c);
        if (On(c, bdWhiteMoon) || On(c, bdBlackMoon)) {
            const double apogee = LibraryLongitude(c, ExtMeanApogee);
            if (apogee != NoValue) {
                c.GeoLon[bdBlackMoon] = apogee;
                c.GeoLon[bdWhiteMoon] = apogee + 180;
                // The line above has just overwritten the linear White Moon that
                // CalcChartPositions set earlier, so it is computed again.
                if (WhiteMoonMode == 1) c.GeoLon[bdWhiteMoon] = LinearWhiteMoonLon(c.T);
            }
        }
        // Mode 2 never falls back on CalcPlanet: a planet from Mercury on that the library cannot
        // give stays NoValue.
        return;
    }
    for (int b = bdMercury; b <= bdPluto; ++b) {
        if (!On(c, b)) continue;
        CalcPlanet(b, c.T, c.HelioLon[b], c.HelioLat[b], c.HelioDist[b], c.GeoLon[b], c.GeoLat[b],
                   c.GeoDist[b], c.RA[b], c.Decl[b], latitude);
    }
}

void PlutoFromLibrary(TChartData& c) {
    if (!(ExtEphLoaded && ExtEphMode == 1 && On(c, bdPluto))) return;
    // Both limits are exclusive: at exactly the start of 1897 or of 2050 the built-in Pluto is
    // kept.
    if (c.T < CalendarToT(1897, 1, 1, 0) || c.T > CalendarToT(2050, 1, 1, 0))
        TakeFromLibrary(c, bdPluto, bdPluto);
}

bool NeedsHouses(const TChartData& c) {
    for (int b = FirstCuspBody; b <= LastCuspBody; ++b)
        if (On(c, b)) return true;
    // The parts are counted from the Ascendant, and the day or night choice needs the Sun's house.
    return On(c, bdPartOfFortune) || On(c, bdPartOfSaturn);
}

void ComputeHouses(TChartData& c) {
    THouseCusps cusps;
    // CalcHouses takes the longitude before the latitude; FindEclipses below takes them the other
    // way round.
    CalcHouses(c, cusps, c.T, ChartLongitude(c.Header), ChartLatitude(c.Header));
    for (int h = 1; h <= 12; ++h) c.GeoLon[CuspBody(h)] = Reduce360(cusps[h]);
}

void ComputeEclipses(TChartData& c) {
    FindEclipses(c.T, ChartLatitude(c.Header), ChartLongitude(c.Header), c.PrevEclipseT,
                 c.NextEclipseT, c.GeoLon[bdPrevEclipse], c.GeoLon[bdNextEclipse]);
}

void ReduceFlaggedLongitudes(TChartData& c) {
    for (int b = 0; b < BodyCount; ++b)
        if (On(c, b) && c.GeoLon[b] != NoValue) c.GeoLon[b] = Reduce360(c.GeoLon[b]);
}

void HeliocentricCusps(TChartData& c) {
    if (HelioCuspMode == 1) {
        // Mode 1 sets equal cusps from 0 degrees, so house 4 gets 30 * 3 = 90. In a mode other
        // than 1 and 2 the cusps stay NoValue.
        for (int h = 1; h <= 12; ++h) c.HelioLon[CuspBody(h)] = 30.0 * (h - 1);
    } else if (HelioCuspMode == 2) {
        for (int b = FirstCuspBody; b <= LastCuspBody; ++b) c.HelioLon[b] = c.GeoLon[b];
    }
}

// Puts the caller's flags back when the run ends, also when a step fails.
class CallerFlags {
public:
    // The copy must be taken before WidenFlags, or the added bodies would look like the caller's
    // own.
    explicit CallerFlags(TChartData& c) : chart_(c), saved_(c.Flags) {}
    ~CallerFlags() { Restore(); }
    void Restore() { chart_.Flags = saved_; }
    CallerFlags(const CallerFlags&) = delete;
    CallerFlags& operator=(const CallerFlags&) = delete;

private:
    TChartData& chart_;
    TBodyFlags saved_;
};

}  // namespace

void CalcChartPositions(TChartData& Chart, TRunExtent Extent) {
    std::lock_guard<std::mutex> busy(BusyFlag);
    TChartData& c = Chart;
    c.PrevEclipseT = NoValue;
    c.NextEclipseT = NoValue;
    const TBodySet supported = SupportedBodySet();
    // Unsupported bodies are switched off before the flags are saved, so they stay off for the
    // caller after the run.
    for (int b = 0; b < BodyCount; ++b)
        if (!supported[static_cast<std::size_t>(b)]) c.Flags[b] = 0;
    CallerFlags caller(c);
    ClearArrays(c);
    WidenFlags(c);

    // The run 40 seconds later keeps longitudes, declinations and phases
    // only: the ecliptic latitudes are wanted there just for the topocentric
    // places.
    const bool whole = Extent == TRunExtent::Whole;
    const TEclipticLatitude latitude =
        whole || Topocentric ? TEclipticLatitude::Wanted : TEclipticLatitude::NotWanted;
    ComputeSun(c, latitude);
    ComputeMoon(c, latitude);
    ComputeNodes(c);
    // In mode 2 ComputePlanets fetches the node itself, so this call would only repeat the work.
    if (ExtEphLoaded && ExtEphMode != 2) NodeFromLibrary(c);
    if (WhiteMoonMode == 1 && On(c, bdWhiteMoon)) c.GeoLon[bdWhiteMoon] = LinearWhiteMoonLon(c.T);
    ComputePlanets(c, latitude);
    PlutoFromLibrary(c);
    // The parallax is applied once all sources have delivered their places and before the parts
    // and the picture point are formed from them.
    ApplyTopocentric(c, c.Flags);
    if (whole) CalcTopoMoon(c, c.Flags);
    if (On(c, bdProserpine)) c.GeoLon[bdProserpine] = ProserpineLon(c.T);
    if (NeedsHouses(c)) ComputeHouses(c);
    CalcArabicParts(c, c.Flags);
    const TRunFrame frame = RunFrameFor(c);
    CalcEastPointAndVertex(c, c.Flags, frame);
    CalcPointDeclinations(c, c.Flags, frame);
    if (On(c, bdPrenatalNewMoon)) {
        double newMoonT;
        c.GeoLon[bdPrenatalNewMoon] = PrenatalNewMoon(c.T, newMoonT);
    }
    if (On(c, bdPrevEclipse) || On(c, bdNextEclipse)) ComputeEclipses(c);
    ReduceFlaggedLongitudes(c);
    HeliocentricCusps(c);
    // From here on, steps that read c.Flags work for the caller's bodies only, while the places of
    // the added bodies remain in the arrays as input.
    caller.Restore();

    if (whole) CalcBarycentre(c);
    // This follows the barycentre, which the formula may read from the heliocentric array, and
    // precedes the sidereal and draconic steps so that they include the point.
    CalcPicturePoint(c);
    CalcSiderealLongitudes(c);
    CalcDraconicLongitudes(c);
    const TDeclinationTrig declTrig = DeclinationTrigOf(c.Decl);
    if (whole) {
        CalcAltitudes(c, frame, declTrig);
        CalcInMundo(c.Header, c.RA, c.Decl, c.InMundo, &declTrig);
    }
    CalcDeclLongitudes(c, frame, declTrig);
    CalcPhases(c);
}

}  // namespace natal
