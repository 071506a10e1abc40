#pragma once
// Numbers as short strings.

#include <cstdint>

#include "rtl/short_string.h"

namespace natal {

// Decimal digits, "-" before a negative number.
ShortString IntToShortStr(std::int32_t N);
// Fixed point with exactly Decimals digits, right-aligned in Width characters
// (wider when the number needs more).
ShortString RealToShortStr(double X, std::uint8_t Width, std::uint8_t Decimals);

}  // namespace natal
