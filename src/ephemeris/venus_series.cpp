/*
 * Sums a trigonometric series for the longitude, latitude and distance of Venus at time T. Mean
 * anomalies fill the tables in the record s, each AddGroup call works one partner planet's rows
 * into s, and the totals correct the mean values at the end. The tables must be filled before the
 * first group is added.
 */
#include <cmath>

#include "ephemeris/planet_series.h"
#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_results.h"
#include "ephemeris/series_trig.h"

namespace natal {

static_assert(TimePowerRowsFollowTheirBase(VenusRowsMercury));
static_assert(TimePowerRowsFollowTheirBase(VenusRowsEarth));
static_assert(TimePowerRowsFollowTheirBase(VenusRowsMars));
static_assert(TimePowerRowsFollowTheirBase(VenusRowsJupiter));
static_assert(TimePowerRowsFollowTheirBase(VenusRowsSaturn));
// The limits repeat those given to FillTables below, here 0..8 for M2 and -2..0 for M1, so the two
// places must change together.
static_assert(RowsWithinTables(VenusRowsMercury, 0, 8, -2, 0));
static_assert(RowsWithinTables(VenusRowsEarth, 0, 8, -8, 0));
static_assert(RowsWithinTables(VenusRowsMars, 0, 8, -3, 0));
static_assert(RowsWithinTables(VenusRowsJupiter, 0, 8, -3, 0));
static_assert(RowsWithinTables(VenusRowsSaturn, 0, 8, -1, 0));

void VenusPosition(double T, double& L, double& B, double& R) {
    const long double t = T;
    // Venus's own constants for every mean anomaly, also for the other planets.
    const double M1 = MeanArgument(0.4861431L, 415.2018375L, t);
    const double M2 = MeanArgument(0.1400197L, 162.5494552L, t);
    const double M3 = MeanArgument(0.9944153L, 99.9982208L, t);
    const double M4 = MeanArgument(0.0556297L, 53.1674631L, t);
    const double M5 = MeanArgument(0.0567028L, 8.4305083L, t);
    const double M6 = MeanArgument(0.8830539L, 3.3947206L, t);

    TSeriesRecord s(T);
    // A planet's place in this list is its group number in the AddGroup calls: M1 is 0, M3 is 1,
    // M6 is 4.
    s.FillTables(M2, 0, 8, {{M1, -2}, {M3, -8}, {M4, -3}, {M5, -3}, {M6, -1}});

    AddGroup(s, 0, VenusRowsMercury);
    // The Earth group begins with Venus's own elliptic rows (q = 0).
    AddGroup(s, 1, VenusRowsEarth);
    AddGroup(s, 2, VenusRowsMars);
    AddGroup(s, 3, VenusRowsJupiter);
    AddGroup(s, 4, VenusRowsSaturn);

    // Long-period terms (arguments not reduced), then the constant and linear term.
    long double DL = s.DL;
    DL += 2.74L * Sin(SeriesTwoPi * (0.0764L + 0.4174L * t)) +
          0.27L * Sin(SeriesTwoPi * (0.9201L + 0.3307L * t));
    DL += 1.9L + 1.8L * t;

    L = SeriesLongitude(0.3654783L, M2, (5071.2L + 1.1L * t) * t, DL);
    // Summed in arcseconds: with t = 0 and s.DB = 0 this gives -67.7 / 3600, about -0.0188
    // degrees.
    B = static_cast<double>((-67.7L + (0.04L + 0.01L * t) * t + s.DB) / 3600);
    R = static_cast<double>(0.7233482L - 0.0000002L * t + 0.000001L * s.DR);
}

}  // namespace natal
