#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/body_dispatch.h"
#include "ephemeris/outer_planet_elements.h"
#include "ephemeris/planet_series.h"
#include "foundations/angles.h"
#include "shown_digits.h"

namespace natal {
namespace {

struct TElementsCase {
    double T, sunLon, sunDist;
    const char *uranus, *neptune;
    int uranusSteps, neptuneSteps;  // 0: not given
};

TEST(OuterPlanetByElements, PublishedLongitudes) {
    const TElementsCase cases[] = {
        {-4, 276.7027, 0.983082, "323.4876", "284.3807", 5, 3},
        {-5, 275.9726, 0.983075, "620.0908", "425.0360", 0, 0},  // both above 360, not reduced
    };
    for (const TElementsCase& c : cases) {
        SCOPED_TRACE(c.T);
        LastSunLon = c.sunLon;
        LastSunDist = c.sunDist;
        EXPECT_TRUE(MatchesShown(OuterPlanetByElements(ElementsUranus, c.T), c.uranus));
        if (c.uranusSteps != 0) {
            // The working elements now hold the corrected M and e of Uranus.
            int steps = 0;
            SolveKepler(OuterElements[0].M, OuterElements[0].e, steps);
            EXPECT_EQ(steps, c.uranusSteps);
        }
        EXPECT_TRUE(MatchesShown(OuterPlanetByElements(ElementsNeptune, c.T), c.neptune));
        if (c.neptuneSteps != 0) {
            int steps = 0;
            SolveKepler(OuterElements[1].M, OuterElements[1].e, steps);
            EXPECT_EQ(steps, c.neptuneSteps);
        }
    }
}

TEST(SolveKepler, PublishedCases) {
    int steps = 0;
    EXPECT_TRUE(MatchesShown(SolveKepler(90, 0.05, steps), "92.86122"));
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(MatchesShown(SolveKepler(10, 0.0463444, steps), "10.48313"));
    EXPECT_EQ(steps, 5);
}

TEST(SolveKepler, StopsAtItsStepLimitWhenItDoesNotSettle) {
    // An eccentricity beyond 1 (a hundred thousand years and more from 1600).
    int steps = 0;
    const double E = SolveKepler(100, 5.0, steps);
    EXPECT_TRUE(std::isfinite(E));
    EXPECT_EQ(steps, 100);
}

TEST(OuterPlanetPerturbations, OtherIndexesGetNoCorrections) {
    OuterPlanetElements(-4);
    OuterPlanetPerturbations(ElementsUranus, -4);
    EXPECT_NE(OuterCorrections.A, 0.0);
    OuterPlanetPerturbations(5, -4);
    EXPECT_EQ(OuterCorrections.A, 0.0);
    EXPECT_EQ(OuterCorrections.dM, 0.0);
    EXPECT_EQ(OuterCorrections.de, 0.0);
    EXPECT_EQ(OuterCorrections.da, 0.0);
    EXPECT_EQ(OuterCorrections.dLambda, 0.0);
    EXPECT_EQ(OuterCorrections.dBeta, 0.0);
    EXPECT_EQ(OuterCorrections.dr, 0.0);
}

TEST(OuterPlanetByElements, AgreesWithTheSeriesBefore1600) {
    using TSeries = void (*)(double, double&, double&, double&);
    const struct {
        std::uint8_t index;
        TSeries series;
    } planets[] = {{ElementsUranus, UranusPosition}, {ElementsNeptune, NeptunePosition}};
    for (double t : {-3.05, -3.5, -4.0, -4.5}) {
        double HelioLat, GeoLon, GeoLat, Dist, RA, Decl;
        CalcSunAt(t, HelioLat, GeoLon, GeoLat, Dist, RA, Decl);
        for (const auto& planet : planets) {
            double L, B, R;
            planet.series(t - 1.0, L, B, R);
            const double x = R * CosD(B) * CosD(L - LastSunLon) + LastSunDist;
            const double y = R * CosD(B) * SinD(L - LastSunLon);
            const double fromSeries = ArcTan2D(y, x) + LastSunLon;
            const double fromElements = OuterPlanetByElements(planet.index, t);
            EXPECT_NEAR(std::remainder(fromElements - fromSeries, 360.0), 0.0, 0.05)
                << "t = " << t << ", index " << int(planet.index);
        }
    }
}

}  // namespace
}  // namespace natal
