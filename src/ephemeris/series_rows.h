// Row types of the trigonometric series, and the compile-time checks that the
// constant rows obey the rules the series code relies on.
#pragma once

#include <cstddef>

namespace natal {

// One row of a Sun or planet series: p multiples of the body's own mean
// anomaly, q multiples of the perturber's, time power k, and the coefficients
// of the cosine and sine of the angle in longitude (DL), radius (DR) and
// latitude (DB).
struct TSeriesRow {
    int p, q, k;
    double DLC, DLS, DRC, DRS, DBC, DBS;
};

// A row of Pluto's series: no time power, every row forms its own angle.
struct TPlutoRow {
    int p, q;
    double DLC, DLS, DRC, DRS, DBC, DBS;
};

// A solar term of the Moon: multiples of l, l', F and D, and the coefficients
// of longitude (sine), argument of latitude (sine), latitude amplitude
// (cosine) and parallax (cosine).
struct TMoonSolarRow {
    int p, q, r, s;
    double CL, CS, CG, CP;
};

// A term of the Moon's latitude series N (coefficient of the sine).
struct TMoonLatitudeRow {
    int p, q, r, s;
    double CN;
};

// The order rule of the series: a row of time power k >= 1 stands directly
// after the row of the same p and q with power k - 1, whose angle it reuses;
// the first row of a group has power 0, so no angle passes between groups.
template <std::size_t N>
constexpr bool TimePowerRowsFollowTheirBase(const TSeriesRow (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        const TSeriesRow& row = rows[i];
        if (row.k < 0 || row.k > 3) return false;
        if (row.k == 0) continue;
        if (i == 0) return false;
        const TSeriesRow& before = rows[i - 1];
        if (before.p != row.p || before.q != row.q || before.k != row.k - 1) return false;
    }
    return true;
}

// Every row indexes only the entries its routine fills: own multiples in
// [ownLo, ownHi], perturber multiples in [pertLo, pertHi].
template <typename Row, std::size_t N>
constexpr bool RowsWithinTables(const Row (&rows)[N], int ownLo, int ownHi, int pertLo,
                                int pertHi) {
    for (const Row& row : rows) {
        if (row.p < ownLo || row.p > ownHi || row.q < pertLo || row.q > pertHi) return false;
    }
    return true;
}

}  // namespace natal
