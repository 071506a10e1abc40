/*
 * Checks the conversions between decimal degrees and the packed form, in which the two digits
 * after the point are minutes and the next two seconds, so 40.43 is 40 degrees 43 minutes. Tables
 * of pairs cover both directions, the rounding to seconds or minutes and the split into separate
 * whole numbers. The last test covers values that cannot be converted, which raise EMathError.
 */
#include "foundations/sexagesimal.h"

#include <gtest/gtest.h>

#include <limits>

#include "rtl/errors.h"

namespace natal {
namespace {

TEST(Sexagesimal, PackedToDec) {
    struct Case {
        long double packed;
        double dec;
    };
    const Case cases[] = {
        {40.43L, 40 + 43 / 60.0},
        {-0.3015L, -(30 / 60.0 + 15 / 3600.0)},
        {0.00004L, 0.0},
        {0.75L, 1.25},  // 75 minutes are taken as they are
        {5.3015L, 5 + 30 / 60.0 + 15 / 3600.0},
        {0.0L, 0.0},
        {-74.0015L, -(74 + 15 / 3600.0)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PackedToDec(c.packed), c.dec, 1e-12) << static_cast<double>(c.packed);
}

TEST(Sexagesimal, DecToPacked) {
    struct Case {
        double dec;
        long double packed;
    };
    // Rounding has to carry upwards: 0.9999 degrees is 59 minutes 59.64 seconds, which rounds to
    // 60 seconds, then 60 minutes, and so packs as 1.0 and not 0.5960.
    const Case cases[] = {
        {0.9999, 1.0L},     {40.7166667, 40.43L}, {-0.504166667, -0.3015L}, {12.5, 12.30L},
        {23.999999, 24.0L}, {0.0, 0.0L},          {59.99999, 60.0L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(DecToPacked(c.dec)), static_cast<double>(c.packed), 1e-12)
            << c.dec;
}

TEST(Sexagesimal, RoundedPackingAndMinutes) {
    EXPECT_NEAR(DecToPackedRound(12.99999), 13.0, 1e-12);
    EXPECT_NEAR(DecToPackedRound(-5.5), -5.30, 1e-12);
    EXPECT_NEAR(DecToPackedRound(10.25 + 30.4 / 3600), 10.1530, 1e-12);
    // 12 degrees 59 minutes 45 seconds rounds up to 60 minutes and carries to 13. A half minute
    // goes away from zero, so -3.1030 gives -3.11.
    EXPECT_NEAR(PackedToMinutes(12.5945), 13.0, 1e-12);
    EXPECT_NEAR(PackedToMinutes(12.2929), 12.29, 1e-12);
    EXPECT_NEAR(PackedToMinutes(-3.1030), -3.11, 1e-12);
}

TEST(Sexagesimal, SplitPackedCarriesTheSignOnDegreesOnly) {
    struct Case {
        long double packed;
        int deg, min, sec;
    };
    // With zero degrees the sign is lost, as -0.3015 splits into 0, 30, 15. In the last row 14.9
    // seconds are rounded to 15.
    const Case cases[] = {
        {-0.3015L, 0, 30, 15},
        {-12.3015L, -12, 30, 15},
        {40.43L, 40, 43, 0},
        {5.30149L, 5, 30, 15},
    };
    for (const auto& c : cases) {
        std::int32_t d, m, s;
        SplitPacked(c.packed, d, m, s);
        EXPECT_EQ(d, c.deg);
        EXPECT_EQ(m, c.min);
        EXPECT_EQ(s, c.sec);
    }
}

TEST(Sexagesimal, SplitDMSTruncates) {
    struct Case {
        double x;
        int deg, min, sec, hund;
    };
    // 23.4393 is 21.48 seconds on paper, yet 47 hundredths are expected: the digits are cut, so a
    // binary value a hair too small loses one.
    const Case cases[] = {
        {123.4567, 123, 27, 24, 11},  // the Double 123.4567 is 24.1199... seconds
        {23.4393, 23, 26, 21, 47},   {-0.25, 0, 15, 0, 0},
        {-10.5, -10, 30, 0, 0},      {0.0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::int32_t d, m, s, h;
        SplitDMS(c.x, d, m, s, h);
        EXPECT_EQ(d, c.deg) << c.x;
        EXPECT_EQ(m, c.min) << c.x;
        EXPECT_EQ(s, c.sec) << c.x;
        EXPECT_EQ(h, c.hund) << c.x;
    }
}

TEST(Sexagesimal, OutOfRangeValuesRaise) {
    std::int32_t d, m, s, h;
    // The degrees go into a 32-bit integer, which cannot hold 1e12.
    EXPECT_THROW(SplitDMS(1e12, d, m, s, h), EMathError);
    EXPECT_THROW(SplitPacked(1e300L, d, m, s), EMathError);
    EXPECT_THROW(PackedToDec(std::numeric_limits<long double>::infinity()), EMathError);
    EXPECT_THROW(DecToPacked(std::numeric_limits<double>::quiet_NaN()), EMathError);
}

}  // namespace
}  // namespace natal
