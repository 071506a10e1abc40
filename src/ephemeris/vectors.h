// Vector operations of the ephemeris: polar and Cartesian forms, the rotation
// from the ecliptic to the equator, and the nutation of an equatorial vector.
#pragma once

namespace natal {

// Cartesian form (X toward the equinox; Z toward the ecliptic pole, or toward
// the celestial pole after the rotation to the equator).
struct TVector {
    double X = 0, Y = 0, Z = 0;
};

// Polar form: distance R, latitude B and longitude L in degrees.
struct TPolar {
    double R = 0, B = 0, L = 0;
};

// (R cos B cos L, R cos B sin L, R sin B).
TVector PolarToCart(double R, double B, double L);

// R, B and L in [0, 360); a zero vector gives all three 0.
TPolar CartToPolar(const TVector& v);

// The angle of (X, Y) in degrees, (−180, 180]; 0 when both are exactly 0.
double ArcTan2Signed(double Y, double X);

// Rotates an ecliptic vector, in place, to the mean equator of date.
// T: Julian centuries from J2000.0.
void EclToEquVector(TVector& v, double T);

// Applies the nutation (five terms in longitude, four in obliquity), in place,
// to a mean equatorial vector: true equator and equinox of date.
void NutateEquVector(TVector& v, double T);

// The nutation of NutateEquVector in longitude and obliquity, in radians.
void Nutation(double T, double& DeltaPsi, double& DeltaEps);

// Position and velocity from a polar position (degrees, the unit of R) and its
// rates dL, dB (10^-4 radian per day) and dR (10^-4 of the unit of R per day).
void PolarToCartMotion(double L, double B, double R, double dL, double dB, double dR,
                       TVector& Position, TVector& Velocity);

}  // namespace natal
