#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ephemeris/body_dispatch.h"
#include "ephemeris/moon_series.h"
#include "ephemeris/outer_planet_elements.h"
#include "ephemeris/planet_series.h"
#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "process_state.h"
#include "rtl/errors.h"
#include "shown_digits.h"

namespace natal {
namespace {

struct TSun {
    double HelioLat, GeoLon, GeoLat, Dist, RA, Decl;
};
struct TMoon {
    double GeoLon, GeoLat, Dist, BlackMoon, RA, Decl;
};
struct TPlanet {
    double HelioLon, HelioLat, HelioDist, GeoLon, GeoLat, GeoDist, RA, Decl;
};

TSun SunAt(double t) {
    TSun s;
    CalcSunAt(t, s.HelioLat, s.GeoLon, s.GeoLat, s.Dist, s.RA, s.Decl);
    return s;
}
TMoon MoonAt(double t) {
    TMoon m;
    CalcMoonAt(t, m.GeoLon, m.GeoLat, m.Dist, m.BlackMoon, m.RA, m.Decl);
    return m;
}
TPlanet PlanetAt(int body, double t) {
    TPlanet p;
    CalcPlanetAt(body, t, p.HelioLon, p.HelioLat, p.HelioDist, p.GeoLon, p.GeoLat, p.GeoDist, p.RA,
                 p.Decl);
    return p;
}

// The universal time T whose ephemeris time AddDeltaT(T) is t.
double UniversalTimeFor(double t) {
    double T = t;
    for (int i = 0; i < 20; ++i) T = t - (AddDeltaT(T) - T);
    return T;
}

TEST(CalcSun, ApparentPlaceAtJ2000) {
    const double T = UniversalTimeFor(1.0);
    ASSERT_NEAR(AddDeltaT(T), 1.0, 1e-14);
    TSun s;
    CalcSun(T, s.HelioLat, s.GeoLon, s.GeoLat, s.Dist, s.RA, s.Decl);
    EXPECT_TRUE(MatchesShown(s.GeoLon, "280.36778"));
    EXPECT_TRUE(MatchesShown(s.GeoLat, "0.00033"));
    EXPECT_TRUE(MatchesShown(s.Dist, "0.9833268"));
    EXPECT_TRUE(MatchesShown(s.RA, "281.27715"));
    EXPECT_TRUE(MatchesShown(s.Decl, "-23.03255"));
    EXPECT_TRUE(MatchesShown(s.HelioLat, "-0.00021"));
}

TEST(CalcSun, KeepsTheSunForTheMeanElementsAndThePlanets) {
    const TSun s = SunAt(1.0);
    EXPECT_EQ(LastSunLon, s.GeoLon);
    EXPECT_EQ(LastSunDist, s.Dist);
    EXPECT_EQ(LastSunSeries.B, -s.HelioLat);
    EXPECT_EQ(LastSunSeries.R, s.Dist);
}

TEST(CalcSun, GeometricWhenApparentPositionsIsOff) {
    testing::ScopedState state;
    ApparentPositions = false;
    const TSun geometric = SunAt(1.0);
    ApparentPositions = true;
    EXPECT_TRUE(MatchesShown(geometric.GeoLon, "280.37357"));
    EXPECT_NEAR((geometric.GeoLon - SunAt(1.0).GeoLon) * 3600, 20.8, 0.5);
}

TEST(CalcMoon, AtJ2000) {
    const TMoon m = MoonAt(1.0);
    EXPECT_TRUE(MatchesShown(m.GeoLon, "223.31500"));
    EXPECT_TRUE(MatchesShown(m.GeoLat, "5.17100"));
    EXPECT_TRUE(MatchesShown(m.Dist, "0.00269009"));
    EXPECT_TRUE(MatchesShown(m.RA, "222.44375"));
    EXPECT_TRUE(MatchesShown(m.Decl, "-10.89791"));
    EXPECT_TRUE(MatchesShown(m.BlackMoon, "263.36459"));
}

TEST(CalcMoon, DistanceIsInAstronomicalUnits) {
    // Over one anomalistic month the distance swings between perigee and
    // apogee around the mean of 60.3 Earth radii, about 0.00257 AU.
    const double month = 27.5546 / 36525.0;
    double sum = 0, lowest = 1, highest = 0;
    const int steps = 400;
    for (int i = 0; i < steps; ++i) {
        const double dist = MoonAt(1.0 + month * i / steps).Dist;
        sum += dist;
        lowest = std::min(lowest, dist);
        highest = std::max(highest, dist);
    }
    EXPECT_NEAR(sum / steps, 0.00257, 0.00002);
    EXPECT_GT(lowest, 0.00235);
    EXPECT_LT(highest, 0.00275);
}

TEST(CalcPlanet, HeliocentricPositionIsTheSeries) {
    SunAt(1.0);
    const TPlanet mars = PlanetAt(4, 1.0);
    double L, B, R;
    MarsPosition(0.0, L, B, R);
    EXPECT_NEAR(mars.HelioLon, L, 1e-9);
    EXPECT_NEAR(mars.HelioLat, B, 1e-9);
    EXPECT_NEAR(mars.HelioDist, R, 1e-12);
}

TEST(CalcPlanet, ReducesWithTheSunOfTheLastCalcSun) {
    SunAt(1.0 - 0.0005);  // about 18 days earlier
    const TPlanet withOtherSun = PlanetAt(5, 1.0);
    SunAt(1.0);
    const TPlanet consistent = PlanetAt(5, 1.0);
    EXPECT_EQ(withOtherSun.HelioLon, consistent.HelioLon);
    EXPECT_GT(std::fabs(withOtherSun.GeoLon - consistent.GeoLon), 1.0);
}

TEST(CalcPlanet, RejectsABodyThatIsNotAPlanet) {
    double a, b, c, d, e, f, g, h;
    EXPECT_THROW(CalcPlanet(1, 1.0, a, b, c, d, e, f, g, h), Exception);
    EXPECT_THROW(CalcPlanet(10, 1.0, a, b, c, d, e, f, g, h), Exception);
}

TEST(CalcPlanet, UranusAndNeptuneTakeTheMeanElementsOnlyBelowMinusThree) {
    for (int body : {7, 8}) {
        SCOPED_TRACE(body);
        const std::uint8_t index = static_cast<std::uint8_t>(body - 1);

        // t = −3.0 exactly: every value from the series.
        const double at = -3.0;
        SunAt(at);
        const TPlanet series = PlanetAt(body, at);
        double lon, lat;
        EquToEcl(series.RA, series.Decl, at, lon, lat);
        EXPECT_EQ(series.GeoLon, lon);
        const double byElementsAt = OuterPlanetByElements(index, at);
        EXPECT_GT(std::fabs(series.GeoLon - byElementsAt), 1e-6);

        // Just below: the longitude from the mean elements, the rest from the series.
        const double below = std::nextafter(-3.0, -4.0);
        SunAt(below);
        const TPlanet switched = PlanetAt(body, below);
        EXPECT_EQ(switched.GeoLon, OuterPlanetByElements(index, below));
        EquToEcl(switched.RA, switched.Decl, below, lon, lat);
        EXPECT_EQ(switched.GeoLat, lat);
        EXPECT_NEAR(switched.GeoLat, series.GeoLat, 1e-9);
        EXPECT_NEAR(switched.RA, series.RA, 1e-9);
        EXPECT_NEAR(switched.Decl, series.Decl, 1e-9);
        EXPECT_NEAR(switched.GeoDist, series.GeoDist, 1e-9);
        EXPECT_NEAR(switched.HelioLon, series.HelioLon, 1e-9);
    }
}

TEST(CalcPlanet, MeanElementLongitudeIsNotReduced) {
    SunAt(-5.0);
    const TPlanet uranus = PlanetAt(7, -5.0);
    EXPECT_GE(uranus.GeoLon, LastSunLon);
    EXPECT_LT(uranus.GeoLon, LastSunLon + 360);
    EXPECT_GT(uranus.GeoLon, 360.0);
}

TEST(CalcSun, DeltaTModeDecidesTheTimeScale) {
    const double T = 1.0;
    TSun withDeltaT, without;
    CalcSun(T, withDeltaT.HelioLat, withDeltaT.GeoLon, withDeltaT.GeoLat, withDeltaT.Dist,
            withDeltaT.RA, withDeltaT.Decl);
    testing::ScopedState state;
    DeltaTMode = 0;
    CalcSun(T, without.HelioLat, without.GeoLon, without.GeoLat, without.Dist, without.RA,
            without.Decl);
    DeltaTMode = 1;
    EXPECT_EQ(without.GeoLon, SunAt(1.0).GeoLon);
    EXPECT_NE(withDeltaT.GeoLon, without.GeoLon);
}

TEST(CalcPlanet, ValuesOfOneMomentServeOnlyThatMoment) {
    // The same moment again after another one gives the same values again.
    const double t1 = 1.0, t2 = 0.73;
    SunAt(t1);
    const TPlanet first = PlanetAt(6, t1);
    SunAt(t2);
    const TPlanet other = PlanetAt(6, t2);
    SunAt(t1);
    const TPlanet again = PlanetAt(6, t1);
    EXPECT_EQ(first.GeoLon, again.GeoLon);
    EXPECT_EQ(first.RA, again.RA);
    EXPECT_EQ(first.Decl, again.Decl);
    EXPECT_NE(first.GeoLon, other.GeoLon);
}

TEST(EquToEcl, InvertsTheRotationAtTheTrueObliquity) {
    const double t = 1.0;
    // The ecliptic pole of date lies at RA 270°, declination 90° − ε.
    double lambda, beta;
    EquToEcl(0.0, 0.0, t, lambda, beta);
    EXPECT_NEAR(lambda, 0.0, 1e-12);
    EXPECT_NEAR(beta, 0.0, 1e-12);
    EquToEcl(90.0, 0.0, t, lambda, beta);
    EXPECT_NEAR(lambda, 90.0, 1e-12);
    EXPECT_GT(beta, -23.5);
    EXPECT_LT(beta, -23.4);

    // Ecliptic places turned to the equator by the true obliquity of t come
    // back as they were; an obliquity off by its nutation term (5.3" at this
    // t) would bring them back arcseconds off.
    constexpr long double Rad = 3.141592653589793238462643383279502884L / 180;
    const long double eps = Obliquity(t) * Rad;
    for (double lon = 5; lon < 360; lon += 35) {
        for (double lat : {-75.0, -40.0, -5.0, 0.0, 12.0, 50.0, 80.0}) {
            const long double l = lon * Rad, b = lat * Rad;
            const long double ra =
                atan2l(sinl(l) * cosl(b) * cosl(eps) - sinl(b) * sinl(eps), cosl(l) * cosl(b));
            const long double decl = asinl(sinl(b) * cosl(eps) + cosl(b) * sinl(eps) * sinl(l));
            const double alpha = static_cast<double>(ra / Rad),
                         delta = static_cast<double>(decl / Rad);
            EquToEcl(alpha < 0 ? alpha + 360 : alpha, delta, t, lambda, beta);
            EXPECT_NEAR(std::remainder(lambda - lon, 360.0), 0, 1e-9) << lon << " " << lat;
            EXPECT_NEAR(beta, lat, 1e-9) << lon << " " << lat;
        }
    }
}

}  // namespace
}  // namespace natal
