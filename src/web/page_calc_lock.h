#pragma once
// The page's name for the calculation lock (foundations/calc_lock.h): a
// calculation or a time step holds it from the moment it sets the
// process-wide settings (house system, topocentric switch, ayanamsa, wheel
// style, palette) until its picture is drawn, its picture name chosen and its
// tables filled, so that these and the drawing context stay as its page set
// them. Encoding and writing the picture come after it. The chart
// computation's own lock is always taken inside it.

#include "foundations/calc_lock.h"

namespace natal {

inline TCalcLock& PageCalcLock = CalcLock;

}  // namespace natal
