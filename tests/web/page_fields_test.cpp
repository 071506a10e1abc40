// Reading the page's fields: the angle fields, the time field, and the checks
// of the birth data before "Calculate!".
#include <gtest/gtest.h>

#include "rtl/errors.h"
#include "web/main_form.h"
#include "web/web_fixture.h"

namespace natal {
namespace {

// Checks how typed text becomes numbers, how numbers are written back, and which birth data the
// page refuses. Angles, times and zones are packed: the two digits after the separator are
// minutes, so 40.43 means 40 degrees 43 minutes. The read functions turn text they cannot parse
// into zero without complaint, whereas CheckBirthData throws EConvertError with a message that
// starts with the field's name. The read and write tests need only a bare form; the birth data
// checks use the PageTest fixture.
struct ReadCase {
    const char* text;
    int hemisphere;
    double value;
};

TEST(AngleEdits, ReadTheTypedPackedValueWithItsSign) {
    // Point, colon and comma all separate degrees from minutes, and blanks are ignored. Item 1
    // negates the value, so 74.00 becomes -74.0; with item 0 a typed minus survives, as in -3.5.
    // Unreadable text, including two separators as in 1:2:3, gives 0.
    const ReadCase cases[] = {
        {"40.43", 0, 40.43},  {"40:43", 0, 40.43}, {"40,43", 0, 40.43}, {" 40 . 43 ", 0, 40.43},
        {"40.43", 1, -40.43}, {"74.00", 1, -74.0}, {"5", 1, -5.0},      {"north", 0, 0.0},
        {"", 1, 0.0},         {"1:2:3", 0, 0.0},   {"12:30", 0, 12.30}, {"-3.5", 0, -3.5},
    };
    TformMain page;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        page.IWEdit1.Text = c.text;
        page.IWComboBox12.ItemIndex = c.hemisphere;
        EXPECT_DOUBLE_EQ(ReadAngleEdit(page.IWEdit1, page.IWComboBox12), c.value);
    }
}

struct WriteCase {
    double value;
    const char* text;
    int hemisphere;
};

TEST(AngleEdits, WriteFourDecimalsAndTheSide) {
    // The text carries only the magnitude and the list carries the sign: -5.0 becomes 5.0000 with
    // item 1. Zero also goes to item 1, so only values above zero select item 0. The fourth
    // decimal is rounded: 123.456789 gives 123.4568.
    const WriteCase cases[] = {
        {48.52, "48.5200", 0},         {2.2, "2.2000", 0},
        {-5.0, "5.0000", 1},           {0.0, "0.0000", 1},
        {-74.0, "74.0000", 1},         {123.456789, "123.4568", 0},
        {1e10, "10000000000.0000", 0},
    };
    TformMain page;
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.text);
        WriteAngleEdit(page.IWEdit7, page.IWComboBox14, c.value);
        EXPECT_EQ(page.IWEdit7.Text, c.text);
        EXPECT_EQ(page.IWComboBox14.ItemIndex, c.hemisphere);
        EXPECT_EQ(page.IWComboBox14.Text(), c.hemisphere ? "W" : "E");
    }
}

struct TimeCase {
    const char* text;
    bool pm;
    double localTime;
};

// Hours 0 and 13 to 23 are a 24-hour time whatever the AM/PM list says.
TEST(TimeField, ReadsPackedHoursOnTheTwelveHourClock) {
    // Results are packed too: 21.30 is half past nine in the evening. Hour 12 becomes 0 for AM and
    // stays 12 for PM. Empty or unreadable text counts as twelve o'clock, giving 0.0 or 12.0,
    // unlike a typed 0:30, which stays 0.30 even with PM.
    const TimeCase cases[] = {
        {"9:30", true, 21.30},   {"12:15", false, 0.15},   {"12:15", true, 12.15},
        {"", false, 0.0},        {"", true, 12.0},         {"15:00", false, 15.00},
        {"9:00", false, 9.00},   {" 9 : 05", false, 9.05}, {"nine", true, 12.0},
        {"11.59", true, 23.59},  {"15:00", true, 15.00},   {"23:59", false, 23.59},
        {"13:00", false, 13.00}, {"0:30", false, 0.30},    {"0:30", true, 0.30},
        {"00:05", true, 0.05},
    };
    TformMain page;
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.pm ? " PM" : " AM"));
        page.IWEdit3.Text = c.text;
        page.IWComboBox8.ItemIndex = c.pm ? 1 : 0;
        // A sum such as 9.30 + 12 need not match the literal 21.30 to the last bit.
        EXPECT_NEAR(ReadLocalTime(page.IWEdit3, page.IWComboBox8), c.localTime, 1e-12);
    }
}

class BirthDataChecks : public testing::PageTest {};

struct CheckCase {
    const char* year;
    int month;  // 1..12
    const char* day;
    const char* time;
    const char* latitude;
    const char* longitude;
    const char* zone;
    const char* refused;  // the field the alert names, or "" when accepted
};

