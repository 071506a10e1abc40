#pragma once
// Packed sexagesimal values D.MMSS: the whole part is degrees (or hours), the
// first two decimals minutes, the next two seconds; the sign stands on the
// whole value (5.3015 is 5 degrees 30 minutes 15 seconds).

#include <cstdint>

namespace natal {

using TPackedDMS = double;

// Packed D.MMSS to decimal degrees; decimals beyond the fourth are rounded away.
double PackedToDec(long double X);
// Decimal degrees to packed D.MMSS, first rounded to 1/10000 of a degree.
long double DecToPacked(double X);
// Decimal degrees to packed D.MMSS with the seconds rounded.
double DecToPackedRound(double X);
// Packed D.MMSS rounded to whole minutes, packed D.MM.
double PackedToMinutes(double X);
// Degrees (with the sign), minutes and seconds of a packed value.
void SplitPacked(long double X, std::int32_t& Deg, std::int32_t& Min, std::int32_t& Sec);
// Degrees (with the sign), minutes, seconds and hundredths of a second of a
// decimal angle, all truncated.
void SplitDMS(double X, std::int32_t& Deg, std::int32_t& Min, std::int32_t& Sec,
              std::int32_t& Hund);

}  // namespace natal
