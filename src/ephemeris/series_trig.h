// Sine, cosine and arctangent for the series and the vector operations.
//
// Their arguments are Doubles (the mean arguments are stored as Doubles) and
// their results are stored as Doubles, so the C library's double-precision
// functions give the same values as an extended-precision evaluation
// rounded to a Double, up to the last bit, at a fraction of the cost of the
// long double functions (whose argument reduction is a multi-precision
// routine). The ephemeris evaluates a few hundred of them per chart.
#pragma once

#include <cmath>

namespace natal {

inline void SinCos(double x, double& s, double& c) {
  s = std::sin(x);
  c = std::cos(x);
}

inline double Sin(double x) { return std::sin(x); }
inline double Cos(double x) { return std::cos(x); }
inline double ArcTan(double x) { return std::atan(x); }

}  // namespace natal