// What the checks refuse, each with the alert of its field; what they accept
// is read as before.
TEST_F(BirthDataChecks, RefuseOnlyWhatCannotMeanWhatItSays) {
    // Years run from -1500 to 3500 without 0. In October 1582 the 4th and 15th pass, but the days
    // between them are refused. Minutes need two digits below 60, so 40.4 and 5.60 fail; seconds
    // may follow, but 40.5999 fails on its 99. Limits include the seconds: 90 passes, 90.0030 does
    // not. A minus is accepted only in the year.
    const CheckCase cases[] = {
        {"2006", 10, "1", "9:00", "40.43", "74.00", "5", ""},
        {"-1500", 1, "1", "9:00", "40.43", "74.00", "5", ""},
        {"3500", 12, "31", "23:59", "90", "180", "14", ""},
        {" 1946 ", 6, "14", "10.54", "40:43", "74,00", "5:30", ""},
        {"2000", 2, "29", "0:00", "0", "0", "0", ""},
        {"1500", 2, "29", "12", "89.59", "179.59", "13.59", ""},  // Julian: a leap year
        {"-1", 2, "29", " 9 : 05 ", "40.43", "74", "5", ""},      // 1 BC: a leap year
        {"2006", 10, "1", "9,30", "40 . 4312", "074.0036", "14.5847", ""},
        {"2006", 10, "4", "9:00", "40.43", "74.00", "12.1912", ""},
        {"1582", 10, "4", "9:00", "40.43", "74.00", "15", ""},
        {"1582", 10, "15", "0:30", "40.43", "74.00", "14.30", ""},
        {"1582", 10, "5", "9:00", "40.43", "74.00", "5", "Day"},
        {"1582", 10, "14", "9:00", "40.43", "74.00", "5", "Day"},
        {"2006", 10, "+1", "9:00", "40.43", "74.00", "5", "Day"},
        {"2006", 10, "0x1", "9:00", "40.43", "74.00", "5", "Day"},
        {"+1946", 10, "1", "9:00", "40.43", "74.00", "5", "Year"},
        {"0x7", 10, "1", "9:00", "40.43", "74.00", "5", "Year"},
        {"$7B2", 10, "1", "9:00", "40.43", "74.00", "5", "Year"},
        {"1e3", 10, "1", "9:00", "40.43", "74.00", "5", "Year"},
        {"2006", 10, "1", "9:00", "north", "74.00", "5", "Latitude"},
        {"2006", 10, "1", "9:00", "", "74.00", "5", "Latitude"},
        {"2006", 10, "1", "9:00", "-40.43", "74.00", "5", "Latitude"},
        {"2006", 10, "1", "9:00", "40.5999", "74.00", "5", "Latitude"},
        {"2006", 10, "1", "9:00", "40.4", "74.00", "5", "Latitude"},
        {"2006", 10, "1", "9:00", "40.43", "", "5", "Longitude"},
        {"2006", 10, "1", "9:00", "40.43", "-74.0060", "5", "Longitude"},
        {"2006", 10, "1", "9:00", "40.43", "74.00", "", "Time Zone"},
        {"2006", 10, "1", "9:00", "40.43", "74.00", "-5", "Time Zone"},
        {"2006", 10, "1", "9:00", "40.43", "74.00", "16.00", "Time Zone"},
        {"1900", 2, "29", "9:00", "40.43", "74.00", "5", "Day"},
        {"2006", 4, "31", "9:00", "40.43", "74.00", "5", "Day"},
        {"2006", 4, "0", "9:00", "40.43", "74.00", "5", "Day"},
        {"2006", 4, "x", "9:00", "40.43", "74.00", "5", "Day"},
        {"0", 1, "1", "9:00", "40.43", "74.00", "5", "Year"},
        {"3501", 1, "1", "9:00", "40.43", "74.00", "5", "Year"},
        {"-1501", 1, "1", "9:00", "40.43", "74.00", "5", "Year"},
        {"", 1, "1", "9:00", "40.43", "74.00", "5", "Year"},
        {"2006", 1, "1", "9:5", "40.43", "74.00", "5", "Time"},
        {"2006", 1, "1", "9:305", "40.43", "74.00", "5", "Time"},
        {"2006", 1, "1", "-9:00", "40.43", "74.00", "5", "Time"},
        {"2006", 1, "1", "123:00", "40.43", "74.00", "5", "Time"},
        {"2006", 1, "1", "9:00 PM", "40.43", "74.00", "5", "Time"},
        {"2006", 1, "1", "9:00", "90.0030", "74.00", "5", "Latitude"},
        {"2006", 1, "1", "9:00", "1e308", "74.00", "5", "Latitude"},
        {"2006", 1, "1", "9:00", "40.43", "180.01", "5", "Longitude"},
        {"2006", 1, "1", "9:00", "40.43", "-181", "5", "Longitude"},
        {"2006", 1, "1", "9:00", "40.43", "74.00", "15.60", "Time Zone"},
        {"2006", 1, "1", "9:00", "40.43", "74.00", "5.60", "Time Zone"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + std::to_string(c.month) + "/" + c.day + " " +
                     c.time + " " + c.latitude + " " + c.longitude + " " + c.zone);
        // One page serves all cases, so every field a case describes is set again on each pass.
        page->IWEdit4.Text = c.year;
        page->IWComboBox1.ItemIndex = c.month - 1;
        page->IWEdit2.Text = c.day;
        page->IWEdit3.Text = c.time;
        page->IWEdit1.Text = c.latitude;
        page->IWEdit6.Text = c.longitude;
        page->IWEdit7.Text = c.zone;
        std::string alert;
        try {
            page->CheckBirthData();
        } catch (const EConvertError& refused) {
            alert = refused.what();
        }
        // Comparing everything before the colon keeps "Time Zone" from passing as "Time". An empty
        // refused field means that no exception may have been thrown.
        if (*c.refused)
            EXPECT_EQ(alert.substr(0, alert.find(':')), c.refused) << alert;
        else
            EXPECT_EQ(alert, "");
        // Holds for accepted input too: 5:30 must not be rewritten as 5.30.
        EXPECT_EQ(page->IWEdit7.Text, c.zone) << "the checks change no field";
    }
}

}  // namespace
}  // namespace natal
