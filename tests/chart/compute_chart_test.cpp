/*
 * Runs ComputeChart on small fixture charts and checks what it leaves in the same TChartData. The
 * second argument chooses where the moment comes from: 0 takes it from the header, 1 takes T and
 * rewrites the header, while 2 and 7 are used here as sources that keep T. The third chooses the
 * pass: 1 adds speeds and the arrays for 40 seconds later, 0 sets those to NoValue, 2 leaves the
 * chart as it was. Bodies are flagged before the call, because one without a flag gets no speed.
 */
#include "chart/compute_chart.h"

#include <gtest/gtest.h>

#include <cstring>

#include "chart_fixtures.h"
#include "ephemeris/body_dispatch.h"
#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/sexagesimal.h"
#include "process_state.h"

namespace natal {
namespace {

using namespace testing_charts;

// The factor 2160 turns motion over the later step into motion per day: 86400 / 40 = 2160.
TEST(ComputeChart, FortySecondsAreOneDayOver2160) {
    EXPECT_DOUBLE_EQ(LaterInstantT, 40 * OneSecondT);
    EXPECT_DOUBLE_EQ(OneDayT / LaterInstantT, 2160);
}

TEST(ComputeChart, SpeedsAndTheLaterInstant) {
    testing::ScopedState state;
    TChartData c = MoscowChart();
    FlagAll(c);
    ComputeChart(c, 0, 1);
    EXPECT_DOUBLE_EQ(c.T, ChartDateToT(c.Header));
    EXPECT_NEAR(c.Speed[0], 0.99, 0.03);
    EXPECT_GT(c.Speed[1], 11);
    EXPECT_LT(c.Speed[1], 16);
    for (int i = 0; i <= 9; ++i) {
        ASSERT_NE(c.Speed[i], NoValue) << i;
        // A body that moves 0.000463 degree between the two instants has a speed of 0.000463 *
        // 2160, about 1 degree a day.
        EXPECT_NEAR(c.Speed[i], SignedDiff(c.GeoLon[i], c.GeoLonLater[i]) * 2160, 1e-9) << i;
        EXPECT_NE(c.PhaseLater[i], NoValue);
    }
    // The later arrays are those of a run 40 seconds later.
    TChartData later = c;
    // T moves by the same step, so the exact comparisons below hold if both passes do the same
    // arithmetic at the same moment.
    later.T = c.T + LaterInstantT;
    ComputeChart(later, 2, 0);  // a time source that keeps T
    EXPECT_EQ(later.GeoLon, c.GeoLonLater);
    EXPECT_EQ(later.Decl, c.DeclLater);
    EXPECT_EQ(later.SiderealLon, c.SiderealLonLater);
    EXPECT_EQ(later.DraconicLon, c.DraconicLonLater);
    EXPECT_EQ(later.DeclLon, c.DeclLonLater);
    EXPECT_EQ(later.Phase, c.PhaseLater);
    // The cusps move with the later moment (about a degree in four minutes).
    EXPECT_NE(c.GeoLonLater[18], c.GeoLon[18]);
}

TEST(ComputeChart, RetrogradePlanetsGetNegativeSpeeds) {
    testing::ScopedState state;
    // Mercury turns retrograde in March 2000 and direct in April.
    int negative = 0, positive = 0;
    for (int day = 1; day <= 60; day += 3) {
        TChartData c = ChartAt(2000, 3, day, 12.0, 0.0, 0.0, 0.0);
        Flag(c, {2});
        ComputeChart(c, 0, 1);
        (c.Speed[2] < 0 ? negative : positive)++;
        EXPECT_GT(c.Speed[2], -2.5);
        EXPECT_LT(c.Speed[2], 2.5);
    }
    EXPECT_GT(negative, 2);
    EXPECT_GT(positive, 2);
}

TEST(ComputeChart, CrossingZeroAriesGivesTheTrueSmallSpeed) {
    testing::ScopedState state;
    // The March equinox of 2000: find the moment the Sun passes 0 Aries.
    double lo = CalendarToT(2000, 3, 20, 0.0), hi = CalendarToT(2000, 3, 21, 0.0);
    auto sunLon = [](double T) {
        double hl, lon, lat, dist, ra, decl;
        CalcSun(T, hl, lon, lat, dist, ra, decl);
        return lon;
    };
    // Longitudes above 180 lie just before 0 Aries and raise lo; the others lower hi. After 60
    // halvings of one day lo sits on the crossing to the precision of a double.
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (sunLon(mid) > 180 ? lo : hi) = mid;
    }
    TChartData c{};
    Flag(c, {0});
    c.T = lo - 20 * OneSecondT;  // 20 seconds before the crossing
    // The two longitudes are about 359.9998 and 0.0002. A plain difference times 2160 would give
    // about -777600 degrees a day instead of 1.
    ComputeChart(c, 1, 1);
    ASSERT_GT(c.GeoLon[0], 359.9);
    ASSERT_LT(c.GeoLonLater[0], 0.1);
    EXPECT_NEAR(c.Speed[0], 1.0, 0.03);
}

TEST(ComputeChart, HeaderFromTShowsTheDayOfTheMoment) {
    testing::ScopedState state;
    TChartData c = ChartAt(2006, 10, 1, 0.0, 3.0, 55.45, 37.37);
    // 23:59:40 local time on 1 October 2006.
    c.T = CalendarToT(2006, 10, 1, 23 + 59 / 60.0 + 40 / 3600.0) - 3 * OneDayT / 24;
    const double T0 = c.T;
    Flag(c, {0, 1});
    // The later instant is 00:00:20 on 2 October, so a header written from it would show the wrong
    // day.
    ComputeChart(c, 1, 1);
    EXPECT_EQ(c.T, T0);
    EXPECT_EQ(c.Header.Day, 1);
    EXPECT_EQ(c.Header.Month, 10);
    EXPECT_NEAR(PackedToDec(c.Header.LocalTime), 23 + 59 / 60.0 + 40 / 3600.0, 1e-3);
    EXPECT_EQ(c.Header.Zone, 3.0);
}

TEST(ComputeChart, ModeZeroLeavesSpeedsAndLaterArraysEmpty) {
    testing::ScopedState state;
    TChartData c = MoscowChart();
    FlagAll(c);
    ComputeChart(c, 0, 1);
    // The run before has filled the speeds and later arrays, so this one must reset them and not
    // just skip them.
    ComputeChart(c, 0, 0);
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(c.Speed[i], NoValue);
        EXPECT_EQ(c.PhaseLater[i], NoValue);
        EXPECT_NE(c.Phase[i], NoValue);
    }
    for (int b = 0; b < BodyCount; ++b) {
        EXPECT_EQ(c.GeoLonLater[b], NoValue);
        EXPECT_EQ(c.DeclLater[b], NoValue);
        EXPECT_EQ(c.SiderealLonLater[b], NoValue);
        EXPECT_EQ(c.DraconicLonLater[b], NoValue);
        EXPECT_EQ(c.DeclLonLater[b], NoValue);
    }
}

