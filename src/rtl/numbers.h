#pragma once
// Extended-precision numbers and the checked conversions between floating point
// and integers. A value that does not fit, a NaN or an infinity raises
// EMathError instead of giving an undefined result.

#include <cmath>
#include <cstdint>
#include <limits>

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
// The whole-number steps below are inline: the chart computation takes them
// a few hundred times per chart, and an extended argument passed to a routine
// goes through memory both ways.
namespace numbers_detail {

// A whole number converts through a Double, exactly up to 2^53: the
// conversion of a Double to an integer needs no change of the processor's
// rounding mode, that of an extended value does. Bounds [-2^63, 2^63).
inline int64_t ToInt64(Extended whole) {
    if (!(whole >= -0x1p63L && whole < 0x1p63L)) throw EInvalidOp();
    if (std::fabs(whole) < 0x1p53L) return static_cast<int64_t>(static_cast<double>(whole));
    return static_cast<int64_t>(whole);
}

// To the nearest whole number, halves to even, under the default rounding mode,
// without the library's nearbyintl, which saves and restores the whole
// floating-point environment on every call. From 2^62 on, and for a NaN
// or an infinity, nearbyintl does it.
inline Extended RoundToWhole(Extended x) {
    if (std::numeric_limits<Extended>::digits != 64 || !(std::fabs(x) < 0x1p62L))
        return std::nearbyint(x);
    return RoundToWholeUnchecked(x);
}

// Toward zero from the nearest whole number: no switch of the rounding mode
// as in truncl.
inline Extended TruncToWhole(Extended x) {
    Extended whole = RoundToWhole(x);
    if (x >= 0 && whole > x) return whole - 1;
    if (x < 0 && whole < x) return whole + 1;
    return whole;
}

}  // namespace numbers_detail

// Toward zero.
inline int64_t Trunc(Extended x) {
    return numbers_detail::ToInt64(numbers_detail::TruncToWhole(x));
}

// 32-bit forms, range-checked.
int32_t RoundInt(Extended x);
int32_t TruncInt(Extended x);
int32_t FloorToInt(Extended x);

// Integer part (toward zero) and fractional part x - Int(x), same sign as x.
// Int is truncl's value to the bit, its zero signed as x: the whole number
// from the nearest one where that is exact, truncl itself for NaN, infinity
// and from 2^62 on.
inline Extended Int(Extended x) {
    if (!(std::fabs(x) < 0x1p62L) || std::numeric_limits<Extended>::digits != 64)
        return std::trunc(x);
    if (std::fabs(x) < 1) return std::signbit(x) ? -0.0L : 0.0L;
    return numbers_detail::TruncToWhole(x);
}
inline Extended Frac(Extended x) { return x - Int(x); }

// Raises EInvalidOp for NaN, EOverflow for an infinity; returns x otherwise.
Extended CheckFinite(Extended x);

// a / b: EZeroDivide for b = 0 (EInvalidOp for 0/0), EOverflow when the
// quotient overflows, EInvalidOp for NaN operands.
inline Extended CheckedDiv(Extended a, Extended b) {
    if (std::isnan(a) || std::isnan(b)) throw EInvalidOp();
    if (b == 0) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    Extended q = a / b;
    if (std::isnan(q)) throw EInvalidOp();  // inf / inf
    if (std::isinf(q)) throw EOverflow();
    return q;
}
// Square root: EInvalidOp for a negative or NaN argument.
inline Extended CheckedSqrt(Extended x) {
    if (!(x >= 0)) throw EInvalidOp();
    return std::sqrt(x);
}
// Arcsine and arccosine in radians: EInvalidOp beyond +-1 or for NaN.
Extended CheckedArcSin(Extended x);
Extended CheckedArcCos(Extended x);

}  // namespace natal
