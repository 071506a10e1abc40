#pragma once
// The one process-wide lock that a calculation or a time step holds from the
// moment it sets the process-wide settings (house system, topocentric switch,
// ayanamsa, wheel style, palette) until its tables are filled, so that these
// and the drawing context stay as its page set them. The chart computation's
// own lock is always taken inside it.

#include <mutex>

namespace natal {

extern std::mutex PageCalcLock;

}  // namespace natal
