#pragma once
// In Mundo positions of the bodies Sun to Pluto: each body's place on the
// mundane circle (rising point 0, lower meridian 90, setting point 180, upper
// meridian 270).

#include <span>

#include "chart/degree_trig.h"
#include "foundations/chart_records.h"

namespace natal {

// Most regula falsi steps per sub-interval; the last estimate counts then.
constexpr int MundoMaxSteps = 1000;

// g(x) = sin(x + H) + K1 + K2 x of degrees x, the equation of one body.
struct TMundoEquation {
    long double H, K1, K2;
    long double operator()(long double x) const { return SinDegExt(x + H) + K1 + K2 * x; }
};

// The regula falsi on [L, R]: the root turned into a mundane position, or
// NoValue when the end values do not enclose a sign change. After MaxSteps
// steps the last estimate counts.
double SolveMundoInterval(const TMundoEquation& g, long double L, long double R,
                          int MaxSteps = MundoMaxSteps);

// DeclTrig, when given, holds the sine and cosine of Decl.
void CalcInMundo(const TChartHeader& Header, std::span<const double> RA,
                 std::span<const double> Decl, std::span<double> InMundo,
                 const TDeclinationTrig* DeclTrig = nullptr);

// The position of one body in degrees, or NoValue; all arguments in degrees.
double MundoPosition(double RAMC, double RA, double Decl, double Latitude);

}  // namespace natal
