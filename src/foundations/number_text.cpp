/*
 * Turns integers and reals into text; a real is built at its natural length first and padded on
 * the left afterwards, so a small Width never costs a digit.
 */
#include "foundations/number_text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace natal {

ShortString IntToShortStr(std::int32_t N) { return std::to_string(N); }

ShortString RealToShortStr(double X, std::uint8_t Width, std::uint8_t Decimals) {
    std::string text;
    if (std::isnan(X)) {
        text = "NAN";
    } else if (std::isinf(X)) {
        text = X < 0 ? "-INF" : "INF";
    } else {
        // Fixed point in the "C" locale: the point, never a local separator.
        int length = std::snprintf(nullptr, 0, "%.*f", Decimals, X);
        // The first call only measures. The extra byte is for the terminating zero that snprintf
        // writes, and the later resize drops it.
        text.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(text.data(), text.size(), "%.*f", Decimals, X);
        text.resize(static_cast<std::size_t>(length));
    }
    if (text.size() < Width) text.insert(0, Width - text.size(), ' ');
    return CutTo(text);
}

}  // namespace natal
