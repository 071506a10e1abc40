/*
 * Checks the texts made from a time T or a chart header, and the conversions between 12 and 24
 * hour clocks. At builds T from a calendar date, Text formats it, and the result is compared as a
 * whole string. The settings DateOrder and Clock12 choose the layout; tests that do not set them
 * rely on month first and a 12 hour clock as the fixture's starting state.
 */
#include "foundations/date_format.h"

#include <gtest/gtest.h>

#include <string>

#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "process_state.h"

namespace natal {
namespace {

class DateFormatTest : public ::testing::Test {
protected:
    static std::string Text(std::uint8_t style, double T) {
        // The old content shows that an unknown style really clears the text and does not just
        // leave it alone.
        ShortString text = "junk";
        FormatTimeT(style, text, T);
        return text;
    }
    testing::ScopedState<> state_;
};

double At(int year, int month, int day, int h, int m, double s) {
    return CalendarToT(year, month, day, h + m / 60.0 + s / 3600.0);
}

TEST_F(DateFormatTest, EveryStyleInBothOrders) {
    const double T = At(2006, 10, 1, 14, 5, 36);
    struct Case {
        std::uint8_t style;
        const char* monthFirst12;
        const char* dayFirst24;
    };
    // Styles 101 and 102 ignore both settings. Styles with minutes but no seconds round, so
    // 14:05:36 shows as 14:06. Styles 6 and 103 do not exist and give an empty text.
    const Case cases[] = {
        {0, "10.01.2006  02:05:36 PM", "01.10.2006  14:05:36"},
        {1, "10.01.2006  02:06 PM", "01.10.2006  14:06"},
        {2, "02:06 PM", "14:06"},
        {3, "10.01  02:06 PM", "01.10  14:06"},
        {4, "10.01.2006", "01.10.2006"},
        {5, "02:05:36 PM", "14:05:36"},
        {10, "Oct.  1 2006", "1 Oct. 2006"},
        {11, "Oct. 2006", "Oct. 2006"},
        {12, "Oct. 01, 2006 02:06 PM", "01 Oct. 2006 14:06"},
        {20, "10.01", "01.10"},
        {101, "10/01/2006", "10/01/2006"},
        {102, "10/01/2006   14:05:36", "10/01/2006   14:05:36"},
        {6, "", ""},
        {103, "", ""},
    };
    for (const auto& c : cases) {
        DateOrder = 1;
        Clock12 = 1;
        EXPECT_EQ(Text(c.style, T), c.monthFirst12) << int(c.style);
        DateOrder = 0;
        Clock12 = 0;
        EXPECT_EQ(Text(c.style, T), c.dayFirst24) << int(c.style);
    }
}

TEST_F(DateFormatTest, UnknownDateOrderGivesEmptyTexts) {
    DateOrder = 2;
    EXPECT_EQ(Text(4, 0.5), "");
    // Style 2 shows no date, yet an unknown date order empties it as well.
    EXPECT_EQ(Text(2, 0.5), "");
}

TEST_F(DateFormatTest, TwelveHourClock) {
    struct Case {
        int h, m;
        const char* text;
    };
    // Hour 0 and hour 12 are both written as 12, and AM or PM tells them apart.
    const Case cases[] = {{0, 0, "12:00 AM"},   {12, 0, "12:00 PM"},  {0, 30, "12:30 AM"},
                          {12, 30, "12:30 PM"}, {23, 59, "11:59 PM"}, {1, 0, "01:00 AM"}};
    for (const auto& c : cases) EXPECT_EQ(Text(2, At(2006, 10, 1, c.h, c.m, 0)), c.text);
}

TEST_F(DateFormatTest, RoundingCarriesIntoMinutesHoursAndDays) {
    // Rounding goes to the smallest unit a style shows: style 5 keeps the 40 seconds, while style
    // 2 below moves on to 11:00.
    EXPECT_EQ(Text(5, At(2006, 10, 1, 10, 59, 40)), "10:59:40 AM");
    EXPECT_EQ(Text(2, At(2006, 10, 1, 10, 59, 40)), "11:00 AM");
    // 59.6 seconds round to 60, which must carry through minutes and hours into the next day.
    EXPECT_EQ(Text(0, At(2006, 10, 1, 23, 59, 59.6)), "10.02.2006  12:00:00 AM");
    EXPECT_EQ(Text(12, At(2006, 9, 30, 23, 59, 45)), "Oct. 01, 2006 12:00 AM");
    EXPECT_EQ(Text(12, At(2006, 12, 31, 23, 59, 45)), "Jan. 01, 2007 12:00 AM");
    // The date styles do not round: the date of T itself.
    EXPECT_EQ(Text(4, At(2006, 9, 30, 23, 59, 45)), "09.30.2006");
}

TEST_F(DateFormatTest, MidnightsShowTheirOwnDay) {
    Clock12 = 0;
    // At midnight a tiny error in T would already show the day before, so many years and months
    // are tried.
    for (int year : {1, 1000, 1582, 1900, 2006, 2100}) {
        for (int month : {1, 3, 10, 12}) {
            std::string expected = (month < 10 ? "0" : "") + std::to_string(month) + ".15." +
                                   std::to_string(year) + "  00:00";
            EXPECT_EQ(Text(1, CalendarToT(year, month, 15, 0)), expected);
        }
    }
}

TEST_F(DateFormatTest, YearsAreNotPadded) {
    EXPECT_EQ(Text(4, At(500, 6, 1, 12, 0, 0)), "06.01.500");
    EXPECT_EQ(Text(4, At(-44, 3, 15, 12, 0, 0)), "03.15.-44");
    EXPECT_EQ(Text(1, At(-44, 3, 15, 6, 30, 0)), "03.15.-44  06:30 AM");
    EXPECT_EQ(Text(12, At(-1, 12, 31, 23, 59, 50)), "Jan. 01, 1 12:00 AM");  // 1 BC turns into AD 1
    // NoValue is not rejected; it is shown as the first day of year 1.
    EXPECT_EQ(Text(4, NoValue), "01.01.1");
    EXPECT_EQ(Text(0, NoValue), "01.01.1  12:00:00 AM");
}

TEST_F(DateFormatTest, ChartTimeInUniversalAndLocalTime) {
    TChartHeader header;
    header.Year = 2006;
    header.Month = 10;
    header.Day = 1;
    header.LocalTime = 9.0;
    header.Zone = 3.0;
    ShortString text;
    // The third argument selects local time for 1 and universal time for 0. Nine o'clock in a zone
    // 3 hours east is 06:00 universal time, and any other selector tried here empties the text.
    FormatChartTime(header, 12, 1, text);
    EXPECT_EQ(text, "Oct. 01, 2006 09:00 AM");
    FormatChartTime(header, 12, 0, text);
    EXPECT_EQ(text, "Oct. 01, 2006 06:00 AM");
    FormatChartTime(header, 12, 2, text);
    EXPECT_EQ(text, "");
}

TEST_F(DateFormatTest, HourConversions) {
    EXPECT_EQ(HourFrom12(1, 12.5), 12.5);
    // Half past twelve AM is hour 0.5, whereas 12.5 PM stays as it is; other PM hours gain 12.
    EXPECT_EQ(HourFrom12(0, 12.5), 0.5);
    EXPECT_EQ(HourFrom12(1, 1.0), 13.0);
    EXPECT_EQ(HourFrom12(0, 11.0), 11.0);
    struct Case {
        double hour;
        bool pm;
        double hour12;
    };
    const Case cases[] = {
        {23.75, true, 11.75}, {0.25, false, 12.25}, {12.0, true, 12.0}, {11.5, false, 11.5}};
    for (const auto& c : cases) {
        // Starting from the opposite flag and an impossible hour proves that HourTo12 writes both
        // results.
        bool pm = !c.pm;
        double hour12 = -1;
        HourTo12(pm, hour12, c.hour);
        EXPECT_EQ(pm, c.pm) << c.hour;
        EXPECT_EQ(hour12, c.hour12) << c.hour;
    }
}

}  // namespace
}  // namespace natal
