/*
 * Checks the astronomical formulas against known values and against each other. Time is passed as
 * T, in Julian centuries from the epoch, so T = 0 is the epoch itself and T = 1.0 is 1 January
 * 2000, 12:00. The coordinate tests take Obliquity as their reference, so an error there can show
 * up in them too.
 */
#include "foundations/spherical_astronomy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "rtl/errors.h"

namespace natal {
namespace {

TEST(SphericalAstronomy, SiderealTimeAtTheEpoch) {
    EXPECT_NEAR(LocalSiderealTime(0, 0), 18.6460659, 1e-9);
    // 15 degrees of longitude are one hour of sidereal time.
    EXPECT_NEAR(LocalSiderealTime(0, 15), 19.6460659, 1e-9);
    // 2000-01-01 12h UT at Greenwich: about 18.697 h.
    EXPECT_NEAR(LocalSiderealTime(1.0, 0), 18.697, 0.001);
}

TEST(SphericalAstronomy, ObliquityOfTheEpoch) {
    // The nutation term is in arc seconds, hence the division by 3600: 9.21 times the cosine is
    // about -1.73 seconds, or -0.00048 degrees, which leads to the 23.4518139 below.
    double expected = 23.452294 + std::cos(259.1833 * 3.14159265358979323846 / 180) * 9.21 / 3600;
    EXPECT_NEAR(Obliquity(0), expected, 1e-12);
    EXPECT_NEAR(Obliquity(0), 23.4518139, 1e-7);
    EXPECT_NEAR(Obliquity(1.0), 23.4376, 0.001);  // J2000 with nutation
}

TEST(SphericalAstronomy, EclipticToEquatorial) {
    double ra = 0, decl = 0;
    EclToEqu(0, 0, 1.0, ra, decl);
    EXPECT_NEAR(ra, 0, 1e-12);
    EXPECT_NEAR(decl, 0, 1e-12);
    EclToEqu(90, 0, 1.0, ra, decl);
    EXPECT_NEAR(ra, 90, 1e-9);
    EXPECT_NEAR(decl, Obliquity(1.0), 1e-9);
    EclToEqu(270, 0, 1.0, ra, decl);
    EXPECT_NEAR(ra, 270, 1e-9);
    EXPECT_NEAR(decl, -Obliquity(1.0), 1e-9);
    // The ecliptic pole lies at RA 270, declination 90 - obliquity.
    EclToEqu(0, 90, 1.0, ra, decl);
    EXPECT_NEAR(ra, 270, 1e-9);
    EXPECT_NEAR(decl, 90 - Obliquity(1.0), 1e-9);
}

TEST(SphericalAstronomy, TopocentricCorrection) {
    double lon = 0, lat = 0;
    // A very distant body is not displaced.
    TopoParallax(123.0, 2.0, 50.0, 10.0, 1.0, 1e9, lon, lat);
    EXPECT_NEAR(lon, 123.0, 1e-6);
    EXPECT_NEAR(lat, 2.0, 1e-6);
    // The Moon moves by up to about a degree.
    TopoParallax(123.0, 2.0, 50.0, 10.0, 1.0, 0.00257, lon, lat);
    // SignedDiff compares longitudes around the circle, where a plain subtraction could jump by
    // 360.
    EXPECT_LT(std::fabs(SignedDiff(123.0, lon)), 1.1);
    EXPECT_LT(std::fabs(lat - 2.0), 1.1);
    // The lower bound proves that a shift took place: without it a function that returns its input
    // would pass.
    EXPECT_GT(std::fabs(SignedDiff(123.0, lon)) + std::fabs(lat - 2.0), 0.05);
    EXPECT_THROW(TopoParallax(123.0, 2.0, 50.0, 10.0, 1.0, 0.0, lon, lat), EMathError);
}

TEST(SphericalAstronomy, ProserpineIsConstantWithinADay) {
    double morning = ProserpineLon(CalendarToT(2006, 10, 1, 0.5));
    double evening = ProserpineLon(CalendarToT(2006, 10, 1, 23.5));
    double nextDay = ProserpineLon(CalendarToT(2006, 10, 2, 0.5));
    // Exact equality, so the hour must not enter the sum at all.
    EXPECT_EQ(morning, evening);
    EXPECT_NE(morning, nextDay);
    // 1 January 1900: m = 1/30.5.
    double a = std::sin(0.523 * (1 / 30.5 + 3.23 + 109.0 / 65));
    EXPECT_NEAR(ProserpineLon(CalendarToT(1900, 1, 1, 12)), 180 + 0.0384 / 30.5 - 8.64 + 0.35 * a,
                1e-12);
}

}  // namespace
}  // namespace natal
