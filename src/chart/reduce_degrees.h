#pragma once
// NormMod(360, x) with a short way for values already in [0, 360), which it
// returns unchanged: the reductions of a chart run hundreds of times.

#include "foundations/angles.h"

namespace natal {

inline double Reduce360(double x) { return (x >= 0 && x < 360) ? x : NormMod(360, x); }

}  // namespace natal
