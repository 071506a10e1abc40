#pragma once
// Whole days and seconds of the proleptic Gregorian calendar, counted from
// 1970-01-01, as the zone files count them. Integer arithmetic only, so a
// change at midnight never slips to the day before.
#include <cstdint>

namespace natal::atlasgen {

struct CivilDate {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    bool operator==(const CivilDate&) const = default;
};

int64_t DaysFromCivil(int year, int month, int day);
CivilDate CivilFromDays(int64_t days);
// Day of the week of a day number: 0 = Sunday.
int WeekdayOfDays(int64_t days);
// Whole days of a second count, rounding towards minus infinity.
int64_t FloorDays(int64_t seconds);
int DaysInMonth(int year, int month);

constexpr int64_t SecondsPerDay = 86400;

}  // namespace natal::atlasgen
