/*
 * Computes Saturn's L and B in degrees and its R at time T by summing a trigonometric series. Mean
 * arguments feed one shared TSeriesRecord, whose tables of multiples must be filled before the row
 * groups read them. The groups add to DL, DR and DB, closed-form terms follow, and the last lines
 * scale the sums and add the slow drift in T.
 */
#include <cmath>

#include "ephemeris/planet_series.h"
#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_results.h"
#include "ephemeris/series_trig.h"

namespace natal {

static_assert(TimePowerRowsFollowTheirBase(SaturnRowsJupiter));
static_assert(TimePowerRowsFollowTheirBase(SaturnRowsUranus));
static_assert(TimePowerRowsFollowTheirBase(SaturnRowsNeptune));
// These bounds repeat the ranges of the FillTables call and must change with it, because entries
// outside them stay unset. Only the Jupiter rows may use q = 1.
static_assert(RowsWithinTables(SaturnRowsJupiter, 0, 11, -6, 1));
static_assert(RowsWithinTables(SaturnRowsUranus, 0, 11, -5, 0));
static_assert(RowsWithinTables(SaturnRowsNeptune, 0, 11, -2, 0));

void SaturnPosition(double T, double& L, double& B, double& R) {
    const long double t = T;
    const double M5 = MeanArgument(0.0565314L, 8.4302963L, t);
    const double M6 = MeanArgument(0.8829867L, 3.3947688L, t);
    const double M7 = MeanArgument(0.3969537L, 1.1902586L, t);
    const double M8 = MeanArgument(0.7208473L, 0.6068623L, t);

    TSeriesRecord s(T);
    // The Jupiter table also holds entry +1.
    s.FillTables(M6, 0, 11, {{M5, -6, true}, {M7, -5}, {M8, -2}});

    // Saturn's own elliptic rows stand among the Jupiter group's rows in the
    // order of p.
    AddGroup(s, 0, SaturnRowsJupiter);
    AddGroup(s, 1, SaturnRowsUranus);
    AddGroup(s, 2, SaturnRowsNeptune);

    // Jupiter and Uranus in closed form: φ = −2 M5 + 5 M6 − 3 M7, then φ + M6, φ + 2 M6.
    const long double phi = -2 * static_cast<long double>(M5) + 5 * static_cast<long double>(M6) -
                            3 * static_cast<long double>(M7);
    long double sinPhi, cosPhi, sinM6, cosM6;
    SinCos(phi, sinPhi, cosPhi);
    SinCos(M6, sinM6, cosM6);
    double c = static_cast<double>(cosPhi), sn = static_cast<double>(sinPhi);
    const double cM6 = static_cast<double>(cosM6);
    const double sM6 = static_cast<double>(sinM6);
    long double DL = s.DL, DR = s.DR, DB = s.DB;
    DL += -0.8L * c - 0.1L * sn;
    DR += -0.2L * c + 1.8L * sn;
    DB += 0.3L * c + 0.5L * sn;
    // AddTheta takes its inputs by value, so c and sn can be input and output at once. The terms
    // in φ must be added before this step overwrites it with φ + M6.
    AddTheta(c, sn, cM6, sM6, c, sn);
    DL += (2.4L - 0.7L * t) * c + (27.8L - 0.4L * t) * sn;
    DR += 2.1L * c - 0.2L * sn;
    AddTheta(c, sn, cM6, sM6, c, sn);
    DL += 0.1L * c + 1.6L * sn;
    DR += -3.6L * c + 0.3L * sn;
    DB += -0.2L * c + 0.6L * sn;

    L = SeriesLongitude(0.2561136L, M6, (5018.6L + 1.9L * t) * t, DL);
    // DR counts units of 1e-5: a sum of 100 moves R by 0.001.
    R = static_cast<double>(9.557584L - 0.000186L * t + DR * 1e-5L);
    B = static_cast<double>((175.1L - 10.2L * t + DB) / 3600);
}

}  // namespace natal
