/*
 * Computes Uranus's L and B in degrees and its R at time T. Three groups read perturber tables
 * filled by recurrence; a fourth, for Jupiter and Saturn together, reads a table whose entries are
 * set by hand. All four add to the same sums in the record, which are scaled at the end.
 */
#include <cmath>

#include "ephemeris/planet_series.h"
#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_results.h"
#include "ephemeris/series_trig.h"

namespace natal {

// The Neptune group holds the only third time power: (1, 0) with k = 0..3.
static_assert(TimePowerRowsFollowTheirBase(UranusRowsJupiter));
static_assert(TimePowerRowsFollowTheirBase(UranusRowsSaturn));
static_assert(TimePowerRowsFollowTheirBase(UranusRowsNeptune));
static_assert(TimePowerRowsFollowTheirBase(UranusRowsJupiterSaturn));
static_assert(RowsWithinTables(UranusRowsJupiter, -2, 7, -2, 0));
static_assert(RowsWithinTables(UranusRowsSaturn, -2, 7, -4, 0));
static_assert(RowsWithinTables(UranusRowsNeptune, -2, 7, -8, 0));
// The fourth group may use only q = -6 to -4, the entries UranusPosition sets itself; -2 and -3 of
// that table stay unset.
static_assert(RowsWithinTables(UranusRowsJupiterSaturn, -2, 7, -6, -4));

void UranusPosition(double T, double& L, double& B, double& R) {
    const long double t = T;
    const double M5 = MeanArgument(0.0564472L, 8.4302889L, t);
    const double M6 = MeanArgument(0.8829611L, 3.3947583L, t);
    const double M7 = MeanArgument(0.3967117L, 1.1902849L, t);
    const double M8 = MeanArgument(0.7216833L, 0.6068528L, t);

    TSeriesRecord s(T);
    s.FillTables(M7, -2, 7, {{M5, -2}, {M6, -4}, {M8, -8}});

    AddGroup(s, 0, UranusRowsJupiter);
    AddGroup(s, 1, UranusRowsSaturn);
    // The Neptune group begins with Uranus's own elliptic rows (q = 0).
    AddGroup(s, 2, UranusRowsNeptune);

    // Jupiter and Saturn together: entries −4..−6 hold 2 M5 + q M6.
    long double sinM6, cosM6, sinAngle, cosAngle;
    SinCos(M6, sinM6, cosM6);
    const double cM6 = static_cast<double>(cosM6);
    const double sM6 = static_cast<double>(-sinM6);
    // Must come before the SetPerturberEntry calls, which write to the table in use; otherwise
    // they would overwrite the Neptune entries in table 2.
    s.UsePerturberTable(3);
    s.SetPerturberEntry(-1, cM6, sM6);
    const long double angle = 2 * static_cast<long double>(M5) - 4 * static_cast<long double>(M6);
    SinCos(angle, sinAngle, cosAngle);
    s.SetPerturberEntry(-4, static_cast<double>(cosAngle), static_cast<double>(sinAngle));
    // Each pass adds −M6 to the angle: q = -4 writes entry -5 as 2 M5 − 5 M6, and q = -5 writes
    // entry -6 as 2 M5 − 6 M6.
    for (int q = -4; q > -6; --q) {
        double c, sn;
        AddTheta(s.PerturberCos(q), s.PerturberSin(q), cM6, sM6, c, sn);
        s.SetPerturberEntry(q - 1, c, sn);
    }
    AddTerms(s, UranusRowsJupiterSaturn);

    L = SeriesLongitude(0.4734843L, M7, (5082.3L + 34.2L * t) * t, s.DL);
    R = static_cast<double>(19.211991L + (-0.000333L - 0.000005L * t) * t + s.DR * 1e-5L);
    B = static_cast<double>((-130.61L + (-0.54L + 0.04L * t) * t + s.DB) / 3600);
}

}  // namespace natal
