// Whole charts through chartdump, pinned against the reference ephemeris and
// against values worked out by hand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/wait.h>

#include "chart_dump.h"
#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/sexagesimal.h"
#include "foundations/spherical_astronomy.h"

namespace natal::chartdump {
namespace {

// A function that returns a value cannot use ASSERT, so a refused command line is recorded as a
// failure and the test goes on with default options.
Options Parsed(const std::vector<std::string>& args) {
    std::string error;
    auto o = ParseOptions(args, error);
    EXPECT_TRUE(o.has_value()) << error;
    return o.value_or(Options{});
}

// Difference of two directions, from just above -180 up to 180. fmod keeps the sign of a - b, so
// both ends need folding: 359.9999 against 0.0001 gives 359.9998, then -0.0002.
double AngleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

struct ProgramRun {
    int status;
    std::string out;
};

// The shell splits args into words, so a value with blanks would need quotes. Error output is
// merged into out, which lets the tests look for the usage text there.
ProgramRun RunProgram(const std::string& args) {
    const std::string cmd = std::string(CHARTDUMP_PROGRAM) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // The output is read to its end before pclose, which then waits for the program and returns
    // its wait status.
    const int status = pclose(p);
    // WEXITSTATUS means something only after a normal exit. A program ended by a signal gives -1,
    // which matches neither the 0 nor the 2 that the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(ChartDump, J2000AgainstTheReferenceEphemeris) {
    TChartData c{};
    TAsp_List aspects;
    ComputeAsPage(Parsed({"--date", "2000-01-01", "--time", "12.00", "--set", "0", "--orb", "1"}),
                  c, aspects);
    // This noon is a whole number on the T scale, so plain equality will do. An omitted --zone
    // that shifted the moment would show here.
    EXPECT_EQ(c.T, 1.0);

    // Rows e19 of tests/reference/ephemeris.tsv, tolerances of the 1900-2100 band.
    std::ifstream in(std::string(NATAL_SOURCE_DIR) + "/tests/reference/ephemeris.tsv");
    ASSERT_TRUE(in);
    // Name in the table, then body number and tolerance in arcseconds.
    const std::map<std::string, std::pair<int, double>> bodies = {
        {"Sun", {0, 4}},      {"Moon", {1, 5}},    {"Mercury", {2, 5}}, {"Venus", {3, 8}},
        {"Mars", {4, 5}},     {"Jupiter", {5, 5}}, {"Saturn", {6, 10}}, {"Uranus", {7, 12}},
        {"Neptune", {8, 40}}, {"Pluto", {9, 25}}};
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        // The tab belongs to the match: without it a row e190 would be taken too.
        if (line.rfind("e19\t", 0) != 0) continue;
        std::stringstream ss(line);
        std::string id, T, ut, date, dt, name, lon, lat, ra, dec;
        std::getline(ss, id, '\t');
        std::getline(ss, T, '\t');
        std::getline(ss, ut, '\t');
        std::getline(ss, dt, '\t');
        std::getline(ss, name, '\t');
        std::getline(ss, lon, '\t');
        std::getline(ss, lat, '\t');
        std::getline(ss, ra, '\t');
        std::getline(ss, dec, '\t');
        const auto [b, arcsec] = bodies.at(name);
        // 5 arcseconds are 0.00139 degrees, Neptune's 40 are 0.0111.
        const double tol = arcsec / 3600.0;
        EXPECT_NEAR(AngleDiff(c.GeoLon[b], std::stod(lon)), 0, tol) << name;
        // Latitude and declination do not wrap and are subtracted directly; longitude and right
        // ascension go through AngleDiff.
        EXPECT_NEAR(c.GeoLat[b] - std::stod(lat), 0, tol) << name;
        EXPECT_NEAR(AngleDiff(c.RA[b], std::stod(ra)), 0, tol) << name;
        EXPECT_NEAR(c.Decl[b] - std::stod(dec), 0, tol) << name;
        ++rows;
    }
    // Without the count, a table that had lost its e19 rows would pass with nothing compared.
    EXPECT_EQ(rows, 10);

