/*
 * Turns a moment, given as T or as a chart header, into date and time text. FormatChartTime makes
 * T from the header, adds the zone when local time is wanted and passes it to FormatTimeT, which
 * leaves the work to BuildTimeText. That routine takes whole minutes, whole seconds or the bare
 * date, as the style needs, then pads and joins the pieces. DateOrder, Clock12 and Use12Noon are
 * read on each call, so one T can give different texts after a setting changes.
 */
#include "foundations/date_format.h"

#include <cstdint>
#include <string>

#include "foundations/calendar.h"
#include "foundations/number_text.h"
#include "foundations/settings.h"
#include "foundations/string_helpers.h"
#include "rtl/numbers.h"

namespace natal {

bool Use12Noon = true;

const OffsetArray<ShortString, 1, 12> MonthAbbr = {{"Jan.", "Febr.", "Mar.", "Apr.", "May", "Jun.",
                                                    "Jul.", "Aug.", "Sep.", "Oct.", "Nov.",
                                                    "Dec."}};

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// The date and the time of day of a moment as the text shows them.
struct Moment {
    std::int32_t Year = 1, Month = 1, Day = 1;
    std::int64_t SecondOfDay = 0;
};

// Rounds the quotient down, where plain division cuts toward zero; needed for moments before day
// 0. For -1 second, -1 / 86400 gives -1 here, so the second of the day becomes 86399 instead of
// -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// T rounded to whole units of `unitSeconds`; the date from the rounded moment's
// day, the time from its whole count of seconds of that day.
Moment RoundedMoment(double T, std::int64_t unitSeconds) {
    Moment m;
    if (T == NoValue) return m;  // the date TToCalendar gives for it, at 0h
    // The unit must divide 86400 evenly: 60 gives 1440 units a day, 1 gives 86400.
    const long double unitsPerDay = static_cast<long double>(kSecondsPerDay / unitSeconds);
    // T counts from noon; counting from the midnight before makes days whole.
    std::int64_t units = Round((T * DaysPerCentury + 0.5L) * unitsPerDay);
    // Rounding precedes the split into day and time, so a carry reaches the date: 23:59:40 in
    // minutes becomes 0:00 of the next day.
    std::int64_t seconds = units * unitSeconds;
    std::int64_t day = FloorDiv(seconds, kSecondsPerDay);
    m.SecondOfDay = seconds - day * kSecondsPerDay;
    // Noon of that day lies well inside it, so the date is safe from rounding.
    double hour, packedHour;
    TToCalendar(static_cast<double>(day / DaysPerCentury), m.Year, m.Month, m.Day, hour,
                packedHour);
    return m;
}

// Does not round and leaves SecondOfDay at 0, so at 23:59:40 a date-only style still shows the old
// day.
Moment DateOnly(double T) {
    Moment m;
    double hour, packedHour;
    TToCalendar(T, m.Year, m.Month, m.Day, hour, packedHour);
    return m;
}

std::string Two(std::int64_t n) { return PadLeft(std::to_string(n), '0', 2); }

std::string BuildTimeText(std::uint8_t Style, double T) {
    // Any other order gives empty text, even for the numeric styles that do not depend on it.
    if (DateOrder != 0 && DateOrder != 1) return {};
    Moment m;
    switch (Style) {
        case tsDateTime:
        case tsTime:
        case tsDayMonthTime:
        case tsDateMonNameTime: m = RoundedMoment(T, 60); break;
        case tsDateTimeSec:
        case tsTimeSec:
        case tsNumDateTimeSec: m = RoundedMoment(T, 1); break;
        case tsDate:
        case tsDateMonName:
        case tsMonthYear:
        case tsDayMonth:
        case tsNumDate: m = DateOnly(T); break;
        default: return {};
    }
    std::int64_t h = m.SecondOfDay / 3600;
    std::int64_t mi = (m.SecondOfDay % 3600) / 60;
    std::int64_t s = m.SecondOfDay % 60;
    std::string suffix;
    // Converts the already rounded hour, 13 becoming 1 with PM. tsNumDateTimeSec keeps the 24-hour
    // clock.
    if (Clock12 == 1 && Style != tsNumDateTimeSec) {
        bool pm = false;
        double hour12 = 0;
        HourTo12(pm, hour12, static_cast<double>(h));
        h = static_cast<std::int64_t>(hour12);
        suffix = pm ? " PM" : " AM";
    }
    const bool monthFirst = DateOrder == 1;
    const std::string Y = IntToShortStr(m.Year);
    const std::string Mo = Two(m.Month);
    const std::string D = Two(m.Day);
    const std::string N = MonthAbbr[m.Month];
    const std::string H = Two(h), M = Two(mi), S = Two(s);
    const std::string dayMonth = monthFirst ? Mo + "." + D : D + "." + Mo;
    switch (Style) {
        case tsDateTimeSec: return dayMonth + "." + Y + "  " + H + ":" + M + ":" + S + suffix;
        case tsDateTime: return dayMonth + "." + Y + "  " + H + ":" + M + suffix;
        case tsTime: return H + ":" + M + suffix;
        case tsDayMonthTime: return dayMonth + "  " + H + ":" + M + suffix;
        case tsDate: return dayMonth + "." + Y;
        case tsTimeSec: return H + ":" + M + ":" + S + suffix;
        case tsDateMonName:
            return monthFirst ? N + "  " + IntToShortStr(m.Day) + " " + Y
                              : IntToShortStr(m.Day) + " " + N + " " + Y;
        case tsMonthYear: return N + " " + Y;
        case tsDateMonNameTime:
            return (monthFirst ? N + " " + D + ", " + Y : D + " " + N + " " + Y) + " " + H + ":" +
                   M + suffix;
        case tsDayMonth: return dayMonth;
        case tsNumDate: return Mo + "/" + D + "/" + Y;
        case tsNumDateTimeSec: return Mo + "/" + D + "/" + Y + "   " + H + ":" + M + ":" + S;
        default: return {};
    }
}

}  // namespace

void FormatTimeT(std::uint8_t Style, ShortString& Result, double T) {
    Result = CutTo(BuildTimeText(Style, T));
}

void FormatChartTime(const TChartHeader& Header, std::uint8_t Style, std::uint8_t Mode,
                     ShortString& Result) {
    switch (Mode) {
        case 0: FormatTimeT(Style, Result, ChartDateToT(Header)); return;
        case 1:
            // Universal time is local time less zone, so the zone is added back: zone 3 moves T by
            // 3/24 of a day.
            FormatTimeT(
                Style, Result,
                static_cast<double>(ChartDateToT(Header) +
                                    static_cast<long double>(ChartZone(Header)) * OneDayT / 24));
            return;
        default: Result.clear();
    }
}

// Expects an hour from 0 to below 24. With Use12Noon, 0.5 becomes 12.5 AM and 12.5 stays 12.5 PM;
// without it both give 0.5.
void HourTo12(bool& PM, double& Hour12, double Hour) {
    PM = Hour >= 12;
    Hour12 = PM ? Hour - 12 : Hour;
    if (Use12Noon && Hour12 < 1) Hour12 += 12;
}

// Undoes HourTo12 while Use12Noon is unchanged. The 12 comes off before PM adds its own: 12.5 PM
// goes to 0.5 and back to 12.5, while 12.5 AM ends at 0.5.
double HourFrom12(std::uint8_t PM, double Hour) {
    if (Use12Noon && Hour >= 12) Hour -= 12;
    if (PM == 1) Hour += 12;
    return Hour;
}

}  // namespace natal
