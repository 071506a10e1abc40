#include "chart/in_mundo.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "foundations/angles.h"

namespace natal {
namespace {

struct MundoCase {
    double ramc, ra, decl, lat, expected, tolerance;
};

TEST(InMundo, PositionsOnTheMundaneCircle) {
    const MundoCase cases[] = {
        {100, 100, 10, 40, 270, 1e-9},  // upper meridian, above the horizon
        {100, 100, -20, 40, 270, 1e-9},
        {100, 100, -35, 60, 20.48,
         0.005},  // upper meridian below the horizon: first of three roots
        {100, 55, 0, 40, 225, 1e-7},
        {100, 145, 0, 40, 315, 1e-7},
        {100, 280, 0, 40, 90, 1e-7},
        {100, 207.7, 20, 40, 359.93, 0.005},  // just above the eastern horizon
        {100, 207.9, 20, 40, 0.15, 0.005},    // just below it
        {100, 250, 20, 40, 52.74, 0.005},
        {100, 160, 20, 40, 320.19, 0.005},
        {0, 0, 23, 80, 270, 1e-6},  // circumpolar
        {0, 90, 23, 80, 301.78, 0.005},
        {0, 270, 23, 80, 238.22, 0.005},
        {0, 90, -23, 80, 58.22, 0.005},
    };
    for (const auto& c : cases) {
        const double p = MundoPosition(c.ramc, c.ra, c.decl, c.lat);
        ASSERT_NE(p, NoValue) << c.ra;
        EXPECT_NEAR(NormMod(360, p), c.expected, c.tolerance)
            << "ramc " << c.ramc << " ra " << c.ra << " decl " << c.decl << " lat " << c.lat;
    }
}

TEST(InMundo, EquatorBodiesFollowTheirHourAngle) {
    for (double H = -170; H < 180; H += 17) {
        if (std::fabs(std::fabs(H) - 90) < 1) continue;  // on the horizon
        EXPECT_NEAR(NormMod(360, MundoPosition(100, 100 - H, 0, 40)), NormMod(360, 270 - H), 1e-7)
            << H;
    }
}

TEST(InMundo, ChartFillsOnlyBodiesWithCoordinates) {
    TChartHeader h{};
    h.Year = 2000;
    h.Month = 1;
    h.Day = 1;
    h.LocalTime = 12.0;
    h.Latitude = 40.0;
    h.Longitude = 0.0;
    std::array<double, 10> ra{}, out{};
    std::array<double, 40> decl{};
    ra.fill(100);
    decl.fill(10);
    ra[3] = NoValue;
    decl[5] = NoValue;
    CalcInMundo(h, ra, decl, out);
    EXPECT_EQ(out[3], NoValue);
    EXPECT_EQ(out[5], NoValue);
    for (int i : {0, 1, 2, 4, 6, 7, 8, 9}) {
        EXPECT_NE(out[i], NoValue);
        EXPECT_GE(out[i], 0);
        EXPECT_LT(out[i], 360);
    }
}

TEST(InMundo, EveryLatitudeAndDeclinationEnds) {
    // The root search is bounded; every body gets a place or NoValue.
    for (double lat = -85; lat <= 85; lat += 5)
        for (double decl = -30; decl <= 30; decl += 7.5)
            for (double ra = 0; ra < 360; ra += 15) {
                const double p = MundoPosition(37, ra, decl, lat);
                if (p != NoValue) {
                    EXPECT_TRUE(std::isfinite(p));
                }
            }
}

}  // namespace
}  // namespace natal

namespace natal {
namespace {

TEST(InMundo, RootSearchKeepsItsLastEstimateWhenCapped) {
    const TMundoEquation g{0, 0, 10.0L / 90};  // a body on the upper meridian
    const double exact = SolveMundoInterval(g, -90, 90);
    EXPECT_NEAR(exact, 270, 1e-9);
    const double capped = SolveMundoInterval(g, -90, 30, 1);
    ASSERT_NE(capped, NoValue);
    EXPECT_GT(std::fabs(capped - 270), 1e-6);           // one step is not yet the root
    EXPECT_EQ(SolveMundoInterval(g, 0, 90), NoValue);   // an end value exactly 0
    EXPECT_EQ(SolveMundoInterval(g, 10, 90), NoValue);  // no sign change
}

}  // namespace
}  // namespace natal