    // The aspects of that moment within 3 degrees, worked out by hand from the
    // reference longitudes (Body1, Body2 after the shorter cycle goes first).
    std::vector<std::tuple<int, int, int>> found;
    for (const auto& item : aspects.Items)
        found.emplace_back(item->Body1, item->Body2, item->Aspect);
    EXPECT_THAT(found, testing::UnorderedElementsAre(
                           std::make_tuple(0, 6, 4),     // Sun trine Saturn
                           std::make_tuple(1, 0, 2),     // Moon sextile Sun
                           std::make_tuple(1, 6, 5),     // Moon opposite Saturn
                           std::make_tuple(1, 7, 3),     // Moon square Uranus
                           std::make_tuple(3, 8, 2),     // Venus sextile Neptune
                           std::make_tuple(4, 5, 2),     // Mars sextile Jupiter
                           std::make_tuple(3, 30, 4),    // Venus trine North Node
                           std::make_tuple(30, 8, 5)));  // North Node opposite Neptune
    // Applying first: the Moon leaves its sextile with the Sun.
    EXPECT_EQ(aspects.Items.front()->Motion, 1);
    EXPECT_EQ(aspects.Items.back()->Motion, -1);
}

TEST(ChartDump, HousesAndThePageRulesForCusps) {
    TChartData c{};
    TAsp_List aspects;
    ComputeAsPage(Parsed({"--date", "2006-10-01", "--time", "9.00", "--zone", "4", "--lat", "55.45",
                          "--lon", "37.37", "--set", "4", "--orb", "4"}),
                  c, aspects);
    // The angles by their textbook formulas.
    const double ramc = 15 * LocalSiderealTime(c.T, PackedToDec(37.37));
    const double eps = Obliquity(c.T), phi = PackedToDec(55.45);
    const double mc = ArcTan2D(SinD(ramc), CosD(eps) * CosD(ramc));
    // The two-argument arc tangent picks the quadrant by the signs of both arguments. Moving the
    // minus to the first one would give the Descendant, 180 degrees away. std::tan takes radians,
    // unlike SinD and CosD, hence DegToRad.
    const double asc =
        ArcTan2D(CosD(ramc), -(SinD(ramc) * CosD(eps) + std::tan(phi * DegToRad) * SinD(eps)));
    EXPECT_NEAR(AngleDiff(c.GeoLon[27], mc), 0, 1e-9);
    EXPECT_NEAR(AngleDiff(c.GeoLon[18], asc), 0, 0.001);
    // Flag 9 marks a cusp that has a position but may not take part in aspects, which the loop
    // below checks; the Midheaven has an ordinary 1.
    EXPECT_EQ(c.Flags[19], 9);
    EXPECT_EQ(c.Flags[27], 1);
    std::set<std::tuple<int, int, int>> seen;
    for (const auto& item : aspects.Items) {
        for (int b : {item->Body1, item->Body2}) EXPECT_NE(c.Flags[b], 9) << b;
        const bool cusp1 = item->Body1 >= 18 && item->Body1 <= 29,
                   cusp2 = item->Body2 >= 18 && item->Body2 <= 29;
        EXPECT_FALSE(cusp1 && cusp2 && item->Aspect == 5);
        // emplace reports false when the same two bodies and aspect are already in the set.
        EXPECT_TRUE(seen.emplace(item->Body1, item->Body2, item->Aspect).second) << "listed twice";
    }
    // On an empty list the loop above would pass without checking anything.
    EXPECT_FALSE(aspects.Items.empty());
    for (int b : {35, 36, 38, 39}) EXPECT_NE(c.GeoLon[b], NoValue);
}

TEST(ChartDump, PolarLatitudeTakesEqualHouses) {
    TChartData c{};
    TAsp_List aspects;
    ComputeAsPage(
        Parsed({"--date", "2006-10-01", "--lat", "67.30", "--lon", "33.05", "--house", "1"}), c,
        aspects);
    // Eleven gaps of 30 degrees leave 30 for the twelfth, so it needs no check. NormMod carries a
    // gap across 0 degrees: 10 - 340 = -330 becomes 30.
    for (int k = 1; k < 12; ++k)
        EXPECT_NEAR(NormMod(360, c.GeoLon[18 + k] - c.GeoLon[17 + k]), 30, 1e-9);
}

TEST(ChartDump, DeclinationTypeHasNoAspectsAndFlagsReplaceTheSet) {
    TChartData c{};
    TAsp_List aspects;
    ComputeAsPage(Parsed({"--date", "1961-04-12", "--coord", "3", "--orb", "4"}), c, aspects);
    EXPECT_EQ(aspects.Count(), 0);
    TChartData f{};
    // Mercury is checked below as the body left out: if the list were added to a set that holds
    // it, its flag would be 1.
    ComputeAsPage(Parsed({"--date", "1961-04-12", "--flags", "0,1,37"}), f, aspects);
    EXPECT_EQ(f.Flags[37], 1);
    EXPECT_EQ(f.Flags[2], 0);
    EXPECT_EQ(f.GeoLon[2], NoValue);
    EXPECT_NE(f.GeoLon[37], NoValue);
}

TEST(ChartDump, SignedPackedNumbers) {
    // A value may begin with a minus sign and must not be taken for the next option.
    const Options o =
        Parsed({"--date", "2000-01-01", "--zone", "+3", "--lat", "-33.52", "--lon", "-74.0015"});
    // The numbers stay packed as typed: -33.52 is not turned into decimal degrees by the parser.
    EXPECT_EQ(o.Zone, 3.0);
    EXPECT_EQ(o.Latitude, -33.52);
    EXPECT_EQ(o.Longitude, -74.0015);
    std::string error;
    // The C library's strtod would accept "1e2" and " 3" and would read "3,5" as 3 in the C
    // locale, so the parser has to be stricter than a plain conversion.
    for (const char* bad : {"+-3", "1e2", "3,5", "", "+", " 3"})
        EXPECT_FALSE(ParseOptions({"--date", "2000-01-01", "--zone", bad}, error).has_value())
            << bad;
}

TEST(ChartDump, YearsBeforeChrist) {
    TChartData c{};
    TAsp_List aspects;
    // The first minus is the sign of the year, the other two separate month and day.
    ComputeAsPage(
        Parsed({"--date", "-44-03-15", "--time", "11.00", "--lat", "41.54", "--lon", "12.29"}), c,
        aspects);
    EXPECT_EQ(c.Header.Year, -44);
    EXPECT_DOUBLE_EQ(c.T, CalendarToT(-44, 3, 15, 11.0));
    for (int b = 0; b <= 9; ++b) EXPECT_NE(c.GeoLon[b], NoValue);
}

TEST(ChartDump, ProgramPrintsJsonAndRefusesBadArguments) {
    const ProgramRun ok = RunProgram("--date 2000-01-01 --time 12.00 --set 0");
    EXPECT_EQ(ok.status, 0);
    // rfind from position 0 tests the beginning of the text. As error output is merged in, a
    // warning printed ahead of the JSON would fail this too.
    EXPECT_EQ(ok.out.rfind("{\"T\":1,\"Header\":{\"Year\":2000,\"Month\":1,\"Day\":1,", 0), 0u)
        << ok.out;
    for (const char* key :
         {"\"GeoLonLater\":[", "\"PhaseLater\":[", "\"TopoMoonLon\":", "\"NextEclipseT\":null",
          "\"Aspects\":[{\"Kind\":10,", "\"Owner\":null", "\"Speed\":["})
        EXPECT_NE(ok.out.find(key), std::string::npos) << key;
    // The Sun is body 0 and so comes first in the array. Only the leading digits are compared,
    // leaving the last decimals free.
    EXPECT_NE(ok.out.find("\"GeoLon\":[280.36"), std::string::npos);

    // Besides values out of range, the list has an empty command line, an option without its
    // value, --set together with --flags, body 40 when the last is 39, and "nan", which strtod
    // would accept as a number.
    for (const char* bad :
         {"", "--date 2000-13-01", "--date 2000-01-01 --set 5", "--date 2000-01-01 --lat 91",
          "--date 2000-01-01 --time x", "--date 2000-01-01 --bogus 1", "--date 2000-01-01 --set",
          "--date 2000-01-01 --set 1 --flags 0,1", "--date 2000-01-01 --flags 0,40",
          "--date 2000-01-01 --house 12", "--date 2000-01-01 --lon nan"}) {
        const ProgramRun r = RunProgram(bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.out.find("usage: chartdump"), std::string::npos) << bad;
    }
}

// --picture draws the chart as the page does: a GIF of the chosen size, built
// from the page's style and palette files; picture options without --picture,
// or a style that is not one of the page's, are refused.
TEST(ChartDump, PictureIsAGifOfTheChosenSize) {
    const std::string file = ::testing::TempDir() + "chartdump_picture.gif";
    // A picture left by an earlier run would let the test pass even if the program wrote nothing.
    std::remove(file.c_str());
    const std::string data = std::string(NATAL_SOURCE_DIR) + "/data/";
    const ProgramRun ok = RunProgram(
        "--date 2006-10-01 --time 9.00 --zone -5 --lat 40.43 --lon -74.00 --set 4 "
        "--size 450 --style Russian --palette blue --data " +
        data + " --picture " + file);
    ASSERT_EQ(ok.status, 0) << ok.out;
    std::ifstream in(file, std::ios::binary);
    std::string head(10, '\0');
    in.read(head.data(), 10);
    // The read fails when the file is missing or shorter than ten bytes, and head would then not
    // hold a whole header.
    ASSERT_TRUE(in) << file;
    EXPECT_EQ(head.substr(0, 3), "GIF");
    // A GIF stores its width at byte 6 and its height at byte 8, low byte first: 450 is 194 and 1,
    // as 194 + 256 = 450. The casts matter where char is signed, since 194 would otherwise read as
    // -62.
    const auto u16 = [&](int at) {
        return (unsigned char)head[at] | ((unsigned char)head[at + 1] << 8);
    };
    EXPECT_EQ(u16(6), 450);
    EXPECT_EQ(u16(8), 450);

    for (const char* bad :
         {"--date 2000-01-01 --size 450", "--date 2000-01-01 --picture x.gif --size 500",
          "--date 2000-01-01 --picture x.gif --style ../Classic"}) {
        const ProgramRun r = RunProgram(bad);
        EXPECT_EQ(r.status, 2) << bad;
    }
}

}  // namespace
}  // namespace natal::chartdump
