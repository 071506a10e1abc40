#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ephemeris/planet_series.h"
#include "shown_digits.h"

namespace natal {
namespace {

using TSeries = void (*)(double, double&, double&, double&);

struct TPlanetCase {
    const char* name;
    TSeries series;
    double T;
    const char *L, *B, *R;  // as shown; empty when not given
};

const TPlanetCase PlanetCases[] = {
    {"Mercury", MercuryPosition, 0, "253.78299", "-3.02249", "0.4664723"},
    {"Venus", VenusPosition, 0, "182.60303", "3.26460", "0.7202117"},
    {"Mars", MarsPosition, 0, "359.44746", "-1.41958", "1.3912041"},
    {"Jupiter", JupiterPosition, 0, "36.29483", "-1.17469", "4.9653972"},
    {"Saturn", SaturnPosition, 0, "45.72153", "-2.30323", "9.183834"},
    {"Uranus", UranusPosition, 0, "316.41699", "-0.68477", "19.924066"},
    {"Neptune", NeptunePosition, 0, "303.93296", "0.24171", "30.120278"},
    {"Pluto", PlutoPosition, 0, "250.54549", "11.16138", "30.223514"},
    {"Mercury", MercuryPosition, -1, "199.68264", "3.24234", "0.4183435"},
    {"Venus", VenusPosition, -1, "342.34010", "-3.38766", "0.7274725"},
    {"Mars", MarsPosition, -1, "286.14653", "-1.55825", "1.4218735"},
    {"Jupiter", JupiterPosition, -1, "234.49775", "0.92495", "5.3850295"},
    {"Mercury", MercuryPosition, -20, "215.87309", "", ""},
    {"Mars", MarsPosition, -20, "191.45004", "", ""},
    {"Jupiter", JupiterPosition, -20, "149.88228", "", ""},
    {"Saturn", SaturnPosition, -10, "52.15219", "", ""},
    {"Uranus", UranusPosition, -10, "335.21455", "", ""},
    {"Neptune", NeptunePosition, -10, "265.04759", "", ""},
    {"Pluto", PlutoPosition, -10, "220.28410", "", ""},
};

TEST(PlanetSeries, PublishedValues) {
    for (const TPlanetCase& c : PlanetCases) {
        SCOPED_TRACE(std::string(c.name) + " at T = " + std::to_string(c.T));
        double L, B, R;
        c.series(c.T, L, B, R);
        EXPECT_TRUE(MatchesShown(L, c.L));
        if (*c.B) {
            EXPECT_TRUE(MatchesShown(B, c.B));
        }
        if (*c.R) {
            EXPECT_TRUE(MatchesShown(R, c.R));
        }
    }
}

TEST(PlanetSeries, LongitudeStaysInOneTurnForAnyT) {
    const TSeries all[] = {MercuryPosition, VenusPosition,  MarsPosition,    JupiterPosition,
                           SaturnPosition,  UranusPosition, NeptunePosition, PlutoPosition};
    for (TSeries series : all) {
        for (double T = -30.0; T <= 10.0; T += 0.173) {
            double L, B, R;
            series(T, L, B, R);
            ASSERT_GE(L, 0.0) << T;
            ASSERT_LT(L, 360.0) << T;
        }
    }
}

TEST(PlutoPosition, SeriesValueOf1950PrecessesToTheResult) {
    // Before the precession the series gives L = 249.84675, B = 11.16770 (1950.0).
    double L = 249.84675, B = 11.16770;
    PrecessFrom1950(L, B, 0.0);
    double PL, PB, PR;
    PlutoPosition(0.0, PL, PB, PR);
    EXPECT_NEAR(L, PL, 1e-5);
    EXPECT_NEAR(B, PB, 1e-5);
}

TEST(PrecessFrom1950, At1950NothingChanges) {
    for (double L0 : {0.0, 45.0, 123.4, 250.0, 359.99}) {
        for (double B0 : {-15.0, 0.0, 11.2}) {
            double L = L0, B = B0;
            PrecessFrom1950(L, B, -0.5);
            EXPECT_NEAR(std::remainder(L - L0, 360.0), 0.0, 1e-7) << L0 << " " << B0;
            EXPECT_NEAR(B, B0, 1e-7) << L0 << " " << B0;
        }
    }
}

TEST(PrecessFrom1950, PublishedCases) {
    struct {
        double L, B, T;
        const char *toL, *toB;
    } cases[] = {
        {0, 0, 0, "0.69841", "0.00064"},           // X < 0: the half-turn case
        {200, 0, 0, "200.69841", "-0.00282"},      // X > 0
        {359.9, -10, 1.0, "1.99913", "-9.99812"},  // passes 360 and comes back reduced
    };
    for (const auto& c : cases) {
        double L = c.L, B = c.B;
        PrecessFrom1950(L, B, c.T);
        EXPECT_TRUE(MatchesShown(L, c.toL)) << c.L;
        EXPECT_TRUE(MatchesShown(B, c.toB)) << c.L;
    }
}

}  // namespace
}  // namespace natal
