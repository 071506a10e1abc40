#pragma once
// The spherical-astronomy formulas the chart computation shares: local
// sidereal time, the true obliquity of the ecliptic, ecliptic to equatorial
// coordinates, the topocentric correction and the longitude of Proserpine.

namespace natal {

// Local sidereal time in hours [0, 24) at T (universal time) for the east
// longitude Lon in degrees.
double LocalSiderealTime(double T, double Lon);
// The true obliquity of the ecliptic in degrees.
double Obliquity(double T);
// Ecliptic longitude and latitude to right ascension [0, 360) and declination.
void EclToEqu(double Lon, double Lat, double T, double& RA, double& Decl);
// Topocentric ecliptic longitude and latitude of a body at distance Dist
// (astronomical units), on a spherical Earth.
void TopoParallax(double Lon, double Lat, double PlaceLat, double PlaceLon, double T, double Dist,
                  double& TopoLon, double& TopoLat);
// Ecliptic longitude of Proserpine in degrees at 0h of T's date, not reduced.
double ProserpineLon(double T);

}  // namespace natal
