// The geocentric reduction: a planet's heliocentric vector plus the Sun's
// geocentric one, corrected for light time and aberration by mode.
#pragma once

#include "ephemeris/vectors.h"

namespace natal {

// Body codes of the reduction.
enum TReductionBody : int {
    rbSun = 0,
    rbMercury = 1,
    rbVenus = 2,
    rbEarth = 3,
    rbMars = 4,
    rbJupiter = 5,
    rbSaturn = 6,
    rbUranus = 7,
    rbNeptune = 8,
    rbPluto = 9,
};

// Reduction modes.
enum TReductionMode : int {
    rmGeometric = 0,           // no correction
    rmLightTime = 1,           // corrected for light time
    rmLightTimeAberration = 2  // light time and aberration: the apparent direction
};

// The planet's heliocentric vector (Helio) and its geocentric vector (Geo),
// corrected as Mode asks; both ecliptic, mean equinox of date. L, B, R: the
// planet's heliocentric position; LS, BS, RS: the Sun's geocentric position;
// T: Julian centuries from J2000.0.
void GeocentricVector(int Body, int Mode, double T, double L, double B, double R, double LS,
                      double BS, double RS, TVector& Helio, TVector& Geo);

}  // namespace natal
