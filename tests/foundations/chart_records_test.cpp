/*
 * Checks the chart record functions: finding a house from the twelve cusps, reading one coordinate
 * by type and body, copying a chart into a positions record, computing harmonic charts, and
 * unpacking the date, zone and place of a header. Most tests build their input with ChartWithCusps
 * or MarkedChart, and send it through ChartToPositions first when the positions side is under
 * test. Missing data is written as NoValue on input and expected as NoValue on output. The house
 * tests depend on HouseOfMode and so share a fixture that holds a ScopedState; the rest use plain
 * tests.
 */
#include "foundations/chart_records.h"

#include <gtest/gtest.h>

#include <set>

#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "process_state.h"

namespace natal {
namespace {

// A chart whose twelve cusps lie First, First + 30, ... (unreduced).
TChartData ChartWithCusps(double first) {
    TChartData chart;
    // Bodies that are not cusps have no longitude unless a test sets one, so later checks can
    // expect NoValue for them.
    chart.GeoLon.fill(NoValue);
    // Cusp n is stored at body 17 + n. With first = 350, cusp 2 goes to body 19 as 380, which
    // leaves the reduction to 0..360 to the code under test.
    for (int i = 0; i < 12; ++i)
        chart.GeoLon[static_cast<std::size_t>(FirstCuspBody + i)] = first + 30.0 * i;
    return chart;
}

class HouseOfModeGuard : public ::testing::Test {
protected:
    // Tests write HouseOfMode and do not set it back themselves. GoogleTest builds a new fixture
    // object for each test, so this member's lifetime encloses exactly one test body.
    testing::ScopedState<> state_;
};

using HouseOfTest = HouseOfModeGuard;

// Cusp 1 is also the end of house 12, yet a longitude exactly on it counts as house 1. This is the
// exception to the rule in the next test.
TEST_F(HouseOfTest, LongitudeOnCuspOneIsInHouseOne) {
    const TChartData chart = ChartWithCusps(10);
    EXPECT_EQ(HouseOf(chart, 10.0), 1);
}

TEST_F(HouseOfTest, LongitudeOnLaterCuspBelongsToTheHouseEndingThere) {
    const TChartData chart = ChartWithCusps(10);
    for (int k = 2; k <= 12; ++k) {
        // A house excludes its starting cusp and includes its end: for k = 2 the longitude 40 is
        // cusp 2 and still gives house 1, and for k = 12 the longitude 340 gives house 11.
        EXPECT_EQ(HouseOf(chart, 10.0 + 30.0 * (k - 1)), k - 1) << "cusp " << k;
    }
}

TEST_F(HouseOfTest, LongitudesInsideHousesAcrossZeroAries) {
    // Cusp 1 at 350, cusp 2 at 20 (stored as 380): the arc of house 1 crosses 0.
    const TChartData chart = ChartWithCusps(350);
    struct Case {
        double lon;
        int house;
    };
    // Longitudes need not be reduced: 365 stands for 5 and -5 for 355, both in house 1. The value
    // 200 lies exactly on cusp 8 (350 + 210 = 560, less 360) and therefore belongs to house 7.
    const Case cases[] = {{355, 1}, {5, 1}, {365, 1}, {-5, 1}, {25, 2}, {349, 12}, {200, 7}};
    for (const Case& c : cases) EXPECT_EQ(HouseOf(chart, c.lon), c.house) << c.lon;
}

TEST_F(HouseOfTest, AnyMissingCuspGivesZero) {
    for (int missing = FirstCuspBody; missing <= LastCuspBody; ++missing) {
        // A new chart each round keeps exactly one cusp missing. With all cusps present 25 would
        // lie in house 1, between 10 and 40, so even a distant missing cusp must turn the answer
        // into 0.
        TChartData chart = ChartWithCusps(10);
        chart.GeoLon[static_cast<std::size_t>(missing)] = NoValue;
        EXPECT_FALSE(ChartHasCusps(chart));
        EXPECT_EQ(HouseOf(chart, 25.0), 0) << "missing body " << missing;
    }
}

TEST_F(HouseOfTest, SignModeTakesTheFirstHouseWhoseCuspSharesTheSign) {
    HouseOfMode = 1;
    TChartData chart = ChartWithCusps(15);  // one cusp in the middle of every sign
    chart.GeoLon[19] = 28;                  // cusp 2 moved into Aries beside cusp 1
    // Longitude 1 lies before cusp 1 at 15, but both are in Aries. Cusp 2 at 28 is in Aries too,
    // and the lower house number wins.
    EXPECT_EQ(HouseOf(chart, 1.0), 1);
    EXPECT_EQ(HouseOf(chart, 75.0), 3);
    EXPECT_EQ(HouseOf(chart, 40.0), 0);  // no cusp in Taurus any more
}

TEST_F(HouseOfTest, UnknownModeGivesZero) {
    HouseOfMode = 2;
    // The same longitude gives a real house when houses are found by their arcs, so the 0 comes
    // from the mode and not from the chart.
    EXPECT_EQ(HouseOf(ChartWithCusps(10), 25.0), 0);
}

// Every array filled with a value that tells array and body apart.
TChartData MarkedChart() {
    // The bases are at least 100 apart and there are 40 bodies, so no two entries share a number:
    // 5012 can only be SiderealLon of body 12. Flags and GeoDist are not marked here.
    TChartData c;
    for (int b = 0; b < BodyCount; ++b) {
        const auto i = static_cast<std::size_t>(b);
        c.GeoLon[i] = 1000 + b;
        c.HelioLon[i] = 4000 + b;
        c.SiderealLon[i] = 5000 + b;
        c.DraconicLon[i] = 6000 + b;
        c.DeclLon[i] = 8000 + b;
        c.Decl[i] = 3000 + b;
        // These five arrays are filled for the main bodies, 0 to 9, which is why the expected
        // ranges of their types end at 9 or earlier.
        if (b < MainBodyCount) {
            c.GeoLat[i] = 1100 + b;
            c.RA[i] = 2000 + b;
            c.InMundo[i] = 7000 + b;
            c.Phase[i] = 9000 + b;
            c.HelioLat[i] = 10000 + b;
        }
    }
    return c;
}

// Indexed by TCoordType. The numbers must agree with the bases in MarkedChart, or every comparison
// in the table test below fails.
const double ArrayMark[CoordTypeCount] = {1000, 1100, 2000, 3000, 4000, 5000,
                                          6000, 7000, 8000, 9000, 10000};

// Both ends are included, and the set is empty when from is greater than to.
std::set<int> Range(int from, int to) {
    std::set<int> s;
    for (int b = from; b <= to; ++b) s.insert(b);
    return s;
}

// The expected bodies are kept apart for chart and positions because the two readers differ for
// type 3: a chart gives declinations for bodies 0 to 9, a positions record for all 40.
struct ValueRow {
    TCoordType type;
    std::set<int> chartBodies;
    std::set<int> positionsBodies;
};

TEST(ChartValueTest, EachTypeReadsItsArrayForTheBodiesThatHaveAValue) {
    // Type 4 has values for bodies 0, 2 to 9, 30 and 34. Body 1 has none, although MarkedChart
    // filled its array entry.
    std::set<int> helio = Range(2, 9);
    helio.insert({0, 30, 34});
    const ValueRow rows[] = {
        {0, Range(0, 39), Range(0, 39)},
        {1, Range(0, 9), Range(0, 9)},
        {2, Range(0, 9), Range(0, 9)},
        {3, Range(0, 9), Range(0, 39)},
        {4, helio, helio},
        {5, Range(0, 39), Range(0, 39)},
        {6, Range(0, 39), Range(0, 39)},
        {7, Range(0, 9), Range(0, 9)},
        {8, Range(0, 39), Range(0, 39)},
        {9, Range(0, 9), Range(0, 9)},
        {10, Range(2, 9), Range(2, 9)},
    };
    const TChartData chart = MarkedChart();
    TChartPositions positions;
    ChartToPositions(chart, positions);
    for (const ValueRow& row : rows) {
        // Every body is tried, so the test also fails when a reader returns an array entry that
        // should be hidden.
        for (int b = 0; b < BodyCount; ++b) {
            const double expected = ArrayMark[row.type] + b;
            EXPECT_EQ(ChartValue(chart, row.type, b), row.chartBodies.count(b) ? expected : NoValue)
                << "type " << row.type << " body " << b;
            EXPECT_EQ(PositionsValue(positions, row.type, b),
                      row.positionsBodies.count(b) ? expected : NoValue)
                << "type " << row.type << " body " << b;
        }
    }
}

TEST(ChartValueTest, NamedEdgeCases) {
    const TChartData chart = MarkedChart();
    TChartPositions positions;
    ChartToPositions(chart, positions);
    // The array does hold 3018 for this body; ChartValue withholds it, while PositionsValue on the
    // copied record returns it.
    EXPECT_EQ(ChartValue(chart, 3, 18), NoValue);
    EXPECT_EQ(PositionsValue(positions, 3, 18), chart.Decl[18]);
    EXPECT_EQ(ChartValue(chart, 4, 1), NoValue);
    EXPECT_EQ(PositionsValue(positions, 10, 0), NoValue);
    EXPECT_EQ(ChartValue(chart, 4, 30), chart.HelioLon[30]);
}

TEST(ChartValueTest, TypeOrBodyOutsideTheRangesHasNoValue) {
    const TChartData chart = MarkedChart();
    TChartPositions positions;
    ChartToPositions(chart, positions);
    // Valid types run from 0 to 10 and valid bodies from 0 to 39, so 11 and 40 are the first
    // values past the end.
    for (const TCoordType type : {-1, 11, 200}) {
        EXPECT_EQ(ChartValue(chart, type, 0), NoValue);
        EXPECT_EQ(PositionsValue(positions, type, 0), NoValue);
    }
    for (const TBodyIndex body : {-1, 40}) {
        EXPECT_EQ(ChartValue(chart, 0, body), NoValue);
        EXPECT_EQ(PositionsValue(positions, 0, body), NoValue);
    }
}

TEST(ChartToPositionsTest, CopiesFlagsAndArraysAndMarksFilled) {
    TChartData chart = MarkedChart();
    // MarkedChart leaves Flags and GeoDist alone, so the test sets distinct entries to give the
    // comparisons below something to detect.
    chart.Flags[4] = bfOn;
    chart.Flags[30] = bfNoAspects;
    chart.GeoDist[3] = 0.72;
    TChartPositions positions;
    ChartToPositions(chart, positions);
    EXPECT_EQ(positions.Filled, 1);
    EXPECT_EQ(positions.Flags, chart.Flags);
    EXPECT_EQ(positions.GeoDist, chart.GeoDist);
    EXPECT_EQ(positions.GeoLon, chart.GeoLon);
    EXPECT_EQ(positions.SiderealLon, chart.SiderealLon);
    EXPECT_EQ(positions.DraconicLon, chart.DraconicLon);
    EXPECT_EQ(positions.Phase, chart.Phase);
}

TEST(CoordTypeTest, NamesAndLatitudeTypes) {
    struct Row {
        TCoordType type;
        const char* name;
        bool latitude;
    };
    // An unknown type has an empty name but still counts as a latitude type, so IsLatitudeType
    // cannot be used to check whether a type is valid.
    const Row rows[] = {
        {0, "Geo Long", false}, {1, "Geo Lat", true},    {2, "R Asc", false},
        {3, "Decl", true},      {4, "Helio", false},     {5, "Sidereal", false},
        {6, "Draconic", false}, {7, "Mundane", false},   {8, "Decl Long", false},
        {9, "Phase", false},    {10, "Helio Lat", true}, {11, "", true},
        {-1, "", true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CoordTypeName(r.type), r.name) << r.type;
        EXPECT_EQ(IsLatitudeType(r.type), r.latitude) << r.type;
    }
}

TEST(HarmonicChartPositionsTest, HarmonicOneReducesLongitudesCuspsIncluded) {
    // Reduction adds or subtracts whole turns: -10 becomes 350, 725.5 loses 720 and becomes 5.5,
    // and the cusps 370 to 700 become 10 to 340.
    TChartData chart = ChartWithCusps(370);  // cusps 370 .. 700
    chart.GeoLon[0] = -10;
    chart.GeoLon[1] = 725.5;
    chart.GeoLon[2] = 123.25;
    TBodyValues values{};
    HarmonicChartPositions(chart, 0, 1, values);
    EXPECT_DOUBLE_EQ(values[0], 350);
    EXPECT_DOUBLE_EQ(values[1], 5.5);
    EXPECT_DOUBLE_EQ(values[2], 123.25);
    EXPECT_EQ(values[3], NoValue);
    for (int i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(values[static_cast<std::size_t>(FirstCuspBody + i)], 10.0 + 30.0 * i) << i;
    }
}

TEST(HarmonicChartPositionsTest, HarmonicTwoTurnsCuspsWithTheAscendant) {
    TChartData chart = ChartWithCusps(100);
    chart.GeoLon[19] = 130;
    chart.GeoLon[0] = 200;
    TBodyValues values{};
    // The ascendant, body 18, is multiplied: 100 * 2 = 200. The other cusps keep their distance
    // from it, so cusp 2 is 200 + 30 = 230 and not 260. An ordinary body is multiplied and
    // reduced: 400 - 360 = 40.
    HarmonicChartPositions(chart, 0, 2, values);
    EXPECT_DOUBLE_EQ(values[18], 200);
    EXPECT_DOUBLE_EQ(values[19], 230);
    EXPECT_DOUBLE_EQ(values[0], 40);
}

TEST(HarmonicChartPositionsTest, LatitudeTypeValuesPassUnreduced) {
    TChartData chart;
    chart.GeoLat.fill(NoValue);
    chart.GeoLat[0] = -4.5;
    chart.GeoLat[1] = 5.1;
    TBodyValues values{};
    // Type 1 is a latitude, so -4.5 must not turn into 355.5. Body 18 has no entry of this type
    // and gets NoValue.
    HarmonicChartPositions(chart, 1, 1, values);
    EXPECT_EQ(values[0], -4.5);
    EXPECT_EQ(values[1], 5.1);
    EXPECT_EQ(values[2], NoValue);
    EXPECT_EQ(values[18], NoValue);
}

TEST(HarmonicPositionsTest, MaskedBodiesHaveNoValueAndCuspsTurn) {
    TChartData chart = ChartWithCusps(100);
    chart.GeoLon[19] = 130;
    chart.GeoLon[0] = 200;
    chart.GeoLon[1] = 50;
    TChartPositions positions;
    ChartToPositions(chart, positions);
    // A zero in the mask hides a body: body 1 has a longitude and body 20 is a cusp, yet both come
    // out as NoValue.
    TBodyFlags mask{};
    mask[0] = 1;
    mask[18] = 1;
    mask[19] = 1;
    TBodyValues values{};
    HarmonicPositions(positions, mask, 0, 2, values);
    EXPECT_DOUBLE_EQ(values[0], 40);
    EXPECT_EQ(values[1], NoValue);
    EXPECT_DOUBLE_EQ(values[18], 200);
    EXPECT_DOUBLE_EQ(values[19], 230);
    EXPECT_EQ(values[20], NoValue);
}

TEST(HarmonicPositionsTest, CuspsStayWhereTheyAreWithoutTheAscendant) {
    TChartData chart = ChartWithCusps(100);
    TChartPositions positions;
    ChartToPositions(chart, positions);
    TBodyFlags mask{};
    // Body 18 is masked out, so there is nothing to turn the cusps with. Cusp 2 stays at 130
    // instead of moving to 300 + 30 = 330.
    mask[19] = 1;
    TBodyValues values{};
    HarmonicPositions(positions, mask, 0, 3, values);
    EXPECT_DOUBLE_EQ(values[19], 130);
}

TEST(HarmonicPositionsTest, ShownBodyWithoutValueKeepsNoValue) {
    TChartData chart = ChartWithCusps(100);
    TChartPositions positions;
    ChartToPositions(chart, positions);
    TBodyFlags mask{};
    mask.fill(1);
    TBodyValues values{};
    HarmonicPositions(positions, mask, 0, 2, values);
    // NoValue has to be recognised before the multiplication, or it would come out as an ordinary
    // looking angle.
    EXPECT_EQ(values[5], NoValue);
}

TEST(HarmonicPositionsTest, DeclinationsOfAllBodiesPassUnchanged) {
    TChartData chart;
    chart.Decl.fill(NoValue);
    chart.Decl[18] = -12.5;
    TChartPositions positions;
    ChartToPositions(chart, positions);
    TBodyFlags mask{};
    mask[18] = 1;
    TBodyValues values{};
    // Body 18 is beyond the main bodies; its declination is available here because the values come
    // from a positions record.
    HarmonicPositions(positions, mask, 3, 1, values);
    EXPECT_EQ(values[18], -12.5);
}

TEST(ChartHeaderTest, ChartDateToTOfTheEpochAndWithAZone) {
    TChartHeader header;
    header.Year = 1899;
    header.Month = 12;
    header.Day = 31;
    header.LocalTime = 12.0;
    header.Zone = 0.0;
    // T is zero at noon universal time on 31 December 1899. A zone of 3 hours east makes the same
    // local noon three hours earlier, hence the negative T below.
    EXPECT_EQ(ChartDateToT(header), 0.0);
    header.Zone = 3.0;
    EXPECT_DOUBLE_EQ(ChartDateToT(header), -3 * OneDayT / 24);
}

TEST(ChartHeaderTest, PackedTimeZoneAndPlaceAreUnpacked) {
    TChartHeader header;
    header.Year = 2000;
    header.Month = 1;
    header.Day = 1;
    header.LocalTime = 17.30;  // 17:30 local
    header.Zone = 5.30;        // 5 h 30 min east: 12:00 universal time
    header.Latitude = 40.43;
    // Two decimals hold minutes and the next two hold seconds: 74.0015 is 74 degrees 0 minutes 15
    // seconds. The sign applies to the whole value.
    header.Longitude = -74.0015;
    // T is counted in centuries of 36525 days, so the tolerance is about 3 milliseconds.
    EXPECT_NEAR(ChartDateToT(header), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(ChartZone(header), 5.5);
    EXPECT_NEAR(ChartLatitude(header), 40.0 + 43.0 / 60.0, 1e-12);
    EXPECT_NEAR(ChartLongitude(header), -(74.0 + 15.0 / 3600.0), 1e-12);
}

TEST(ArrayHasCuspsTest, AllTwelveMustHaveAValue) {
    // Zero is a valid longitude, so an array of zeros has all its cusps.
    TBodyValues values{};
    EXPECT_TRUE(ArrayHasCusps(values));
    values[29] = NoValue;
    EXPECT_FALSE(ArrayHasCusps(values));
    values[29] = 0;
    // Bodies 0 and 30 are not cusps; only entries 18 to 29 decide the result.
    values[0] = NoValue;
    values[30] = NoValue;
    EXPECT_TRUE(ArrayHasCusps(values));
}

}  // namespace
}  // namespace natal
