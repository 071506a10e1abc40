// The Moon: a truncated form of Brown's lunar theory.
#pragma once

namespace natal {

// Geocentric ecliptic longitude (degrees, [0, 360)), latitude (degrees) and
// distance R (Earth radii) of the Moon, geometric, mean ecliptic and equinox
// of date. T: Julian centuries of ephemeris time from J2000.0.
void MoonPosition(double T, double& Lambda, double& Beta, double& R);

// Right ascension (degrees, [0, 360)), declination (degrees) and distance
// (Earth radii) of the Moon, true equator and equinox of date.
void MoonEquatorial(double T, double& RA, double& Decl, double& R);

}  // namespace natal
