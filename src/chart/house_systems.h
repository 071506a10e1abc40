#pragma once
// The twelve house systems with the polar-latitude rule.

#include <array>
#include <cstdint>

#include "foundations/chart_records.h"

namespace natal {

// Cusps of houses 1..12 (index 1 is the Ascendant of the system, 10 its MC).
struct THouseCusps {
    std::array<double, 12> Values{};
    double& operator[](int house) { return Values[static_cast<std::size_t>(house - 1)]; }
    double operator[](int house) const { return Values[static_cast<std::size_t>(house - 1)]; }
};

// What one house computation works from, all angles in degrees.
struct THouseFrame {
    long double RAMC = 0;  // right ascension of the MC, not reduced
    long double Phi = 0;   // latitude, as arctan(tan latitude)
    long double Eps = 0;   // true obliquity
    double SunLon = 0;     // the Sun's longitude, for "SOLAR"
    // 15 x local sidereal time at the twelve moments of "1 DAY - 12 EP";
    // the first is the moment itself ("EQUAL HOUSES MC", "30-EP").
    std::array<long double, 12> SiderealAngle{};
};

// The cusps of system S for a frame; no polar rule here.
THouseCusps HouseCuspsFor(int S, const THouseFrame& Frame);

// True when |tan phi tan eps| >= 1: the quadrant systems have no solution there.
bool QuadrantSystemsFail(long double Phi, long double Eps);

// The system that CalcHouses uses for a chart: the polar rule for a packed
// latitude beyond 66 degrees, and the fallback where the quadrant systems fail.
int EffectiveHouseSystem(int S, double PackedLatitude, long double Phi, long double Eps);

void CalcHouses(const TChartData& Chart, THouseCusps& Cusps, double T, double Longitude,
                double Latitude);

long double PlacidusSolve(long double X0, long double RAMC, long double F, long double A);
void TopoCusp(int K, double& Cusp, long double Latitude, long double Obliquity, long double RAMC);
double HouseCircleAngle(int K);

// Largest number of passes of the semi-arc search before it gives up.
constexpr int PlacidusMaxPasses = 10000;

}  // namespace natal
