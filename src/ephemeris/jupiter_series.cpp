#include <cmath>

#include "ephemeris/planet_series.h"
#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_results.h"
#include "ephemeris/series_trig.h"

namespace natal {

// Jupiter's Saturn group also has time-power rows on arguments with q ≠ 0,
// e.g. (2, −5) with k = 1 and k = 2; the rule is the same.
static_assert(TimePowerRowsFollowTheirBase(JupiterRowsSaturn));
static_assert(TimePowerRowsFollowTheirBase(JupiterRowsUranus));
static_assert(RowsWithinTables(JupiterRowsSaturn, -1, 5, -10, 0));
static_assert(RowsWithinTables(JupiterRowsUranus, -1, 5, -2, 0));

void JupiterPosition(double T, double& L, double& B, double& R) {
    const long double t = T;
    const double M5 = MeanArgument(0.0565314L, 8.4302963L, t);
    const double M6 = MeanArgument(0.8829867L, 3.3947688L, t);
    const double M7 = MeanArgument(0.3969537L, 1.1902586L, t);

    TSeriesRecord s(T);
    s.FillTables(M5, -1, 5, {{M6, -10}, {M7, -2}});

    AddGroup(s, 0, JupiterRowsSaturn);
    AddGroup(s, 1, JupiterRowsUranus);

    // Terms of φ = 2 M5 − 6 M6 + 3 M7 (not reduced) and of φ + M5.
    const long double phi = 2 * static_cast<long double>(M5) - 6 * static_cast<long double>(M6) +
                            3 * static_cast<long double>(M7);
    long double sinPhi, cosPhi;
    SinCos(phi, sinPhi, cosPhi);
    double X = static_cast<double>(cosPhi), Y = static_cast<double>(sinPhi);
    long double DL = s.DL, DR = s.DR, DB = s.DB;
    DL += -0.8L * X + 8.5L * Y;
    DR += -0.1L * X;
    AddTheta(X, Y, s.OwnCos(1), s.OwnSin(1), X, Y);
    DL += 0.4L * X + 0.5L * Y;
    DR += -0.7L * X + 0.5L * Y;
    DB += -0.1L * X;

    L = SeriesLongitude(0.038891L, M5, (5025.2L + 0.8L * t) * t, DL);
    B = static_cast<double>((227.3L - 0.3L * t + DB) / 3600);
    R = static_cast<double>(5.208873L + 0.000041L * t + 0.00001L * DR);  // DR in 10^-5 AU
}

}  // namespace natal
