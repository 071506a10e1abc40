#include "rtl/numbers.h"

#include <cmath>

namespace natal {

namespace {

// Exactly representable bounds: [-2^63, 2^63) and [-2^31, 2^31).
constexpr Extended kInt64Low = -9223372036854775808.0L;
constexpr Extended kInt64High = 9223372036854775808.0L;
constexpr Extended kInt32Low = -2147483648.0L;
constexpr Extended kInt32High = 2147483648.0L;

int64_t ToInt64(Extended whole) {
    if (!(whole >= kInt64Low && whole < kInt64High)) throw EInvalidOp();
    return static_cast<int64_t>(whole);
}

int32_t ToInt32(Extended whole) {
    if (!(whole >= kInt32Low && whole < kInt32High)) throw EInvalidOp();
    return static_cast<int32_t>(whole);
}

}  // namespace

// nearbyintl rounds under the current mode, which stays round-to-nearest-even.
int64_t Round(Extended x) { return ToInt64(std::nearbyint(x)); }
int64_t Trunc(Extended x) { return ToInt64(std::trunc(x)); }

int32_t RoundInt(Extended x) { return ToInt32(std::nearbyint(x)); }
int32_t TruncInt(Extended x) { return ToInt32(std::trunc(x)); }
int32_t FloorToInt(Extended x) { return ToInt32(std::floor(x)); }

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
