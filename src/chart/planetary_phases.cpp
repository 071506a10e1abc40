// Planetary phases from the Sun-Earth-planet triangle.

#include "chart/planetary_phases.h"

#include <algorithm>
#include <cmath>

#include "chart/degree_trig.h"
#include "chart/reduce_degrees.h"
#include "foundations/angles.h"
#include "rtl/numbers.h"

namespace natal {

namespace {
constexpr long double DegPerRad = RadToDeg16Ext;
}

int PhaseAngle(int Body, double GeoLon, double HelioLon, double HelioLat, double HelioDist,
               double SunGeoLon, double EarthHelioLon, double EarthHelioDist, double& Angle) {
    Angle = NoValue;
    long double angle;
    if (Body == bdMoon) {
        if (GeoLon == NoValue || SunGeoLon == NoValue) return -1;
        // The Moon needs no triangle: at 100 degrees with the Sun at 350 the difference -250
        // becomes 110, the third octant.
        angle = Reduce360(GeoLon - SunGeoLon);
    } else if (Body >= bdMercury && Body <= bdPluto) {
        if (HelioLon == NoValue || HelioDist == NoValue || EarthHelioLon == NoValue ||
            EarthHelioDist == NoValue)
            return -1;
        // Projects the planet's distance onto the ecliptic, so that the triangle is flat.
        long double a = static_cast<long double>(HelioDist) * CosDegExt(HelioLat);
        long double b = EarthHelioDist;
        long double d;
        if (Body <= bdVenus) {  // the inner planets
            d = Reduce360(HelioLon - EarthHelioLon);
        } else {
            // Beyond Venus the Earth is the inner body, so the sides change places and d is again
            // inner minus outer. The arcsine below relies on a being the shorter side.
            std::swap(a, b);
            d = Reduce360(EarthHelioLon - HelioLon);
        }
        long double sinD, cosD;
        SinCosDegExt(static_cast<double>(d), sinD, cosD);
        // The cosine rule gives the planet's distance from the Earth, and the sine rule then the
        // angle to add. For a = 0.72, b = 1 and d = 90, D is about 1.232 and the result about
        // 125.8.
        const long double D = CheckedSqrt(a * a + b * b - 2 * a * b * cosD);
        angle = d + DegPerRad * CheckedArcSin(CheckedDiv(sinD * a, D));
    } else {
        return -1;
    }
    Angle = Reduce360(static_cast<double>(angle));
    // The minimum keeps an angle of exactly 360 in octant 8 instead of 9.
    return std::min(8, static_cast<int>(Trunc(Angle / 45.0L)) + 1);
}

void CalcPhases(TChartData& Chart) {
    Chart.Phase[bdSun] = 0;
    for (int i = bdMoon; i <= bdPluto; ++i) {
        // Cleared first, so a body skipped below does not keep the phase of an earlier
        // calculation.
        Chart.Phase[i] = NoValue;
        const bool planet = i >= bdMercury;
        if (planet && Chart.HelioLon[i] == NoValue) continue;
        double angle;
        const double helioLat = planet ? Chart.HelioLat[i] : 0.0;
        const double helioDist = planet ? Chart.HelioDist[i] : NoValue;
        // The Sun's heliocentric slots are passed as the Earth's position. The Moon's missing
        // distance does no harm, as its branch does not read it.
        if (PhaseAngle(i, Chart.GeoLon[i], Chart.HelioLon[i], helioLat, helioDist,
                       Chart.GeoLon[bdSun], Chart.HelioLon[bdSun], Chart.HelioDist[bdSun],
                       angle) != -1)
            Chart.Phase[i] = angle;
    }
}

}  // namespace natal
