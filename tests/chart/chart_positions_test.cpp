/*
 * Runs CalcChartPositions on small charts and checks which array slots it fills, which it leaves
 * at NoValue and what becomes of the caller's flags. Most tests flag a few bodies on the Moscow
 * chart and pass it through Computed, which sets T from the header before the run; a test that
 * calls CalcChartPositions directly has to set T itself. The globals Topocentric and AyanamsaIndex
 * steer a run, so the tests that change them hold a ScopedState. BusyFlag is shared by all runs,
 * and the tests on failures and threads check that it is released and waited for.
 */
#include "chart/chart_positions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "chart/compute_chart.h"
#include "chart_fixtures.h"
#include "foundations/angles.h"
#include "foundations/settings.h"
#include "process_state.h"
#include "rtl/errors.h"

namespace natal {
namespace {

using namespace testing_charts;

TEST(ChartPositions, UnsupportedBodiesAreClearedAndNotComputed) {
    TChartData c = MoscowChart();
    Flag(c, {0, 10, 14});
    c = Computed(c);
    EXPECT_EQ(c.Flags[10], 0);
    EXPECT_EQ(c.Flags[14], 0);
    EXPECT_EQ(c.Flags[0], 1);
    EXPECT_EQ(c.GeoLon[10], NoValue);
    EXPECT_EQ(c.SiderealLon[10], NoValue);
}

TEST(ChartPositions, PartOfFortuneWidensTheRunButNotTheFlags) {
    TChartData c = MoscowChart();
    Flag(c, {35});
    // The result overwrites c on the next line, so the caller's flags have to be copied first.
    const TBodyFlags before = c.Flags;
    c = Computed(c);
    EXPECT_EQ(c.Flags, before);
    for (int b = 18; b <= 29; ++b) {
        EXPECT_NE(c.GeoLon[b], NoValue) << b;
        // Only the Ascendant is flagged for the run.
        EXPECT_EQ(c.Decl[b] != NoValue, b == 18) << b;
    }
    // The Part of Fortune is reckoned from the Sun, the Moon and the Ascendant, so the Moon gets a
    // longitude although its flag is 0.
    EXPECT_NE(c.GeoLon[1], NoValue);
    EXPECT_NE(c.GeoLon[35], NoValue);
    EXPECT_NE(c.Decl[35], NoValue);
    EXPECT_EQ(c.GeoLon[2], NoValue);    // Mercury is not needed
    EXPECT_EQ(c.Altitude[1], NoValue);  // altitudes go by the caller's flags
}

TEST(ChartPositions, NorthNodeAndPartOfSaturnBringTheirBodies) {
    TChartData c = MoscowChart();
    Flag(c, {30});
    c = Computed(c);
    for (int b = 0; b <= 9; ++b) EXPECT_NE(c.GeoLon[b], NoValue) << b;
    EXPECT_NE(c.HelioLon[30], NoValue);  // the barycentre needs every planet
    // Mars was computed in the loop above, yet its flag is 0 again: bodies added for a run must
    // not stay in the caller's flags.
    EXPECT_EQ(c.Flags[4], 0);

    TChartData s = MoscowChart();
    Flag(s, {36});
    s = Computed(s);
    EXPECT_NE(s.GeoLon[4], NoValue);
    EXPECT_NE(s.GeoLon[6], NoValue);
    // Mars and Saturn are brought in but Jupiter, between them in number, is not: the run is
    // widened by the bodies needed, not by a range.
    EXPECT_EQ(s.GeoLon[5], NoValue);
    EXPECT_EQ(s.HelioLon[30], NoValue);  // a planet missing: no barycentre
    EXPECT_EQ(s.Flags[6], 0);
}

TEST(ChartPositions, PlanetsWithoutCuspsAndTheAlwaysComputedBodies) {
    TChartData c = MoscowChart();
    FlagRange(c, 0, 9);
    Flag(c, {30});
    c = Computed(c);
    // HelioLon of the cusps holds a plain ladder of 30 degrees even when no cusp was computed: 0
    // for 18, 90 for 21, 330 for 29. A value there does not mean that there are houses.
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(c.GeoLon[18 + k], NoValue);
        EXPECT_EQ(c.HelioLon[18 + k], 30.0 * k);
    }
    EXPECT_EQ(c.HelioLon[1], NoValue);

