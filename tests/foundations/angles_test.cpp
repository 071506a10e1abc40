/*
 * Checks the angle helpers: reduction into a cycle, distances and arcs across 0, signs, linear
 * maps, and the sine, cosine and arctangent routines. Simple cases are compared with tables of
 * expected results. Where a routine has its own fast or extended arithmetic, it is run over many
 * awkward values against a plain formula or the C library, with UlpsApart measuring the distance
 * in units of the last place. Several tests also fix what happens outside the domain: some
 * functions raise EMathError, others fall back to a defined value.
 */
#include "foundations/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "rtl/errors.h"

namespace natal {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(Angles, NormModReducesIntoRange) {
    struct Case {
        std::uint16_t n;
        double x, result;
    };
    // Whole multiples of n give 0 for either sign, and other negative values count down from n:
    // -360.5 gives 359.5.
    const Case cases[] = {
        {360, -360, 0}, {360, -0.5, 359.5},    {360, 720.25, 0.25}, {24, 25.5, 1.5},
        {360, 0, 0},    {360, 360, 0},         {360, -720, 0},      {360, -360.5, 359.5},
        {30, 65, 5},    {360, 359.75, 359.75},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NormMod(c.n, c.x), c.result) << c.n << " " << c.x;
}

TEST(Angles, TinyNegativeValuesReduceToZero) {
    // 1 - tiny rounds to 1.0 as a Double; the reduction stays in [0, N) and
    // lands on 0, the value just below N, never a whole unit short of it.
    for (double x : {-1e-17, -1e-20, -1e-300}) {
        EXPECT_EQ(NormMod(360, x), 0.0) << x;
        EXPECT_EQ(NormMod(24, x), 0.0) << x;
        EXPECT_LT(FracPos(x), 1.0) << x;
    }
    // This value is large enough to survive in 1 - x as a Double, so the result stays just below
    // 360 instead of falling to 0.
    EXPECT_DOUBLE_EQ(NormMod(360, -1e-10), 360.0 - 1e-10);
}

TEST(Angles, NormModIsCongruentAndInRange) {
    for (double x = -1000.0; x < 1000.0; x += 0.37) {
        double r = NormMod(360, x);
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 360.0);
        // x and its remainder must differ by whole turns: -1000 gives 80, and -1080 / 360 = -3.
        double turns = (x - r) / 360.0;
        ASSERT_NEAR(turns, std::round(turns), 1e-9) << x;
    }
}

TEST(Angles, NormModOutsideTheIntegerRangeRaises) {
    // The whole part has to fit a signed 32-bit integer, whose largest value is 2147483647.
    EXPECT_THROW(NormMod(360, 3e9), EMathError);
    EXPECT_THROW(NormMod(360, std::numeric_limits<double>::quiet_NaN()), EMathError);
    EXPECT_THROW(NormMod(360, -std::numeric_limits<double>::infinity()), EMathError);
}

TEST(Angles, FloorIntAndFracPos) {
    EXPECT_EQ(FloorInt(-2.0), -2);
    EXPECT_EQ(FracPos(-2.0), 0.0);
    // The floor goes down, not toward zero, so that the whole and the fractional part add up to
    // the argument again: -3 + 0.5 = -2.5.
    EXPECT_EQ(FloorInt(-2.5), -3);
    EXPECT_EQ(FracPos(-2.5), 0.5);
    EXPECT_EQ(FloorInt(2.999), 2);
    EXPECT_THROW(FloorInt(2147483648.0), EMathError);
}

TEST(Angles, DistancesAndDifferences) {
    EXPECT_DOUBLE_EQ(AngDist(190), 170);
    EXPECT_DOUBLE_EQ(AngDist(-190), 170);
    // SignedDiff is the way from the first angle to the second, within (-180, 180]. Opposite
    // points therefore give +180 in both directions.
    EXPECT_DOUBLE_EQ(SignedDiff(350, 10), 20);
    EXPECT_DOUBLE_EQ(SignedDiff(10, 350), -20);
    EXPECT_DOUBLE_EQ(SignedDiff(0, 180), 180);
    EXPECT_DOUBLE_EQ(SignedDiff(180, 0), 180);
    EXPECT_TRUE(IsAhead(10, 350));
    EXPECT_FALSE(IsAhead(350, 10));
    // Equal angles count as ahead.
    EXPECT_TRUE(IsAhead(5, 5));
}

