/*
 * Sums the trigonometric series for the heliocentric position of Mercury. The multiples of the
 * mean arguments are tabulated in a record, three row groups add their terms to it, and a single
 * hand-set entry serves the fourth. The accumulated sums then correct the polynomials for
 * longitude, latitude and distance.
 */
#include <cmath>

#include "ephemeris/planet_series.h"
#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_results.h"
#include "ephemeris/series_trig.h"

namespace natal {

static_assert(TimePowerRowsFollowTheirBase(MercuryRowsVenus));
static_assert(TimePowerRowsFollowTheirBase(MercuryRowsEarth));
static_assert(TimePowerRowsFollowTheirBase(MercuryRowsJupiter));
static_assert(TimePowerRowsFollowTheirBase(MercuryRowsSaturn));
static_assert(RowsWithinTables(MercuryRowsVenus, -1, 9, -5, 0));
static_assert(RowsWithinTables(MercuryRowsEarth, -1, 9, -4, 0));
static_assert(RowsWithinTables(MercuryRowsJupiter, -1, 9, -3, 0));
// The perturber range is the single multiple −2, the one entry that MercuryPosition sets by hand.
// A row with another multiple would need that code changed too.
static_assert(RowsWithinTables(MercuryRowsSaturn, -1, 9, -2, -2));

void MercuryPosition(double T, double& L, double& B, double& R) {
    const long double t = T;
    const double M1 = MeanArgument(0.4855407L, 415.2014314L, t);
    const double M2 = MeanArgument(0.1394222L, 162.5490444L, t);
    const double M3 = MeanArgument(0.9937861L, 99.9978139L, t);
    const double M5 = MeanArgument(0.0558417L, 8.4298417L, t);
    const double M6 = MeanArgument(0.8823333L, 3.3943333L, t);

    TSeriesRecord s(T);
    // M6 is left out because its only entry is set further down. Groups 0 to 2 follow the order of
    // this list.
    s.FillTables(M1, -1, 9, {{M2, -5}, {M3, -4}, {M5, -3}});

    // The Venus group begins with Mercury's own elliptic rows (q = 0).
    AddGroup(s, 0, MercuryRowsVenus);
    AddGroup(s, 1, MercuryRowsEarth);
    AddGroup(s, 2, MercuryRowsJupiter);
    // Saturn: entry −2 alone, formed directly from 2 M6.
    const long double twoM6 = 2 * static_cast<long double>(M6);
    long double sinTwoM6, cosTwoM6;
    SinCos(twoM6, sinTwoM6, cosTwoM6);
    s.UsePerturberTable(3);
    // cos(−x) = cos x and sin(−x) = −sin x, so only the sine changes sign. The entry must be in
    // place before AddTerms runs.
    s.SetPerturberEntry(-2, static_cast<double>(cosTwoM6), static_cast<double>(-sinTwoM6));
    AddTerms(s, MercuryRowsSaturn);

    const long double DL = s.DL + 2.8L + 3.2L * t;

    L = SeriesLongitude(0.2151379L, M1, (5601.7L + 1.1L * t) * t, DL);
    B = static_cast<double>((-2522.15L + (-30.18L + 0.04L * t) * t + s.DB) / 3600);
    R = static_cast<double>(0.3952829L + 0.0000016L * t + 0.000001L * s.DR);
}

}  // namespace natal
