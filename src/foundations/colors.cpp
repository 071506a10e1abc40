#include "foundations/colors.h"

#include "foundations/angles.h"
#include "rtl/errors.h"

namespace natal {

TColor BlendColor(TColor Color1, TColor Color2, double X0, double X1, double X) {
    if (X0 == X1) return clWhite;
    try {
        // ScaleInt gives the channel's own start value when its arithmetic
        // fails; the low byte of the result is the channel (modulo 256).
        const auto channel = [&](std::uint8_t from, std::uint8_t to) {
            return static_cast<std::uint8_t>(ScaleInt(from, to, X0, X1, X) & 0xFF);
        };
        return RGBColor(channel(RedOf(Color1), RedOf(Color2)),
                        channel(GreenOf(Color1), GreenOf(Color2)),
                        channel(BlueOf(Color1), BlueOf(Color2)));
    } catch (const EMathError&) {
        return clWhite;
    }
}

}  // namespace natal
