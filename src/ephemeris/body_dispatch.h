// The ephemeris' face toward the chart computation: apparent geocentric
// positions of the Sun, the Moon and the planets for a moment T (universal
// time, Julian centuries from JD 2415020.0), with the heliocentric ones.
//
// Time scales: t = AddDeltaT(T) is ephemeris time from the same epoch (the
// true obliquity, the test for moments before 1600, the mean elements); the
// series and the vector operations take t − 1.0, ephemeris time from J2000.0.
#pragma once

#include <array>
#include <cstdint>

namespace natal {

// The Sun's geometric position as SunPosition gave it (degrees, AU), mean
// ecliptic and equinox of date.
struct TSunSeries {
    double L = 0, B = 0, R = 0;
};

// Process-wide values written by every CalcSun: the Sun of the geocentric
// reduction of CalcPlanet, and the inputs of the mean-element method (the
// apparent longitude and the distance). A CalcPlanet for a moment needs a
// CalcSun for the same moment before it.
extern TSunSeries LastSunSeries;
extern double LastSunLon;
extern double LastSunDist;

// Reduction mode by ApparentPositions: False geometric, True light time and
// aberration.
extern const std::array<std::uint8_t, 2> ReductionModes;

// Body code of the reduction for the bodies 2 (Mercury) to 9 (Pluto); the
// entries 0 and 1 are not used.
extern const std::array<std::uint8_t, 10> PlanetCodes;

// Whether a CalcSun, CalcMoon or CalcPlanet forms the ecliptic latitude: a
// run that only needs the longitudes leaves GeoLat as it is and saves the
// arcsine.
enum class TEclipticLatitude { Wanted, NotWanted };

// The Sun: the Earth's heliocentric latitude, apparent ecliptic longitude
// [0, 360) and latitude, distance (AU), apparent RA [0, 360) and declination.
void CalcSun(double T, double& HelioLat, double& GeoLon, double& GeoLat, double& Dist, double& RA,
             double& Decl, TEclipticLatitude Latitude = TEclipticLatitude::Wanted);

// The Moon: ecliptic longitude [0, 360) and latitude, distance (AU), the mean
// apogee (Black Moon) [0, 360), RA [0, 360) and declination.
void CalcMoon(double T, double& GeoLon, double& GeoLat, double& Dist, double& BlackMoon, double& RA,
              double& Decl, TEclipticLatitude Latitude = TEclipticLatitude::Wanted);

// A planet, Body 2 (Mercury) to 9 (Pluto): heliocentric longitude [0, 360),
// latitude and distance (geometric, mean equinox of date), apparent geocentric
// longitude and latitude, geocentric distance, RA and declination. Before 1600
// the geocentric longitude of Uranus and Neptune comes from the mean elements
// and is not reduced.
void CalcPlanet(int Body, double T, double& HelioLon, double& HelioLat, double& HelioDist,
                double& GeoLon, double& GeoLat, double& GeoDist, double& RA, double& Decl,
                TEclipticLatitude Latitude = TEclipticLatitude::Wanted);

// Right ascension and declination to ecliptic longitude [0, 360) and
// latitude with the true obliquity at t (ephemeris time from 1900).
void EquToEcl(double Alpha, double Delta, double t, double& Lambda, double& Beta);

// The same three operations for an ephemeris time t already formed
// (CalcSun(T) is CalcSunAt(AddDeltaT(T))).
void CalcSunAt(double t, double& HelioLat, double& GeoLon, double& GeoLat, double& Dist, double& RA,
               double& Decl, TEclipticLatitude Latitude = TEclipticLatitude::Wanted);
void CalcMoonAt(double t, double& GeoLon, double& GeoLat, double& Dist, double& BlackMoon,
                double& RA, double& Decl, TEclipticLatitude Latitude = TEclipticLatitude::Wanted);
void CalcPlanetAt(int Body, double t, double& HelioLon, double& HelioLat, double& HelioDist,
                  double& GeoLon, double& GeoLat, double& GeoDist, double& RA, double& Decl,
                  TEclipticLatitude Latitude = TEclipticLatitude::Wanted);

}  // namespace natal
