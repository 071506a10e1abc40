// The atlas files committed in data/: every part reads, and a few facts of
// the time-zone history that are not likely to change.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "atlas/towns.h"
#include "atlas_fixture.h"
#include "foundations/chart_records.h"
#include "foundations/sexagesimal.h"
#include "foundations/string_helpers.h"

namespace natal {
namespace {

using testing::NoonOf;

const std::string DataDir = NATAL_SOURCE_DIR "/data";

// Cuts the bytes at the line breaks and drops the breaks. Text after the last break is not
// returned but fails the test: for "a\nb" the list is just "a" and begin stays at 2 while the size
// is 3.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = bytes.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(bytes.substr(begin, end - begin));
    EXPECT_EQ(begin, bytes.size()) << "the last line ends with a line break";
    return lines;
}

// The tests share one reader, so a selection made by one test is still in force when the next one
// starts. A test that needs a country has to select it itself.
class CommittedAtlas : public ::testing::Test {
protected:
    // The raw pointer takes ownership from the unique_ptr; TearDownTestSuite deletes it after the
    // last test of the suite.
    static void SetUpTestSuite() { atlas = T_Towns::Create(DataDir).release(); }
    static void TearDownTestSuite() {
        delete atlas;
        atlas = nullptr;
    }

    // Selects the country of a region by their names and gives its town line that begins with Town.
    static std::string TownLine(const std::string& region, const std::string& country,
                                const std::string& town) {
        // Regions and countries are searched by name and selected by index. The search goes on
        // after a country without the town, and a miss is a test failure as well as an empty
        // result, so callers use the empty string just to stop early.
        for (std::size_t r = 0; r < atlas->Regions.size(); ++r) {
            if (atlas->Regions[r].Name != region) continue;
            atlas->SelectRegion(static_cast<std::int32_t>(r));
            for (std::size_t c = 0; c < atlas->Countries.size(); ++c) {
                if (atlas->Countries[c].Name != country) continue;
                atlas->SelectCountry(static_cast<std::int32_t>(c));
                for (const std::string& line : atlas->Towns)
                    if (NameOf(line) == town) return line;
            }
        }
        ADD_FAILURE() << "no town " << town << " in " << region << " / " << country;
        return "";
    }

    // The name of a town line: the words of its first field but the zone and the coordinates.
    static std::string NameOf(const std::string& line) {
        // The zone, latitude and longitude are the last three words, so the name is cut from the
        // right and may hold spaces itself. In "Paris 01E00 48N51 002E21" the spaces are found at
        // 17, 11 and 5, which leaves "Paris".
        const std::string first = ExtractWord(1, line, CharSet("@"));
        std::size_t end = first.size();
        for (int word = 0; word < 3 && end != std::string::npos; ++word)
            end = first.rfind(' ', end - 1);
        // A first field with fewer than three spaces has no name before its codes and gives the
        // empty string.
        return end == std::string::npos ? "" : first.substr(0, end);
    }

    // The zone a town line's rule was made from, named after the rule in the selected section.
    static std::string ZoneNameOf(const std::string& line) {
        // The second field is a reference such as TIME1, which has a meaning just within its own
        // country: the same reference stands for another zone elsewhere.
        const std::string reference = ExtractWord(2, line, CharSet("@"));
        // The "=" in the prefix keeps TIME1 from matching TIME10. A rule has the form
        // reference=changes=zone, so the text after its last "=" is the zone name.
        for (const std::string& rule : atlas->TimeTable)
            if (rule.rfind(reference + "=", 0) == 0) return rule.substr(rule.rfind('=') + 1);
        return "";
    }

    // Gives the zone in packed hours at noon of the date, the hour for which the rules are made. A
    // line that can't be read fails the test and names itself in the message.
    static double ZoneOn(const std::string& line, int year, int month, int day) {
        std::string name, extra;
        double latitude = 0, longitude = 0, zone = 0;
        EXPECT_TRUE(atlas->GetTownData(line, NoonOf(year, month, day), name, extra, latitude,
                                       longitude, zone))
            << line;
        return zone;
    }

