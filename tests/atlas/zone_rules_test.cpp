/*
 * Tests the parsers for zones, coordinates and zone codes, and ZoneAtDate, which picks the zone in
 * force from a rule text. A rule starts with an undated code, followed by comma-separated entries
 * of a date and a code. Results are packed decimals, with minutes in the first two places and
 * seconds in the next two, so 5.30 is five hours thirty minutes. Parsers report failure by
 * returning false and setting the value to 0, while ZoneAtDate returns NoValue.
 */
#include "atlas/zone_rules.h"

#include <gtest/gtest.h>

#include "atlas_fixture.h"
#include "foundations/chart_records.h"

namespace natal {
namespace {

using testing::NoonOf;

// Value is also checked when Ok is false, so failing rows must state 0.0.
struct ValueCase {
    const char* Text;
    bool Ok;
    double Value;
};

TEST(ParseZone, ReadsHoursAndMinutesWithTheirSign) {
    // In "00W45" the hours are zero, so the sign has to be applied to the whole value; a sign put
    // on the hours alone would be lost. Case of the letter and a trailing blank do not matter.
    const ValueCase cases[] = {
        {"05W00", true, -5.0},  {"05E30", true, 5.30},  {"5e30", true, 5.30},
        {"00W45", true, -0.45}, {"05W00 ", true, -5.0}, {"0530", false, 0.0},
        {"W00", false, 0.0},    {"xxEyy", false, 0.0},  {"", false, 0.0},
    };
    for (const auto& c : cases) {
        // The 99.0 shows that a failed parse really overwrites the output with 0.
        double value = 99.0;
        EXPECT_EQ(ParseZone(c.Text, value), c.Ok) << c.Text;
        EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
    }
}

// Four digits after the letter are minutes and seconds, as in a coordinate;
// other lengths are read as minutes, as before.
TEST(ParseZone, FourDigitsAreMinutesAndSeconds) {
    // Only a length of exactly four switches to seconds: "12E1912" is 12 h 19 min 12 s, while
    // "030" and "00030" are both plain 30 minutes.
    const ValueCase cases[] = {
        {"12E1912", true, 12.1912},  {"14e0024", true, 14.0024}, {"15W5608", true, -15.5608},
        {"12E1912 ", true, 12.1912}, {"00W0030", true, -0.0030}, {"05E030", true, 5.30},
        {"05E00030", true, 5.30},    {"12E19x2", false, 0.0},
    };
    for (const auto& c : cases) {
        double value = 99.0;
        EXPECT_EQ(ParseZone(c.Text, value), c.Ok) << c.Text;
        EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
    }
    double value = 0.0;
    std::int32_t kind = -1;
    ASSERT_TRUE(ParseZoneCode("12E1912ST", 0.0, value, kind));
    EXPECT_DOUBLE_EQ(value, 12.1912);
    const std::string tonga = "12E1912ST, 9/9/1945 12E20ST";
    // The code ends in ST, so the longitude plays no part. Local mean time for 175 deg 12 min west
    // would be about -11.4048, far from the written 12.1912.
    EXPECT_DOUBLE_EQ(ZoneAtDate(tonga, -175.12, NoonOf(1930, 7, 1)), 12.1912);
    EXPECT_DOUBLE_EQ(ZoneAtDate(tonga, -175.12, NoonOf(1945, 9, 10)), 12.20);
}

TEST(ParseCoord, ReadsMinutesOrMinutesAndSeconds) {
    // Stricter than ParseZone: two or four digits must follow the letter, so "40N433" fails here
    // although three digits pass there. A number without a letter, such as "12.5", is taken as it
    // stands.
    const ValueCase cases[] = {
        {"40N43", true, 40.43}, {"074W0030", true, -74.0030}, {"33s52", true, -33.52},
        {"002E20", true, 2.20}, {"12.5", true, 12.5},         {"40N4", false, 0.0},
        {"40N433", false, 0.0}, {"40N4x", false, 0.0},        {"abc", false, 0.0},
        {"N43", false, 0.0},    {"37N35", true, 37.35},
    };
    for (const auto& c : cases) {
        double value = 99.0;
        EXPECT_EQ(ParseCoord(c.Text, value), c.Ok) << c.Text;
        EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
    }
}

TEST(ParseZoneCode, AddsTheHoursOfItsLetters) {
    struct Case {
        const char* Text;
        bool Ok;
        double Value;
        std::int32_t Kind;
    } const cases[] = {
        {"03E00ST", true, 3.0, ZoneKindStandard},
        {"2E00SZ", true, 3.0, ZoneKindSummer},
        {"01E00AR", true, 2.0, ZoneKindAdvanced},
        {"01E00DZ", true, 3.0, ZoneKindDoubleSummer},
        {"05E00XX", true, 5.0, ZoneKindStandard},
        {"05w00st", true, -5.0, ZoneKindStandard},
        {"ST", false, 0.0, -1},
        {"0300ST", false, 0.0, -1},
    };
    for (const auto& c : cases) {
        double value = 99.0;
        std::int32_t kind = -1;
        EXPECT_EQ(ParseZoneCode(c.Text, 0.0, value, kind), c.Ok) << c.Text;
        EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
        // The kind is compared for readable codes only.
        if (c.Ok) {
            EXPECT_EQ(kind, c.Kind) << c.Text;
        }
    }
}

TEST(ParseZoneCode, LocalMeanTimeComesFromTheLongitude) {
    double value = 0.0;
    std::int32_t kind = -1;
    ASSERT_TRUE(ParseZoneCode("00W00LM", 37.35, value, kind));
    EXPECT_EQ(kind, ZoneKindLocalMean);
    EXPECT_NEAR(value, 2.3020, 1e-9);  // 37 deg 35 min east is 2 h 30 min 20 s
    EXPECT_FALSE(ParseZoneCode("xxLM", 37.35, value, kind)) << "the written zone must still read";
    // A plain-number longitude too large to convert: unreadable, no failure.
    EXPECT_FALSE(ParseZoneCode("00W00LM", 3.7e56, value, kind));
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(ZoneAtDate("00W00LM", 3.7e56, 1.0), NoValue);
}

TEST(ZoneAtDate, EntryTakesEffectFromTheDayAfterItsDate) {
    const std::string paris = "01E00ST, 3/28/1976 02E00ST";
    EXPECT_DOUBLE_EQ(ZoneAtDate(paris, 2.20, NoonOf(1970, 6, 1)), 1.0);
    EXPECT_DOUBLE_EQ(ZoneAtDate(paris, 2.20, NoonOf(1980, 6, 1)), 2.0);
    // The comparison is strict: noon on 3/28 still gives 1.0 and the new zone starts with 3/29.
    EXPECT_DOUBLE_EQ(ZoneAtDate(paris, 2.20, NoonOf(1976, 3, 28)), 1.0)
        << "the date itself is not before";
    EXPECT_DOUBLE_EQ(ZoneAtDate(paris, 2.20, NoonOf(1976, 3, 29)), 2.0);
    EXPECT_DOUBLE_EQ(ZoneAtDate("01E00ST, 3/28/1976 2E00SZ", 2.20, NoonOf(1980, 6, 1)), 3.0);
}

TEST(ZoneAtDate, LocalMeanRuleIgnoresTheDate) {
    // The first entry carries no date, so even the year 1700 gets a value.
    for (int year : {1700, 1900, 2050})
        EXPECT_NEAR(ZoneAtDate("00W00LM", 37.35, NoonOf(year, 1, 1)), 2.3020, 1e-9);
}

TEST(ZoneAtDate, EntryFurthestDownTheListWins) {
    // Not in date order: the last entry before T wins, wherever it stands.
    const std::string rule = "01E00ST, 1/1/1990 03E00ST, 1/1/1980 02E00ST";
    EXPECT_DOUBLE_EQ(ZoneAtDate(rule, 0.0, NoonOf(1985, 1, 1)), 2.0);
    // In 1995 both dated entries have passed. The 1990 one is more recent, but the 1980 one stands
    // later in the text and gives 2.0. Sorting the entries or stopping at the first match would
    // change this result.
    EXPECT_DOUBLE_EQ(ZoneAtDate(rule, 0.0, NoonOf(1995, 1, 1)), 2.0);
    EXPECT_DOUBLE_EQ(ZoneAtDate(rule, 0.0, NoonOf(1975, 1, 1)), 1.0);
}

TEST(ZoneAtDate, UnreadableRuleGivesNoValue) {
    // One bad later entry spoils the whole rule: "01E00ST, 3/28 02E00ST" gives NoValue although
    // its first code reads well, because the date lacks a year. A trailing comma counts as an
    // unreadable entry too.
    for (const char* rule : {"*", "01E00ST, 3/28 02E00ST", "01E00ST, 3/28/1976", "01E00ST,",
                             "01E00ST, x/1/1976 02E00ST", "0100ST", ""}) {
        EXPECT_EQ(ZoneAtDate(rule, 2.20, NoonOf(1980, 1, 1)), NoValue) << rule;
    }
}

TEST(ZoneAtDate, BlanksOfTheFirstEntryAreIgnored) {
    // Blanks can be dropped from the first entry because it is just a code. In later entries a
    // blank separates the date from the code, and two in a row are accepted.
    EXPECT_DOUBLE_EQ(ZoneAtDate(" 03 E 00 ST , 3/27/1981  04E00ST", 0.0, NoonOf(1981, 3, 26)), 3.0);
    EXPECT_DOUBLE_EQ(ZoneAtDate(" 03 E 00 ST , 3/27/1981  04E00ST", 0.0, NoonOf(1981, 3, 28)), 4.0);
}

}  // namespace
}  // namespace natal
