// Reading the page's fields: the angle fields and the time field.
#include <gtest/gtest.h>

#include "web/main_form.h"

namespace natal {
namespace {

struct ReadCase {
    const char* text;
    int hemisphere;
    double value;
};

TEST(AngleEdits, ReadTheTypedPackedValueWithItsSign) {
    const ReadCase cases[] = {
        {"40.43", 0, 40.43}, {"40:43", 0, 40.43},   {"40,43", 0, 40.43}, {" 40 . 43 ", 0, 40.43},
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
    const WriteCase cases[] = {
        {48.52, "48.5200", 0},   {2.2, "2.2000", 0},   {-5.0, "5.0000", 1},         {0.0, "0.0000", 1},
        {-74.0, "74.0000", 1},   {123.456789, "123.4568", 0}, {1e10, "10000000000.0000", 0},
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

TEST(TimeField, ReadsPackedHoursOnTheTwelveHourClock) {
    const TimeCase cases[] = {
        {"9:30", true, 21.30}, {"12:15", false, 0.15}, {"12:15", true, 12.15}, {"", false, 0.0},
        {"", true, 12.0},      {"15:00", false, 3.00}, {"9:00", false, 9.00},  {" 9 : 05", false, 9.05},
        {"nine", true, 12.0},  {"11.59", true, 23.59},
    };
    TformMain page;
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.pm ? " PM" : " AM"));
        page.IWEdit3.Text = c.text;
        page.IWComboBox8.ItemIndex = c.pm ? 1 : 0;
        EXPECT_NEAR(ReadLocalTime(page.IWEdit3, page.IWComboBox8), c.localTime, 1e-12);
    }
}

}  // namespace
}  // namespace natal
