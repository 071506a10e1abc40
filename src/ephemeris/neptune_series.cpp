#include "ephemeris/planet_series.h"
#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"
#include "ephemeris/series_results.h"

namespace natal {

// Every group has a (1, 0) row of its own; the Uranus group has two with
// k = 0 (Neptune's elliptic row and a second one), and both are summed.
static_assert(TimePowerRowsFollowTheirBase(NeptuneRowsJupiter));
static_assert(TimePowerRowsFollowTheirBase(NeptuneRowsSaturn));
static_assert(TimePowerRowsFollowTheirBase(NeptuneRowsUranus));
static_assert(RowsWithinTables(NeptuneRowsJupiter, 0, 6, -2, 0));
static_assert(RowsWithinTables(NeptuneRowsSaturn, 0, 6, -2, 0));
static_assert(RowsWithinTables(NeptuneRowsUranus, 0, 6, -6, 0));

void NeptunePosition(double T, double& L, double& B, double& R) {
    const long double t = T;
    const double M5 = MeanArgument(0.0563867L, 8.4298907L, t);
    const double M6 = MeanArgument(0.8825086L, 3.3957748L, t);
    const double M7 = MeanArgument(0.3965358L, 1.1902851L, t);
    const double M8 = MeanArgument(0.7214906L, 0.6068526L, t);

    TSeriesRecord s(T);
    s.FillTables(M8, 0, 6, {{M5, -2}, {M6, -2}, {M7, -6}});

    AddGroup(s, 0, NeptuneRowsJupiter);
    AddGroup(s, 1, NeptuneRowsSaturn);
    AddGroup(s, 2, NeptuneRowsUranus);

    L = SeriesLongitude(0.1254046L, M8, (4982.8L - 21.3L * t) * t, s.DL);
    R = static_cast<double>(30.072984L + (0.001234L + 0.000003L * t) * t + s.DR * 1e-5L);
    B = static_cast<double>((54.77L + (0.26L + 0.06L * t) * t + s.DB) / 3600);
}

}  // namespace natal