    // The town's own local mean time, from the longitude of its line.
    static double MeanTimeOf(const std::string& line) {
        std::string name, extra;
        double latitude = 0, longitude = 0, zone = 0;
        // The first field alone is passed, without the rule reference, because just the longitude
        // is wanted here.
        EXPECT_TRUE(atlas->GetTownData(ExtractWord(1, line, CharSet("@")), 0.0, name, extra,
                                       latitude, longitude, zone));
        // The longitude is unpacked to decimal degrees before the division, since 15 degrees make
        // one hour, and the hours are packed again. 2.21 is 2 deg 21 min or 2.35 degrees, which
        // gives 0.15667 hours, 9 min 24 s, packed 0.0924.
        return static_cast<double>(DecToPacked(PackedToDec(longitude) / 15.0));
    }

    // Owned by the suite: set before its first test and null again after its last.
    static T_Towns* atlas;
};
T_Towns* CommittedAtlas::atlas = nullptr;

// Checks the text form of the index: a credit line, then region headings in brackets, each line
// below them a country with its key, such as "France@FR".
TEST_F(CommittedAtlas, IndexIsPlainLinesWithoutTraps) {
    const std::vector<std::string> lines = SplitLines(testing::ReadBytes(DataDir + "/towns.ndx"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].find('['), std::string::npos)
        << "the credit line comes before the first region";
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty()) << "a blank line would be an empty country";
        EXPECT_EQ(line.find("EUROPE"), std::string::npos) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        // ASSERT stops at the first character outside printable ASCII; a wrong file would
        // otherwise report thousands.
        for (char c : line) ASSERT_TRUE(c >= 32 && c < 127) << line;
        // Reading line[0] is defined for an empty string too, where it gives the null character,
        // so the test may go on after the blank-line check has failed.
        if (line[0] == '[') {
            EXPECT_EQ(line.back(), ']') << line;
            // The length counts both brackets, which leaves 50 characters for the region's name.
            EXPECT_LE(line.size(), 52u) << line;
        } else if (&line != &lines[0]) {
            // One "@" parts the name from the key. The credit line is exempt and is told apart by
            // its address, which works because the loop takes the lines by reference.
            EXPECT_EQ(std::count(line.begin(), line.end(), '@'), 1) << line;
            EXPECT_EQ(line.find('['), std::string::npos) << line;
        }
    }
}

// The data file begins with a directory of masked entries key@start@end. Start and end are line
// numbers counted from 0, and end is the first line after the section.
TEST_F(CommittedAtlas, DataFileIsMaskedPrintableLinesWithAContiguousDirectory) {
    const std::string bytes = testing::ReadBytes(DataDir + "/towns.nd");
    // Masked bytes may lie above 127, which a signed char holds as negative numbers; the cast
    // keeps them from failing the comparison with 32.
    for (char c : bytes) ASSERT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 32);
    const std::vector<std::string> lines = SplitLines(bytes);
    const TMultiFile file(DataDir + "/towns.nd");
    const TCharSet at = CharSet("@");
    std::int32_t expectedStart = static_cast<std::int32_t>(file.Index.size());
    std::set<std::string> keys;
    for (const std::string& masked : file.Index) {
        const std::string entry = TMultiFile::MaskLine(masked);
        std::int32_t start = 0, end = 0;
        // Both numbers must convert before they are used, the start as an index into the lines.
        ASSERT_TRUE(StrToIntOK(ExtractWord(2, entry, at), start)) << entry;
        ASSERT_TRUE(StrToIntOK(ExtractWord(3, entry, at), end)) << entry;
        EXPECT_EQ(start, expectedStart) << entry;
        EXPECT_LT(start, end) << entry;
        const std::string key = ExtractWord(1, entry, at);
        EXPECT_TRUE(keys.insert(key).second) << "key twice: " << key;
        // The start must point at the section's own heading, which is stored masked like the rest.
        // MaskLine undoes its own masking, so the same call serves for reading.
        EXPECT_EQ(TMultiFile::MaskLine(lines[static_cast<std::size_t>(start)]),
                  "[$COUNTRY=" + key + "]");
        expectedStart = end;
    }
    // After the loop expectedStart is the end of the last section; lines that belong to no section
    // would make it smaller than the file.
    EXPECT_EQ(static_cast<std::size_t>(expectedStart), lines.size())
        << "the sections end with the file";
}

