#include "drawing/general_number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace natal {

namespace {

constexpr int kPrecision = 15;

// Drops trailing zeros after a decimal point, and the point itself when
// nothing follows it.
std::string TrimFraction(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');  // whatever the C locale says
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

std::string FormatGeneral(long double X) {
    if (X == 0 || !std::isfinite(static_cast<double>(X))) return X == 0 ? "0" : "";
    // The digits rounded to the precision give the decimal exponent.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", kPrecision - 1, X);
    const char* e = std::strchr(buf, 'e');
    const int exponent = std::atoi(e + 1);
    if (exponent >= -5 && exponent < kPrecision) {
        const int decimals = std::max(0, kPrecision - 1 - exponent);
        std::snprintf(buf, sizeof buf, "%.*Lf", decimals, X);
        return TrimFraction(buf);
    }
    std::string mantissa = TrimFraction(std::string(buf, static_cast<std::size_t>(e - buf)));
    return mantissa + "E" + std::to_string(exponent);
}

}  // namespace natal