TEST(Angles, ArcsAndMidpoints) {
    struct Case {
        double a, x, b;
        bool inside;
    };
    // The arc is the shorter one between the two ends, whichever is named first: between 10 and
    // 350 it runs through 0, so 180 lies outside. Both ends belong to it.
    const Case cases[] = {
        {350, 0, 10, true},   {10, 0, 350, true},  {10, 180, 350, false},
        {350, 350, 10, true}, {350, 10, 10, true}, {100, 99.99, 120, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InArc(c.a, c.x, c.b), c.inside) << c.a << " " << c.x << " " << c.b;
    EXPECT_DOUBLE_EQ(MidPoint(350, 10), 0);
    EXPECT_DOUBLE_EQ(MidPoint(10, 20), 15);
    // The middle of the shorter arc, hence 0 and not 180.
    EXPECT_DOUBLE_EQ(MidPoint(10, 350), 0);
}

// The short ways of SignOf and NormMod for values from 0 up give what the
// extended arithmetic gives, at every boundary and near it.
TEST(Angles, ShortWaysGiveTheExtendedResults) {
    auto extendedSign = [](double lon) {
        return static_cast<int>(static_cast<long long>(std::trunc(lon / 30.0L)) % 12 + 1);
    };
    auto extendedNormMod = [](int n, double x) {
        const long double whole = std::floor(static_cast<long double>(x));
        const double fraction = static_cast<double>(x - whole);
        const double r = static_cast<double>(static_cast<long long>(whole) % n +
                                             static_cast<long double>(fraction));
        // Adding the rounded fraction can reach n itself; that result has to become 0 to stay
        // below n.
        return r >= n ? 0.0 : r;
    };
    std::vector<double> values;
    // Each sign boundary from 0 to 360 is taken with three neighbouring Doubles on either side.
    // Below 0 these are tiny negatives, for which both references still give sign 1 and remainder
    // 0.
    for (int k = 0; k <= 12; ++k) {
        double up = 30.0 * k, down = 30.0 * k;
        for (int ulp = 0; ulp < 4; ++ulp) {
            values.push_back(up);
            values.push_back(down);
            up = std::nextafter(up, 1e9);
            down = std::nextafter(down, -1.0);
        }
    }
    for (double x : {1e-300, 0.1, 359.99999999999994, 719.9999999999999, 1e9 + 0.25, 2147483647.75})
        values.push_back(x);
    for (double x : values) {
        if (x < 360) {
            EXPECT_EQ(SignOf(x), extendedSign(x)) << std::hexfloat << x;
        }
        for (int n : {24, 360, 1000})
            EXPECT_EQ(NormMod(static_cast<std::uint16_t>(n), x), extendedNormMod(n, x))
                << n << " " << std::hexfloat << x;
    }
}

TEST(Angles, SignsAndCycles) {
    struct Case {
        double lon;
        int sign;
    };
    // A boundary belongs to the sign that begins there, so 30 is already sign 2, and 389.9 is
    // reduced by a turn first. 72.5761 / 30 is 2.4, which makes sign 3.
    const Case cases[] = {{359.99, 12}, {360, 1},   {0, 1},      {29.999, 1},
                          {30, 2},      {389.9, 1}, {72.5761, 3}};
    for (const auto& c : cases) EXPECT_EQ(SignOf(c.lon), c.sign) << c.lon;
    // Positions count from 1, so a step beyond 12 returns to 1 and a step below 1 to 12.
    EXPECT_EQ(CycleStep(12, 12, 1), 1);
    EXPECT_EQ(CycleStep(1, 12, -1), 12);
    EXPECT_EQ(CycleStep(5, 12, 0), 5);
    EXPECT_EQ(CycleStep(5, 12, 1), 6);
    EXPECT_EQ(CycleStep(5, 12, -1), 4);
}

TEST(Angles, LinearMaps) {
    EXPECT_EQ(ScaleInt(0, 100, 0.0, 10.0, 2.5L), 25);
    // An empty source range has no slope, so the lower target value comes back instead of a
    // division by zero.
    EXPECT_EQ(ScaleInt(7, 100, 3.0, 3.0, 2.5L), 7);
    EXPECT_EQ(ScaleInt(0, 10, 0.0, 4.0, 1.0L), 2);        // 2.5 rounds to even
    EXPECT_EQ(ScaleInt(0, 10, 0.0, 4.0, 3.0L), 8);        // 7.5 rounds to even
    EXPECT_EQ(ScaleInt(5, 100, 0.0, 1e-300, 1e300L), 5);  // overflow: Lo
    EXPECT_EQ(ScaleInt(5, 100, 0.0, 1.0, std::numeric_limits<long double>::quiet_NaN()), 5);
    EXPECT_EQ(Interp(1, 3, 0, 2, 1), 2);
    EXPECT_EQ(Interp(4, 3, 1, 1, 5), 4);
    // These literals need the wide exponent range of the extended type; the quotient overflows
    // even there, and the first value is returned.
    EXPECT_EQ(Interp(4, 3, 0, 1e-4000L, 1e4000L), 4);
    EXPECT_NEAR(static_cast<double>(InterpAngle(350, 10, 0, 10, 5)), 0, 1e-12);
    // The source range may cross 0 too: 355 to 5 is 10 wide and 0 is its middle, which gives the
    // middle of 350 and 10.
    EXPECT_NEAR(static_cast<double>(InterpAngle(350, 10, 355, 5, 0)), 0, 1e-12);
    // Unlike Interp, the angle version raises an error for an empty source range.
    EXPECT_THROW(InterpAngle(350, 10, 5, 5, 0), EMathError);
}

TEST(Angles, MapRect) {
    TRect out;
    // The left edge 5 maps to 4 · 449 / 99 = 18.1 and the right edge 95 to 94 · 449 / 99 = 426.3,
    // both rounded to whole units.
    MapRect({1, 1, 100, 100}, {5, 5, 95, 95}, {0, 0, 449, 449}, out);
    EXPECT_EQ(out, (TRect{18, 18, 426, 426}));
    // A target with inverted vertical axis: the edges come back ordered.
    MapRect({0, 0, 10, 10}, {2, 2, 8, 8}, {0, 100, 100, 0}, out);
    EXPECT_EQ(out, (TRect{20, 20, 80, 80}));
}

TEST(Angles, ArcTangentQuadrants) {
    // The range here is from 0 up to 2 pi, unlike a signed arctangent, and the undefined direction
    // (0, 0) gives a quarter turn.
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
    // Arguments beyond 1, however slightly, raise an error and do not yield a NaN.
    EXPECT_THROW(ArcSinR(1.0000001), EMathError);
    EXPECT_THROW(ArcCosR(-1.5), EMathError);
    EXPECT_THROW(ArcSinR(std::numeric_limits<double>::quiet_NaN()), EMathError);
}

// Distance of a from b in units of the last place of b, in b's own type.
template <typename Real>
long double UlpsApart(Real a, Real b) {
    // Covers equal zeros and infinities before the unit is computed.
    if (a == b) return 0;
    const Real m = std::fabs(b);
    const Real ulp = std::nextafter(m, std::numeric_limits<Real>::infinity()) - m;
    return std::fabs(static_cast<long double>(a) - b) / ulp;
}

// Angles in degrees where the own reduction has to be right: multiples of 90
// (results near 0 and 1), the neighbours of those multiples, negative and large
// arguments, and arguments beyond 2^31 radians where the library reduces.
std::vector<double> TrickyDegrees() {
    std::vector<double> xs;
    // 4000 quarter turns are 1000 full turns in each direction.
    for (int k = -4000; k <= 4000; ++k) {
        const double m = 90.0 * k;
        xs.insert(xs.end(),
                  {m, std::nextafter(m, -1e300), std::nextafter(m, 1e300), m + 45, m + 1e-9});
    }
    // 2^31 radians are about 1.23e11 degrees, so 1.2e11 and 1.3e11 lie on either side of the
    // change to the library's reduction.
    for (double m : {1e6, 1e8, 1e10, 1.2e11, 1.3e11, 1e13, 1e15, 5e20}) {
        for (double sign : {-1.0, 1.0}) {
            xs.push_back(sign * m);
            xs.push_back(sign * (std::round(m / 90) * 90));
        }
    }
    // A fixed seed keeps the generator's sequence the same in every run. The exponent is random
    // too, which spreads the values over many magnitudes up to 1e12.
    std::mt19937_64 random(20270101);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 50000; ++i)
        xs.push_back(unit(random) * std::pow(10.0, 12 * std::fabs(unit(random))));
    return xs;
}

