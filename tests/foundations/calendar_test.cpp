/*
 * Checks the conversions between calendar dates and T, the time in Julian centuries of 36525 days
 * from 1899-12-31 12h, and the Delta T correction added to it. Dates are compared with known
 * Julian days, then sent through CalendarToT and TToCalendar and back, with the 1582 calendar
 * switch, years BC, midnight and unusable input as the edge cases. The Delta T tests cover the
 * table, the quadratic outside it and the global that turns the correction on.
 */
#include "foundations/calendar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundations/chart_records.h"
#include "foundations/settings.h"
#include "foundations/sexagesimal.h"
#include "process_state.h"
#include "rtl/errors.h"

namespace natal {
namespace {

// T = 0 is Julian day 2415020 and T = 1 is 2451545, noon on 1 January 2000. The long double
// literals keep the sum from losing digits of the day fraction.
double JulianDayOf(double T) { return static_cast<double>(T * 36525.0L + 2415020.0L); }

TEST(Calendar, CalendarToTMatchesKnownJulianDays) {
    struct Case {
        int year, month, day;
        double hour, jd;
    };
    const Case cases[] = {
        {1899, 12, 31, 12.0, 2415020.0},  {2000, 1, 1, 12.0, 2451545.0},
        {1582, 10, 15, 0.0, 2299160.5},  // first Gregorian day
        {1582, 10, 4, 12.0, 2299160.0},  // last Julian day
        {1582, 10, 10, 0.0, 2299165.5},  // nonexistent date, read as Julian
        {-1, 1, 1, 0.0, 1721057.5},       {0, 1, 1, 0.0, 1721057.5},  // year 0 is read as 1 BC
        {1957, 10, 4, 19.44, 2436116.31}, {-4713, 1, 1, 12.0, 0.0},   // 4713 BC, JD 0
        {1600, 3, 1, 0.0, 2305507.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(JulianDayOf(CalendarToT(c.year, c.month, c.day, c.hour)), c.jd, 1e-6)
            << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(CalendarToT(1899, 12, 31, 12.0), 0.0);
    EXPECT_EQ(CalendarToT(2000, 1, 1, 12.0), 1.0);
}

TEST(Calendar, GregorianSwitchIsAtMidnightOfTheFifteenth) {
    // Just before 15 October 1582 0h the date is still Julian: 10 days later in JD.
    double before = CalendarToT(1582, 10, 14, 23.999);
    double at = CalendarToT(1582, 10, 15, 0.0);
    // The new date is 10 days earlier in Julian days, less the 0.001 hour by which the first
    // moment falls short of midnight.
    EXPECT_NEAR((at - before) * 36525.0, -10 + 0.001 / 24, 1e-6);
}

struct DateCase {
    double T;
    int year, month, day;
    double hour, packedHour;
};

// The packed hour writes hours, minutes and seconds as digits: 19.44 hours is 19:26:24 and packs
// to 19.2624, 6.5 hours packs to 6.3.
void ExpectDate(double T, int year, int month, int day, double hour, double packedHour,
                double hourTolerance) {
    std::int32_t y, m, d;
    double h, p;
    TToCalendar(T, y, m, d, h, p);
    EXPECT_EQ(y, year) << T;
    EXPECT_EQ(m, month) << T;
    EXPECT_EQ(d, day) << T;
    EXPECT_NEAR(h, hour, hourTolerance) << T;
    EXPECT_NEAR(p, packedHour, 1e-9) << T;
}

TEST(Calendar, TToCalendarOfTheEdgeDates) {
    // 10 October is read as Julian, but its Julian day lies after the switch, so it comes back as
    // the Gregorian 20 October.
    ExpectDate(CalendarToT(1582, 10, 10, 0.0), 1582, 10, 20, 0.0, 0.0, 1e-9);
    ExpectDate(CalendarToT(-1, 1, 1, 0.0), -1, 1, 1, 0.0, 0.0, 1e-9);
    ExpectDate(CalendarToT(1957, 10, 4, 19.44), 1957, 10, 4, 19.44, 19.2624, 1e-6);
    ExpectDate(0.0, 1899, 12, 31, 12.0, 12.0, 1e-9);
    // NoValue is not converted; it gives a fixed date, 1 January of year 1 at 0h.
    ExpectDate(NoValue, 1, 1, 1, 0.0, 0.0, 0.0);
    ExpectDate(CalendarToT(-44, 3, 15, 6.5), -44, 3, 15, 6.5, 6.3, 1e-6);
}

TEST(Calendar, EveryMidnightRoundTrips) {
    // With J rounded to a Double every midnight from AD 1 on comes back as itself.
    for (int year : {1, 500, 1582, 1583, 1899, 1900, 2000, 2024, 2100, 3000}) {
        for (int month = 1; month <= 12; ++month) {
            // 28 is the last day number that every month has.
            for (int day : {1, 15, 28}) {
                std::int32_t y, m, d;
                double h, p;
                TToCalendar(CalendarToT(year, month, day, 0.0), y, m, d, h, p);
                ASSERT_EQ(y, year);
                ASSERT_EQ(m, month);
                ASSERT_EQ(d, day) << year << "-" << month;
                ASSERT_LT(h, 1e-6);
            }
        }
    }
}

TEST(Calendar, MomentsRoundTripToTheirDateAndHour) {
    // Every 7 hours 13 minutes through five centuries: same date back, hour within 10 microseconds.
    const double stepDays = (7 * 60 + 13) / 1440.0;
    // One pass advances 97 of these steps, about 29.17 days, so the hour of day shifts by some
    // four hours each time. The range runs from about 1790 to 2310.
    for (long double days = -40000; days < 150000; days += stepDays * 97) {
        double T = static_cast<double>(days / 36525.0L);
        std::int32_t y, m, d;
        double h, p;
        TToCalendar(T, y, m, d, h, p);
        ASSERT_GE(h, 0.0);
        ASSERT_LT(h, 24.0);
        ASSERT_NEAR(CalendarToT(y, m, d, h), T, 1e-14) << y << "-" << m << "-" << d << " " << h;
    }
}

// A tenth of a second before midnight the date is still the 1st, while the packed hour rounds up
// to 24.0. It must not become 0.0, since the day does not move on with it: day 1 at 24h is the
// right midnight, day 1 at 0h would be a day early.
TEST(Calendar, MomentJustBeforeMidnightPacksTo24) {
    double midnight = CalendarToT(2006, 10, 2, 0.0);
    double moment = midnight - 0.1 * OneSecondT;
    std::int32_t y, m, d;
    double h, p;
    TToCalendar(moment, y, m, d, h, p);
    EXPECT_EQ(d, 1);
    EXPECT_LT(h, 24.0);
    EXPECT_GT(h, 23.9999);
    EXPECT_EQ(p, 24.0);
    EXPECT_NEAR(CalendarToT(y, m, d, PackedToDec(p)), midnight, 1e-15);
}

TEST(Calendar, HugeMomentRaisesInsteadOfWrapping) {
    std::int32_t y, m, d;
    double h, p;
    // A moment this large has a year that does not fit the 32-bit output, and NaN has no date at
    // all.
    EXPECT_THROW(TToCalendar(1e12, y, m, d, h, p), EMathError);
    EXPECT_THROW(TToCalendar(std::nan(""), y, m, d, h, p), EMathError);
}

TEST(Calendar, DeltaTTableAndQuadratic) {
    // DeltaT returns units of T, hence the factor OneSecondT; T = 0.5 is 1950, whose row holds 29
    // seconds.
    EXPECT_DOUBLE_EQ(DeltaT(0.5), 29 * OneSecondT);
    // 1952.5: halfway between the 1950 and 1955 rows.
    EXPECT_NEAR(DeltaT(0.525) / OneSecondT, 30.0, 1e-6);
    // 1981 and later, 1900 and earlier: the shifted quadratic.
    EXPECT_NEAR(DeltaT(0.81) / OneSecondT, 73.83, 0.01);
    EXPECT_NEAR(DeltaT(0.0) / OneSecondT, -4.40, 0.01);
    // 1905.0 from the table.
    EXPECT_NEAR(DeltaT(0.05) / OneSecondT, 3.036, 1e-5);
    EXPECT_EQ(DeltaTTable.front().Year, 1900);
    EXPECT_EQ(DeltaTTable.back().Year, 1981);
    EXPECT_EQ(DeltaTTable[16].Seconds, 49.0f);
}

TEST(Calendar, AddDeltaTFollowsTheSetting) {
    // Declared before the first write to DeltaTMode, so that it spans both settings.
    testing::ScopedState state;
    DeltaTMode = 0;
    // Mode 0 must hand T back unchanged, so the comparison is exact.
    EXPECT_EQ(AddDeltaT(0.5), 0.5);
    DeltaTMode = 1;
    EXPECT_DOUBLE_EQ(AddDeltaT(0.5), 0.5 + 29 * OneSecondT);
}

}  // namespace
}  // namespace natal
