#pragma once
// Extended-precision numbers and the checked conversions between floating point
// and integers. A value that does not fit, a NaN or an infinity raises
// EMathError instead of giving an undefined result.

#include <cmath>
#include <cstdint>

#include "rtl/errors.h"

namespace natal {

using Extended = long double;

// To the nearest integer, halves to even.
int64_t Round(Extended x);

// x to the nearest whole number, halves to even, for |x| < 2^62 in a 64-bit
// mantissa (no check): adding and taking away 1.5 * 2^63 rounds in the
// mantissa, without a library call or a change of the rounding mode.
// A build for valgrind (NATAL_VALGRIND), whose long doubles have a 53-bit
// mantissa, takes the library's nearbyintl instead.
inline Extended RoundToWholeUnchecked(Extended x) {
#ifdef NATAL_VALGRIND
    return std::nearbyint(x);
#else
    constexpr Extended Rounder = 0x1.8p63L;
    return (x + Rounder) - Rounder;
#endif
}
// Toward zero.
int64_t Trunc(Extended x);

// 32-bit forms, range-checked.
int32_t RoundInt(Extended x);
int32_t TruncInt(Extended x);
int32_t FloorToInt(Extended x);

// Integer part (toward zero) and fractional part x - Int(x), same sign as x.
Extended Int(Extended x);
Extended Frac(Extended x);

// Raises EInvalidOp for NaN, EOverflow for an infinity; returns x otherwise.
Extended CheckFinite(Extended x);

// a / b: EZeroDivide for b = 0 (EInvalidOp for 0/0), EOverflow when the
// quotient overflows, EInvalidOp for NaN operands.
Extended CheckedDiv(Extended a, Extended b);
// Square root: EInvalidOp for a negative or NaN argument.
Extended CheckedSqrt(Extended x);
// Arcsine and arccosine in radians: EInvalidOp beyond +-1 or for NaN.
Extended CheckedArcSin(Extended x);
Extended CheckedArcCos(Extended x);

}  // namespace natal
