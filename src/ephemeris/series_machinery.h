// The machinery shared by the series of the Sun and the planets: the
// fractional part of the series, the combination of two angles, the tables of
// multiples and the accumulation of one row.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>

#include "ephemeris/series_rows.h"
#include "rtl/numbers.h"

namespace natal {

// 2π as every Sun and planet series writes it (ten digits).
inline constexpr long double SeriesTwoPi = 6.283185307L;

// x truncated toward zero, in extended precision. Adding and taking away
// 1.5 · 2^63 rounds to a whole number in the processor's 64-bit mantissa,
// without the library call of truncl.
inline long double TruncExt(long double x) {
    if (std::numeric_limits<long double>::digits != 64 || !(std::fabs(x) < 0x1p62L))
        return std::trunc(x);
    long double whole = RoundToWholeUnchecked(x);
    if (x >= 0 && whole > x) whole -= 1;
    if (x < 0 && whole < x) whole += 1;
    return whole;
}

// The fractional part of the series, in [0, 1): x minus its truncation toward
// zero, plus 1 when that is negative.
inline long double SeriesFrac(long double x) {
    long double f = x - TruncExt(x);
    if (f < 0) f += 1;
    return f;
}

// 2π · Frac(c0 + c1 · T): a mean argument in radians, stored as a Double.
inline double MeanArgument(long double c0, long double c1, long double T) {
    return static_cast<double>(SeriesTwoPi * SeriesFrac(c0 + c1 * T));
}

// The cosine and sine of the sum of two angles from their cosines and sines,
// in extended precision; the tables of multiples store them as Doubles.
inline void AddTheta(double c1, double s1, double c2, double s2, double& c, double& s) {
    const long double C1 = c1, S1 = s1, C2 = c2, S2 = s2;
    c = static_cast<double>(C1 * C2 - S1 * S2);
    s = static_cast<double>(S1 * C2 + C1 * S2);
}

// A perturber table to fill: the mean anomaly M' down to entry `lowest`
// (entry 0 stays (1, 0)); entry +1 as well when `withPlusOne`.
struct TPerturberFill {
    double M;
    int lowest;
    bool withPlusOne = false;
};

// The working record of one series evaluation. It lives for one call and is
// shared by the steps of that call.
class TSeriesRecord {
public:
    static constexpr int OwnLowest = -2, OwnHighest = 16;
    static constexpr int PerturberLowest = -10, PerturberHighest = 1;
    // Tables of perturbers one evaluation holds at once.
    static constexpr int PerturberTables = 5;

    explicit TSeriesRecord(double T);
    TSeriesRecord(const TSeriesRecord&) = delete;  // the table in use points into the record
    TSeriesRecord& operator=(const TSeriesRecord&) = delete;

    double T;                       // time argument: Julian centuries from J2000.0
    double U = 1, V = 0;            // cosine and sine of the angle of the last row summed
    double DL = 0, DR = 0, DB = 0;  // the three sums

    // Own table: multiples lowest..highest of the body's own mean anomaly M;
    // entry 1 from sin and cos, the higher ones by the addition theorem, the
    // negative ones as conjugates.
    void FillOwnTable(double M, int lowest, int highest);

    // The perturber table in use, filled with the multiples of M' down to
    // entry `lowest` (entry 0 stays (1, 0)); entry +1 as well when `withPlusOne`.
    void FillPerturberTable(double M, int lowest, bool withPlusOne = false);

    // The own table and one perturber table per group, filled side by side:
    // each table is a chain of the addition theorem, every entry waiting for
    // the one before, and advancing the chains together lets the processor
    // work on several at once. Perturber table i holds perturbers[i]; every
    // entry is the one FillOwnTable and FillPerturberTable give.
    void FillTables(double M, int lowest, int highest,
                    std::initializer_list<TPerturberFill> perturbers);

    // Makes perturber table i the one the rows read and SetPerturberEntry writes.
    void UsePerturberTable(int i) { pert_ = &pert_tables_[static_cast<std::size_t>(i)]; }

    // Sets one perturber entry directly (an angle formed outside the recurrence).
    void SetPerturberEntry(int n, double c, double s);

