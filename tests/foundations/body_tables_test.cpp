/*
 * Pins the body tables and the functions that read them. Names, kinds and cycles are compared with
 * literal values, the cycles in Julian centuries like T. GetBodyInfo is then checked against
 * BodyInfo, which it returns unchanged except for body 34, and SupportedBodySet against the index
 * ranges.
 */
#include "foundations/body_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundations/calendar.h"

namespace natal {
namespace {

TEST(BodyTablesTest, NamesAsStoredBlanksIncluded) {
    struct Row {
        int body;
        const char* name;
    };
    const Row rows[] = {{0, "Sun"},           {9, "Pluto"},        {14, "Vesta"},
                        {16, "Eclipse Next"}, {18, "Asc"},         {19, "2-H"},
                        {20, "3- H"},         {24, "DSC"},         {27, "MC"},
                        {28, "11- H"},        {29, "12- H"},       {30, "North Node"},
                        {34, "Picture"},      {35, "Prs Fortune"}, {36, "Prs Saturn"},
                        {37, "Proserpine"},   {38, "Ep"},          {39, "Vx"}};
    for (const Row& r : rows)
        EXPECT_EQ(BodyNames[static_cast<std::size_t>(r.body)], r.name) << r.body;
    // Longest name allowed is 14 characters, blanks included.
    for (const ShortString& name : BodyNames) EXPECT_LE(name.size(), 14u) << name;
}

TEST(BodyTablesTest, KindsByIndexRange) {
    for (int b = 0; b < BodyCount; ++b) {
        // The default covers 16, 17, 30 to 34, 38 and 39, which no branch below claims.
        TBodyKind expected = bkPoint;
        if (b <= 9)
            expected = bkMainBody;
        else if (b <= 15)
            expected = bkMinorBody;
        else if (b >= 18 && b <= 29)
            expected = bkCusp;
        else if (b == 35 || b == 36)
            expected = bkPart;
        else if (b == 37)
            expected = bkProserpine;
        EXPECT_EQ(BodyInfo[static_cast<std::size_t>(b)].Kind, expected) << b;
    }
}

TEST(BodyTablesTest, CyclesAndRetrogradeAbility) {
    struct Row {
        int body;
        double cycle;
        int canRetro;
    };
    // To read a cycle in days multiply by 36525: the Sun's 0.0100001742910986 is about 365.256
    // days and the Moon's 0.000748026 about 27.32. Bodies 0 and 2 share a cycle but differ in
    // whether they can turn retrograde.
    const Row rows[] = {
        {0, 0.0100001742910986, 0},
        {1, 0.0007480263257681514, 0},
        {2, 0.0100001742910986, 1},
        {4, 0.0188084873365326, 1},
        {9, 2.4792407259584053, 1},
        {10, 0.5069999999755372, 1},
        {14, 0.036299999998248525, 1},
        {15, 0.00999315537255, 0},
        {18, OneDayT, 0},
        {30, 0.1798767967059, 1},
        {32, 0.08993839835295, 0},
        {34, 0.08993839835295, 1},
        {35, OneDayT, 0},
        {37, 4.996577686275, 1},
        {39, OneDayT, 0},
    };
    for (const Row& r : rows) {
        const TBodyInfo& info = BodyInfo[static_cast<std::size_t>(r.body)];
        EXPECT_EQ(info.Cycle, r.cycle) << r.body;
        EXPECT_EQ(info.CanRetro, r.canRetro) << r.body;
    }
    // The point cycles are whole numbers of 365-day years.
    EXPECT_NEAR(BodyInfo[15].Cycle, 365 * OneDayT, 1e-12);
    // The tolerances grow with the multiple, because the one-year value is itself off by about
    // 5e-13 and 18 or 500 years scale that error up.
    EXPECT_NEAR(BodyInfo[30].Cycle, 18 * 365 * OneDayT, 1e-11);
    EXPECT_NEAR(BodyInfo[37].Cycle, 500 * 365 * OneDayT, 1e-9);
}

TEST(BodyTablesTest, HouseCuspBodies) {
    // Houses count from 1, so house 1 is body 18 (Asc) and house 12 is body 29.
    for (int house = 1; house <= 12; ++house) EXPECT_EQ(HouseCuspBody[house], 17 + house);
}

// The table stores 0.0899 for body 34, but its formula contains the Moon, the fastest of its three
// bodies. GetBodyInfo therefore replaces the cycle with the Moon's and leaves the other fields
// alone.
TEST(GetBodyInfoTest, PicturePointMovesWithTheMoon) {
    const TBodyInfo info = GetBodyInfo(34);
    EXPECT_EQ(info.Cycle, 0.0007480263257681514);
    EXPECT_EQ(info.CanRetro, 1);
    EXPECT_EQ(info.Kind, bkPoint);
}

TEST(GetBodyInfoTest, OtherBodiesAsStored) {
    for (int b = 0; b < BodyCount; ++b) {
        if (b == 34) continue;
        const TBodyInfo info = GetBodyInfo(b);
        EXPECT_EQ(info.Cycle, BodyInfo[static_cast<std::size_t>(b)].Cycle) << b;
        EXPECT_EQ(info.CanRetro, BodyInfo[static_cast<std::size_t>(b)].CanRetro) << b;
        EXPECT_EQ(info.Kind, BodyInfo[static_cast<std::size_t>(b)].Kind) << b;
    }
}

TEST(GetBodyInfoTest, BodyOutsideTheTableIsRefused) {
    // 40 is the first number past the table; the index is signed, so -1 needs its own check.
    EXPECT_THROW(GetBodyInfo(40), std::out_of_range);
    EXPECT_THROW(GetBodyInfo(-1), std::out_of_range);
}

// Bodies 10 to 14 are left out. Body 15 has the same kind, bkMinorBody, yet stays in, so the kind
// alone cannot decide membership.
TEST(SupportedBodySetTest, AllButTheMinorPlanets) {
    const TBodySet bodies = SupportedBodySet();
    for (int b = 0; b < BodyCount; ++b)
        EXPECT_EQ(bodies.test(static_cast<std::size_t>(b)), b < 10 || b > 14) << b;
}

}  // namespace
}  // namespace natal
