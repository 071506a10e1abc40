/*
 * Checks the vector helpers and the reduction from heliocentric to geocentric positions that is
 * built on them. Polar coordinates become vectors, GeocentricVector combines planet and Sun
 * according to a mode, and CartToPolar turns a result back into angles. The mode tests take the
 * geometric vector as their base and recompute the expected displacement as a velocity times the
 * light time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/geocentric_reduction.h"
#include "ephemeris/sun_series.h"
#include "ephemeris/vectors.h"
#include "shown_digits.h"

namespace natal {
namespace {

// The arguments are y, then x, and the result is in degrees, with 180 rather than -180 on the
// negative x axis. The undefined direction (0, 0) gives 0.
TEST(ArcTan2Signed, Quadrants) {
    EXPECT_EQ(ArcTan2Signed(0, -1), 180.0);
    EXPECT_EQ(ArcTan2Signed(-1, 0), -90.0);
    EXPECT_NEAR(ArcTan2Signed(1, 1), 45.0, 1e-12);
    EXPECT_EQ(ArcTan2Signed(0, 0), 0.0);
}

TEST(CartToPolar, LongitudeIsNeverNegative) {
    // A y of -0.000001 is about -0.0000573 degrees, which has to come back as 359.9999427 and not
    // as a small negative angle.
    const TPolar below = CartToPolar({1, -0.000001, 0});
    EXPECT_TRUE(MatchesShown(below.L, "359.99994"));
    EXPECT_LT(below.L, 360.0);
    EXPECT_TRUE(MatchesShown(CartToPolar({-1, -0.000001, 0}).L, "180.00006"));
}

TEST(CartToPolar, ZeroVectorGivesZeros) {
    const TPolar p = CartToPolar({0, 0, 0});
    EXPECT_EQ(p.R, 0.0);
    EXPECT_EQ(p.B, 0.0);
    EXPECT_EQ(p.L, 0.0);
}

TEST(CartToPolar, InvertsPolarToCart) {
    // PolarToCart takes R, B, L, whereas PolarToCartMotion and GeocentricVector take L, B, R. A
    // longitude of 301.5 lies in the fourth quadrant, so the way back also passes through the wrap
    // of negative angles.
    const TPolar p = CartToPolar(PolarToCart(2.5, -12.25, 301.5));
    EXPECT_NEAR(p.R, 2.5, 1e-14);
    EXPECT_NEAR(p.B, -12.25, 1e-12);
    EXPECT_NEAR(p.L, 301.5, 1e-12);
}

TEST(Nutation, AtJ2000) {
    double DeltaPsi, DeltaEps;
    Nutation(0.0, DeltaPsi, DeltaEps);
    // Nutation returns radians; the factor is the number of arcseconds in one radian.
    EXPECT_TRUE(MatchesShown(DeltaPsi * 206264.8062, "-14.03"));
    EXPECT_TRUE(MatchesShown(DeltaEps * 206264.8062, "-5.77"));
}

TEST(EclToEquVector, RotatesByTheMeanObliquity) {
    TVector pole{0, 0, 1};  // the ecliptic pole
    EclToEquVector(pole, 0.0);
    // Turning the pole about the X axis by the obliquity e gives (0, -sin e, cos e), so this
    // arctangent recovers e, and X must stay exactly 0.
    EXPECT_NEAR(std::atan2(-pole.Y, pole.Z) * 180 / M_PI, 23.43929111, 1e-9);
    EXPECT_EQ(pole.X, 0.0);
}

class GeocentricVectorOfTheSun : public ::testing::Test {
protected:
    void SetUp() override { SunPosition(T, LS, BS, RS); }
    const double T = 0.0;
    double LS, BS, RS;
};

TEST_F(GeocentricVectorOfTheSun, WithoutPlanetIsTheSunItself) {
    const TVector sun = PolarToCart(RS, BS, LS);
    // The mode with aberration is left out because it does move the Sun, as the next test shows.
    for (int mode : {rmGeometric, rmLightTime}) {
        TVector helio, geo;
        GeocentricVector(rbSun, mode, T, 0, 0, 0, LS, BS, RS, helio, geo);
        EXPECT_EQ(helio.X, 0.0);
        EXPECT_EQ(helio.Y, 0.0);
        EXPECT_EQ(helio.Z, 0.0);
        EXPECT_DOUBLE_EQ(geo.X, sun.X) << mode;
        EXPECT_DOUBLE_EQ(geo.Y, sun.Y) << mode;
        EXPECT_DOUBLE_EQ(geo.Z, sun.Z) << mode;
    }
}

TEST_F(GeocentricVectorOfTheSun, AberrationMovesTheSunAbout20Arcseconds) {
    TVector helio, geometric, apparent;
    GeocentricVector(rbSun, rmGeometric, T, 0, 0, 0, LS, BS, RS, helio, geometric);
    GeocentricVector(rbSun, rmLightTimeAberration, T, 0, 0, 0, LS, BS, RS, helio, apparent);
    // Displaced by the Sun's velocity times 0.00578 · Delta0 · 10^-4.
    TVector position, velocity;
    const double dL = 172.00 + 5.75 * std::cos(6.283185307 * (0.9931266 + 99.9973604 * T));
    const double dR = 2.87 * std::sin(6.283185307 * (0.9931266 + 99.9973604 * T));
    PolarToCartMotion(LS, BS, RS, dL, 0, dR, position, velocity);
    const double F = 0.00578 * RS * 1e-4;
    EXPECT_NEAR(apparent.X, geometric.X - F * velocity.X, 1e-15);
    EXPECT_NEAR(apparent.Y, geometric.Y - F * velocity.Y, 1e-15);
    EXPECT_NEAR(apparent.Z, geometric.Z - F * velocity.Z, 1e-15);
    const double shift = CartToPolar(geometric).L - CartToPolar(apparent).L;
    // At T = 0 the rate dL is about 177.7, so the shift is 0.00578 · 0.9833 · 177.7 · 10^-4
    // radians, or about 20.8 arcseconds.
    EXPECT_NEAR(shift * 3600, 20.5, 0.5);
}

TEST(GeocentricVector, EarthGivesAZeroGeocentricVector) {
    for (int mode : {rmGeometric, rmLightTime, rmLightTimeAberration}) {
        TVector helio, geo;
        // The planet's place is deliberately not the exact opposite of the Sun's: radius 1.0
        // against 0.98 would leave a remainder if the two vectors were simply added, so the zero
        // must come from the body being rbEarth.
        GeocentricVector(rbEarth, mode, 0.3, 100, 0.1, 1.0, 280, 0.0002, 0.98, helio, geo);
        EXPECT_EQ(geo.X, 0.0);
        EXPECT_EQ(geo.Y, 0.0);
        EXPECT_EQ(geo.Z, 0.0);
    }
}

TEST(GeocentricVector, LightTimeUsesThePlanetsVelocity) {
    TVector helio, geometric, corrected;
    GeocentricVector(rbMars, rmGeometric, 0.0, 10, 1, 1.5, 280, 0, 0.98, helio, geometric);
    GeocentricVector(rbMars, rmLightTime, 0.0, 10, 1, 1.5, 280, 0, 0.98, helio, corrected);
    const double delta0 = std::sqrt(geometric.X * geometric.X + geometric.Y * geometric.Y +
                                    geometric.Z * geometric.Z);
    const double M = 6.283185307 * (0.0538553 + 53.1662736 * 0.0);
    TVector position, velocity;
    PolarToCartMotion(10, 1, 1.5, 91.50 + 17.07 * std::cos(M) + 2.03 * std::cos(2 * M),
                      0.83 * std::cos(M) + 2.80 * std::sin(M),
                      12.98 * std::sin(M) + 1.21 * std::sin(2 * M), position, velocity);
    // The two directions are 90 degrees apart, so delta0 is about 1.79 and F about 1.04 · 10^-6.
    // Only the planet's own velocity enters in this mode.
    const double F = 0.00578 * delta0 * 1e-4;
    EXPECT_NEAR(corrected.X, geometric.X - F * velocity.X, 1e-14);
    EXPECT_NEAR(corrected.Y, geometric.Y - F * velocity.Y, 1e-14);
    EXPECT_NEAR(corrected.Z, geometric.Z - F * velocity.Z, 1e-14);
}

}  // namespace
}  // namespace natal