    double OwnCos(int n) const { return ownC_[n - OwnLowest]; }
    double OwnSin(int n) const { return ownS_[n - OwnLowest]; }
    double PerturberCos(int n) const { return pert_->c[n - PerturberLowest]; }
    double PerturberSin(int n) const { return pert_->s[n - PerturberLowest]; }

private:
    static constexpr std::size_t OwnSize = OwnHighest - OwnLowest + 1;
    static constexpr std::size_t PerturberSize = PerturberHighest - PerturberLowest + 1;
    struct TPerturberTable {
        double c[PerturberSize];
        double s[PerturberSize];
    };
    // First entries of a table; the recurrence step of each.
    void StartOwn(double M);
    static void StartPerturber(TPerturberTable& table, const TPerturberFill& fill);
    void OwnStep(int n);
    static void PerturberStep(TPerturberTable& table, int n);

    // Left unset: a routine reads only the entries it fills (RowsWithinTables),
    // and clearing them all costs a share of a short series.
    double ownC_[OwnSize];
    double ownS_[OwnSize];
    std::array<TPerturberTable, PerturberTables> pert_tables_;
    TPerturberTable* pert_ = &pert_tables_[0];
};

// One row: with k = 0 the angle p · M + q · M' is formed from the two tables;
// with k ≥ 1 the angle of the row before is reused and multiplied by T once
// more. Then DL, DR and DB take the row's cosine and sine terms.
inline void AddRow(TSeriesRecord& s, const TSeriesRow& row) {
    if (row.k == 0) {
        AddTheta(s.OwnCos(row.p), s.OwnSin(row.p), s.PerturberCos(row.q), s.PerturberSin(row.q),
                 s.U, s.V);
    } else {
        s.U = static_cast<double>(static_cast<long double>(s.U) * s.T);
        s.V = static_cast<double>(static_cast<long double>(s.V) * s.T);
    }
    const long double U = s.U, V = s.V;
    s.DL = static_cast<double>(s.DL + row.DLC * U + row.DLS * V);
    s.DR = static_cast<double>(s.DR + row.DRC * U + row.DRS * V);
    s.DB = static_cast<double>(s.DB + row.DBC * U + row.DBS * V);
}

// The same step with the row's fields given one by one.
inline void AddTerm(TSeriesRecord& s, int p, int q, int k, double DLC, double DLS, double DRC,
                    double DRS, double DBC, double DBS) {
    AddRow(s, TSeriesRow{p, q, k, DLC, DLS, DRC, DRS, DBC, DBS});
}

// Sums the rows of one group in their stored order. The order is part of the
// series: a time-power row belongs right after its base row. The coefficients
// are read from the row where they are used (passed one by one, they would be
// copied on every row).
template <std::size_t N>
void AddTerms(TSeriesRecord& s, const TSeriesRow (&rows)[N]) {
    for (const TSeriesRow& row : rows) AddRow(s, row);
}

// The rows of one group over perturber table i.
template <std::size_t N>
void AddGroup(TSeriesRecord& s, int i, const TSeriesRow (&rows)[N]) {
    s.UsePerturberTable(i);
    AddTerms(s, rows);
}

// Pluto's term step: every row forms its own angle from the two tables into a
// (U, V) of its own; no time power, nothing passes from one row to the next.
inline void AddPlutoTerm(TSeriesRecord& s, const TPlutoRow& row) {
    double U, V;
    AddTheta(s.OwnCos(row.p), s.OwnSin(row.p), s.PerturberCos(row.q), s.PerturberSin(row.q), U, V);
    const long double u = U, v = V;
    s.DL = static_cast<double>(s.DL + row.DLC * u + row.DLS * v);
    s.DR = static_cast<double>(s.DR + row.DRC * u + row.DRS * v);
    s.DB = static_cast<double>(s.DB + row.DBC * u + row.DBS * v);
}

template <std::size_t N>
void AddPlutoTerms(TSeriesRecord& s, const TPlutoRow (&rows)[N]) {
    for (const TPlutoRow& row : rows) AddPlutoTerm(s, row);
}

template <std::size_t N>
void AddPlutoGroup(TSeriesRecord& s, int i, const TPlutoRow (&rows)[N]) {
    s.UsePerturberTable(i);
    AddPlutoTerms(s, rows);
}

}  // namespace natal
