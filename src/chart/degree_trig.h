#pragma once
// Sine and cosine of angles in degrees, in extended precision, through the
// extended sine and cosine of the foundations.

#include "foundations/angles.h"

namespace natal {

inline long double SinDegExt(long double deg) { return SinExt(deg * DegToRadExt); }
inline long double CosDegExt(long double deg) { return CosExt(deg * DegToRadExt); }
inline void SinCosDegExt(long double deg, long double& Sin, long double& Cos) {
    SinCosExt(deg * DegToRadExt, Sin, Cos);
}

}  // namespace natal
