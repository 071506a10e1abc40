/*
 * Pins down the numeric helpers where their behaviour changes: at halves, at the ends of the 32
 * and 64-bit ranges, at sign changes and on NaN or infinity. Results are compared exactly and
 * faults by exception type; the tests share only the two constants below.
 */
#include "rtl/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace natal {
namespace {

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

struct RoundCase {
    Extended x;
    int64_t round;
    int64_t trunc;
};

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 1e15 + 0.5 falls back to
// the even 1e15.
TEST(Numbers, RoundHalvesToEvenTruncTowardZero) {
    const RoundCase cases[] = {
        {0.5L, 0, 0},
        {1.5L, 2, 1},
        {2.5L, 2, 2},
        {3.5L, 4, 3},
        {-0.5L, 0, 0},
        {-1.5L, -2, -1},
        {-2.5L, -2, -2},
        {2.4999999L, 2, 2},
        {2.5000001L, 3, 2},
        {-1.7L, -2, -1},
        {1e15L + 0.5L, 1000000000000000LL, 1000000000000000LL},
        {-9223372036854775808.0L, std::numeric_limits<int64_t>::min(),
         std::numeric_limits<int64_t>::min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.x), c.round) << static_cast<double>(c.x);
        EXPECT_EQ(Trunc(c.x), c.trunc) << static_cast<double>(c.x);
    }
}

TEST(Numbers, ConversionsRaiseOutsideTheirRange) {
    // 2^63 is the first value too large for int64_t. -2^63 still fits, as the table above shows,
    // so the negative case lies 2048 below it.
    const Extended bad64[] = {kNaN, kInf, -kInf, 9223372036854775808.0L, -9223372036854777856.0L};
    for (Extended x : bad64) {
        EXPECT_THROW(Round(x), EMathError);
        EXPECT_THROW(Trunc(x), EMathError);
    }
    // 2147483647.5 is within half a unit of the maximum, but its tie goes to the even 2147483648,
    // which no longer fits.
    const Extended bad32[] = {kNaN,          kInf,           -kInf, 2147483648.0L,
                              2147483647.5L, -2147483649.0L, 1e300L};
    for (Extended x : bad32) EXPECT_THROW(RoundInt(x), EMathError) << static_cast<double>(x);
    EXPECT_THROW(TruncInt(2147483648.0L), EMathError);
    EXPECT_THROW(FloorToInt(-2147483648.5L), EMathError);
    EXPECT_THROW(FloorToInt(kNaN), EMathError);
}

// The range applies to the converted result, not the input: -2147483648.4 lies below the minimum
// yet rounds to it, and 2147483647.9 truncates to the maximum.
TEST(Numbers, ThirtyTwoBitEdges) {
    EXPECT_EQ(RoundInt(2147483646.5L), 2147483646);  // half to even
    EXPECT_EQ(RoundInt(-2147483648.4L), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TruncInt(2147483647.9L), 2147483647);
    EXPECT_EQ(TruncInt(-2147483648.9L), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(FloorToInt(-0.5L), -1);
    EXPECT_EQ(FloorToInt(-2147483648.0L), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(FloorToInt(2147483647.99L), 2147483647);
}

TEST(Numbers, IntAndFracKeepTheSign) {
    EXPECT_EQ(Int(-1.25L), -1.0L);
    EXPECT_EQ(Frac(-1.25L), -0.25L);
    EXPECT_EQ(Int(7.75L), 7.0L);
    EXPECT_EQ(Frac(7.75L), 0.75L);
    // 1e30 is far beyond int64_t, so Frac cannot take its whole part through a 64-bit integer.
    EXPECT_EQ(Frac(1e30L), 0.0L);
}

// The fault depends on the operands: 1/0 is a zero divide, 0/0 is invalid, and a finite quotient
// that grows too large overflows. Domain limits have no tolerance, so even -1e-30 is refused by
// the square root.
TEST(Numbers, CheckedHelpersRaiseTheirFaults) {
    EXPECT_EQ(CheckedDiv(1, 4), 0.25L);
    EXPECT_THROW(CheckedDiv(1, 0), EZeroDivide);
    EXPECT_THROW(CheckedDiv(0, 0), EInvalidOp);
    EXPECT_THROW(CheckedDiv(kNaN, 1), EInvalidOp);
    EXPECT_THROW(CheckedDiv(std::numeric_limits<Extended>::max(), 0.5L), EOverflow);
    EXPECT_EQ(CheckedSqrt(2.25L), 1.5L);
    EXPECT_EQ(CheckedSqrt(0), 0);
    EXPECT_THROW(CheckedSqrt(-1e-30L), EInvalidOp);
    EXPECT_THROW(CheckedSqrt(kNaN), EInvalidOp);
    EXPECT_EQ(CheckedArcSin(1), std::asin(1.0L));
    EXPECT_THROW(CheckedArcSin(1.0000001L), EInvalidOp);
    EXPECT_THROW(CheckedArcCos(-1.0000001L), EInvalidOp);
    EXPECT_THROW(CheckFinite(kInf), EOverflow);
    EXPECT_THROW(CheckFinite(kNaN), EInvalidOp);
}

TEST(Numbers, FaultMessagesAreThePlatformTexts) {
    try {
        CheckedDiv(1, 0);
        // Reached only if nothing was thrown; FAIL records the failure and returns from the test.
        FAIL();
    } catch (const EMathError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    try {
        RoundInt(kNaN);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
}

}  // namespace
}  // namespace natal
