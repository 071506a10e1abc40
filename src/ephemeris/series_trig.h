// Sine, cosine and arctangent of radians for the series and the vector
// operations, in extended precision: the foundations' own, which avoid the
// slow argument reduction of the C library's long double sine and the
// processor's slow arctangent instruction. The ephemeris evaluates a few
// hundred of them per chart.
#pragma once

#include "foundations/angles.h"

namespace natal {

inline void SinCos(long double x, long double& s, long double& c) { SinCosExt(x, s, c); }

inline long double Sin(long double x) { return SinExt(x); }
inline long double Cos(long double x) { return CosExt(x); }
inline long double ArcTan(long double x) { return ArcTanExt(x); }

}  // namespace natal
