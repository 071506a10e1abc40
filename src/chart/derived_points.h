#pragma once
// The points and coordinate arrays that the chart computation derives from
// the Sun, the Moon and the planets.

#include <array>

#include "chart/degree_trig.h"
#include "foundations/chart_records.h"

namespace natal {

// Masses for the barycentre in solar masses, by body: the Earth in the Sun's
// place, the Moon's 0, then Mercury..Pluto.
extern const std::array<double, MainBodyCount> BodyMasses;

// The North Node's longitude at T (not reduced).
double NorthNodeLon(double T);
// White Moon by its linear formula (0.1408138 degree a day from 1800).
double LinearWhiteMoonLon(double T);

// True when the Sun stands above the horizon (houses 7..12).
bool IsDayChart(const TChartData& Chart);

// The ecliptic longitude with declination Decl, in the half of the circle
// that RA points to; RA itself when Decl is NoValue.
double DeclLongitude(double T, double RA, double Decl);

// The values of one run that depend only on its moment and place, taken once
// for the steps that share them.
struct TRunFrame {
    double RAMC = 0;  // 15 x LocalSiderealTime(T, east longitude), degrees
    double Eps = 0;   // Obliquity(T)
    double Phi = 0;   // the latitude
    long double SinEps = 0, CosEps = 0, SinPhi = 0, CosPhi = 0;
};
TRunFrame RunFrameFor(const TChartData& Chart);

// The derivations, each a step of CalcChartPositions on the chart in hand;
// RunFlags are the flags of the run (the caller's widened by implications).
void ApplyTopocentric(TChartData& Chart, const TBodyFlags& RunFlags);
// The Moon's topocentric place: the corrected Moon with the topocentric
// setting, else the Moon's place corrected here when the Moon is flagged.
void CalcTopoMoon(TChartData& Chart, const TBodyFlags& RunFlags);
void CalcArabicParts(TChartData& Chart, const TBodyFlags& RunFlags);
void CalcEastPointAndVertex(TChartData& Chart, const TBodyFlags& RunFlags, const TRunFrame& Frame);
void CalcPointDeclinations(TChartData& Chart, const TBodyFlags& RunFlags, const TRunFrame& Frame);
void CalcBarycentre(TChartData& Chart);
void CalcPicturePoint(TChartData& Chart);
void CalcSiderealLongitudes(TChartData& Chart);
void CalcDraconicLongitudes(TChartData& Chart);
void CalcAltitudes(TChartData& Chart, const TRunFrame& Frame, const TDeclinationTrig& DeclTrig);
void CalcDeclLongitudes(TChartData& Chart, const TRunFrame& Frame,
                        const TDeclinationTrig& DeclTrig);

}  // namespace natal