TEST(Angles, SineAndCosineMatchTheLibraryFormula) {
    // sin(DegToRad * X) in extended precision through the C library is the
    // reference; the own reduction and series stay within two units in the last
    // place of the extended value and within one unit of the Double result.
    long double worstSin = 0, worstCos = 0;
    for (double x : TrickyDegrees()) {
        // The same extended product goes to both sides, so SinExt and CosExt are not charged with
        // the rounding of the conversion from degrees.
        const long double radians = static_cast<long double>(DegToRad) * x;
        const long double s = std::sin(radians), c = std::cos(radians);
        worstSin = std::max(worstSin, UlpsApart(SinExt(radians), s));
        worstCos = std::max(worstCos, UlpsApart(CosExt(radians), c));
        EXPECT_LE(UlpsApart(SinD(x), static_cast<double>(s)), 1.0L) << x;
        EXPECT_LE(UlpsApart(CosD(x), static_cast<double>(c)), 1.0L) << x;
        double sinBoth, cosBoth;
        SinCosD(x, sinBoth, cosBoth);
        // The combined call must give exactly the same bits as the single ones, not merely close
        // values.
        EXPECT_EQ(sinBoth, SinD(x)) << x;
        EXPECT_EQ(cosBoth, CosD(x)) << x;
    }
    EXPECT_LE(worstSin, 2.0L);
    EXPECT_LE(worstCos, 2.0L);
    double s, c;
    // Beyond the supported range both results are 0, so the pair no longer satisfies sin² + cos² =
    // 1.
    SinCosD(-1e300, s, c);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(c, 0);
}

