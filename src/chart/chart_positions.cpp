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

std::mutex BusyFlag;

namespace {

bool On(const TChartData& c, int body) { return c.Flags[body] != 0; }
void SetOn(TChartData& c, int body) { c.Flags[body] = 1; }

void ClearArrays(TChartData& c) {
    for (auto* a : {&c.GeoLon, &c.HelioLon, &c.SiderealLon, &c.DraconicLon, &c.DeclLon, &c.Decl}) a->fill(NoValue);
    for (auto* a : {&c.GeoLat, &c.RA, &c.GeoDist, &c.HelioLat, &c.HelioDist, &c.InMundo, &c.Speed, &c.Altitude,
                    &c.Phase})
        a->fill(NoValue);
}

// The bodies a flagged point needs for this run.
void WidenFlags(TChartData& c) {
    if (On(c, 35)) {
        SetOn(c, 18);
        SetOn(c, 1);
    }
    if (On(c, 36)) {
        SetOn(c, 4);
        SetOn(c, 6);
        SetOn(c, 18);
    }
    if (On(c, 34)) {
        TByteSet bodies;
        FormulaBodies(PictureFormula, bodies);
        for (int b = 0; b < BodyCount; ++b)
            if (bodies[static_cast<std::size_t>(b)]) SetOn(c, b);
    }
    if (On(c, 30)) {
        for (int b = 0; b <= 9; ++b) SetOn(c, b);
    }
}

void ComputeSun(TChartData& c) {
    CalcSun(c.T, c.HelioLat[0], c.GeoLon[0], c.GeoLat[0], c.HelioDist[0], c.RA[0], c.Decl[0]);
    c.GeoDist[0] = c.HelioDist[0];
    c.HelioLon[0] = NormMod(360, c.GeoLon[0] + 180);
}

void ComputeMoon(TChartData& c) {
    CalcMoon(c.T, c.GeoLon[1], c.GeoLat[1], c.GeoDist[1], c.GeoLon[33], c.RA[1], c.Decl[1]);
    c.GeoLon[32] = c.GeoLon[33] + 180;
}

void ComputeNodes(TChartData& c) {
    c.GeoLon[30] = NorthNodeLon(c.T);
    c.GeoLon[31] = c.GeoLon[30] + 180;
}

// The eight values of a body from the outside library, each kept only when
// the library has it.
void TakeFromLibrary(TChartData& c, int library, int body) {
    try {
        double v[8];
        if (!ExtEphCalc(library, c.T, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7])) return;
        double* dst[8] = {&c.GeoLon[body], &c.GeoLat[body], &c.GeoDist[body], &c.RA[body],
                          &c.Decl[body],   &c.HelioLon[body], &c.HelioLat[body], &c.HelioDist[body]};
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
    if (!On(c, 30) && !On(c, 31)) return;
    const double node = LibraryLongitude(c, MeanNode ? ExtMeanNode : ExtTrueNode);
    if (node == NoValue) return;
    c.GeoLon[30] = node;
    c.GeoLon[31] = node + 180;
}

void ComputePlanets(TChartData& c) {
    if (ExtEphLoaded && ExtEphMode == 2) {
        for (int b = 0; b <= 9; ++b)
            if (On(c, b)) TakeFromLibrary(c, b, b);
        NodeFromLibrary(c);
        if (On(c, 32) || On(c, 33)) {
            const double apogee = LibraryLongitude(c, ExtMeanApogee);
            if (apogee != NoValue) {
                c.GeoLon[33] = apogee;
                c.GeoLon[32] = apogee + 180;
                if (WhiteMoonMode == 1) c.GeoLon[32] = LinearWhiteMoonLon(c.T);
            }
        }
        return;
    }
    for (int b = 2; b <= 9; ++b) {
        if (!On(c, b)) continue;
        CalcPlanet(b, c.T, c.HelioLon[b], c.HelioLat[b], c.HelioDist[b], c.GeoLon[b], c.GeoLat[b], c.GeoDist[b],
                   c.RA[b], c.Decl[b]);
    }
}

void PlutoFromLibrary(TChartData& c) {
    if (!(ExtEphLoaded && ExtEphMode == 1 && On(c, 9))) return;
    if (c.T < CalendarToT(1897, 1, 1, 0) || c.T > CalendarToT(2050, 1, 1, 0)) TakeFromLibrary(c, 9, 9);
}

bool NeedsHouses(const TChartData& c) {
    for (int b = 18; b <= 29; ++b)
        if (On(c, b)) return true;
    return On(c, 35) || On(c, 36);
}

void ComputeHouses(TChartData& c) {
    THouseCusps cusps;
    CalcHouses(c, cusps, c.T, ChartLongitude(c.Header), ChartLatitude(c.Header));
    for (int h = 1; h <= 12; ++h) c.GeoLon[17 + h] = Reduce360(cusps[h]);
}

void ComputeEclipses(TChartData& c) {
    FindEclipses(c.T, ChartLatitude(c.Header), ChartLongitude(c.Header), c.PrevEclipseT, c.NextEclipseT,
                 c.GeoLon[15], c.GeoLon[16]);
}

void ReduceFlaggedLongitudes(TChartData& c) {
    for (int b = 0; b < BodyCount; ++b)
        if (On(c, b) && c.GeoLon[b] != NoValue) c.GeoLon[b] = Reduce360(c.GeoLon[b]);
}

void HeliocentricCusps(TChartData& c) {
    if (HelioCuspMode == 1) {
        for (int k = 0; k < 12; ++k) c.HelioLon[18 + k] = 30.0 * k;
    } else if (HelioCuspMode == 2) {
        for (int b = 18; b <= 29; ++b) c.HelioLon[b] = c.GeoLon[b];
    }
}

// Puts the caller's flags back when the run ends, also when a step fails.
class CallerFlags {
public:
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
    for (int b = 0; b < BodyCount; ++b)
        if (!supported[static_cast<std::size_t>(b)]) c.Flags[b] = 0;
    CallerFlags caller(c);
    ClearArrays(c);
    WidenFlags(c);

