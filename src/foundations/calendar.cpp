/*
 * Converts calendar dates to T and back by way of the Julian day number, and computes Delta T from
 * a table or a parabola. Both directions count the year from March, so that the leap day falls at
 * its end, and switch calendars at the same moment.
 */
#include "foundations/calendar.h"

#include "foundations/chart_records.h"
#include "foundations/settings.h"
#include "foundations/sexagesimal.h"
#include "rtl/numbers.h"

namespace natal {

// The rows must rise in Year: DeltaT walks them forward and divides by the gap between neighbours,
// which is why the shorter steps to 1977 and 1981 need no special case.
const std::array<TDeltaTRow, DeltaTRowCount> DeltaTTable = {{
    {1900, -4.22f},
    {1905, 3.036f},
    {1910, 10.174f},
    {1915, 15.799f},
    {1920, 19.756f},
    {1925, 22.0f},
    {1930, 23.0f},
    {1935, 23.0f},
    {1940, 24.0f},
    {1945, 26.0f},
    {1950, 29.0f},
    {1955, 31.0f},
    {1960, 33.0f},
    {1965, 36.0f},
    {1970, 40.0f},
    {1975, 46.0f},
    {1977, 49.0f},
    {1981, 52.0f},
}};

namespace {

// 15 October 1582, 0h, is the first moment of the Gregorian calendar.
bool IsGregorian(long double year, std::int32_t month, long double dayWithFraction) {
    // The days 5 to 14 October 1582, which the reform skipped, count as Julian.
    if (year != 1582) return year > 1582;
    if (month != 10) return month > 10;
    return dayWithFraction >= 15.0L;
}

}  // namespace

double CalendarToT(std::int32_t Year, std::int32_t Month, std::int32_t Day, double Hour) {
    long double astronomicalYear = Year < 0 ? static_cast<long double>(Year) + 1 : Year;
    long double dayWithFraction = Day + Hour / 24.0L;
    long double y = astronomicalYear;
    long double m = Month;
    if (Month <= 2) {
        y -= 1;
        m += 12;
    }
    // The 0.75 corrects the truncation for years before 0: y = -1 gives -366, the length of a
    // March-based year that ends in a leap February.
    long double a = y >= 0 ? Int(365.25L * y) : Int(365.25L * y - 0.75L);
    // Days of the months before m: 122 for March and 153 for April, 31 apart. The extra 0.0001
    // keeps 30.6 x 5 from landing just below 153.
    long double b = Int(30.6001L * (m + 1));
    long double jd = a + b + Day + Hour / 24.0L + 1720994.5L;
    if (IsGregorian(astronomicalYear, Month, dayWithFraction)) {
        // The Gregorian shift in days: for October 1582 c is 15, so 3 + 2 - 15 = -10.
        long double c = Int(y / 100);
        jd = jd + Int(c / 4) + 2 - c;
    }
    return static_cast<double>((jd - EpochJD) / DaysPerCentury);
}

void TToCalendar(double T, std::int32_t& Year, std::int32_t& Month, std::int32_t& Day, double& Hour,
                 double& PackedHour) {
    if (T == NoValue) {
        Year = 1;
        Month = 1;
        Day = 1;
        Hour = 0;
        PackedHour = 0;
        return;
    }
    // J is rounded to a Double before it is split: kept in extended precision,
    // exact midnights would land just below the whole day.
    double j = static_cast<double>(T * DaysPerCentury + EpochJD + 0.5L);
    long double z = Int(j);
    long double f = j - z;
    long double a = z;
    // Day 2299161 is 15 October 1582. There alpha is 11, and 1 + 11 - 2 puts back the 10 days
    // CalendarToT takes off.
    if (z >= 2299161) {
        long double alpha = Int((z - 1867216.25L) / 36524.25L);
        a = z + 1 + alpha - Int(alpha / 4);
    }
    long double b = a + 1524;
    long double c = Int((b - 122.1L) / 365.25L);
    long double d = Int(365.25L * c);
    long double e = Int((b - d) / 30.6001L);
    long double dayWithFraction = b - d - Int(30.6001L * e) + f;
    // e runs from 4 for March to 15 for February, so 14 and 15 belong to the next calendar year.
    long double month = e < 13.5L ? e - 1 : e - 13;
    long double year = month > 2.5L ? c - 4716 : c - 4715;
    // Astronomical year 0 is 1 BC, returned as -1.
    if (year <= 0) year -= 1;
    Year = TruncInt(year);
    Month = TruncInt(month);
    Day = TruncInt(dayWithFraction);
    Hour = static_cast<double>(Frac(dayWithFraction) * 24);
    PackedHour = static_cast<double>(DecToPacked(Hour));
}

double DeltaT(double T) {
    int64_t wholeYear = Round(T * 100.0L) + 1900;
    if (wholeYear > 1900 && wholeYear < 1981) {
        int i = 0;
        while (i < DeltaTRowCount - 2 && DeltaTTable[i + 1].Year <= wholeYear) ++i;
        // For 1978 the rows are 1977 and 1981: 49 + 1 x 3 / 4 = 49.75 seconds.
        long double y = T * 100.0L + 1900;
        const TDeltaTRow& lo = DeltaTTable[i];
        const TDeltaTRow& hi = DeltaTTable[i + 1];
        long double seconds = lo.Seconds + (y - lo.Year) *
                                               (static_cast<long double>(hi.Seconds) - lo.Seconds) /
                                               (hi.Year - lo.Year);
        return static_cast<double>(seconds * OneSecondT);
    }
    long double t = T;
    // The parabola is in minutes, hence the 1440. At t = 0 it gives 24.6 - 29 = -4.4 seconds,
    // close to the table's first row.
    return static_cast<double>((0.41L + 1.2053L * t + 0.4992L * t * t) * OneDayT / 1440 -
                               29 * OneSecondT);
}

double AddDeltaT(double T) {
    if (DeltaTMode == 0) return T;
    return static_cast<double>(T + static_cast<long double>(DeltaT(T)));
}

}  // namespace natal
