#include "foundations/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rtl/errors.h"

namespace natal {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(Angles, NormModReducesIntoRange) {
    struct Case { std::uint16_t n; double x, result; };
    const Case cases[] = {
        {360, -360, 0},   {360, -0.5, 359.5}, {360, 720.25, 0.25}, {24, 25.5, 1.5},
        {360, 0, 0},      {360, 360, 0},      {360, -720, 0},      {360, -360.5, 359.5},
        {30, 65, 5},      {360, 359.75, 359.75},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NormMod(c.n, c.x), c.result) << c.n << " " << c.x;
}

TEST(Angles, NormModStaysBelowItsModulus) {
    // 1 - tiny rounds to 1.0 as a Double; the reduction still stays in [0, N).
    EXPECT_LT(NormMod(360, -1e-20), 360.0);
    EXPECT_GE(NormMod(360, -1e-20), 0.0);
    EXPECT_LT(FracPos(-1e-20), 1.0);
}

TEST(Angles, NormModIsCongruentAndInRange) {
    for (double x = -1000.0; x < 1000.0; x += 0.37) {
        double r = NormMod(360, x);
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 360.0);
        double turns = (x - r) / 360.0;
        ASSERT_NEAR(turns, std::round(turns), 1e-9) << x;
    }
}

TEST(Angles, NormModOutsideTheIntegerRangeRaises) {
    EXPECT_THROW(NormMod(360, 3e9), EMathError);
    EXPECT_THROW(NormMod(360, std::numeric_limits<double>::quiet_NaN()), EMathError);
    EXPECT_THROW(NormMod(360, -std::numeric_limits<double>::infinity()), EMathError);
}

TEST(Angles, FloorIntAndFracPos) {
    EXPECT_EQ(FloorInt(-2.0), -2);
    EXPECT_EQ(FracPos(-2.0), 0.0);
    EXPECT_EQ(FloorInt(-2.5), -3);
    EXPECT_EQ(FracPos(-2.5), 0.5);
    EXPECT_EQ(FloorInt(2.999), 2);
    EXPECT_THROW(FloorInt(2147483648.0), EMathError);
}

TEST(Angles, DistancesAndDifferences) {
    EXPECT_DOUBLE_EQ(AngDist(190), 170);
    EXPECT_DOUBLE_EQ(AngDist(-190), 170);
    EXPECT_DOUBLE_EQ(SignedDiff(350, 10), 20);
    EXPECT_DOUBLE_EQ(SignedDiff(10, 350), -20);
    EXPECT_DOUBLE_EQ(SignedDiff(0, 180), 180);
    EXPECT_DOUBLE_EQ(SignedDiff(180, 0), 180);
    EXPECT_TRUE(IsAhead(10, 350));
    EXPECT_FALSE(IsAhead(350, 10));
    EXPECT_TRUE(IsAhead(5, 5));
}

TEST(Angles, ArcsAndMidpoints) {
    struct Case { double a, x, b; bool inside; };
    const Case cases[] = {
        {350, 0, 10, true}, {10, 0, 350, true}, {10, 180, 350, false},
        {350, 350, 10, true}, {350, 10, 10, true}, {100, 99.99, 120, false},
    };
    for (const auto& c : cases) EXPECT_EQ(InArc(c.a, c.x, c.b), c.inside) << c.a << " " << c.x << " " << c.b;
    EXPECT_DOUBLE_EQ(MidPoint(350, 10), 0);
    EXPECT_DOUBLE_EQ(MidPoint(10, 20), 15);
    EXPECT_DOUBLE_EQ(MidPoint(10, 350), 0);
}

TEST(Angles, SignsAndCycles) {
    struct Case { double lon; int sign; };
    const Case cases[] = {{359.99, 12}, {360, 1}, {0, 1}, {29.999, 1}, {30, 2}, {389.9, 1}, {72.5761, 3}};
    for (const auto& c : cases) EXPECT_EQ(SignOf(c.lon), c.sign) << c.lon;
    EXPECT_EQ(CycleStep(12, 12, 1), 1);
    EXPECT_EQ(CycleStep(1, 12, -1), 12);
    EXPECT_EQ(CycleStep(5, 12, 0), 5);
    EXPECT_EQ(CycleStep(5, 12, 1), 6);
    EXPECT_EQ(CycleStep(5, 12, -1), 4);
}