    ComputeSun(c);
    ComputeMoon(c);
    ComputeNodes(c);
    if (ExtEphLoaded && ExtEphMode != 2) NodeFromLibrary(c);
    if (WhiteMoonMode == 1 && On(c, 32)) c.GeoLon[32] = LinearWhiteMoonLon(c.T);
    ComputePlanets(c);
    PlutoFromLibrary(c);
    const bool whole = Extent == TRunExtent::Whole;
    ApplyTopocentric(c, c.Flags);
    if (whole) CalcTopoMoon(c, c.Flags);
    if (On(c, 37)) c.GeoLon[37] = ProserpineLon(c.T);
    if (NeedsHouses(c)) ComputeHouses(c);
    CalcArabicParts(c, c.Flags);
    const TRunFrame frame = RunFrameFor(c);
    CalcEastPointAndVertex(c, c.Flags, frame);
    CalcPointDeclinations(c, c.Flags, frame);
    if (On(c, 17)) {
        double newMoonT;
        c.GeoLon[17] = PrenatalNewMoon(c.T, newMoonT);
    }
    if (On(c, 15) || On(c, 16)) ComputeEclipses(c);
    ReduceFlaggedLongitudes(c);
    HeliocentricCusps(c);
    caller.Restore();

    if (whole) CalcBarycentre(c);
    CalcPicturePoint(c);
    CalcSiderealLongitudes(c);
    CalcDraconicLongitudes(c);
    if (whole) {
        CalcAltitudes(c, frame);
        CalcInMundo(c.Header, c.RA, c.Decl, c.InMundo);
    }
    CalcDeclLongitudes(c, frame);
    CalcPhases(c);
}

}  // namespace natal
