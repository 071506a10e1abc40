/*
 * Holds the Sun and Moon series to known figures at fixed moments, to the digits shown, and sweeps
 * T in small steps to see that the longitude stays from 0 up to but not including 360. T counts
 * Julian centuries from J2000, so 0.065 is six and a half years after it.
 */
#include <gtest/gtest.h>

#include "ephemeris/moon_series.h"
#include "ephemeris/sun_series.h"
#include "shown_digits.h"

namespace natal {
namespace {

TEST(SunPosition, AtJ2000) {
    double L, B, R;
    SunPosition(0.0, L, B, R);
    EXPECT_TRUE(MatchesShown(L, "280.37746"));
    EXPECT_TRUE(MatchesShown(B, "0.00021"));
    EXPECT_TRUE(MatchesShown(R, "0.9833268"));
}

TEST(SunPosition, AtMidYear2006) {
    double L, B, R;
    SunPosition(0.065, L, B, R);
    EXPECT_TRUE(MatchesShown(L, "100.60127"));
    EXPECT_TRUE(MatchesShown(R, "1.0166933"));
}

TEST(SunPosition, LongitudeStaysInOneTurnForAnyT) {
    for (double T = -30.0; T <= 10.0; T += 0.0137) {
        double L, B, R;
        SunPosition(T, L, B, R);
        ASSERT_GE(L, 0.0) << T;
        ASSERT_LT(L, 360.0) << T;
    }
}

TEST(MoonPosition, AtJ2000) {
    double lambda, beta, R;
    MoonPosition(0.0, lambda, beta, R);
    EXPECT_TRUE(MatchesShown(lambda, "223.31891"));
    EXPECT_TRUE(MatchesShown(beta, "5.17092"));
    EXPECT_TRUE(MatchesShown(R, "63.09648"));
}

// The change to equatorial coordinates is a rotation, so R must be the same figure as in the
// ecliptic test above.
TEST(MoonEquatorial, AtJ2000) {
    double RA, Decl, R;
    MoonEquatorial(0.0, RA, Decl, R);
    EXPECT_TRUE(MatchesShown(RA, "222.44375"));
    EXPECT_TRUE(MatchesShown(Decl, "-10.89791"));
    EXPECT_TRUE(MatchesShown(R, "63.09648"));
}

// Negative T drives the mean angles below zero, where a plain remainder would come out negative.
TEST(MoonPosition, LongitudeStaysInOneTurnForNegativeT) {
    for (double T = -30.0; T < 0.0; T += 0.00731) {
        double lambda, beta, R;
        MoonPosition(T, lambda, beta, R);
        ASSERT_GE(lambda, 0.0) << T;
        ASSERT_LT(lambda, 360.0) << T;
    }
}

}  // namespace
}  // namespace natal
