// The atlas files committed in data/: every part reads, and a few facts of
// the time-zone history that are not likely to change.
#include <gtest/gtest.h>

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

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = bytes.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(bytes.substr(begin, end - begin));
    EXPECT_EQ(begin, bytes.size()) << "the last line ends with a line break";
    return lines;
}

class CommittedAtlas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlas = T_Towns::Create(DataDir).release(); }
    static void TearDownTestSuite() {
        delete atlas;
        atlas = nullptr;
    }

    // Selects the country of a region by their names and gives its town line that begins with Town.
    static std::string TownLine(const std::string& region, const std::string& country, const std::string& town) {
        for (std::size_t r = 0; r < atlas->Regions.size(); ++r) {
            if (atlas->Regions[r].Name != region) continue;
            atlas->SelectRegion(static_cast<std::int32_t>(r));
            for (std::size_t c = 0; c < atlas->Countries.size(); ++c) {
                if (atlas->Countries[c].Name != country) continue;
                atlas->SelectCountry(static_cast<std::int32_t>(c));
                for (const std::string& line : atlas->Towns)
                    if (line.rfind(town + " ", 0) == 0) return line;
            }
        }
        ADD_FAILURE() << "no town " << town << " in " << region << " / " << country;
        return "";
    }

    static double ZoneOn(const std::string& line, int year, int month, int day) {
        std::string name, extra;
        double latitude = 0, longitude = 0, zone = 0;
        EXPECT_TRUE(atlas->GetTownData(line, NoonOf(year, month, day), name, extra, latitude, longitude, zone)) << line;
        return zone;
    }

    static T_Towns* atlas;
};
T_Towns* CommittedAtlas::atlas = nullptr;

TEST_F(CommittedAtlas, IndexIsPlainLinesWithoutTraps) {
    const std::vector<std::string> lines = SplitLines(testing::ReadBytes(DataDir + "/towns.ndx"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].find('['), std::string::npos) << "the credit line comes before the first region";
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty()) << "a blank line would be an empty country";
        EXPECT_EQ(line.find("EUROPE"), std::string::npos) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        for (char c : line) ASSERT_TRUE(c >= 32 && c < 127) << line;
        if (line[0] == '[') {
            EXPECT_EQ(line.back(), ']') << line;
            EXPECT_LE(line.size(), 52u) << line;
        } else if (&line != &lines[0]) {
            EXPECT_EQ(std::count(line.begin(), line.end(), '@'), 1) << line;
            EXPECT_EQ(line.find('['), std::string::npos) << line;
        }
    }
}

TEST_F(CommittedAtlas, DataFileIsMaskedPrintableLinesWithAContiguousDirectory) {
    const std::string bytes = testing::ReadBytes(DataDir + "/towns.nd");
    for (char c : bytes) ASSERT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 32);
    const std::vector<std::string> lines = SplitLines(bytes);
    const TMultiFile file(DataDir + "/towns.nd");
    const TCharSet at = CharSet("@");
    std::int32_t expectedStart = static_cast<std::int32_t>(file.Index.size());
    std::set<std::string> keys;
    for (const std::string& masked : file.Index) {
        const std::string entry = TMultiFile::MaskLine(masked);
        std::int32_t start = 0, end = 0;
        ASSERT_TRUE(StrToIntOK(ExtractWord(2, entry, at), start)) << entry;
        ASSERT_TRUE(StrToIntOK(ExtractWord(3, entry, at), end)) << entry;
        EXPECT_EQ(start, expectedStart) << entry;
        EXPECT_LT(start, end) << entry;
        const std::string key = ExtractWord(1, entry, at);
        EXPECT_TRUE(keys.insert(key).second) << "key twice: " << key;
        EXPECT_EQ(TMultiFile::MaskLine(lines[static_cast<std::size_t>(start)]), "[$COUNTRY=" + key + "]");
        expectedStart = end;
    }
    EXPECT_EQ(static_cast<std::size_t>(expectedStart), lines.size()) << "the sections end with the file";
}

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
                const std::string text = ExtractWord(2, rule, CharSet("="));
                for (int year : {1880, 1950, 2020})
                    ASSERT_NE(ZoneAtDate(text, 10.0, NoonOf(year, 6, 1)), NoValue) << key << " " << rule.substr(0, 60);
            }
            if (!listedKeys.insert(key).second) continue;  // a country listed in two regions
            std::set<std::string> referencesDecoded;
            for (const std::string& line : atlas->Towns) {
                const std::string first = ExtractWord(1, line, CharSet("@"));
                const std::string reference = ExtractWord(2, line, CharSet("@"));
                ASSERT_LE(first.size(), 100u) << line;
                std::string rule;
                atlas->LookupTimeRule(reference, rule);
                ASSERT_FALSE(rule.empty()) << "unresolved reference: " << line;
                std::string name, extra;
                double latitude = 0, longitude = 0, zone = 0;
                // Coordinates and standard zone of every town; the whole line, rule
                // included, of the first town of each rule.
                ASSERT_TRUE(atlas->GetTownData(first, 0.0, name, extra, latitude, longitude, zone)) << line;
                ASSERT_NE(zone, NoValue) << line;
                ASSERT_LE(std::abs(latitude), 90.0) << line;
                ASSERT_LE(std::abs(longitude), 180.0) << line;
                if (referencesDecoded.insert(reference).second) {
                    for (int year : {1800, 1950, 2020}) {
                        ASSERT_TRUE(atlas->GetTownData(line, NoonOf(year, 6, 1), name, extra, latitude, longitude, zone));
                        ASSERT_NE(zone, NoValue) << line;
                    }
                }
                ++towns;
            }
        }
    }
    EXPECT_GT(towns, 45000u);
    EXPECT_LT(towns, 55000u);
}

TEST_F(CommittedAtlas, PinnedZones) {
    const std::string paris = TownLine("France", "Ile-de-France", "Paris");
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 3, 25), 1.0);
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 3, 26), 2.0);
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 7, 1), 2.0);
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 10, 28), 2.0);
    EXPECT_DOUBLE_EQ(ZoneOn(paris, 2006, 10, 29), 1.0);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("United States", "New York", "New York City"), 2006, 7, 1), -4.0);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("United States", "New York", "New York City"), 2006, 1, 1), -5.0);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("India", "West Bengal", "Kolkata"), 2020, 1, 1), 5.30);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("Asia", "Nepal", "Kathmandu"), 1990, 6, 1), 5.45);
    EXPECT_DOUBLE_EQ(ZoneOn(TownLine("Russia", "Moscow", "Moscow"), 2012, 7, 1), 4.0);
}

TEST_F(CommittedAtlas, TownIn1800KeepsItsOwnMeanTime) {
    const std::string line = TownLine("France", "Ile-de-France", "Paris");
    std::string name, extra;
    double latitude = 0, longitude = 0, zone = 0;
    ASSERT_TRUE(atlas->GetTownData(line, NoonOf(1800, 6, 1), name, extra, latitude, longitude, zone));
    EXPECT_EQ(name, "Paris 01E00");
    EXPECT_DOUBLE_EQ(zone, static_cast<double>(DecToPacked(PackedToDec(longitude) / 15.0)));
    EXPECT_NEAR(zone, 0.0924, 1e-9);  // 2 deg 21 min east: 9 min 24 s
}

}  // namespace
}  // namespace natal