TEST(Angles, LinearMaps) {
    EXPECT_EQ(ScaleInt(0, 100, 0.0, 10.0, 2.5L), 25);
    EXPECT_EQ(ScaleInt(7, 100, 3.0, 3.0, 2.5L), 7);
    EXPECT_EQ(ScaleInt(0, 10, 0.0, 4.0, 1.0L), 2);  // 2.5 rounds to even
    EXPECT_EQ(ScaleInt(0, 10, 0.0, 4.0, 3.0L), 8);  // 7.5 rounds to even
    EXPECT_EQ(ScaleInt(5, 100, 0.0, 1e-300, 1e300L), 5);  // overflow: Lo
    EXPECT_EQ(ScaleInt(5, 100, 0.0, 1.0, std::numeric_limits<long double>::quiet_NaN()), 5);
    EXPECT_EQ(Interp(1, 3, 0, 2, 1), 2);
    EXPECT_EQ(Interp(4, 3, 1, 1, 5), 4);
    EXPECT_EQ(Interp(4, 3, 0, 1e-4000L, 1e4000L), 4);
    EXPECT_NEAR(static_cast<double>(InterpAngle(350, 10, 0, 10, 5)), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(InterpAngle(350, 10, 355, 5, 0)), 0, 1e-12);
    EXPECT_THROW(InterpAngle(350, 10, 5, 5, 0), EMathError);
}

TEST(Angles, MapRect) {
    TRect out;
    MapRect({1, 1, 100, 100}, {5, 5, 95, 95}, {0, 0, 449, 449}, out);
    EXPECT_EQ(out, (TRect{18, 18, 426, 426}));
    // A target with inverted vertical axis: the edges come back ordered.
    MapRect({0, 0, 10, 10}, {2, 2, 8, 8}, {0, 100, 100, 0}, out);
    EXPECT_EQ(out, (TRect{20, 20, 80, 80}));
}

TEST(Angles, ArcTangentQuadrants) {
    EXPECT_DOUBLE_EQ(ArcTan2Rad(0, 0), kPi / 2);
    EXPECT_DOUBLE_EQ(ArcTan2Rad(-1, 1), 7 * kPi / 4);
    EXPECT_DOUBLE_EQ(ArcTan2Rad(0, -1), kPi);
    EXPECT_DOUBLE_EQ(ArcTan2Rad(0, 1), 0);
    EXPECT_DOUBLE_EQ(ArcTan2Rad(-1, 0), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(ArcTan2Rad(1, 0), kPi / 2);
    EXPECT_DOUBLE_EQ(ArcTan2Rad(-1, -1), 5 * kPi / 4);
    EXPECT_DOUBLE_EQ(ArcTan2D(1, -1), 135);
    EXPECT_DOUBLE_EQ(ArcTan2D(1, 1), 45);
}

TEST(Angles, ArcSineAndCosine) {
    EXPECT_EQ(ArcSinR(1), HalfPi);
    EXPECT_EQ(ArcSinR(-1), -HalfPi);
    EXPECT_DOUBLE_EQ(ArcSinR(0.5), kPi / 6);
    EXPECT_DOUBLE_EQ(ArcCosR(-1), kPi);
    EXPECT_EQ(ArcCosR(0), HalfPi);
    EXPECT_DOUBLE_EQ(ArcCosR(0.5), kPi / 3);
    EXPECT_THROW(ArcSinR(1.0000001), EMathError);
    EXPECT_THROW(ArcCosR(-1.5), EMathError);
    EXPECT_THROW(ArcSinR(std::numeric_limits<double>::quiet_NaN()), EMathError);
}

TEST(Angles, SineAndCosineInDegrees) {
    EXPECT_DOUBLE_EQ(SinD(30), 0.5);
    EXPECT_DOUBLE_EQ(CosD(60), 0.5);
    EXPECT_NEAR(SinD(180), 0, 1e-15);
    EXPECT_EQ(SinD(1e300), 0);  // beyond the processor's sine range
    EXPECT_EQ(CosD(-1e300), 0);
}

}  // namespace
}  // namespace natal
