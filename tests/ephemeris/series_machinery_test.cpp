/*
 * Checks the arithmetic with which the trigonometric series are summed, and the coefficient rows
 * they are summed from. A TSeriesRecord first gets its tables of multiples of two angles, then
 * AddTerm adds row after row into DL, DR and DB. The order tests do this through SumInOrder and
 * compare the stored order with a rearranged copy: a row with k above 0 builds on the term before
 * it, so its place matters, while plain k = 0 rows may change places. Static assertions and row
 * counts guard the form and the completeness of the tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "ephemeris/series_coefficients.h"
#include "ephemeris/series_machinery.h"

namespace natal {
namespace {

// The arguments are exact in binary, so the results can be compared exactly. Negative values count
// up from the whole number below: -0.25 gives 0.75, and -2.0 gives 0, not 1.
TEST(SeriesFrac, FractionLiesInOneTurn) {
    EXPECT_EQ(SeriesFrac(2.25L), 0.25L);
    EXPECT_EQ(SeriesFrac(-0.25L), 0.75L);
    EXPECT_EQ(SeriesFrac(-2.0L), 0.0L);
    EXPECT_EQ(SeriesFrac(-3.5L), 0.5L);
}

// AddTheta gets cosines and sines, not angles, and returns those of the sum: here 0.3 + 1.1 = 1.4.
TEST(AddTheta, GivesTheSumOfTwoAngles) {
    double c, s;
    AddTheta(std::cos(0.3), std::sin(0.3), std::cos(1.1), std::sin(1.1), c, s);
    EXPECT_NEAR(c, std::cos(1.4), 1e-15);
    EXPECT_NEAR(s, std::sin(1.4), 1e-15);
}

TEST(SeriesRecord, TablesHoldTheMultiples) {
    TSeriesRecord r(0.3);
    const double M = 1.234, P = 0.789;
    r.FillOwnTable(M, -2, 16);
    r.FillPerturberTable(P, -10, true);
    for (int n = -2; n <= 16; ++n) {
        EXPECT_NEAR(r.OwnCos(n), std::cos(n * M), 1e-13) << n;
        EXPECT_NEAR(r.OwnSin(n), std::sin(n * M), 1e-13) << n;
    }
    // With true as its last argument the perturber table is read up to n = 1, one multiple above
    // zero.
    for (int n = -10; n <= 1; ++n) {
        EXPECT_NEAR(r.PerturberCos(n), std::cos(n * P), 1e-13) << n;
        EXPECT_NEAR(r.PerturberSin(n), std::sin(n * P), 1e-13) << n;
    }
}

// The sums of one group's rows in the given order, with the tables of a
// series at time T.
struct TSums {
    double DL, DR, DB;
};

// Both angles are fixed and each call starts from a new record, so for one T a different result
// can come only from the rows or their order. The p and q of the rows have to lie within the
// tables filled here.
TSums SumInOrder(const std::vector<TSeriesRow>& rows, double T) {
    TSeriesRecord r(T);
    r.FillOwnTable(4.1, -2, 16);
    r.FillPerturberTable(2.3, -10);
    for (const TSeriesRow& row : rows) {
        AddTerm(r, row.p, row.q, row.k, row.DLC, row.DLS, row.DRC, row.DRS, row.DBC, row.DBS);
    }
    return {r.DL, r.DR, r.DB};
}

// Copies a constant table into a vector, so that a test can rearrange it without touching the
// stored rows.
template <std::size_t N>
std::vector<TSeriesRow> Rows(const TSeriesRow (&rows)[N]) {
    return std::vector<TSeriesRow>(std::begin(rows), std::end(rows));
}

// Returns the first match, so a second row with the same p, q and k is not found. A missing row
// records a failure but still returns 0, and the calling test goes on with row 0.
std::size_t IndexOf(const std::vector<TSeriesRow>& rows, int p, int q, int k) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].p == p && rows[i].q == q && rows[i].k == k) return i;
    }
    ADD_FAILURE() << "no row (" << p << ", " << q << ", " << k << ")";
    return 0;
}

// The target index counts after the row has been taken out, so the row ends up exactly at that
// index in either direction: moving 0 to 1 in A, B, C gives B, A, C.
void Move(std::vector<TSeriesRow>& rows, std::size_t from, std::size_t to) {
    const TSeriesRow row = rows[from];
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(from));
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(to), row);
}

// The margin absorbs the rounding that a different order of additions brings, so that only a real
// change of a term counts.
bool SameSums(const TSums& a, const TSums& b) {
    return std::fabs(a.DL - b.DL) < 1e-9 && std::fabs(a.DR - b.DR) < 1e-9 &&
           std::fabs(a.DB - b.DB) < 1e-9;
}

TEST(SeriesOrder, TimePowerRowBeforeItsBaseRowChangesTheResult) {
    // At T = 0 or T = 1 a misplaced power of time could go unnoticed, so T is neither.
    const double T = -2.5;
    std::vector<TSeriesRow> rows = Rows(SunRowsVenus);
    const TSums stored = SumInOrder(rows, T);
    const std::size_t k1 = IndexOf(rows, 1, 0, 1);
    Move(rows, k1, k1 - 1);  // (1, 0, 1) before (1, 0, 0)
    EXPECT_FALSE(SameSums(stored, SumInOrder(rows, T)));
}

TEST(SeriesOrder, TimePowerRowAfterARowOfAnotherArgumentChangesTheResult) {
    const double T = -2.5;
    std::vector<TSeriesRow> rows = Rows(SunRowsVenus);
    const TSums stored = SumInOrder(rows, T);
    // (2, 0, 1) moved after (3, 0, 0): it then scales the wrong angle.
    const std::size_t k1 = IndexOf(rows, 2, 0, 1);
    // The index of (3, 0, 0) is taken before the move. Removing the earlier row shifts (3, 0, 0)
    // down by one, so inserting at its old index lands directly behind it.
    Move(rows, k1, IndexOf(rows, 3, 0, 0));
    EXPECT_FALSE(SameSums(stored, SumInOrder(rows, T)));
}

TEST(SeriesOrder, JupiterTimePowersOnAPerturbedArgumentKeepTheirPlace) {
    const double T = 1.5;
    std::vector<TSeriesRow> rows = Rows(JupiterRowsSaturn);
    const TSums stored = SumInOrder(rows, T);
    // The k = 2 row of (2, −5) moved to the end of the group.
    std::vector<TSeriesRow> moved = rows;
    Move(moved, IndexOf(moved, 2, -5, 2), moved.size() - 1);
    EXPECT_FALSE(SameSums(stored, SumInOrder(moved, T)));
}

TEST(SeriesOrder, PeriodicRowsWithoutTimePowersCommute) {
    const double T = -2.5;
    std::vector<TSeriesRow> rows = Rows(SunRowsVenus);
    const TSums stored = SumInOrder(rows, T);
    // Neither of the two rows may be the base of a k > 0 row, which would otherwise be left behind
    // with another angle.
    std::swap(rows[IndexOf(rows, 0, -1, 0)], rows[IndexOf(rows, 3, -3, 0)]);
    EXPECT_TRUE(SameSums(stored, SumInOrder(rows, T)));
}

constexpr TSeriesRow Misplaced[] = {
    {1, 0, 1, 0, 1, 0, 0, 0, 0},  // time power before its base row
    {1, 0, 0, 0, 1, 0, 0, 0, 0},
};
constexpr TSeriesRow WrongBase[] = {
    {1, 0, 0, 0, 1, 0, 0, 0, 0},
    {2, 0, 0, 0, 1, 0, 0, 0, 0},
    {1, 0, 1, 0, 1, 0, 0, 0, 0},  // after a row of another argument
};
// Powers have to rise one step at a time, since each is built on the one before.
constexpr TSeriesRow SkippedPower[] = {
    {1, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 2, 0, 1, 0, 0, 0, 0},  // k = 2 without k = 1
};
// Evaluated by the compiler: if the check accepted one of these groups, the test program would not
// build.
static_assert(!TimePowerRowsFollowTheirBase(Misplaced));
static_assert(!TimePowerRowsFollowTheirBase(WrongBase));
static_assert(!TimePowerRowsFollowTheirBase(SkippedPower));

// The counts are taken per body over its groups, so a lost or doubled row shows, but a row moved
// between two groups of the same body does not.
TEST(SeriesRows, GroupsHoldThePublishedRowCounts) {
    EXPECT_EQ(std::size(SunRowsVenus) + std::size(SunRowsMars) + std::size(SunRowsJupiter) +
                  std::size(SunRowsSaturn),
              52u);
    EXPECT_EQ(std::size(MercuryRowsVenus) + std::size(MercuryRowsEarth) +
                  std::size(MercuryRowsJupiter) + std::size(MercuryRowsSaturn),
              54u);
    EXPECT_EQ(std::size(VenusRowsMercury) + std::size(VenusRowsEarth) + std::size(VenusRowsMars) +
                  std::size(VenusRowsJupiter) + std::size(VenusRowsSaturn),
              42u);
    EXPECT_EQ(std::size(MarsRowsVenus) + std::size(MarsRowsEarth) + std::size(MarsRowsJupiter) +
                  std::size(MarsRowsSaturn),
              106u);
    EXPECT_EQ(std::size(JupiterRowsSaturn) + std::size(JupiterRowsUranus), 50u);
    EXPECT_EQ(
        std::size(SaturnRowsJupiter) + std::size(SaturnRowsUranus) + std::size(SaturnRowsNeptune),
        71u);
    EXPECT_EQ(std::size(UranusRowsJupiter) + std::size(UranusRowsSaturn) +
                  std::size(UranusRowsNeptune) + std::size(UranusRowsJupiterSaturn),
              70u);
    EXPECT_EQ(
        std::size(NeptuneRowsJupiter) + std::size(NeptuneRowsSaturn) + std::size(NeptuneRowsUranus),
        35u);
    EXPECT_EQ(std::size(PlutoRowsJupiter) + std::size(PlutoRowsSaturn), 26u);
    EXPECT_EQ(std::size(MoonSolarRows), 104u);
    EXPECT_EQ(std::size(MoonLatitudeRows), 10u);
}

TEST(SeriesRows, NeptuneSecondEllipticRowOfTheUranusGroupCounts) {
    // Leaving out the second (1, 0, k = 0) row changes R by
    // (5.5 cos M8 − 6.9 sin M8) · 10^−5 AU and B by 0.1 cos M8 arcseconds.
    std::vector<TSeriesRow> rows = Rows(NeptuneRowsUranus);
    std::size_t second = 0;
    int seen = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The && chain raises seen only for a matching row, so second is set at the second match
        // and left alone afterwards.
        if (rows[i].p == 1 && rows[i].q == 0 && rows[i].k == 0 && ++seen == 2) second = i;
    }
    ASSERT_EQ(seen, 2);
    const double M8 = 4.1;  // the own anomaly of SumInOrder's tables
    const TSums all = SumInOrder(rows, 0.7);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(second));
    const TSums without = SumInOrder(rows, 0.7);
    // The difference is the removed row's own share: with M8 = 4.1 about 2.48 in DR and -0.057 in
    // DB, in the units of the coefficients.
    EXPECT_NEAR(all.DR - without.DR, 5.5 * std::cos(M8) - 6.9 * std::sin(M8), 1e-9);
    EXPECT_NEAR(all.DB - without.DB, 0.1 * std::cos(M8), 1e-9);
    EXPECT_NEAR(all.DL - without.DL, 0.0, 1e-9);
}

}  // namespace
}  // namespace natal
