// The test whether two positions form an aspect within an orb.

#include <cmath>

#include "chart/aspect_list.h"
#include "chart/reduce_degrees.h"
#include "foundations/angles.h"
#include "foundations/settings.h"
#include "rtl/errors.h"

namespace natal {

namespace {

// Angles from AngleCodesFrom up are codes, not degrees, and these ignore Orb: the antiscia use 1
// degree, the parallels ParallelOrb.
bool IsAspectUnchecked(double Angle, double Orb, double P1, double P2) {
    if (P1 == NoValue || P2 == NoValue) return false;
    if (Angle < AngleCodesFrom) {
        const long double d = Reduce360(P1 - P2);
        // The aspect may lie on either side. For positions 350 and 80 and a square, d = 270: the
        // distances are 180 and 0, so m = 0. The orb itself is excluded.
        const long double m = std::min(fabsl(d - Angle), fabsl(d - 360 + Angle));
        return m < Orb;
    }
    // The mirrored first position is tested for a conjunction with the second.
    if (Angle == AngleAntiscion) return IsAspectUnchecked(0, 1, NormMod(360, 180 - P1), P2);
    if (Angle == AngleContraAntiscion) return IsAspectUnchecked(0, 1, NormMod(360, -P1), P2);
    if (Angle == AngleParallel) return fabsl(static_cast<long double>(P1) - P2) < ParallelOrb;
    if (Angle == AngleContraParallel) return fabsl(static_cast<long double>(P1) + P2) < ParallelOrb;
    return false;
}

}  // namespace

// A math error during the test counts as no aspect.
bool IsAspect(double Angle, double Orb, double P1, double P2) {
    try {
        return IsAspectUnchecked(Angle, Orb, P1, P2);
    } catch (const EMathError&) {
        return false;
    }
}

}  // namespace natal
