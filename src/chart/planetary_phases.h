#pragma once
// Planetary phases: each body's angle in its synodic cycle with the Sun.

#include "foundations/chart_records.h"

namespace natal {

// The phase angle of body 1..9 (degrees 0..360, NoValue when the inputs do not
// allow one) through Angle; the result is the octant 1..8, or -1.
int PhaseAngle(int Body, double GeoLon, double HelioLon, double HelioLat, double HelioDist,
               double SunGeoLon, double EarthHelioLon, double EarthHelioDist, double& Angle);

// Fills Phase[0..9] of the chart.
void CalcPhases(TChartData& Chart);

}  // namespace natal
