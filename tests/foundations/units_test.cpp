// The one definition of each angle and time unit has the value of every form
// in which the formulas once wrote it, to the last bit: replacing those forms
// by the constants changes no result.
#include "foundations/units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rtl/numbers.h"

namespace natal {
namespace {

static_assert(DegToRadExt == 3.14159265358979323846264338327950288L / 180.0L);
static_assert(DegToRadExt == PiExt / 180.0L);
static_assert(PiExt == 3.14159265358979323846264338327950288L);
static_assert(RadToDegExt == 180.0L / 3.14159265358979323846264338327950288L);
static_assert(RadToDeg16Ext == 57.29577951308232L);
// The three forms of 180 / pi differ in the last bits: none may stand for another.
static_assert(RadToDeg16Ext != RadToDegExt);
static_assert(RadToDeg16Ext != static_cast<long double>(RadToDeg));
static_assert(static_cast<double>(RadToDeg16Ext) == RadToDeg);
static_assert(EpochJD == 2415020);
static_assert(DaysPerCentury == 36525);

TEST(Units, TIsJulianCenturiesFromTheEpoch) {
    // JD 2451545.0 (1 January 2000, 12:00) is one century of 36525 days on.
    EXPECT_EQ((2451545.0L - EpochJD) / DaysPerCentury, 1.0L);
    EXPECT_EQ(180 * DegToRadExt, PiExt);
}

TEST(Units, RoundToWholeUncheckedRoundsHalvesToEven) {
    struct Case {
        long double x, whole;
    };
    const Case cases[] = {{0.5L, 0},
                          {1.5L, 2},
                          {2.5L, 2},
                          {-0.5L, 0},
                          {-1.5L, -2},
                          {2.4999999L, 2},
                          {-7.75L, -8},
                          {0x1p61L + 0.5L, 0x1p61L},
                          {123456789.5L, 123456790}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToWholeUnchecked(c.x), c.whole) << static_cast<double>(c.x);
        EXPECT_EQ(RoundToWholeUnchecked(c.x), std::nearbyint(c.x)) << static_cast<double>(c.x);
    }
}

}  // namespace
}  // namespace natal
