/*
 * Tests the atlas that joins a text index of regions and countries with a masked data file of
 * towns and time rules. The fixture writes both files to a temporary folder, and a test then
 * builds T_Towns, calls SelectRegion to fill Countries, and SelectCountry to fill Towns and
 * TimeTable. GetTownData decodes one town line and looks up named rules in the TimeTable of the
 * country selected last, so that order matters. The remaining cases cover length limits, missing
 * files and sections that run past the end of the file.
 */
#include "atlas/towns.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "atlas_fixture.h"
#include "foundations/chart_records.h"
#include "rtl/errors.h"

namespace natal {
namespace {

using testing::DataFileLines;
using testing::JoinLines;
using testing::NoonOf;
using testing::TempFolder;
using testing::WriteMaskedLines;
using testing::WriteText;

const char* const ParisLine = "Paris 01E00 48N52 002E20@01E00ST, 3/28/1976 02E00ST@*";

class TownsTest : public ::testing::Test {
protected:
    // Both files are written even when sections is empty, because the T_Towns constructor raises
    // if either is missing.
    void WriteAtlas(const std::vector<std::string>& index,
                    const std::vector<testing::FixtureSection>& sections) {
        WriteText(folder.File("towns.ndx"), JoinLines(index));
        WriteMaskedLines(folder.File("towns.nd"), DataFileLines(sections));
    }
    // The data is built around edge cases: FR is the beginning of FRA, the FR section mixes in a
    // blank line, a control line and a repeated header, XX has no section, and NP has a rule table
    // with no lines. Several tests rely on these exact counts and positions.
    void WriteSmallAtlas() {
        WriteAtlas(
            {"Provenance line before the first region", "[ Western  Europe ]", "France@FR",
             "Fr@FRA", "[Asia]", "Nepal@NP", "@XX", "Nowhere", "EUROPE is read as a country line"},
            {{"FR",
              {"[$COUNTRY=FR]", ParisLine, "", std::string("\x03 control line"), "[$COUNTRY=FR]",
               "Lyon 01E00 45N45 004E51@TIME 3@*", "[$TIME]",
               "TIME3=01E00ST, 3/28/1976 02E00ST=Europe/Paris", "", "time3=05E00ST"}},
             {"FRA",
              {"[$COUNTRY=FRA]", "Franceville 01E00 01S38 013E35@TIME1@*", "[$TIME]",
               "TIME1=01E00ST"}},
             {"NP",
              {"[$COUNTRY=NP]", "Kathmandu 05E45 27N42 085E19@05E30ST, 12/31/1985 05E45ST@*",
               "[$TIME]"}}});
    }
    TempFolder folder;
};

TEST_F(TownsTest, IndexGivesRegionsWithTheirCountryLines) {
    WriteSmallAtlas();
    T_Towns atlas(folder.Path());
    ASSERT_EQ(atlas.Regions.size(), 2u);
    EXPECT_EQ(atlas.Regions[0].Name, " Western  Europe ") << "blanks inside the brackets stay";
    EXPECT_EQ(atlas.Regions[1].Name, "Asia");
    // RegionList owns the region objects, while Regions pairs each name with a plain pointer into
    // it. Both lists must therefore keep the same order and lifetime.
    EXPECT_EQ(atlas.Regions[0].Region, atlas.RegionList[0].get());
    // The last index line, which starts with EUROPE in capitals, comes out as "Albania". " Western
    // Europe " stays a region, so the match depends on case.
    EXPECT_EQ(atlas.RegionList[1]->Lines,
              (std::vector<std::string>{"Nepal@NP", "@XX", "Nowhere", "Albania"}));
    EXPECT_EQ(atlas.Path, folder.Path() + "/");
}

TEST_F(TownsTest, EuropeHeaderBecomesACountryOfThePreviousRegion) {
    WriteAtlas({"[EUROPE]", "[Asia]", "Nepal@NP", "[EUROPE]", "France@FR"}, {});
    T_Towns atlas(folder.Path());
    // The second [EUROPE] opens no region: it turns into the country "Albania" under Asia, and
    // France@FR after it lands in Asia too.
    ASSERT_EQ(atlas.Regions.size(), 1u) << "the first header is dropped, no region precedes it";
    EXPECT_EQ(atlas.RegionList[0]->Lines,
              (std::vector<std::string>{"Nepal@NP", "Albania", "France@FR"}));
}

TEST_F(TownsTest, RegionNameIsCutToFiftyCharacters) {
    WriteAtlas({"[" + std::string(60, 'r') + "]"}, {});
    T_Towns atlas(folder.Path());
    EXPECT_EQ(atlas.Regions[0].Name, std::string(50, 'r'));
}

TEST_F(TownsTest, SelectRegionReplacesTheCountries) {
    WriteSmallAtlas();
    T_Towns atlas(folder.Path());
    atlas.SelectRegion(0);
    ASSERT_EQ(atlas.Countries.size(), 2u);
    atlas.SelectRegion(1);
    // Four, not six: the two countries of the first region are gone.
    ASSERT_EQ(atlas.Countries.size(), 4u);
    EXPECT_EQ(atlas.Countries[0].Name, "Nepal");
    EXPECT_EQ(atlas.Countries[0].Key->GetValue(), "NP");
    // "@XX" splits at the @ into an empty word and "XX". With the empty one skipped, XX becomes
    // the name and nothing is left for the key.
    EXPECT_EQ(atlas.Countries[1].Name, "XX") << "empty words are skipped";
    EXPECT_EQ(atlas.Countries[1].Key->GetValue(), "");
    EXPECT_EQ(atlas.Countries[2].Key->GetValue(), "") << "no @, no key";
    // With two regions the valid indexes are 0 and 1.
    EXPECT_THROW(atlas.SelectRegion(2), EListError);
}

TEST_F(TownsTest, SelectCountryReadsTownsThenTheRuleTable) {
    WriteSmallAtlas();
    T_Towns atlas(folder.Path());
    atlas.SelectRegion(0);
    atlas.SelectCountry(0);
    // The blank line, the control line and both "[$COUNTRY=FR]" lines are left out of Towns. After
    // "[$TIME]" lines go to TimeTable instead, and there the blank line is kept.
    EXPECT_EQ(atlas.Towns,
              (std::vector<std::string>{ParisLine, "Lyon 01E00 45N45 004E51@TIME 3@*"}));
    EXPECT_EQ(atlas.TimeTable,
              (std::vector<std::string>{"TIME3=01E00ST, 3/28/1976 02E00ST=Europe/Paris", "",
                                        "time3=05E00ST"}));
}

// Searching for FR must not stop at FRA, nor the reverse. Selecting FRA first and FR second also
// shows that the towns are replaced, not added to.
TEST_F(TownsTest, KeyThatBeginsAnotherKeyFindsOnlyItsOwnSection) {
    WriteSmallAtlas();
    T_Towns atlas(folder.Path());
    atlas.SelectRegion(0);
    atlas.SelectCountry(1);
    EXPECT_EQ(atlas.Towns, (std::vector<std::string>{"Franceville 01E00 01S38 013E35@TIME1@*"}));
    atlas.SelectCountry(0);
    EXPECT_EQ(atlas.Towns.size(), 2u);
}

TEST_F(TownsTest, CountryWithoutSectionHasNoTowns) {
    WriteSmallAtlas();
    T_Towns atlas(folder.Path());
    atlas.SelectRegion(1);
    atlas.SelectCountry(0);
    // Nepal's single town is loaded first so that the empty list after the next selection proves
    // old towns are dropped. Its rule table was empty already.
    EXPECT_EQ(atlas.Towns.size(), 1u);
    atlas.SelectCountry(1);  // key XX has no directory entry
    EXPECT_TRUE(atlas.Towns.empty());
    EXPECT_TRUE(atlas.TimeTable.empty());
}

// One call of GetTownData with its expected results. Angles and zones are packed decimals, not
// fractions: 48N52 is 48.52, meaning 48 degrees 52 minutes, and west is negative.
struct TownCase {
    const char* Line;
    double T;
    bool Result;
    const char* Name;
    const char* Extra;
    double Latitude, Longitude, Zone;
};

TEST_F(TownsTest, GetTownDataDecodesTownLines) {
    WriteSmallAtlas();
    T_Towns atlas(folder.Path());
    atlas.SelectRegion(0);
    atlas.SelectCountry(0);  // its rule table holds TIME3 and time3
    const double y1970 = NoonOf(1970, 6, 1), y1980 = NoonOf(1980, 6, 1);
    // The zone comes from the rule between the two @ signs. With no such field, or with a name
    // like TIME9 that the table lacks, the standard zone in the town name is used, so Lyon gets
    // 1.0. An empty field as in "@@" gives NoValue instead. A bad coordinate makes the result
    // false, yet "12N4" still leaves name and zone filled in.
    const TownCase cases[] = {
        {ParisLine, y1980, true, "Paris 01E00", "", 48.52, 2.20, 2.0},
        {ParisLine, y1970, true, "Paris 01E00", "", 48.52, 2.20, 1.0},
        {"Paris 01E00 48N52 002E20@01E00ST, 3/28/1976 2E00SZ@*", y1980, true, "Paris 01E00", "",
         48.52, 2.20, 3.0},
        {"Moscow 03E00 55N45 037E35@00W00LM@old", y1980, true, "Moscow 03E00", "old", 55.45, 37.35,
         2.3020},
        {"Lyon 01E00 45N45 004E51@TIME 3@*", y1980, true, "Lyon 01E00", "", 45.45, 4.51, 2.0},
        // time3 is found only because the table writes "time3=".
        {"Lyon 01E00 45N45 004E51@time3@*", y1980, true, "Lyon 01E00", "", 45.45, 4.51, 5.0},
        {"Lyon 01E00 45N45 004E51@TIME9@*", y1980, true, "Lyon 01E00", "", 45.45, 4.51, 1.0},
        {"New York 05W00 40N43 074W0030", y1980, true, "New York 05W00", "", 40.43, -74.0030, -5.0},
        {"Aden 03E00 12N4 045E02@03E00ST@*", y1980, false, "Aden 03E00", "", NoValue, NoValue, 3.0},
        {"Aden 12N47@03E00ST@*", y1980, false, "Aden 12N47", "", NoValue, NoValue, NoValue},
        {"Paris 01E00 48N52 002E20@@*", y1980, true, "Paris 01E00", "", 48.52, 2.20, NoValue},
        {"Hilo 10W00 19N43 155W05@03E00ST, 1/1/1990 05E00XX@*", y1980, true, "Hilo 10W00", "",
         19.43, -155.05, 3.0},
        {"Hilo 10W00 19N43 155W05@03E00ST, 1/1/1990 05E00XX@*", NoonOf(1995, 1, 1), true,
         "Hilo 10W00", "", 19.43, -155.05, 5.0},
        {"Somewhere XXE00 19N43 155W05", y1980, true, "Somewhere XXE00", "", 19.43, -155.05,
         NoValue},
        {"Town\t01E00 10N00 010E00", y1980, true, "Town\t01E00", "", 10.0, 10.0, NoValue},
    };
    for (const auto& c : cases) {
        // Starting from "?" proves that name and extra are written in every case, including those
        // that return false.
        std::string name = "?", extra = "?";
        double latitude = 0, longitude = 0, zone = 0;
        EXPECT_EQ(atlas.GetTownData(c.Line, c.T, name, extra, latitude, longitude, zone), c.Result)
            << c.Line;
        EXPECT_EQ(name, c.Name) << c.Line;
        EXPECT_EQ(extra, c.Extra) << c.Line;
        EXPECT_DOUBLE_EQ(latitude, c.Latitude) << c.Line;
        EXPECT_DOUBLE_EQ(longitude, c.Longitude) << c.Line;
        EXPECT_NEAR(zone, c.Zone, 1e-9) << c.Line;
    }
}

TEST_F(TownsTest, OnlyTheFirstHundredCharactersOfTheFirstFieldCount) {
    WriteSmallAtlas();
    T_Towns atlas(folder.Path());
    std::string name, extra;
    double latitude = 0, longitude = 0, zone = 0;
    // The tail " 01E00 48N52 002E20" has 19 characters, so 77 letters before it give 96, within
    // the limit.
    const std::string fits = std::string(100 - 23, 'a') + " 01E00 48N52 002E20";
    ASSERT_EQ(fits.size(), 96u);
    EXPECT_TRUE(atlas.GetTownData(fits + "@@*", 0.0, name, extra, latitude, longitude, zone));
    EXPECT_DOUBLE_EQ(longitude, 2.20);
    // Past 100 characters the longitude is cut and no longer reads.
    const std::string cut = std::string(100 - 17, 'a') + " 01E00 48N52 002E20";
    // Here 83 + 19 = 102 characters. Cutting at 100 turns "002E20" into "002E", which has no
    // minutes.
    EXPECT_FALSE(atlas.GetTownData(cut, 0.0, name, extra, latitude, longitude, zone));
}

TEST_F(TownsTest, LongRuleIsNotCut) {
    // About 7 KB of entries; only the last one gives the zone asked for.
    std::string rule = "01E00ST";
    // Each year adds two entries of 18 and 19 characters, so 200 years give 7400.
    for (int year = 1900; year < 2100; ++year)
        rule +=
            ", 3/1/" + std::to_string(year) + " 02E00ST, 10/1/" + std::to_string(year) + " 01E00ST";
    rule += ", 6/1/2100 04E00ST";
    ASSERT_GT(rule.size(), 7000u);
    WriteAtlas({"[Test]", "Long@LG"}, {{"LG",
                                        {"[$COUNTRY=LG]", "Longtown 01E00 10N00 010E00@TIME1@*",
                                         "[$TIME]", "TIME1=" + rule + "=Zone"}}});
    T_Towns atlas(folder.Path());
    atlas.SelectRegion(0);
    atlas.SelectCountry(0);
    ASSERT_EQ(atlas.TimeTable.size(), 1u);
    // The 11 extra characters are "TIME1=" and "=Zone". The stored line keeps both, although
    // neither belongs to the rule.
    EXPECT_EQ(atlas.TimeTable[0].size(), rule.size() + 11);
    std::string name, extra;
    double latitude = 0, longitude = 0, zone = 0;
    ASSERT_TRUE(atlas.GetTownData(atlas.Towns[0], NoonOf(2100, 7, 1), name, extra, latitude,
                                  longitude, zone));
    EXPECT_DOUBLE_EQ(zone, 4.0);
    // In July 2099 the latest entry already in force is 3/1/2099 with 02E00, which shows that the
    // middle of the long list is read as well as its end.
    ASSERT_TRUE(atlas.GetTownData(atlas.Towns[0], NoonOf(2099, 7, 1), name, extra, latitude,
                                  longitude, zone));
    EXPECT_DOUBLE_EQ(zone, 2.0);
}

// The last two words, the coordinates, are dropped and the standard zone stays. Double blanks
// inside the name survive, and a line of one or two words comes back whole.
TEST(TownName, NameAndStandardZone) {
    EXPECT_EQ(TownName("Paris 01E00 48N52 002E20"), "Paris 01E00");
    EXPECT_EQ(TownName("San  Jose  06W00 9N56 084W05"), "San  Jose  06W00");
    EXPECT_EQ(TownName("Aden 12N47"), "Aden 12N47");
    EXPECT_EQ(TownName("Aden"), "Aden");
}

TEST_F(TownsTest, MissingFilesRaiseFileNotFound) {
    WriteSmallAtlas();
    std::filesystem::remove(folder.File("towns.ndx"));
    try {
        T_Towns atlas(folder.Path());
        FAIL() << "no error for a missing towns.ndx";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    // Writing both files again restores towns.ndx, so the second half fails on towns.nd alone.
    WriteSmallAtlas();
    std::filesystem::remove(folder.File("towns.nd"));
    try {
        T_Towns atlas(folder.Path());
        FAIL() << "no error for a missing towns.nd";
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST_F(TownsTest, SectionEndingPastTheFileRaisesFromTheRead) {
    WriteText(folder.File("towns.ndx"), "[Test]\nBroken@BR\n");
    // The directory line is written by hand so that it can claim End 9 in a file of three lines.
    WriteMaskedLines(folder.File("towns.nd"),
                     {"BR@1@9", "[$COUNTRY=BR]", "Town 01E00 10N00 010E00@01E00ST@*"});
    T_Towns atlas(folder.Path());
    atlas.SelectRegion(0);
    EXPECT_THROW(atlas.SelectCountry(0), EInOutError);
    EXPECT_EQ(atlas.Towns.size(), 1u) << "what was read before the failure stays";
}

}  // namespace
}  // namespace natal