// Walks the whole atlas: rules are read for every listing of a country, its towns just once.
TEST_F(CommittedAtlas, EveryCountryTownAndRuleReads) {
    std::size_t towns = 0;
    std::set<std::string> listedKeys;
    for (std::size_t r = 0; r < atlas->Regions.size(); ++r) {
        atlas->SelectRegion(static_cast<std::int32_t>(r));
        ASSERT_FALSE(atlas->Countries.empty()) << atlas->Regions[r].Name;
        for (std::size_t c = 0; c < atlas->Countries.size(); ++c) {
            const std::string& key = atlas->Countries[c].Key->GetValue();
            atlas->SelectCountry(static_cast<std::int32_t>(c));
            ASSERT_FALSE(atlas->Towns.empty()) << key;
            // Every rule of the table reads at three dates.
            for (const std::string& rule : atlas->TimeTable) {
                ASSERT_EQ(rule.rfind("TIME", 0), 0u) << key;
                // The part between the reference and the zone name is the list of changes that
                // ZoneAtDate reads.
                const std::string text = ExtractWord(2, rule, CharSet("="));
                // The longitude of 10.0 stands in for a town's, which a rule needs in its
                // local-mean-time periods. What counts here is that a zone comes out, not which
                // one.
                for (int year : {1880, 1950, 2020})
                    ASSERT_NE(ZoneAtDate(text, 10.0, NoonOf(year, 6, 1)), NoValue)
                        << key << " " << rule.substr(0, 60);
            }
            // A country such as Turkey can stand under two continents with the same key. Its towns
            // are read and counted at its first listing, so the total below counts them once.
            if (!listedKeys.insert(key).second) continue;  // a country listed in two regions
            // Declared inside the country loop because references start again in each country:
            // TIME1 of one is not TIME1 of the next.
            std::set<std::string> referencesDecoded;
            for (const std::string& line : atlas->Towns) {
                const std::string first = ExtractWord(1, line, CharSet("@"));
                const std::string reference = ExtractWord(2, line, CharSet("@"));
                ASSERT_LE(first.size(), 100u) << line;
                std::string rule;
                // An unknown reference shows as a rule that stays empty.
                atlas->LookupTimeRule(reference, rule);
                ASSERT_FALSE(rule.empty()) << "unresolved reference: " << line;
                std::string name, extra;
                double latitude = 0, longitude = 0, zone = 0;
                // Coordinates and standard zone of every town; the whole line, rule
                // included, of the first town of each rule.
                ASSERT_TRUE(atlas->GetTownData(first, 0.0, name, extra, latitude, longitude, zone))
                    << line;
                ASSERT_NE(zone, NoValue) << line;
                ASSERT_LE(std::abs(latitude), 90.0) << line;
                ASSERT_LE(std::abs(longitude), 180.0) << line;
                // Towns that share a reference share the rule text, so decoding it for the first
                // of them covers the others and keeps the walk short.
                if (referencesDecoded.insert(reference).second) {
                    for (int year : {1800, 1950, 2020}) {
                        ASSERT_TRUE(atlas->GetTownData(line, NoonOf(year, 6, 1), name, extra,
                                                       latitude, longitude, zone));
                        ASSERT_NE(zone, NoValue) << line;
                    }
                }
                ++towns;
            }
        }
    }
    // The bounds leave room for a new edition of the town data but catch a large loss or a
    // doubling of the list.
    EXPECT_GT(towns, 45000u);
    EXPECT_LT(towns, 55000u);
}

