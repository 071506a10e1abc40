/*
 * The conversions to integers work in two steps: round to a whole extended number, then check the
 * range and convert. The check sees the rounded value, so RoundInt accepts 2147483647.4 but throws
 * for 2147483647.5, which rounds to 2147483648.
 */
#include "rtl/numbers.h"

#include <cmath>
#include <limits>

namespace natal {

using numbers_detail::RoundToWhole;
using numbers_detail::ToInt64;
using numbers_detail::TruncToWhole;

namespace {

// Exactly representable bounds: [-2^31, 2^31).
constexpr Extended kInt32Low = -2147483648.0L;
constexpr Extended kInt32High = 2147483648.0L;

int32_t ToInt32(Extended whole) {
    // The condition is negated so that a NaN, which fails every comparison, throws too.
    if (!(whole >= kInt32Low && whole < kInt32High)) throw EInvalidOp();
    return static_cast<int32_t>(static_cast<double>(whole));
}

// Toward minus infinity from the nearest whole number: no switch of the
// rounding mode as in floorl.
Extended FloorToWhole(Extended x) {
    // For -2.5 the nearest whole number is -2, which is greater, so the result is -3.
    Extended whole = RoundToWhole(x);
    return whole > x ? whole - 1 : whole;
}

}  // namespace

int64_t Round(Extended x) { return ToInt64(RoundToWhole(x)); }

int32_t RoundInt(Extended x) { return ToInt32(RoundToWhole(x)); }
int32_t TruncInt(Extended x) { return ToInt32(TruncToWhole(x)); }
int32_t FloorToInt(Extended x) { return ToInt32(FloorToWhole(x)); }

Extended CheckFinite(Extended x) {
    if (std::isnan(x)) throw EInvalidOp();
    if (std::isinf(x)) throw EOverflow();
    return x;
}

Extended CheckedArcSin(Extended x) {
    if (!(x >= -1 && x <= 1)) throw EInvalidOp();
    return std::asin(x);
}

Extended CheckedArcCos(Extended x) {
    if (!(x >= -1 && x <= 1)) throw EInvalidOp();
    return std::acos(x);
}

}  // namespace natal
