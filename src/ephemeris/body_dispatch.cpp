/*
 * Turns a moment into positions of the Sun, the Moon and the planets. A call first forms ephemeris
 * time t; the Sun and the planets then go through their series, the geocentric reduction, the turn
 * to the equator and nutation, which yields right ascension and declination. The Moon's routine
 * delivers these two directly. From there all bodies share one conversion back to the ecliptic.
 * The Sun's calculation leaves its series values in LastSunSeries, which the planets read, so it
 * has to run first for the same moment.
 */
#include "ephemeris/body_dispatch.h"

#include <cmath>
#include <string>

#include "ephemeris/geocentric_reduction.h"
#include "ephemeris/last_value.h"
#include "ephemeris/moon_series.h"
#include "ephemeris/outer_planet_elements.h"
#include "ephemeris/planet_series.h"
#include "ephemeris/sun_series.h"
#include "ephemeris/vectors.h"
#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/chart_records.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "rtl/errors.h"

namespace natal {

TSunSeries LastSunSeries;
double LastSunLon = 0;
double LastSunDist = 0;

const std::array<std::uint8_t, 2> ReductionModes = {rmGeometric, rmLightTimeAberration};

// The reduction counts the Earth as 3, so Mercury and Venus sit one lower than their body number
// (2 gives 1, 3 gives 2), while from Mars on both numbers agree (4 gives 4).
const std::array<std::uint8_t, 10> PlanetCodes = {
    rbSun, rbSun, rbMercury, rbVenus, rbMars, rbJupiter, rbSaturn, rbUranus, rbNeptune, rbPluto};

namespace {

constexpr int UranusBody = 7, NeptuneBody = 8;

// Before JD 2305445.0 of ephemeris time (the end of 1599) the geocentric
// longitude of Uranus and Neptune comes from the mean elements; t = −3.0
// itself still takes the series.
constexpr double MeanElementsBefore = -3.0;

// Earth radii to astronomical units.
constexpr long double AUPerEarthRadius = 0.0000426346L;

using TSeriesRoutine = void (*)(double T, double& L, double& B, double& R);

// CalcPlanetAt calls this before it indexes PlanetCodes, so the throw also keeps a bad body number
// away from that array.
TSeriesRoutine SeriesOf(int Body) {
    switch (Body) {
        case bdMercury: return MercuryPosition;
        case bdVenus: return VenusPosition;
        case bdMars: return MarsPosition;
        case bdJupiter: return JupiterPosition;
        case bdSaturn: return SaturnPosition;
        case bdUranus: return UranusPosition;
        case bdNeptune: return NeptunePosition;
        case bdPluto: return PlutoPosition;
        default:
            throw Exception("CalcPlanet: body " + std::to_string(Body) + " is not a planet (2..9)");
    }
}

int CurrentReductionMode() { return ReductionModes[ApparentPositions ? 1 : 0]; }

// The true obliquity at t with its sine and cosine.
struct TTrueObliquity {
    // These defaults only fill the cache before its first use; Get computes real values before it
    // returns any.
    long double Sin = 0, Cos = 1;
};

// Ephemeris time for T under the Delta T mode in force.
struct TDeltaTKey {
    // The mode belongs to the key: after a change of DeltaTMode the same T must be computed again.
    double T;
    int Mode;
    bool operator==(const TDeltaTKey&) const = default;
};

double EphemerisTime(double T) {
    thread_local TLastValue<TDeltaTKey, double> last;
    return last.Get({T, DeltaTMode}, [T] { return AddDeltaT(T); });
}

}  // namespace

namespace {

// EquToEcl, the latitude only when Beta is given.
void EquatorialToEcliptic(double Alpha, double Delta, double t, double& Lambda, double* Beta) {
    // Keyed by t alone, so the bodies of one moment share one obliquity. The comparison is exact,
    // and any other t replaces the value.
    thread_local TLastValue<double, TTrueObliquity> trueObliquity;
    const TTrueObliquity& e = trueObliquity.Get(t, [t] {
        const double eps = Obliquity(t);
        return TTrueObliquity{SinD(eps), CosD(eps)};
    });
    const long double se = e.Sin, ce = e.Cos;
    double sinA, cosA, sinD, cosD;
    SinCosD(Alpha, sinA, cosA);
    SinCosD(Delta, sinD, cosD);
    const long double sa = sinA, ca = cosA, sd = sinD, cd = cosD;
    // With Alpha 90 and Delta 0 the argument is -sin(eps), so the latitude is minus the obliquity.
    if (Beta)
        *Beta =
            static_cast<double>(ArcSinR(static_cast<double>(sd * ce - cd * se * sa)) * RadToDegExt);
    // Both arguments carry the factor cos(Delta), which avoids a tan(Delta) that would grow
    // without bound towards the poles. The two-argument arctangent finds the quadrant; a negative
    // result such as -90 becomes 270 in NormMod.
    const long double lambda =
        ArcTan2Rad(static_cast<double>(sa * cd * ce + sd * se), static_cast<double>(ca * cd)) *
        RadToDegExt;
    Lambda = NormMod(360, static_cast<double>(lambda));
}

// Turns the caller's choice into a null pointer, so an unwanted Beta keeps its old value.
void EquToEclFor(double Alpha, double Delta, double t, double& Lambda, double& Beta,
                 TEclipticLatitude Latitude) {
    EquatorialToEcliptic(Alpha, Delta, t, Lambda,
                         Latitude == TEclipticLatitude::Wanted ? &Beta : nullptr);
}

}  // namespace

void EquToEcl(double Alpha, double Delta, double t, double& Lambda, double& Beta) {
    EquatorialToEcliptic(Alpha, Delta, t, Lambda, &Beta);
}

void CalcSunAt(double t, double& HelioLat, double& GeoLon, double& GeoLat, double& Dist, double& RA,
               double& Decl, TEclipticLatitude Latitude) {
    const double T2000 = t - 1.0;
    double L, B, R;
    SunPosition(T2000, L, B, R);
    // Stored before any correction: GeocentricVector applies the reduction mode itself for each
    // planet, and corrected values would be corrected twice.
    LastSunSeries = {L, B, R};
    // Seen from the Sun, the Earth lies in the opposite direction, so its latitude has the
    // opposite sign.
    HelioLat = -B;

    TVector helio, geo;
    // Body rbSun with a zero position and zero rates adds nothing to the sum, so geo is the Sun's
    // own vector, corrected by its own motion.
    GeocentricVector(rbSun, CurrentReductionMode(), T2000, 0, 0, 0, L, B, R, helio, geo);
    // The vector must be equatorial before NutateEquVector works on it. These calls take T2000,
    // while the conversion back to the ecliptic below takes t.
    EclToEquVector(geo, T2000);
    NutateEquVector(geo, T2000);
    const TPolar equ = CartToPolar(geo);
    RA = equ.L;
    Decl = equ.B;

    EquToEclFor(RA, Decl, t, GeoLon, GeoLat, Latitude);
    // The distance is the one from the series, not the length of the corrected vector.
    Dist = R;
    LastSunLon = GeoLon;
    LastSunDist = R;
}

void CalcSun(double T, double& HelioLat, double& GeoLon, double& GeoLat, double& Dist, double& RA,
             double& Decl, TEclipticLatitude Latitude) {
    CalcSunAt(EphemerisTime(T), HelioLat, GeoLon, GeoLat, Dist, RA, Decl, Latitude);
}

// The Moon needs neither GeocentricVector nor LastSunSeries, so it can be computed without the
// Sun. BlackMoon is linear in t: at t = 0 it is 334.329555 + 180 = 514.329555, reduced to
// 154.329555.
void CalcMoonAt(double t, double& GeoLon, double& GeoLat, double& Dist, double& BlackMoon,
                double& RA, double& Decl, TEclipticLatitude Latitude) {
    // The mean perigee, turned by 180 degrees.
    BlackMoon = NormMod(360, static_cast<double>(334.329555L + 4069.03503L * t + 180));
    double R;
    MoonEquatorial(t - 1.0, RA, Decl, R);
    // R is in Earth radii: 60 of them make about 0.00256 AU.
    Dist = static_cast<double>(R * AUPerEarthRadius);
    EquToEclFor(RA, Decl, t, GeoLon, GeoLat, Latitude);
}

void CalcMoon(double T, double& GeoLon, double& GeoLat, double& Dist, double& BlackMoon, double& RA,
              double& Decl, TEclipticLatitude Latitude) {
    CalcMoonAt(EphemerisTime(T), GeoLon, GeoLat, Dist, BlackMoon, RA, Decl, Latitude);
}

void CalcPlanetAt(int Body, double t, double& HelioLon, double& HelioLat, double& HelioDist,
                  double& GeoLon, double& GeoLat, double& GeoDist, double& RA, double& Decl,
                  TEclipticLatitude Latitude) {
    const double T2000 = t - 1.0;
    double L, B, R;
    // The series runs even when the mean elements supply the longitude, because latitude,
    // distances, right ascension and declination still come from it.
    SeriesOf(Body)(T2000, L, B, R);

    const bool byElements = (Body == UranusBody || Body == NeptuneBody) && t < MeanElementsBefore;
    double elementsLon = 0;
    // The element method counts one lower than Body: 6 for Uranus and 7 for Neptune.
    if (byElements) elementsLon = OuterPlanetByElements(static_cast<std::uint8_t>(Body - 1), t);

    TVector helio, geo;
    GeocentricVector(PlanetCodes[Body], CurrentReductionMode(), T2000, L, B, R, LastSunSeries.L,
                     LastSunSeries.B, LastSunSeries.R, helio, geo);
    EclToEquVector(geo, T2000);
    NutateEquVector(geo, T2000);

    // Only geo was turned to the equator and nutated; helio is still ecliptic, so its angles are
    // heliocentric longitude and latitude.
    const TPolar hel = CartToPolar(helio);
    HelioDist = hel.R;
    HelioLat = hel.B;
    HelioLon = hel.L;
    const TPolar equ = CartToPolar(geo);
    // Unlike the Sun's, this distance is the length of the corrected vector.
    GeoDist = equ.R;
    Decl = equ.B;
    RA = equ.L;

    EquToEclFor(RA, Decl, t, GeoLon, GeoLat, Latitude);
    // Must follow EquToEclFor, which writes GeoLon as well. Only the longitude is replaced.
    if (byElements) GeoLon = elementsLon;  // not reduced here; the chart reduces it
}

void CalcPlanet(int Body, double T, double& HelioLon, double& HelioLat, double& HelioDist,
                double& GeoLon, double& GeoLat, double& GeoDist, double& RA, double& Decl,
                TEclipticLatitude Latitude) {
    CalcPlanetAt(Body, EphemerisTime(T), HelioLon, HelioLat, HelioDist, GeoLon, GeoLat, GeoDist, RA,
                 Decl, Latitude);
}

}  // namespace natal