// Dates on both sides of a change pin the noon convention. On 26 March 2006 Paris moved its clocks
// in the night, so noon of that day already has 2.0 while the 25th still has 1.0; on 29 October
// noon is back at 1.0.
TEST_F(CommittedAtlas, PinnedZones) {
    const std::string paris = TownLine("France", "Ile-de-France", "Paris");
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 3, 25), 1.0);
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 3, 26), 2.0);
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 7, 1), 2.0);
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 10, 28), 2.0);
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 10, 29), 1.0);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("United States", "New York", "New York City"), 2006, 7, 1),
                     -4.0);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("United States", "New York", "New York City"), 2006, 1, 1),
                     -5.0);
    // Zones with minutes show the packing: 5.30 is 5 h 30 min and 5.45 is 5 h 45 min, not decimal
    // fractions of an hour.
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("India", "West Bengal", "Kolkata"), 2020, 1, 1), 5.30);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("Asia", "Nepal", "Kathmandu"), 1990, 6, 1), 5.45);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("Russia", "Moscow", "Moscow"), 2012, 7, 1), 4.0);
}

// Towns whose GeoNames zone the zone files' own tables contradict, with a date
// on which the zone they were on gave another time; and two zones that changed
// for the page's default date in the current tz data.
TEST_F(CommittedAtlas, TownsOnTheZoneTheirPlaceKeeps) {
    // One town with the zone name its rule must carry and the packed hours expected at noon of the
    // date. Name and offset are both checked, since two zones can agree on a date.
    struct Case {
        const char* Region;
        const char* Country;
        const char* Town;
        const char* Zone;
        int Year, Month, Day;
        double Expected;
    };
    // Vincennes shows how a date tells zones apart: on 1 July 2020 America/Chicago would give
    // -5.0, its own zone gives -4.0.
    const Case cases[] = {
        {"United States", "Indiana", "Vincennes", "America/Indiana/Vincennes", 2020, 7, 1, -4.0},
        {"United States", "North Dakota", "Mandan", "America/Chicago", 1990, 7, 1, -5.0},
        {"Russia", "Sakha", "Ust-Nera", "Asia/Ust-Nera", 2025, 1, 15, 10.0},
        {"Russia", "Sakha", "Khandyga", "Asia/Khandyga", 2025, 1, 15, 9.0},
        {"Russia", "Kirov Oblast", "Raduzhnyy", "Europe/Kirov", 1991, 7, 1, 4.0},
        {"Mexico", "Nayarit", "San Jose del Valle", "America/Bahia_Banderas", 2020, 1, 15, -6.0},
        {"Mexico", "Nayarit", "El Porvenir", "America/Bahia_Banderas", 2020, 1, 15, -6.0},
        {"Brazil", "Amazonas", "Nhamunda", "America/Manaus", 2020, 1, 15, -4.0},
        {"Brazil", "Sergipe", "Poco Verde", "America/Maceio", 2012, 1, 15, -3.0},
        {"Brazil", "Pernambuco", "Santa Maria da Boa Vista", "America/Recife", 2012, 1, 15, -3.0},
        {"China", "Xinjiang", "Bole", "Asia/Urumqi", 2020, 1, 15, 6.0},
        {"China", "Xinjiang", "Alashankou", "Asia/Urumqi", 2020, 1, 15, 6.0},
        {"China", "Xinjiang", "Tieganlike", "Asia/Urumqi", 2020, 1, 15, 6.0},
        {"Africa", "Somalia", "Cabudwaaq", "Africa/Mogadishu", 1950, 6, 1, 2.30},
        {"Africa", "Somalia", "Balanbale", "Africa/Mogadishu", 1950, 6, 1, 2.30},
        {"North America", "Canada", "Vancouver", "America/Vancouver", 2027, 1, 1, -7.0},
        {"Africa", "Morocco", "Casablanca", "Africa/Casablanca", 2027, 1, 1, 0.0},
    };
    for (const Case& c : cases) {
        const std::string line = TownLine(c.Region, c.Country, c.Town);
        ASSERT_FALSE(line.empty()) << c.Town << " is not in the atlas";
        // Works on the rule table that TownLine has just left selected.
        EXPECT_EQ(ZoneNameOf(line), c.Zone) << c.Town;
        EXPECT_DOUBLE_EQ(ZoneOn(line, c.Year, c.Month, c.Day), c.Expected)
            << c.Town << " " << c.Year << "-" << c.Month << "-" << c.Day;
    }
}

