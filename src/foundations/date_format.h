#pragma once
// The text of a chart's moment: date, time or both in one of the style codes,
// day or month first (DateOrder) and on a 24- or 12-hour clock (Clock12).

#include <cstdint>

#include "foundations/chart_records.h"
#include "foundations/offset_array.h"
#include "rtl/short_string.h"

namespace natal {

using TTimeStyle = std::uint8_t;
inline constexpr TTimeStyle tsDateTimeSec = 0;
inline constexpr TTimeStyle tsDateTime = 1;
inline constexpr TTimeStyle tsTime = 2;
inline constexpr TTimeStyle tsDayMonthTime = 3;
inline constexpr TTimeStyle tsDate = 4;
inline constexpr TTimeStyle tsTimeSec = 5;
inline constexpr TTimeStyle tsDateMonName = 10;
inline constexpr TTimeStyle tsMonthYear = 11;
inline constexpr TTimeStyle tsDateMonNameTime = 12;
inline constexpr TTimeStyle tsDayMonth = 20;
inline constexpr TTimeStyle tsNumDate = 101;
inline constexpr TTimeStyle tsNumDateTimeSec = 102;

// On the 12-hour clock the hour below 1 is shown as 12 (built in True).
extern bool Use12Noon;

extern const OffsetArray<ShortString, 1, 12> MonthAbbr;

// The text of the moment T (universal time unless the caller shifted it).
void FormatTimeT(std::uint8_t Style, ShortString& Result, double T);
// Mode 0: the header's moment in universal time; Mode 1: its local date and time.
void FormatChartTime(const TChartHeader& Header, std::uint8_t Style, std::uint8_t Mode,
                     ShortString& Result);
// The 12-hour hour of a 24-hour hour, with PM for 12 and later.
void HourTo12(bool& PM, double& Hour12, double Hour);
// The 24-hour hour of a 12-hour hour; PM = 1 adds 12.
double HourFrom12(std::uint8_t PM, double Hour);

}  // namespace natal
