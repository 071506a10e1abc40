#include <gtest/gtest.h>

#include "ascii_names.h"
#include "atlas/zone_rules.h"
#include "atlas_builder.h"
#include "atlas_fixture.h"
#include "civil_days.h"
#include "noon_rule.h"
#include "zone_check.h"
#include "zone_history.h"

namespace natal::atlasgen {
namespace {

int64_t Instant(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return DaysFromCivil(year, month, day) * SecondsPerDay + hour * 3600 + minute * 60 + second;
}
int64_t Day(int year, int month, int day) { return DaysFromCivil(year, month, day); }

TEST(CivilDays, RoundTripAndWeekdays) {
    EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(CivilFromDays(DaysFromCivil(1850, 3, 1)), (CivilDate{1850, 3, 1}));
    EXPECT_EQ(CivilFromDays(DaysFromCivil(2100, 2, 28) + 1), (CivilDate{2100, 3, 1}))
        << "2100 is no leap year";
    EXPECT_EQ(WeekdayOfDays(DaysFromCivil(2006, 3, 26)), 0);
    EXPECT_EQ(FloorDays(-1), -1);
}

TEST(FirstNoonDay, ChangeByTheOldWallClock) {
    // Changes made at 02:00, at 24:00, at exactly 12:00 and just after it, old local time +01:00.
    EXPECT_EQ(FirstNoonDay(Instant(2006, 3, 26, 2) - 3600, 3600), Day(2006, 3, 26));
    EXPECT_EQ(FirstNoonDay(Instant(2006, 3, 27, 0) - 3600, 3600), Day(2006, 3, 27))
        << "24:00 is the next day";
    EXPECT_EQ(FirstNoonDay(Instant(2006, 3, 26, 12) - 3600, 3600), Day(2006, 3, 26))
        << "noon itself is new";
    EXPECT_EQ(FirstNoonDay(Instant(2006, 3, 26, 12, 0, 1) - 3600, 3600), Day(2006, 3, 27));
}

TEST(NoonRule, ChangesAreDatedTheLastDayOfTheOldZone) {
    const ZoneHistory zone{{{BeginningOfTime, 561, true},
                            {Instant(1891, 3, 15, 0, 1) - 561, 561, false},
                            {Instant(2006, 3, 26, 1), 7200, false},
                            {Instant(2006, 10, 29, 1), 3600, false}},
                           3600};
    EXPECT_EQ(RuleText(NoonHistoryOf(zone)),
              "00E00LM, 3/14/1891 00E09ST, 3/25/2006 02E00ST, 10/28/2006 01E00ST");
    // Read back by the atlas: the old zone on the date written, the new one the day after.
    const std::string rule = RuleText(NoonHistoryOf(zone));
    EXPECT_DOUBLE_EQ(ZoneAtDate(rule, 0.0, testing::NoonOf(2006, 3, 25)), 0.09);
    EXPECT_DOUBLE_EQ(ZoneAtDate(rule, 0.0, testing::NoonOf(2006, 3, 26)), 2.0);
}

TEST(NoonRule, SkippedDayAndChangesOfOneNoon) {
    // Samoa: from -10:00 to +14:00 at the end of 29 December 2011; 30 December did not exist.
    const ZoneHistory samoa{
        {{BeginningOfTime, -36000, false}, {Instant(2011, 12, 30, 10), 50400, false}}, 50400};
    const NoonHistory noon = NoonHistoryOf(samoa);
    ASSERT_EQ(noon.Changes.size(), 1u);
    EXPECT_EQ(noon.Changes[0].FirstDay, Day(2011, 12, 30));
    EXPECT_EQ(RuleText(noon), "10W00ST, 12/29/2011 14E00ST");
    // Two changes in one morning: the last one wins; one that leaves noon as it was is dropped.
    const ZoneHistory twice{{{BeginningOfTime, 0, false},
                             {Instant(1950, 5, 1, 1), 3600, false},
                             {Instant(1950, 5, 1, 3), 7200, false},
                             {Instant(1950, 6, 1, 1), 3600, false},
                             {Instant(1950, 6, 1, 3), 7200, false}},
                            0};
    EXPECT_EQ(RuleText(NoonHistoryOf(twice)), "00E00ST, 4/30/1950 02E00ST");
}

// tz's mean time more than 12 hours from Greenwich lies across the date line
// from its place: that offset, to the second, is the zone, not the town's own
// mean time, which its longitude would put a day away.
TEST(NoonRule, MeanTimeAcrossTheDateLineIsAFixedZone) {
    // Tonga: +12:19:12 until 10 September 1945, then +12:20.
    const ZoneHistory tonga{
        {{BeginningOfTime, 44352, true}, {Instant(1945, 9, 10, 0) - 44352, 44400, false}}, 46800};
    EXPECT_EQ(RuleText(NoonHistoryOf(tonga)), "12E1912ST, 9/9/1945 12E20ST");
    // Samoa: +12:33:04 until 4 July 1892 (a day repeated), then its mean time on
    // the western side until 1911.
    const ZoneHistory samoa{{{BeginningOfTime, 45184, true},
                             {Instant(1892, 7, 5, 0) - 45184, -41216, true},
                             {Instant(1911, 1, 1, 0) + 41216, -41400, false}},
                            46800};
    EXPECT_EQ(RuleText(NoonHistoryOf(samoa)), "12E3304ST, 7/4/1892 00E00LM, 12/31/1910 11W30ST");
    // Manila kept the American date until 1844: -15:56:08, then +8:03:52.
    const ZoneHistory manila{
        {{BeginningOfTime, -57368, true}, {Instant(1844, 12, 31, 0) + 57368, 29032, true}}, 28800};
    const std::string rule = RuleText(NoonHistoryOf(manila));
    EXPECT_EQ(rule, "15W5608ST, 12/30/1844 00E00LM");
    EXPECT_DOUBLE_EQ(ZoneAtDate(rule, 120.59, testing::NoonOf(1844, 12, 30)), -15.5608);
    EXPECT_NEAR(ZoneAtDate(rule, 120.59, testing::NoonOf(1845, 1, 1)), 8.0356, 1e-9);
    // Guam's -14:21 has no seconds to write.
    const ZoneHistory guam{
        {{BeginningOfTime, -51660, true}, {Instant(1844, 12, 31, 0) + 51660, 34740, true}}, 36000};
    EXPECT_EQ(RuleText(NoonHistoryOf(guam)), "14W21ST, 12/30/1844 00E00LM");
    EXPECT_FALSE(MeanTimeAcrossDateLine(43200)) << "12 hours is still this side";
    EXPECT_TRUE(MeanTimeAcrossDateLine(-43201));
}

// A town whose own mean time its zone writes as the town's must lie on the
// zone's side of the date line: Fiji's mean time is +11:55:44.
TEST(NoonRule, TownAcrossTheDateLineFromItsZoneIsRefused) {
    const ZoneHistory fiji{
        {{BeginningOfTime, 42944, true}, {Instant(1915, 10, 26, 0) - 42944, 43200, false}}, 43200};
    GeoNamesTown suva;
    suva.Id = 1, suva.AsciiName = "Suva", suva.Country = "FJ", suva.TimeZone = "Pacific/Fiji";
    suva.Longitude = 178.44;
    EXPECT_NO_THROW(CheckOwnMeanTime(suva, fiji));
    GeoNamesTown lakeba = suva;
    lakeba.AsciiName = "Lakeba", lakeba.Longitude = -178.8;
    try {
        CheckOwnMeanTime(lakeba, fiji);
        ADD_FAILURE() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Lakeba (FJ) lies across the date line"),
                  std::string::npos)
            << e.what();
    }
    const ZoneHistory tonga{
        {{BeginningOfTime, 44352, true}, {Instant(1945, 9, 10, 0) - 44352, 44400, false}}, 46800};
    lakeba.TimeZone = "Pacific/Tongatapu";
    EXPECT_NO_THROW(CheckOwnMeanTime(lakeba, tonga)) << "a fixed zone needs no longitude";
}

TEST(NoonRule, OffsetsRoundToTheMinute) {
    EXPECT_EQ(RoundToMinutes(-2670), -45) << "Monrovia -0:44:30";
    EXPECT_EQ(RoundToMinutes(-2669), -44);
    EXPECT_EQ(RoundToMinutes(561), 9) << "Paris mean time 0:09:21";
    EXPECT_EQ(RoundToMinutes(20700), 345);
    EXPECT_EQ(ZoneText(-45), "00W45");
    EXPECT_EQ(ZoneText(345), "05E45");
    EXPECT_EQ(ZoneText(-600), "10W00");
    EXPECT_EQ(ZoneText(840), "14E00");
    EXPECT_EQ(ZoneCodeText({0, true}), "00E00LM");
    EXPECT_EQ(ZoneCodeText({-45, false}), "00W45ST");
}

TEST(PosixZoneRule, ExpandsMonthWeekDayRules) {
    const PosixZoneRule paris = ParsePosixZoneRule("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(paris.StdOffset, 3600);
    EXPECT_EQ(paris.DstOffset, 7200);
    const auto t2006 = PosixTransitionsOfYear(paris, 2006);
    ASSERT_EQ(t2006.size(), 2u);
    EXPECT_EQ(t2006[0].Instant, Instant(2006, 3, 26, 1));
    EXPECT_EQ(t2006[1].Instant, Instant(2006, 10, 29, 1));
    // Times past 24 hours and before 0 hours.
    const PosixZoneRule late = ParsePosixZoneRule("<-03>3<-02>,M3.2.0/25,M11.1.0/-1");
    const auto t2030 = PosixTransitionsOfYear(late, 2030);
    EXPECT_EQ(t2030[0].Instant,
              Instant(2030, 3, 11, 1) + 3 * 3600);  // Monday 01:00 local after the 2nd Sunday
    EXPECT_EQ(t2030[1].Instant, Instant(2030, 11, 2, 23) + 2 * 3600);  // the Saturday 23:00 before
    // Negative summer time: winter is the smaller offset.
    const PosixZoneRule dublin = ParsePosixZoneRule("IST-1GMT0,M10.5.0,M3.5.0/1");
    EXPECT_EQ(dublin.StdOffset, 3600);
    EXPECT_EQ(dublin.DstOffset, 0);
    const auto t2020 = PosixTransitionsOfYear(dublin, 2020);
    EXPECT_EQ(t2020[0].Instant, Instant(2020, 3, 29, 1));
    EXPECT_EQ(t2020[0].Offset, 3600);
    EXPECT_THROW(ParsePosixZoneRule("EST5EDT,J60,J300"), ZoneFileError);
}

TEST(ZoneFile, ReadsTheInstalledZones) {
    const ZoneHistory paris = ReadZoneFile("/usr/share/zoneinfo/Europe/Paris", 2100);
    EXPECT_TRUE(paris.Periods.front().LocalMean);
    EXPECT_EQ(paris.Periods.front().Offset, 561);
    EXPECT_EQ(paris.StandardOffset, 3600);
    EXPECT_EQ(paris.Periods.back().Offset, 3600);
    EXPECT_EQ(paris.Periods.back().Start, Instant(2100, 10, 31, 1));
    // Sydney is on summer time at the horizon: standard time follows it.
    const ZoneHistory sydney = ReadZoneFile("/usr/share/zoneinfo/Australia/Sydney", 2100);
    EXPECT_EQ(sydney.Periods.back().Offset, 36000);
    EXPECT_EQ(sydney.Periods.back().Start, DaysFromCivil(2101, 1, 1) * SecondsPerDay);
    EXPECT_EQ(sydney.Periods[sydney.Periods.size() - 2].Offset, 39600);
    EXPECT_EQ(ReadZoneFile("/usr/share/zoneinfo/Europe/Dublin", 2100).StandardOffset, 0);
    EXPECT_EQ(ReadZoneFile("/usr/share/zoneinfo/Asia/Kolkata", 2100).StandardOffset, 19800);
    EXPECT_THROW(ReadZoneFile("/usr/share/zoneinfo/zone.tab", 2100), ZoneFileError);
    EXPECT_THROW(ReadZoneFile("/nonexistent/zone", 2100), ZoneFileError);
}

TEST(ZoneFile, CutFileIsRejected) {
    std::string bytes = testing::ReadBytes("/usr/share/zoneinfo/Europe/Paris");
    EXPECT_THROW(ParseZoneFile(bytes.substr(0, bytes.size() / 2), 2100), ZoneFileError);
}

TEST(Names, FoldedToAscii) {
    EXPECT_EQ(FoldToAscii("Gradiška"), "Gradiska");
    EXPECT_EQ(FoldToAscii("Łódź"), "Lodz");
    EXPECT_EQ(FoldToAscii("Œuf Straße"), "Oeuf Strasse")
        << "a two-letter capital before a small letter";
    EXPECT_EQ(FoldToAscii("ÆRØ Ærøskøbing"), "AERO Aeroskobing");
    EXPECT_EQ(FoldToAscii("Đồng Hới"), "Dong Hoi");
    EXPECT_EQ(FoldToAscii("Åland Islands"), "Aland Islands");
    EXPECT_EQ(FoldToAscii("Côte d’Ivoire"), "Cote d'Ivoire");
    EXPECT_EQ(FoldToAscii("東京"), std::nullopt);
    EXPECT_EQ(FoldToAscii("\xC3"), std::nullopt) << "cut UTF-8";
    EXPECT_EQ(TownListName("", "Gradiška"), "Gradiska");
    EXPECT_EQ(TownListName("Bad@Name [$TIME]", ""), "Bad Name [ $TIME]");
    EXPECT_EQ(TownListName("Straße", "Straße"), "Strasse")
        << "a non-ASCII ASCII name is folded from the name";
    EXPECT_EQ(TownListName("", "東京"), std::nullopt);
    // The UTF-8 name without its diacritics, not the ASCII column's spelling.
    const struct {
        const char* Ascii;
        const char* Name;
        const char* Listed;
    } towns[] = {
        {"UEruemqi", "Ürümqi", "Urumqi"},
        {"Duesseldorf", "Düsseldorf", "Dusseldorf"},
        {"Malmoe", "Malmö", "Malmo"},
        {"Zuerich", "Zürich", "Zurich"},
        {"Koeln", "Köln", "Koln"},
        {"Geneve", "Genève", "Geneve"},
        {"Thi Tran GJong GJang", "Thị Trấn Đồng Đăng", "Thi Tran Dong Dang"},
        {"Tokyo", "東京", "Tokyo"},  // no ASCII form of the name: the ASCII column
    };
    for (const auto& town : towns)
        EXPECT_EQ(TownListName(town.Ascii, town.Name), town.Listed) << town.Name;
}

// The zone check on invented towns at real places, against the installed zone tables.
TEST(ZoneCheck, CountryZonesAndTheZoneOfMostTownsOfTheDivision) {
    const ZoneTables tables = ReadZoneTables("/usr/share/zoneinfo");
    const auto town = [](int64_t id, const char* country, const char* admin1, double lat,
                         double lon, const char* zone) {
        GeoNamesTown t;
        t.Id = id, t.Name = "T" + std::to_string(id), t.Country = country, t.Admin1 = admin1;
        t.Latitude = lat, t.Longitude = lon, t.TimeZone = zone;
        return t;
    };
    const std::vector<GeoNamesTown> towns = {
        town(1, "US", "IN", 39.77, -86.16, "America/Indiana/Indianapolis"),
        town(2, "US", "IN", 40.19, -85.39, "America/Indiana/Indianapolis"),
        town(3, "US", "IN", 38.68, -87.53,
             "America/Chicago"),  // at Vincennes: the division and zone.tab differ
        town(4, "SO", "05", 6.25, 46.22, "Africa/Addis_Ababa"),  // another country's zone
        town(5, "VN", "44", 21.02, 105.84,
             "Asia/Bangkok"),                              // zone1970.tab gives it to north Vietnam
        town(6, "KZ", "00", 48.75, 82.40, "Asia/Almaty"),  // "00": no division to compare with
        town(7, "KZ", "00", 51.23, 51.37, "Asia/Oral"),
        town(8, "KZ", "00", 51.30, 51.40, "Asia/Oral"),
    };
    const std::vector<ZoneContradiction> found = CheckTownZones(towns, tables);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Town->Id, 3);
    EXPECT_EQ(found[0].Kind, ZoneContradiction::NotOfDivision);
    EXPECT_EQ(found[0].DivisionZone, "America/Indiana/Indianapolis");
    EXPECT_EQ(found[0].DivisionZoneTowns, 2u);
    EXPECT_EQ(found[0].DivisionTowns, 3u);
    ASSERT_NE(found[0].Nearest, nullptr);
    EXPECT_EQ(found[0].Nearest->Zone, "America/Indiana/Vincennes");
    const std::string line = DescribeContradiction(found[0], tables, {{"US.IN", "Indiana"}});
    EXPECT_EQ(line.rfind("3 T3 (US, Indiana) on America/Chicago (", 0), 0u) << line;
    EXPECT_NE(
        line.find(
            "most towns of its division (2 of 3) on America/Indiana/Indianapolis; nearest zone.tab "
            "location America/Indiana/Vincennes ("),
        std::string::npos)
        << line;
    EXPECT_EQ(found[1].Town->Id, 4);
    EXPECT_EQ(found[1].Kind, ZoneContradiction::NotOfCountry);
    EXPECT_EQ(found[1].Nearest->Zone, "Africa/Mogadishu");
}

TEST(Coordinates, WholeMinutes) {
    EXPECT_EQ(LatitudeText(48.85341), "48N51");
    EXPECT_EQ(LongitudeText(2.3488), "002E21");
    EXPECT_EQ(LongitudeText(-74.00597), "074W00");
    EXPECT_EQ(LatitudeText(-33.86785), "33S52");
    EXPECT_EQ(LatitudeText(10.99999), "11N00");
    EXPECT_EQ(LatitudeText(-0.001), "00N00") << "no negative zero";
    EXPECT_EQ(LongitudeText(-179.9999), "180W00");
}

}  // namespace
}  // namespace natal::atlasgen