TEST(Angles, ExtendedArcTangentMatchesTheLibrary) {
    std::vector<long double> xs = {0,          1,      -1,    1.0L / 64, 31.0L / 32,
                                   33.0L / 32, 1e-30L, 1e30L, -1e25L};
    // Takes the multiples of 1/32 up to 2, the points halfway between them, and reciprocals of
    // such halfway points, which reach from 64 down to about 0.5.
    for (int j = 0; j <= 64; ++j)
        xs.insert(xs.end(), {j / 32.0L, j / 32.0L + 1.0L / 64, 32.0L / (j + 0.5L)});
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 50000; ++i) xs.push_back(unit(random) * std::pow(10.0L, 8 * unit(random)));
    for (long double x : xs)
        EXPECT_LE(UlpsApart(ArcTanExt(x), std::atan(x)), 2.0L) << static_cast<double>(x);
}

TEST(Angles, SineAndCosineInDegrees) {
    EXPECT_DOUBLE_EQ(SinD(30), 0.5);
    EXPECT_DOUBLE_EQ(CosD(60), 0.5);
    // The Double nearest to pi is not pi itself, so the sine is a tiny number rather than 0, and
    // only an absolute margin fits.
    EXPECT_NEAR(SinD(180), 0, 1e-15);
    EXPECT_EQ(SinD(1e300), 0);  // beyond the processor's sine range
    EXPECT_EQ(CosD(-1e300), 0);
}

}  // namespace
}  // namespace natal