// Towns of the clocks of the place they are in, not of their state's legal
// zone: in winter and in summer.
TEST_F(CommittedAtlas, AlabamaTownsByTheChattahoocheeKeepEasternTime) {
    // Winter and summer dates together tell Eastern time, -5.0 and -4.0, from Central time, -6.0
    // and -5.0. One date with -5.0 would fit both.
    for (const char* town : {"Phenix City", "Lanett", "Valley", "Smiths Station"}) {
        const std::string line = TownLine("United States", "Alabama", town);
        ASSERT_FALSE(line.empty()) << town << " is not in the atlas";
        EXPECT_EQ(ZoneNameOf(line), "America/New_York") << town;
        EXPECT_DOUBLE_EQ(ZoneOn(line, 2027, 1, 1), -5.0) << town;
        EXPECT_DOUBLE_EQ(ZoneOn(line, 2026, 7, 1), -4.0) << town;
    }
    // The counterpart: the exception for the border towns must not spread to the rest of the
    // state.
    const std::string montgomery = TownLine("United States", "Alabama", "Montgomery");
    ASSERT_FALSE(montgomery.empty());
    EXPECT_DOUBLE_EQ(ZoneOn(montgomery, 2027, 1, 1), -6.0) << "the rest of Alabama stays Central";
}

// Local mean time where tz gives it across the date line from the town's
// longitude: that offset (to the second) inside the period, the zone's next
// time after it. Before the fix these towns had their mean time on the other
// side, a day off (Nuku'alofa -11:40:48 in 1930).
TEST_F(CommittedAtlas, MeanTimeOnTheSideOfTheDateLineThatTzGives) {
    // Each case has one date inside the period and one after it, in most cases close to the
    // change, so that the end of the period is tested too.
    struct Case {
        const char* Region;
        const char* Country;
        const char* Town;
        int Year, Month, Day;
        double Inside;  // packed hours
        int AfterYear, AfterMonth, AfterDay;
        double After;  // packed hours, or the town's own mean time
    };
    // A marker, not an offset: it lies far outside any zone and tells the loop to work out the
    // expected value from the town's longitude. The cases copy this constant, so comparing with ==
    // is exact.
    constexpr double OwnMeanTime = -100.0;
    const Case cases[] = {
        {"Oceania", "Tonga", "Nuku'alofa", 1930, 7, 1, 12.1912, 1945, 9, 11, 12.20},
        {"Oceania", "Tonga", "Neiafu", 1945, 9, 9, 12.1912, 1946, 1, 1, 12.20},
        {"Oceania", "Samoa (western)", "Apia", 1892, 7, 3, 12.3304, 1892, 7, 5, OwnMeanTime},
        {"Oceania", "Samoa (American)", "Pago Pago", 1880, 1, 1, 12.3712, 1900, 1, 1, OwnMeanTime},
        {"Oceania", "Cook Islands", "Avarua", 1899, 12, 25, 13.2056, 1899, 12, 27, OwnMeanTime},
        {"Oceania", "Wallis & Futuna", "Mata-Utu", 1900, 6, 1, 12.1520, 1901, 6, 1, 12.0},
        {"Oceania", "New Zealand", "Waitangi", 1868, 11, 1, 12.1348, 1868, 11, 3, 12.15},
        {"United States", "Alaska", "Anchorage", 1860, 1, 1, 14.0024, 1867, 10, 20, OwnMeanTime},
        {"United States", "Alaska", "Fairbanks", 1860, 1, 1, 14.0024, 1868, 1, 1, OwnMeanTime},
        {"United States", "Alaska", "Juneau", 1867, 10, 18, 15.0219, 1867, 10, 20, OwnMeanTime},
        {"United States", "Alaska", "Sitka", 1850, 1, 1, 14.5847, 1880, 1, 1, OwnMeanTime},
        {"United States", "Alaska", "Ketchikan", 1850, 1, 1, 14.5847, 1880, 1, 1, OwnMeanTime},
        {"Asia", "Philippines", "Manila", 1844, 12, 30, -15.5608, 1845, 1, 2, OwnMeanTime},
        {"Oceania", "Guam", "Hagatna", 1844, 1, 1, -14.21, 1850, 1, 1, OwnMeanTime},
        {"Oceania", "Palau", "Koror", 1844, 1, 1, -15.0204, 1850, 1, 1, OwnMeanTime},
    };
    for (const Case& c : cases) {
        const std::string line = TownLine(c.Region, c.Country, c.Town);
        ASSERT_FALSE(line.empty()) << c.Town << " is not in the atlas";
        // Seconds count here: 12.1912 is 12 h 19 min 12 s. One second is 0.0001 in packed hours,
        // so the tolerance of 1e-9 forgives rounding but not a second.
        EXPECT_NEAR(ZoneOn(line, c.Year, c.Month, c.Day), c.Inside, 1e-9)
            << c.Town << " " << c.Year << "-" << c.Month << "-" << c.Day;
        // At the longitude 120.59, that is 120 deg 59 min, the town's mean time is 8.0356, or 8 h
        // 3 min 56 s; before the change Manila has -15.5608, on the other side of the date line.
        const double after = c.After == OwnMeanTime ? MeanTimeOf(line) : c.After;
        EXPECT_NEAR(ZoneOn(line, c.AfterYear, c.AfterMonth, c.AfterDay), after, 1e-9)
            << c.Town << " " << c.AfterYear << "-" << c.AfterMonth << "-" << c.AfterDay;
    }
}

