/*
 * Checks the search for new moons and solar eclipses, from a rough lunation estimate to the values
 * stored in a chart. NewMoonTime gives the estimate, ConjunctionTime refines it on the ephemeris,
 * and PrenatalNewMoon and FindEclipses look around a given moment for such conjunctions. Times are
 * passed as Julian centuries and turned into day numbers by JD for comparison with known dates.
 * The eclipse test over the whole Earth is compared with a slower reference that visits the grid
 * place by place.
 */
#include "chart/new_moons.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/chart_positions.h"
#include "chart/sun_and_moon.h"
#include "chart_fixtures.h"
#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "process_state.h"

namespace natal {
namespace {

using namespace testing_charts;

// T counts centuries of 36525 days from day 2415020, so a tolerance of 1e-9 in T is about 3
// seconds.
double JD(double T) { return T * 36525 + 2415020; }

TEST(NewMoons, EstimatedLunations) {
    const double T = CalendarToT(2000, 1, 1, 0.0);
    // Index 0 is the new moon of 6 January 2000, after the given date; -1 is the one 29.82 days
    // before it.
    EXPECT_NEAR(JD(NewMoonTime(0, T)), 2451550.26, 0.01);
    EXPECT_NEAR(JD(NewMoonTime(-1, T)), 2451520.44, 0.01);
}

TEST(NewMoons, ConjunctionIsRefinedOnTheEphemeris) {
    const double t = ConjunctionTime(NewMoonTime(0, CalendarToT(2000, 1, 1, 0.0)));
    const TSunMoon sm = SunAndMoonAt(t);
    // The Moon gains about 12 degrees a day on the Sun, so 0.002 degrees is roughly 14 seconds of
    // time.
    EXPECT_LT(std::fabs(SignedDiff(sm.SunLon, sm.MoonLon)), 0.002);
    EXPECT_NEAR(JD(t), 2451550.26, 0.02);
}

TEST(NewMoons, PrenatalNewMoonWithinTwoHoursMayLieAhead) {
    const double nm = ConjunctionTime(NewMoonTime(0, CalendarToT(2000, 1, 1, 0.0)));
    double found;
    const double lonBefore1h = PrenatalNewMoon(nm - OneDayT / 24, found);
    EXPECT_NEAR(found, nm, 1e-9);
    // Exact equality holds only if the longitude is taken at the very same refined time, not at
    // the estimate.
    EXPECT_EQ(lonBefore1h, SunAndMoonAt(nm).MoonLon);
    // Three hours before the conjunction is outside the two-hour allowance, so the search steps
    // back a whole lunation.
    PrenatalNewMoon(nm - 3 * OneDayT / 24, found);
    EXPECT_NEAR(JD(found), 2451520.44, 0.05);  // the one a lunation earlier
}

TEST(NewMoons, EclipseGrid) {
    EXPECT_EQ(EclipseGridLongitudes(), 61);
    {
        testing::ScopedState state;
        // The longitude count follows the threshold at each call: steps of 360 / 61 = 5.9 degrees
        // become 360 / 121 = 2.98.
        EclipseThreshold = 95;
        EXPECT_EQ(EclipseGridLongitudes(), 121);
    }
    // The grid spans every longitude, west of Greenwich too.
    const int n = EclipseGridLongitudes();
    EXPECT_LE(EclipseGridLongitude(0), -170);
    EXPECT_GE(EclipseGridLongitude(n - 1), 170);
    for (int a = 1; a < n; ++a)
        EXPECT_NEAR(EclipseGridLongitude(a) - EclipseGridLongitude(a - 1), 360.0 / n, 1e-9);
}

// The test anywhere place by place, each through TopoParallax, as the search
// once ran it: the grid's shared values must not change a single answer.
bool EclipseAnywherePlaceByPlace(double T) {
    const TSunMoon sm = SunAndMoonAt(T);
    constexpr long double DegPerRad = 57.29577951308232L, AU = 149597870.0L;
    for (int a = 0; a < EclipseGridLongitudes(); ++a) {
        // Latitudes run from -90 in steps of 180 / 71 = 2.54 degrees; the last, b = 70, is 87.46.
        for (int b = 0; b <= 70; ++b) {
            double topoLon, topoLat;
            TopoParallax(sm.MoonLon, sm.MoonLat, -90.0 + 180.0 * b / 71, EclipseGridLongitude(a), T,
                         sm.MoonDist, topoLon, topoLat);
            // Radius over distance, in degrees: at 1 AU the Sun's s is about 0.267, and the Moon's
            // m is close to 0.26.
            const long double s = 696000.0L * DegPerRad / (sm.SunDist * AU);
            const long double m = 1738.0L * DegPerRad / (sm.MoonDist * AU);
            const long double c =
                CosD(std::fabs(topoLon - sm.SunLon)) * CosD(std::fabs(topoLat - sm.SunLat));
            // The arctangent form stays accurate for the small separations that matter here, where
            // an arccosine of c near 1 would lose digits.
            const long double d = ArcTan2Rad(static_cast<double>(std::sqrt(1 - c * c)),
                                             static_cast<double>(std::fabs(c))) *
                                  DegPerRad;
            // Half the common chord of two discs that both have the Sun's radius s; fabs keeps the
            // root real once d exceeds 2s.
            const long double q = std::sqrt(std::fabs(s * s - d * d / 4));
            const long double arc = ArcTan2Rad(static_cast<double>(q), static_cast<double>(d / 2));
            // Overlap of those equal discs as a percentage of the Sun's: at d = 0, q = s and arc
            // is a right angle, which gives 100. The Moon's own radius m counts only in the
            // contact test below.
            const long double coverage = 200 * (s * s * arc - q * d / 2) / (PiExt * s * s);
            if (s + m > d && static_cast<double>(coverage) >= EclipseThreshold) return true;
            // Ends the search for the whole grid, not just this place: parallax moves the Moon by
            // only about a degree, while contact needs a separation near 0.53.
            if (static_cast<double>(d) > 2.5) return false;
        }
    }
    return false;
}

TEST(NewMoons, EclipseTestAnywhereAnswersAsPlaceByPlace) {
    int eclipses = 0;
    const double start = CalendarToT(1995, 1, 1, 0.0);
    for (int j = 0; j < 120; ++j) {
        const double estimate = NewMoonTime(j, start);
        const bool shown = IsSolarEclipse(estimate, 0, 0);
        EXPECT_EQ(shown, EclipseAnywherePlaceByPlace(estimate)) << "lunation " << j;
        eclipses += shown ? 1 : 0;
    }
    // Keeps the comparison from passing merely because both sides answer false throughout; 120
    // lunations cover about 9.7 years.
    EXPECT_GE(eclipses, 15) << "about two solar eclipses a year";
}

TEST(NewMoons, EclipseSeenOnlyInTheWest) {
    // 30 April 2022: a partial eclipse over the south-east Pacific and South
    // America only, greatest near 20:41 UT.
    double prev, next, prevLon, nextLon;
    // The place 0, 0 lies outside the area of this eclipse, yet the search must still report it.
    FindEclipses(CalendarToT(2022, 4, 1, 0.0), 0.0, 0.0, prev, next, prevLon, nextLon);
    ASSERT_NE(next, NoValue);
    EXPECT_NEAR(JD(next), JD(CalendarToT(2022, 4, 30, 20.7)), 0.1);
    // 21 August 2017, the eclipse of the Americas.
    FindEclipses(CalendarToT(2017, 8, 1, 0.0), 40.0, -90.0, prev, next, prevLon, nextLon);
    ASSERT_NE(next, NoValue);
    EXPECT_NEAR(JD(next), JD(CalendarToT(2017, 8, 21, 18.5)), 0.1);
    ASSERT_NE(prev, NoValue);
    EXPECT_NEAR(JD(prev), JD(CalendarToT(2017, 2, 26, 15.0)), 0.1);
    EXPECT_NEAR(nextLon, 148.5, 1.0);  // the Moon in Leo
}

TEST(NewMoons, EclipseExactlyAtTheMomentIsBothPreviousAndNext) {
    double prev, next, prevLon, nextLon;
    FindEclipses(CalendarToT(2017, 8, 1, 0.0), 0, 0, prev, next, prevLon, nextLon);
    ASSERT_NE(next, NoValue);
    double p2, n2, pl2, nl2;
    // The second search starts from the exact value the first returned, so both ends must include
    // the starting moment and refine to the identical double.
    FindEclipses(next, 0, 0, p2, n2, pl2, nl2);
    EXPECT_EQ(p2, next);
    EXPECT_EQ(n2, next);
}

TEST(NewMoons, ChartFlagsBringEclipsesAndNewMoon) {
    TChartData c = MoscowChart();
    Flag(c, {15, 17});
    c.T = ChartDateToT(c.Header);
    CalcChartPositions(c);
    EXPECT_NE(c.GeoLon[15], NoValue);
    EXPECT_NE(c.GeoLon[16], NoValue);  // both come from one search
    EXPECT_NE(c.GeoLon[17], NoValue);
    EXPECT_LT(c.PrevEclipseT, c.T);
    EXPECT_GT(c.NextEclipseT, c.T);
    // 0.02 centuries is 730.5 days.
    EXPECT_LT(c.NextEclipseT - c.PrevEclipseT, 0.02);  // within a year or so
    EXPECT_GE(c.GeoLon[15], 0);
    EXPECT_LT(c.GeoLon[15], 360);
}

TEST(NewMoons, AscendantAtAPlace) {
    const double T = CalendarToT(2006, 10, 1, 5.0);
    const double asc = AscendantAt(T, 55.75, 37.62);
    EXPECT_GE(asc, 0);
    EXPECT_LT(asc, 360);
}

}  // namespace
}  // namespace natal
