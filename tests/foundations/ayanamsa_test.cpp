/*
 * Checks the ayanamsa table and the lookup that interpolates in it. The table tests verify the row
 * moments, known values, the constant offset between columns and a smooth slope; the lookup tests
 * set the global AyanamsaIndex to pick a column and then call Ayanamsa with a moment in Julian
 * centuries. The last test regenerates the table source and compares it with the committed one.
 */
#include "foundations/ayanamsa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "process_state.h"

namespace natal {
namespace {

class AyanamsaTest : public ::testing::Test {
protected:
    // Constructed before each test body and destroyed after it, so it spans the writes to
    // AyanamsaIndex.
    testing::ScopedState<> state_;
};

// Row 0 is -1500, row 136 is 1900, row 140 is 2000 and row 200 is 3500. Row 60 gives year 0, which
// CalendarToT reads as 1 BC.
int RowYear(int row) { return -1500 + 25 * row; }

TEST_F(AyanamsaTest, RowMomentsAreFirstOfJanuaryOfEvery25thYear) {
    for (int row = 0; row < AyanamsaRowCount; ++row) {
        const double t = CalendarToT(RowYear(row), 1, 1, 0.0);
        // The table keeps seven decimals of T, so rounding alone can cost 5e-8; the rest is slack.
        EXPECT_NEAR(AyanamsaTable[static_cast<std::size_t>(row)].T, t, 5.1e-8) << "row " << row;
    }
}

TEST_F(AyanamsaTest, TellingRowsOfTheFirstColumn) {
    struct Row {
        int row;
        double t;
        float value;
    };
    // The f suffixes matter: the table stores floats, and a double such as 23.3438 would not equal
    // its float neighbour.
    const Row rows[] = {{0, -33.9896372, -23.7827f}, {60, -18.9996578, -3.0747f},
                        {100, -8.9996578, 10.8026f}, {136, 0.0000137, 23.3438f},
                        {140, 0.9999863, 24.7404f},  {200, 15.9996851, 45.7620f}};
    for (const Row& r : rows) {
        const TAyanamsaRow& row = AyanamsaTable[static_cast<std::size_t>(r.row)];
        EXPECT_EQ(row.T, r.t) << r.row;
        EXPECT_EQ(row.Values[0], r.value) << r.row;
    }
}

// Expected data for one ayanamsa: its values in rows 136 and 140, and its constant distance from
// column 0. For Lahiri that is 22.4605 - 23.3438 = -0.8833.
struct Column {
    const char* name;
    float y1900;
    float y2000;
    double offset;
};
// The order is that of AyanamsaNames and of the table's Values, since the tests use one index for
// all three.
const Column Columns[AyanamsaCount] = {
    {"Fagan/Bradley", 23.3438f, 24.7404f, 0},
    {"Lahiri", 22.4605f, 23.8571f, -0.8833},
    {"DeLuce", 26.4131f, 27.8097f, 3.0693},
    {"Raman", 21.0145f, 22.4111f, -2.3294},
    {"Usha-Shasi", 18.6610f, 20.0576f, -4.6828},
    {"Krishnamurti", 22.3639f, 23.7605f, -0.9799},
    {"Djwhal Khul", 26.9631f, 28.3597f, 3.6193},
    {"Yukteshwar", 21.0822f, 22.4789f, -2.2616},
    {"JN Bhashin", 21.3656f, 22.7622f, -1.9782},
    {"Babylonian Kugler 1", 24.4367f, 25.8334f, 1.0929},
    {"Babylonian Kugler 2", 23.0367f, 24.4334f, -0.3071},
    {"Babylonian Kugler 3", 22.1867f, 23.5834f, -1.1571},
    {"Babylonian Huber", 23.2367f, 24.6334f, -0.1071},
    {"Babylonian (eta Piscium star)", 23.1256f, 24.5222f, -0.2182},
    {"Aldebaran 15 Taurus", 23.3625f, 24.7591f, 0.0187},
    {"Hipparchos", 18.8509f, 20.2475f, -4.4929},
    {"Sassanian", 18.5962f, 19.9928f, -4.7476},
    {"Galactic Center 0-Sagitarius", 25.4562f, 26.8529f, 2.1124},
};

TEST_F(AyanamsaTest, RowsOf1900And2000HoldThePublishedValues) {
    for (int c = 0; c < AyanamsaCount; ++c) {
        const auto col = static_cast<std::size_t>(c);
        EXPECT_EQ(AyanamsaNames[col], Columns[c].name);
        EXPECT_EQ(AyanamsaTable[136].Values[col], Columns[c].y1900) << Columns[c].name;
        EXPECT_EQ(AyanamsaTable[140].Values[col], Columns[c].y2000) << Columns[c].name;
    }
}

TEST_F(AyanamsaTest, EveryColumnIsTheFirstPlusItsOffset) {
    for (const TAyanamsaRow& row : AyanamsaTable) {
        for (int c = 0; c < AyanamsaCount; ++c) {
            // Three figures rounded to four decimals can be off by 0.00005 each, which adds up to
            // 0.00015. Yukteshwar shows it: -2.2616 in 1900 but -2.2615 in 2000.
            EXPECT_NEAR(row.Values[static_cast<std::size_t>(c)] - row.Values[0], Columns[c].offset,
                        0.00015)
                << Columns[c].name << " at T " << row.T;
        }
    }
}

TEST_F(AyanamsaTest, CurveRisesSmoothlyAtThePrecessionRate) {
    // Degrees per Julian century between a row and the next, so the last row is not a valid
    // argument.
    const auto slope = [](int row) {
        const TAyanamsaRow& a = AyanamsaTable[static_cast<std::size_t>(row)];
        const TAyanamsaRow& b = AyanamsaTable[static_cast<std::size_t>(row + 1)];
        return (b.Values[0] - a.Values[0]) / (b.T - a.T);
    };
    EXPECT_NEAR(slope(0), 1.3766, 0.005);
    EXPECT_NEAR(slope(139), 1.3966, 0.005);
    EXPECT_NEAR(slope(199), 1.4059, 0.005);
    for (int row = 0; row + 1 < AyanamsaRowCount; ++row) {
        // The band is a typing check on the whole column: with rows a quarter century apart, a
        // value wrong by 0.01 moves the slopes on its two sides by about 0.04 in opposite
        // directions, which takes them out of a band 0.04 wide.
        EXPECT_GT(slope(row), 1.37) << row;
        EXPECT_LT(slope(row), 1.41) << row;
    }
}

TEST_F(AyanamsaTest, LookupAtARowGivesTheRowsValue) {
    AyanamsaIndex = 1;
    // Narrowing to float drops the tiny error that interpolation may leave, so the result can
    // equal the stored value.
    EXPECT_EQ(static_cast<float>(Ayanamsa(0.9999863)), 23.8571f);
}

TEST_F(AyanamsaTest, HalfwayBetweenRowsGivesTheirMean) {
    for (const int column : {0, 1, 17}) {
        AyanamsaIndex = column;
        const auto c = static_cast<std::size_t>(column);
        const TAyanamsaRow& a = AyanamsaTable[140];
        const TAyanamsaRow& b = AyanamsaTable[141];
        // The cast makes the sum a double; in float it could be off by more than the 1e-9 allowed.
        EXPECT_NEAR(Ayanamsa((a.T + b.T) / 2), (static_cast<double>(a.Values[c]) + b.Values[c]) / 2,
                    1e-9);
    }
}

// The interval found by halving is the first that brackets T, as a scan from
// the first row finds it: at every row moment, a hair either side of it, and
// halfway to the next.
TEST_F(AyanamsaTest, TheIntervalIsTheFirstThatBracketsT) {
    // A plain linear search used as the reference for the halving search. It reads AyanamsaIndex
    // when called, so it follows the column set in the loop below.
    auto scanned = [](double T) {
        const auto column = static_cast<std::size_t>(AyanamsaIndex);
        const long double t = T;
        for (std::size_t i = 0; i + 1 < AyanamsaTable.size(); ++i) {
            const TAyanamsaRow& lo = AyanamsaTable[i];
            const TAyanamsaRow& hi = AyanamsaTable[i + 1];
            // The product is zero or negative when t lies between the two moments, ends included.
            // A moment exactly on an inner row fits two intervals, and the scan takes the earlier
            // one.
            if ((t - lo.T) * (t - hi.T) <= 0.0L)
                return static_cast<double>(
                    Interp(lo.Values[column], hi.Values[column], lo.T, hi.T, t));
        }
        return static_cast<double>(T < AyanamsaTable.front().T
                                       ? AyanamsaTable.front().Values[column]
                                       : AyanamsaTable.back().Values[column]);
    };
    for (const int column : {0, 9}) {
        AyanamsaIndex = column;
        for (std::size_t row = 0; row < AyanamsaTable.size(); ++row) {
            const double t = AyanamsaTable[row].T;
            // The last row has no successor; a quarter century more gives a point beyond the
            // table, where the end value must hold.
            const double next =
                row + 1 < AyanamsaTable.size() ? AyanamsaTable[row + 1].T : t + 0.25;
            // The large second arguments of nextafter give just a direction; each call moves t by
            // one representable step. EXPECT_EQ then demands the same result to the last bit, not
            // merely a close one.
            for (double x : {t, std::nextafter(t, -1e9), std::nextafter(t, 1e9), (t + next) / 2})
                EXPECT_EQ(Ayanamsa(x), scanned(x)) << "row " << row << " at " << x;
        }
    }
}

// The table runs from about T -33.99 to 16.00, so -40 and 20 lie outside. Exact equality shows
// that nothing is extrapolated.
TEST_F(AyanamsaTest, OutsideTheTableTheEndRowHolds) {
    AyanamsaIndex = 5;
    EXPECT_EQ(Ayanamsa(-40), AyanamsaTable.front().Values[5]);
    EXPECT_EQ(Ayanamsa(20), AyanamsaTable.back().Values[5]);
    EXPECT_EQ(Ayanamsa(AyanamsaTable.front().T), AyanamsaTable.front().Values[5]);
    EXPECT_EQ(Ayanamsa(AyanamsaTable.back().T), AyanamsaTable.back().Values[5]);
}

TEST_F(AyanamsaTest, IndexOutsideTheColumnsIsRefused) {
    // Valid columns are 0 to 17, so 18 is the first one past the end.
    AyanamsaIndex = 18;
    EXPECT_THROW(Ayanamsa(1.0), std::out_of_range);
    AyanamsaIndex = -1;
    EXPECT_THROW(Ayanamsa(1.0), std::out_of_range);
}

std::string FileText(const std::string& path) {
    // Binary mode keeps line ends untouched for a byte-for-byte comparison. A file that cannot be
    // opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An edit made by hand in the generated source fails here; change the generator and run it again
// instead.
TEST_F(AyanamsaTest, CommittedTableIsWhatTheGeneratorWrites) {
    if (std::system("python3 --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 not installed";
    const std::string source = NATAL_SOURCE_DIR;
    const std::string generated = ::testing::TempDir() + "ayanamsa_table_regenerated.cpp";
    const std::string command =
        "python3 '" + source + "/tools/ayanamsa/make_table.py' '" + generated + "'";
    // ASSERT stops the test if the generator fails, so its output is not read then. The comparison
    // below is an EXPECT, so the temporary file is removed even after a mismatch.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(FileText(generated), FileText(source + "/src/foundations/ayanamsa_table.cpp"));
    std::remove(generated.c_str());
}

}  // namespace
}  // namespace natal
