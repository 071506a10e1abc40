/*
 * Sums the trigonometric series for the heliocentric position of Mars. One mean argument per
 * planet is formed for the moment T and the multiples are tabulated once in a record. The four row
 * groups then add their terms to that record, so the tables must be filled first. Its sums DL, DB
 * and DR finally correct the slowly changing polynomials for longitude, latitude and distance.
 */
#include <cmath>

#include "ephemeris/planet_series.h"
#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_results.h"
#include "ephemeris/series_trig.h"

namespace natal {

static_assert(TimePowerRowsFollowTheirBase(MarsRowsVenus));
static_assert(TimePowerRowsFollowTheirBase(MarsRowsEarth));
static_assert(TimePowerRowsFollowTheirBase(MarsRowsJupiter));
static_assert(TimePowerRowsFollowTheirBase(MarsRowsSaturn));
// The bounds repeat those given to FillTables below: −2 to 16 for M4, and −2, −9, −5 and −4 as
// lowest multiples of the others. Change both places together.
static_assert(RowsWithinTables(MarsRowsVenus, -2, 16, -2, 0));
static_assert(RowsWithinTables(MarsRowsEarth, -2, 16, -9, 0));
static_assert(RowsWithinTables(MarsRowsJupiter, -2, 16, -5, 0));
static_assert(RowsWithinTables(MarsRowsSaturn, -2, 16, -4, 0));

void MarsPosition(double T, double& L, double& B, double& R) {
    const long double t = T;
    const double M2 = MeanArgument(0.1382208L, 162.5482542L, t);
    const double M3 = MeanArgument(0.9926208L, 99.9970236L, t);
    const double M4 = MeanArgument(0.0538553L, 53.1662736L, t);
    const double M5 = MeanArgument(0.0548944L, 8.4290611L, t);
    const double M6 = MeanArgument(0.8811167L, 3.3935250L, t);

    TSeriesRecord s(T);
    s.FillTables(M4, -2, 16, {{M2, -2}, {M3, -9}, {M5, -5}, {M6, -4}});

    AddGroup(s, 0, MarsRowsVenus);
    // The Earth group begins with Mars's own elliptic rows (q = 0).
    AddGroup(s, 1, MarsRowsEarth);
    AddGroup(s, 2, MarsRowsJupiter);
    AddGroup(s, 3, MarsRowsSaturn);

    // Long-period terms (arguments not reduced) and the secular polynomial.
    long double DL = s.DL;
    // These arguments are in turns. The first gains 0.0549 turns per century, so its period is
    // about 18 centuries.
    DL += 52.49L * Sin(SeriesTwoPi * (0.1868L + 0.0549L * t)) +
          0.61L * Sin(SeriesTwoPi * (0.9220L + 0.3307L * t)) +
          0.32L * Sin(SeriesTwoPi * (0.4731L + 2.1485L * t)) +
          0.28L * Sin(SeriesTwoPi * (0.9467L + 0.1133L * t));
    DL += 0.14L + 0.87L * t - 0.11L * t * t;

    L = SeriesLongitude(0.9334591L, M4, (6615.5L + 1.1L * t) * t, DL);
    // DB is in arcseconds, hence the 3600: 596.32 alone gives about 0.1656 degrees. DR counts
    // millionths of an AU.
    B = static_cast<double>((596.32L + (-2.92L - 0.10L * t) * t + s.DB) / 3600);
    R = static_cast<double>(1.5303352L + 0.0000131L * t + 0.000001L * s.DR);
}

}  // namespace natal