    TChartData bare = Computed(MoscowChart());  // nothing flagged
    for (int b : {0, 1, 30, 31, 32, 33}) EXPECT_NE(bare.GeoLon[b], NoValue) << b;
    for (int b : {2, 9, 17, 18, 35, 37, 38}) EXPECT_EQ(bare.GeoLon[b], NoValue) << b;
    // Reduced to 0..360, a node at 200 would give 20 - 200 = -180 here.
    EXPECT_EQ(bare.GeoLon[31] - bare.GeoLon[30], 180);  // unflagged: not reduced
    EXPECT_EQ(bare.InMundo[0] != NoValue, true);
    EXPECT_EQ(bare.Phase[0], 0);
    EXPECT_EQ(bare.PrevEclipseT, NoValue);
}

TEST(ChartPositions, FlaggedLongitudesAreReducedAndDerivedArraysFollow) {
    TChartData c = MoscowChart();
    FlagAll(c);
    Flag(c, {34, 37});
    c = Computed(c);
    for (int b = 0; b < BodyCount; ++b) {
        if (c.Flags[b] == 0 || c.GeoLon[b] == NoValue) continue;
        EXPECT_GE(c.GeoLon[b], 0) << b;
        EXPECT_LT(c.GeoLon[b], 360) << b;
        // The sum is a whole number of turns plus 180. Comparing at 180 keeps rounding away from
        // the seam, where a tiny negative error would come out near 360. With 5 tropical, -24 for
        // MinusAyanamsa and 341 sidereal, 341 - 5 + 24 + 180 = 540, which reduces to 180.
        EXPECT_NEAR(NormMod(360, c.SiderealLon[b] - c.GeoLon[b] - c.MinusAyanamsa + 180), 180, 1e-9)
            << b;
        EXPECT_NE(c.DraconicLon[b], NoValue);
        EXPECT_NE(c.DeclLon[b], NoValue);
    }
    EXPECT_EQ(c.DraconicLon[30], 0);
    EXPECT_NE(c.GeoLon[34], NoValue);
    EXPECT_EQ(c.HelioLon[34], NoValue);  // the Moon has no heliocentric place
    EXPECT_NE(c.GeoLon[37], NoValue);
    for (int b : {18, 27, 35, 38, 39}) EXPECT_NE(c.Decl[b], NoValue) << b;
    for (int b = 0; b <= 9; ++b) {
        EXPECT_NE(c.Altitude[b], NoValue) << b;
        EXPECT_NE(c.InMundo[b], NoValue) << b;
        EXPECT_NE(c.Phase[b], NoValue) << b;
    }
    // The East Point lies near the Ascendant's degree at Moscow's latitude only
    // loosely; the Vertex lies in the western half.
    EXPECT_EQ(HouseOf(c, c.GeoLon[39]) >= 5 && HouseOf(c, c.GeoLon[39]) <= 8, true);
}

TEST(ChartPositions, TopocentricMoonIsKeptApart) {
    testing::ScopedState state;
    TChartData geo = MoscowChart();
    Flag(geo, {1});
    geo = Computed(geo);
    ASSERT_NE(geo.TopoMoonLon, NoValue);
    // The signed difference stays small across 0 degrees: 0.2 against 359.9 counts as 0.3, not
    // 359.7.
    const double shift = std::fabs(SignedDiff(geo.TopoMoonLon, geo.GeoLon[1]));
    EXPECT_GT(shift, 0.01);  // up to about a degree of parallax
    EXPECT_LT(shift, 1.1);

    Topocentric = true;
    TChartData topo = MoscowChart();
    Flag(topo, {1});
    topo = Computed(topo);
    // The chart computed last in this test must be geocentric again, so the switch goes back here.
    Topocentric = false;
    EXPECT_EQ(topo.TopoMoonLon, topo.GeoLon[1]);
    EXPECT_NEAR(topo.GeoLon[1], geo.TopoMoonLon, 1e-9);
    EXPECT_EQ(topo.RA[1], geo.RA[1]);  // right ascension stays geocentric

    TChartData none = Computed(MoscowChart());
    // The Moon's longitude is computed even when unflagged, but its topocentric place is kept only
    // when the caller flags it.
    EXPECT_EQ(none.TopoMoonLon, NoValue);
}

TEST(ChartPositions, FailureReleasesTheLockAndRestoresTheFlags) {
    testing::ScopedState state;
    AyanamsaIndex = 99;  // no such column: the sidereal step fails
    TChartData c = MoscowChart();
    Flag(c, {35});
    // Computed works on its own copy, which an exception would discard; the direct call leaves c
    // here to be inspected.
    c.T = ChartDateToT(c.Header);
    EXPECT_ANY_THROW(CalcChartPositions(c));
    AyanamsaIndex = 1;
    EXPECT_EQ(c.Flags[18], 0);
    EXPECT_EQ(c.Flags[1], 0);
    EXPECT_EQ(c.Flags[35], 1);
    // Taken only to show that the failed run let it go. Without the unlock the next run would wait
    // forever.
    ASSERT_TRUE(BusyFlag.try_lock());
    BusyFlag.unlock();
    TChartData next = Computed(MoscowChart());
    EXPECT_NE(next.GeoLon[0], NoValue);
}

TEST(ChartPositions, AnArithmeticFailureEndsTheRunToo) {
    TChartData c = MoscowChart();
    FlagRange(c, 0, 9);
    c.T = 1e12;  // far beyond every range: a conversion out of range, not undefined behaviour
    EXPECT_THROW(CalcChartPositions(c), EMathError);
    // NaN compares false with every bound, so a limit that stops 1e12 need not stop it; hence a
    // case of its own.
    c.T = std::nan("");
    EXPECT_THROW(CalcChartPositions(c), EMathError);
    ASSERT_TRUE(BusyFlag.try_lock());
    BusyFlag.unlock();
}

TEST(ChartPositions, ComputationsOnTwoThreadsRunOneAfterTheOther) {
    TChartData a = MoscowChart();
    FlagAll(a);
    // Another date and place, so that a value leaking from one run into the other changes the
    // result.
    TChartData b = ChartAt(1961, 4, 12, 9.07, 3.0, 51.16, 45.59);
    FlagAll(b);
    a.T = ChartDateToT(a.Header);
    b.T = ChartDateToT(b.Header);
    const TChartData expectA = Computed(a), expectB = Computed(b);
    for (int round = 0; round < 20; ++round) {
        TChartData x = a, y = b;
        std::thread t1([&] { CalcChartPositions(x); });
        std::thread t2([&] { CalcChartPositions(y); });
        t1.join();
        t2.join();
        ASSERT_EQ(x.GeoLon, expectA.GeoLon);
        ASSERT_EQ(y.GeoLon, expectB.GeoLon);
        ASSERT_EQ(x.Decl, expectA.Decl);
        ASSERT_EQ(y.HelioLon, expectB.HelioLon);
    }
}

TEST(ChartPositions, BusyComputationMakesTheSecondCallerWait) {
    TChartData c = MoscowChart();
    FlagAll(c);
    c.T = ChartDateToT(c.Header);
    BusyFlag.lock();
    std::atomic<bool> done{false};
    std::thread t([&] {
        CalcChartPositions(c);
        done = true;
    });
    // The computation cannot finish while the lock is held.
    for (int i = 0; i < 100; ++i) std::this_thread::yield();
    // A slow start of the thread cannot fail this check, since done stays false until the unlock.
    // The yields give a run that ignored the lock time to show itself.
    EXPECT_FALSE(done.load());
    BusyFlag.unlock();
    t.join();
    EXPECT_TRUE(done.load());
}

// The run 40 seconds later leaves out only steps whose values ComputeChart
// does not keep: what it keeps is the same as a whole run gives.
TEST(ChartPositions, LaterInstantRunGivesWhatComputeChartKeeps) {
    testing::ScopedState state;
    for (bool topocentric : {false, true}) {
        Topocentric = topocentric;
        TChartData whole = MoscowChart();
        FlagAll(whole);
        Flag(whole, {17, 31, 32, 33, 34, 37});
        // T counts Julian centuries, so 40 seconds are 40 / (36525 * 86400) = 1.26752e-08.
        whole.T = ChartDateToT(whole.Header) + 1.2675235125e-08;
        TChartData later = whole;
        CalcChartPositions(whole);
        CalcChartPositions(later, TRunExtent::LaterInstant);
        EXPECT_EQ(later.GeoLon, whole.GeoLon);
        EXPECT_EQ(later.Decl, whole.Decl);
        EXPECT_EQ(later.SiderealLon, whole.SiderealLon);
        EXPECT_EQ(later.DraconicLon, whole.DraconicLon);
        EXPECT_EQ(later.DeclLon, whole.DeclLon);
        EXPECT_EQ(later.Phase, whole.Phase);
        EXPECT_EQ(later.Flags, whole.Flags);
        // Shows that the shorter run did skip a step; if the extent were ignored, the comparisons
        // above would still hold.
        for (int i = 0; i <= 9; ++i) EXPECT_EQ(later.InMundo[i], NoValue) << i;
    }
}

}  // namespace
}  // namespace natal
