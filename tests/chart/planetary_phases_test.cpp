/*
 * Checks the phase angle of the Moon and planets, and the octant from 1 to 8 that PhaseAngle
 * returns with it. The Moon's angle is its elongation from the Sun, while a planet's comes from
 * heliocentric positions of planet and Earth. CalcPhases then applies this to a whole chart.
 */
#include "chart/planetary_phases.h"

#include <gtest/gtest.h>

namespace natal {
namespace {

TEST(PlanetaryPhases, MoonByItsElongation) {
    double angle;
    // Elongation 100 - 10 = 90, and 90 / 45 + 1 gives octant 3; just behind the Sun, 9.999 wraps
    // to 359.999 and octant 8.
    EXPECT_EQ(PhaseAngle(1, 100, NoValue, 0, NoValue, 10, 190, 1, angle), 3);
    EXPECT_DOUBLE_EQ(angle, 90);
    EXPECT_EQ(PhaseAngle(1, 280, NoValue, 0, NoValue, 10, 190, 1, angle), 7);
    EXPECT_DOUBLE_EQ(angle, 270);
    EXPECT_EQ(PhaseAngle(1, 10, NoValue, 0, NoValue, 10, 190, 1, angle), 1);
    EXPECT_DOUBLE_EQ(angle, 0);
    EXPECT_EQ(PhaseAngle(1, 9.999, NoValue, 0, NoValue, 10, 190, 1, angle), 8);
}

struct PlanetCase {
    int body;
    double helioLon, helioDist, earthLon, expected;
};

TEST(PlanetaryPhases, PlanetsByTheirTriangleWithSunAndEarth) {
    const PlanetCase cases[] = {
        {3, 40, 0.723, 40, 0},            // Venus at inferior conjunction
        {3, 220, 0.723, 40, 180},         // superior conjunction
        {4, 40, 1.524, 40, 0},            // Mars at opposition
        {4, 220, 1.524, 40, 180},         // Mars at conjunction
        {2, 130, 0.387, 40, 90 + 21.16},  // Mercury at quadrature from the Sun: d + arcsin
    };
    for (const auto& c : cases) {
        double angle;
        const int octant =
            PhaseAngle(c.body, 0, c.helioLon, 0, c.helioDist, 0, c.earthLon, 1.0, angle);
        // An angle of 360 is accepted as 0, because rounding may land on either side of the wrap.
        EXPECT_NEAR(angle == 360 ? 0 : angle, c.expected, 0.01) << c.body << " " << c.helioLon;
        EXPECT_GE(octant, 1);
        EXPECT_LE(octant, 8);
    }
}

TEST(PlanetaryPhases, MissingInputsGiveNoPhase) {
    double angle = 0;
    EXPECT_EQ(PhaseAngle(4, 0, NoValue, 0, 1.5, 0, 40, 1, angle), -1);
    EXPECT_EQ(angle, NoValue);
    EXPECT_EQ(PhaseAngle(1, NoValue, 0, 0, 1, 10, 0, 1, angle), -1);
    // Bodies 0 and 10 get no phase even with complete inputs.
    EXPECT_EQ(PhaseAngle(0, 10, 10, 0, 1, 10, 0, 1, angle), -1);
    EXPECT_EQ(PhaseAngle(10, 10, 10, 0, 1, 10, 0, 1, angle), -1);

    TChartData c{};
    c.GeoLon.fill(NoValue);
    c.HelioLon.fill(NoValue);
    c.HelioDist.fill(NoValue);
    c.GeoLon[0] = 10;
    c.GeoLon[1] = 100;
    // Heliocentric slot 0 holds the Earth, opposite the Sun's 10. Body 4 gets its phase without a
    // geocentric longitude.
    c.HelioLon[0] = 190;
    c.HelioDist[0] = 1;
    c.HelioLon[4] = 190;
    c.HelioDist[4] = 1.5;
    CalcPhases(c);
    EXPECT_EQ(c.Phase[0], 0);
    EXPECT_DOUBLE_EQ(c.Phase[1], 90);
    EXPECT_EQ(c.Phase[2], NoValue);
    EXPECT_NEAR(c.Phase[4] == 360 ? 0 : c.Phase[4], 0, 1e-9);
}

}  // namespace
}  // namespace natal
