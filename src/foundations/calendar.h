#pragma once
// Moments as T, Julian centuries of 36525 days from JD 2415020.0 (31 December
// 1899, 12:00), and their conversion to and from calendar dates (Julian
// calendar before 15 October 1582, Gregorian from then on, no year 0), with
// Delta T, the difference between dynamical and universal time.

#include <array>
#include <cstdint>

#include "foundations/units.h"

namespace natal {

// One day and one second in units of T, as stored (not exactly 1/36525).
inline constexpr double OneDayT = 2.737850787e-05;
inline constexpr double OneSecondT = 3.16880878125e-10;

// Delta T at five-year steps, seconds stored as Singles.
struct TDeltaTRow {
    std::uint16_t Year;
    float Seconds;
};
inline constexpr int DeltaTRowCount = 18;
extern const std::array<TDeltaTRow, DeltaTRowCount> DeltaTTable;

// T of the calendar date at the decimal hour. Negative years are BC (-1 is
// 1 BC; 0 is read as 1 BC too). Arguments are not validated.
double CalendarToT(std::int32_t Year, std::int32_t Month, std::int32_t Day, double Hour);

// The calendar date of T with the decimal hour and the same hour packed.
// NoValue gives 1 January 1 at hour 0.
void TToCalendar(double T, std::int32_t& Year, std::int32_t& Month, std::int32_t& Day, double& Hour,
                 double& PackedHour);

// Delta T in units of T for a moment T in universal time.
double DeltaT(double T);
// Dynamical time for T: T + DeltaT(T), or T itself when DeltaTMode is 0.
double AddDeltaT(double T);

}  // namespace natal
