/*
 * Checks chart points that are worked out from other results: Vertex, Part of Fortune, lunar
 * nodes, declination longitude, barycentre and altitude. Most tests build a chart, flag the bodies
 * they need and pass it through Computed, which returns the filled chart; the rest call the
 * formula directly with a moment T. Expected values come from geometry or from a second formula
 * written in the test.
 */
#include "chart/derived_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/chart_positions.h"
#include "chart_fixtures.h"
#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "process_state.h"

namespace natal {
namespace {

using namespace testing_charts;

TEST(DerivedPoints, VertexNearTheEquatorIsOppositeTheEastPoint) {
    // Latitudes are packed as degrees.minutes-seconds: 0.0258 is 0 degrees 2 minutes 58 seconds,
    // about 0.049 degree, and 0.06 below is 6 minutes, or 0.1 degree.
    TChartData near = ChartAt(2006, 10, 1, 9.0, 0.0, 0.0258, 37.0);  // 0.05 degree
    Flag(near, {38, 39});
    near = Computed(near);
    EXPECT_NEAR(NormMod(360, near.GeoLon[39] - near.GeoLon[38]), 180, 1e-9);

    TChartData at = ChartAt(2006, 10, 1, 9.0, 0.0, 0.06, 37.0);  // 0.1 degree: full formula
    Flag(at, {38, 39});
    at = Computed(at);
    EXPECT_GT(std::fabs(NormMod(360, at.GeoLon[39] - at.GeoLon[38]) - 180), 1);
}

TEST(DerivedPoints, PartOfFortuneByDayAndByNight) {
    for (double time : {3.0, 13.0}) {  // night and day in Moscow
        TChartData c = ChartAt(2006, 10, 1, time, 4.0, 55.45, 37.37);
        Flag(c, {35});
        c = Computed(c);
        const double asc = c.GeoLon[18], moon = c.GeoLon[1], sun = c.GeoLon[0];
        const bool day = IsDayChart(c);
        EXPECT_EQ(day, time == 13.0);
        // Moon and Sun change places at night. With asc 100, moon 50 and sun 10 the point is at
        // 140 by day and at 60 by night.
        const double expected = day ? asc + moon - sun : asc - moon + sun;
        EXPECT_NEAR(NormMod(360, c.GeoLon[35] - expected), 0, 1e-9);
    }
    TChartData noCusps = Computed(MoscowChart());
    EXPECT_FALSE(IsDayChart(noCusps));  // no cusps: counts as night
}

TEST(DerivedPoints, NodeMovesBackwardsAndTheSouthNodeIsOpposite) {
    const double T0 = CalendarToT(2000, 1, 1, 0.0);
    const double span = 3652.5;  // ten years smooth out the periodic term
    // The difference is not reduced, so NorthNodeLon must not wrap at 360 within the span: ten
    // years at -0.053 a day come to about -194 degrees.
    const double motion = (NorthNodeLon(T0 + span * OneDayT) - NorthNodeLon(T0)) / span;
    EXPECT_NEAR(motion, -0.053, 0.001);
    TChartData c = Computed(MoscowChart());
    EXPECT_EQ(c.GeoLon[31] - c.GeoLon[30], 180);
    double mean = 0;
    {
        // The inner block ends this state before the comparisons, so they call NorthNodeLon with
        // MeanNode put back.
        testing::ScopedState state;
        MeanNode = true;
        mean = NorthNodeLon(T0);
    }
    EXPECT_GT(std::fabs(mean - NorthNodeLon(T0)), 0);
    EXPECT_LE(std::fabs(mean - NorthNodeLon(T0)), 1.6);
}

TEST(DerivedPoints, DeclinationLongitude) {
    const double T = 1.0;
    const double eps = Obliquity(T);
    // Declination 10 belongs to two ecliptic points, about 25.9 and 154.1 degrees. Longitude 200
    // lies in the half from 90 to 270, so 154.1 is taken. Below, longitude 10 lies in the other
    // half and declination -10 gives about 334.1.
    const double a = DeclLongitude(T, 200, 10);
    EXPECT_GT(a, 90);
    EXPECT_LT(a, 180);
    const double b = DeclLongitude(T, 10, -10);
    EXPECT_GT(b, 270);
    EXPECT_LT(b, 360);
    EXPECT_EQ(DeclLongitude(T, 123.4, NoValue), 123.4);
    // A declination beyond the obliquity is folded back first.
    EXPECT_EQ(DeclLongitude(T, 100, 27), DeclLongitude(T, 100, 2 * eps - 27));
    EXPECT_NEAR(2 * eps - 27, 19.88, 0.01);
    const double onEps = DeclLongitude(T, 30, eps);
    EXPECT_TRUE(onEps == 0 || std::fabs(onEps - 90) < 1e-3) << onEps;
}

TEST(DerivedPoints, DeclinationLongitudeKeepsZeroWhereTheRootFails) {
    // For a declination equal to the obliquity the difference under the root
    // is 0 and comes out below 0 at some moments: those give 0, not a failure.
    int zeros = 0, nineties = 0;
    // Which way the rounding falls depends on T, so about 2000 moments are tried in order to meet
    // both outcomes.
    for (double T = -10; T < 10; T += 0.01) {
        double lon = -1;
        ASSERT_NO_THROW(lon = DeclLongitude(T, 100, Obliquity(T))) << T;
        if (lon == 0)
            ++zeros;
        else if (std::fabs(lon - 90) < 1e-3)
            ++nineties;
        else
            ADD_FAILURE() << T << " " << lon;
    }
    EXPECT_GT(zeros, 0);
    EXPECT_GT(nineties, 0);
}

TEST(DerivedPoints, BarycentreNeedsEveryPlanet) {
    TChartData c = MoscowChart();
    FlagRange(c, 0, 9);
    c = Computed(c);
    ASSERT_NE(c.HelioLon[30], NoValue);
    // Jupiter dominates: the barycentre lies within about 30 degrees of it.
    EXPECT_LT(AngDist(c.HelioLon[30] - c.HelioLon[5]), 30);
    // Slot 30 still holds the earlier barycentre, so CalcBarycentre has to overwrite it with
    // NoValue when a planet is missing.
    c.HelioLon[7] = NoValue;
    CalcBarycentre(c);
    EXPECT_EQ(c.HelioLon[30], NoValue);
}

TEST(DerivedPoints, AltitudesOfTheSunByDayAndNight) {
    TChartData noon = ChartAt(2006, 6, 21, 12.0, 0.0, 51.28, 0.0);
    Flag(noon, {0});
    noon = Computed(noon);
    // On the meridian the height is 90 - latitude + declination, here about 61.97. Packed 51.28 is
    // 51 + 28 / 60 = 51.467 degrees.
    EXPECT_NEAR(noon.Altitude[0], 90 - 51.467 + 23.44, 0.5);
    TChartData midnight = ChartAt(2006, 6, 21, 0.0, 0.0, 51.28, 0.0);
    Flag(midnight, {0});
    midnight = Computed(midnight);
    EXPECT_LT(midnight.Altitude[0], 0);
    EXPECT_EQ(midnight.Altitude[1], NoValue);  // the Moon is not flagged
}

}  // namespace
}  // namespace natal