TEST(ComputeChart, OtherTimeSourcesAndModes) {
    testing::ScopedState state;
    TChartData c = MoscowChart();
    FlagRange(c, 0, 9);
    c.T = 1.07;
    const TChartHeader header = c.Header;
    ComputeChart(c, 7, 1);
    EXPECT_EQ(c.T, 1.07);
    EXPECT_EQ(c.Header.Day, header.Day);
    EXPECT_EQ(c.Header.LocalTime, header.LocalTime);
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(c.Speed[i], 0) << i;

    TChartData untouched = MoscowChart();
    untouched.T = 0.5;
    const TChartData before = untouched;
    ComputeChart(untouched, 0, 2);
    EXPECT_EQ(untouched.T, before.T);
    EXPECT_EQ(untouched.GeoLon, before.GeoLon);
    EXPECT_EQ(untouched.Speed, before.Speed);
}

TEST(ComputeChart, UnflaggedBodiesHaveNoSpeed) {
    testing::ScopedState state;
    TChartData c = MoscowChart();
    Flag(c, {0, 1});
    ComputeChart(c, 0, 1);
    EXPECT_NE(c.Speed[0], NoValue);
    EXPECT_EQ(c.Speed[4], NoValue);
}

// The settings it reads are guarded by the calculation lock: a call without
// it ends the process in a debug build.
TEST(ComputeChartDeathTest, WithoutTheCalculationLockEndsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // If this thread already held the lock, the call below would return and the death check would
    // fail for the wrong reason.
    ASSERT_FALSE(CalcLock.HeldByThisThread());
    TChartData c = MoscowChart();
    FlagAll(c);
    EXPECT_DEATH(ComputeChart(c, 0, 1), "ComputeChart called without holding the calculation lock");
#endif
}

}  // namespace
}  // namespace natal
