#include "rtl/numbers.h"

#include <cmath>
#include <limits>

namespace natal {

namespace {

// Exactly representable bounds: [-2^63, 2^63) and [-2^31, 2^31).
constexpr Extended kInt64Low = -9223372036854775808.0L;
constexpr Extended kInt64High = 9223372036854775808.0L;
constexpr Extended kInt32Low = -2147483648.0L;
constexpr Extended kInt32High = 2147483648.0L;

// A whole number converts through a Double, exactly up to 2^53: the
// conversion of a Double to an integer needs no change of the processor's
// rounding mode, that of an extended value does.
int64_t ToInt64(Extended whole) {
    if (!(whole >= kInt64Low && whole < kInt64High)) throw EInvalidOp();
    if (std::fabs(whole) < 0x1p53L) return static_cast<int64_t>(static_cast<double>(whole));
    return static_cast<int64_t>(whole);
}

int32_t ToInt32(Extended whole) {
    if (!(whole >= kInt32Low && whole < kInt32High)) throw EInvalidOp();
    return static_cast<int32_t>(static_cast<double>(whole));
}

// To the nearest whole number, halves to even, under the default rounding mode,
// without the library's nearbyintl, which saves and restores the whole
// floating-point environment on every call. From 2^62 on, and for a NaN
// or an infinity, nearbyintl does it.
Extended RoundToWhole(Extended x) {
    if (std::numeric_limits<Extended>::digits != 64 || !(std::fabs(x) < 0x1p62L)) return std::nearbyint(x);
    return RoundToWholeUnchecked(x);
}

// Toward zero and toward minus infinity from the nearest whole number: no
// switch of the rounding mode as in truncl and floorl.
Extended TruncToWhole(Extended x) {
    Extended whole = RoundToWhole(x);
    if (x >= 0 && whole > x) return whole - 1;
    if (x < 0 && whole < x) return whole + 1;
    return whole;
}

Extended FloorToWhole(Extended x) {
    Extended whole = RoundToWhole(x);
    return whole > x ? whole - 1 : whole;
}

}  // namespace

int64_t Round(Extended x) { return ToInt64(RoundToWhole(x)); }
int64_t Trunc(Extended x) { return ToInt64(TruncToWhole(x)); }

int32_t RoundInt(Extended x) { return ToInt32(RoundToWhole(x)); }
int32_t TruncInt(Extended x) { return ToInt32(TruncToWhole(x)); }
int32_t FloorToInt(Extended x) { return ToInt32(FloorToWhole(x)); }

Extended Int(Extended x) { return std::trunc(x); }
Extended Frac(Extended x) { return x - std::trunc(x); }

Extended CheckFinite(Extended x) {
    if (std::isnan(x)) throw EInvalidOp();
    if (std::isinf(x)) throw EOverflow();
    return x;
}

Extended CheckedDiv(Extended a, Extended b) {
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

Extended CheckedSqrt(Extended x) {
    if (!(x >= 0)) throw EInvalidOp();
    return std::sqrt(x);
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
