// The geocentric longitude of Uranus and Neptune from mean orbital elements
// with their principal perturbations, for moments before 1600.
#pragma once

#include <array>
#include <cstdint>

namespace natal {

// Index of the method: 6 Uranus, 7 Neptune (one below the body index).
inline constexpr std::uint8_t ElementsUranus = 6;
inline constexpr std::uint8_t ElementsNeptune = 7;

// One element as c0 + c1 T + c2 T² + c3 T³ (degrees for the angles).
struct TElementPolynomial {
    double c0, c1, c2, c3;
};

struct TMeanElements {
    TElementPolynomial L, e, i, Node,
        M;     // mean longitude, eccentricity, inclination, node, mean anomaly
    double a;  // semi-major axis, AU
};

// Uranus, then Neptune.
extern const std::array<TMeanElements, 2> MeanElementTable;

// The working elements of one planet at the last T.
struct TOrbitElements {
    double L = 0, a = 0, e = 0, i = 0, Node = 0, M = 0;
};

// The seven corrections of the last planet asked for.
struct TElementCorrections {
    double A = 0;        // mean longitude, degrees
    double dM = 0;       // mean anomaly, degrees
    double de = 0;       // eccentricity
    double da = 0;       // semi-major axis, AU
    double dLambda = 0;  // heliocentric longitude, degrees
    double dBeta = 0;    // heliocentric latitude, degrees
    double dr = 0;       // radius, AU
};

// The intermediate quantities of the last OuterPlanetByElements.
struct TElementIntermediates {
    double E = 0, Nu = 0, r = 0, u = 0, Lambda = 0, Beta = 0, x = 0, y = 0;
};

// Process-wide working values (one set for the process; the chart
// computation runs one at a time).
extern std::array<TOrbitElements, 2> OuterElements;  // Uranus, Neptune
extern TElementCorrections OuterCorrections;
extern TElementIntermediates OuterIntermediates;

// Fills the working elements of both planets for T (ephemeris time,
// Julian centuries from 1900.0).
void OuterPlanetElements(double T);

// Sets the seven corrections for planet 6 or 7; all 0 for any other index.
// Reads the eccentricity that OuterPlanetElements left.
void OuterPlanetPerturbations(std::uint8_t Index, double T);

// The eccentric anomaly (degrees) for the mean anomaly M (degrees) and the
// eccentricity e; Steps receives the number of iterations.
double SolveKepler(double M, double e, int& Steps);
double SolveKepler(double M, double e);

// The planet's geocentric ecliptic longitude in degrees, in
// [LastSunLon, LastSunLon + 360): not reduced. T from 1900.0, ephemeris time.
// Reads LastSunLon and LastSunDist of the last CalcSun.
double OuterPlanetByElements(std::uint8_t Index, double T);

}  // namespace natal