// What the page writes into its zone field when a town is picked: the atlas's
// zone at noon of the date entered.
TEST_F(CommittedAtlas, PickedTownsGiveTheZoneOfTheirDate) {
    EXPECT_NEAR(ZoneOn(TownLine("Oceania", "Tonga", "Nuku'alofa"), 1930, 7, 1), 12.1912, 1e-9);
    // 14.0024 is 14 h 0 min 24 s east, although the town lies at a western longitude.
    EXPECT_NEAR(ZoneOn(TownLine("United States", "Alaska", "Anchorage"), 1860, 1, 1), 14.0024,
                1e-9);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("United States", "Alabama", "Phenix City"), 2027, 1, 1), -5.0);
}

// Towns GeoNames files under another first-order division are listed under their own.
TEST_F(CommittedAtlas, TownsFiledUnderTheirOwnDivision) {
    // A town must be found in its division and must be absent from the other one, so a town listed
    // in both fails as well.
    struct Case {
        const char* Town;
        const char* Division;
        const char* NotUnder;
    };
    const Case cases[] = {
        {"Tieganlike", "Xinjiang", "Heilongjiang"},
        {"Daocheng", "Sichuan", "Jiangsu"},
        {"Guanglu", "Liaoning", "Other places"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(TownLine("China", c.Division, c.Town).empty()) << c.Town;
        // TownLine can't be used for this half, because it reports a town it doesn't find as a
        // failure, and here not finding it is the good result.
        for (std::size_t r = 0; r < atlas->Regions.size(); ++r) {
            if (atlas->Regions[r].Name != "China") continue;
            atlas->SelectRegion(static_cast<std::int32_t>(r));
            for (std::size_t i = 0; i < atlas->Countries.size(); ++i) {
                if (atlas->Countries[i].Name != c.NotUnder) continue;
                atlas->SelectCountry(static_cast<std::int32_t>(i));
                for (const std::string& line : atlas->Towns)
                    EXPECT_NE(NameOf(line), c.Town) << "under " << c.NotUnder;
            }
        }
    }
}

// Names are the UTF-8 names without their diacritics, not GeoNames' ASCII
// spellings: no word begins with the "AE", "OE", "UE" of an umlaut or the "GJ"
// of a D with stroke ("UEruemqi", "GJong Hoi"). Dutch "IJ" is a letter of its own.
TEST_F(CommittedAtlas, NamesAreFoldedWithoutDigraphs) {
    // Whole names of all towns are collected for the spot checks after the loops; names shared by
    // several towns or listings fall together.
    std::set<std::string> names;
    std::vector<std::string> digraphs;
    for (std::size_t r = 0; r < atlas->Regions.size(); ++r) {
        atlas->SelectRegion(static_cast<std::int32_t>(r));
        for (std::size_t c = 0; c < atlas->Countries.size(); ++c) {
            atlas->SelectCountry(static_cast<std::int32_t>(c));
            for (const std::string& line : atlas->Towns) {
                const std::string name = NameOf(line);
                names.insert(name);
                // The bound is written as i + 2 < size because name[i + 2] is read below, and
                // because size() - 2 would wrap around for names shorter than two letters.
                for (std::size_t i = 0; i + 2 < name.size(); ++i) {
                    // The cast is needed because isalpha is undefined for negative char values.
                    const bool wordStart =
                        i == 0 || !std::isalpha(static_cast<unsigned char>(name[i - 1]));
                    const std::string pair = name.substr(i, 2);
                    // The small letter after the pair marks a digraph: "UEruemqi" is caught at its
                    // start, while a name in capitals such as "AERO" passes.
                    if (wordStart &&
                        (pair == "AE" || pair == "OE" || pair == "UE" || pair == "GJ") &&
                        std::islower(static_cast<unsigned char>(name[i + 2])))
                        digraphs.push_back(name);
                }
            }
        }
    }
    EXPECT_TRUE(digraphs.empty()) << digraphs.size() << " names, the first "
                                  << (digraphs.empty() ? std::string() : digraphs.front());
    for (const char* name :
         {"Urumqi", "Dusseldorf", "Koln", "Malmo", "Zurich", "Geneve", "Dong Hoi"})
        EXPECT_TRUE(names.count(name)) << name;
    // The scan above looks just at the start of words, so spellings with the digraph inside, such
    // as "Koeln", are checked by name.
    for (const char* name : {"UEruemqi", "Duesseldorf", "Koeln", "Malmoe", "Zuerich"})
        EXPECT_FALSE(names.count(name)) << name;
}

// The order is part of the check: continents run alphabetically, and a country with a region of
// its own follows its continent, also alphabetically. Adding, dropping or moving a region fails
// here.
TEST_F(CommittedAtlas, EachCountryRegionStandsAfterItsContinent) {
    std::vector<std::string> regions;
    for (const auto& region : atlas->Regions) regions.push_back(region.Name);
    EXPECT_EQ(regions, (std::vector<std::string>{
                           "Africa", "Antarctica", "Asia", "China", "India", "Europe", "France",
                           "Germany", "Italy", "Russia", "United Kingdom", "North America",
                           "Mexico", "United States", "Oceania", "South America", "Brazil"}));
}

TEST_F(CommittedAtlas, TownIn1800KeepsItsOwnMeanTime) {
    const std::string line = TownLine("France", "Ile-de-France", "Paris");
    std::string name, extra;
    double latitude = 0, longitude = 0, zone = 0;
    ASSERT_TRUE(
        atlas->GetTownData(line, NoonOf(1800, 6, 1), name, extra, latitude, longitude, zone));
    // The name comes back with the town's standard zone but without its coordinates.
    EXPECT_EQ(name, "Paris 01E00");
    // In 1800 the rule is still in its local-mean-time period, so the zone must follow from the
    // longitude returned by the same call.
    EXPECT_DOUBLE_EQ(zone, static_cast<double>(DecToPacked(PackedToDec(longitude) / 15.0)));
    EXPECT_NEAR(zone, 0.0924, 1e-9);  // 2 deg 21 min east: 9 min 24 s
}

}  // namespace
}  // namespace natal
