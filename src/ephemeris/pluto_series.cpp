#include <cmath>

#include "ephemeris/planet_series.h"
#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_results.h"
#include "ephemeris/series_trig.h"

namespace natal {

static_assert(RowsWithinTables(PlutoRowsJupiter, 0, 6, -2, 1));
static_assert(RowsWithinTables(PlutoRowsSaturn, 0, 6, -2, 1));

void PlutoPosition(double T, double& L, double& B, double& R) {
    const long double t = T;
    const double M5 = MeanArgument(0.0565314L, 8.4302963L, t);
    const double M6 = MeanArgument(0.8829867L, 3.3947688L, t);
    const double M9 = MeanArgument(0.0385795L, 0.4026667L, t);

    TSeriesRecord s(T);
    s.FillTables(M9, 0, 6, {{M5, -2, true}, {M6, -2, true}});

    // Pluto's term step: every row forms its own angle; no time powers.
    AddPlutoGroup(s, 0, PlutoRowsJupiter);
    AddPlutoGroup(s, 1, PlutoRowsSaturn);

    // Jupiter and Saturn in closed form: φ = M5 − M6, then φ + M9.
    const long double phi = static_cast<long double>(M5) - M6;
    long double sinPhi, cosPhi;
    SinCos(phi, sinPhi, cosPhi);
    double c = static_cast<double>(cosPhi), sn = static_cast<double>(sinPhi);
    long double DL = s.DL, DR = s.DR, DB = s.DB;
    DL += -9.11L * c + 0.12L * sn;
    DR += -3.4L * c - 3.3L * sn;
    DB += 0.81L * c + 0.78L * sn;
    AddTheta(c, sn, s.OwnCos(1), s.OwnSin(1), c, sn);
    DL += 5.92L * c + 0.25L * sn;
    DR += 2.3L * c - 3.8L * sn;
    DB += -0.67L * c - 0.51L * sn;

    // Equinox and ecliptic of 1950.0, no secular polynomial; then to the date.
    L = static_cast<double>(
        360 * SeriesFrac(0.6232469L + static_cast<long double>(M9) / SeriesTwoPi + DL / 1296000));
    R = static_cast<double>(40.7247248L + DR * 1e-5L);
    B = static_cast<double>(-3.909434L + DB / 3600);
    PrecessFrom1950(L, B, T);
}

}  // namespace natal
