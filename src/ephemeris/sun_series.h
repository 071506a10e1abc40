// The series of the Sun.
#pragma once

namespace natal {

// Geocentric ecliptic longitude L (degrees, [0, 360)), latitude B (degrees)
// and distance R (AU) of the Sun, geometric, mean ecliptic and equinox of
// date. T: Julian centuries of ephemeris time from J2000.0.
void SunPosition(double T, double& L, double& B, double& R);

}  // namespace natal
