#include "platform/canvas.h"

#include <cstdint>

namespace natal::platform {

int FontHeightForPoints(int points) {
    // MulDiv(points, 96, 72): the product in 64 bits, rounded half away from zero.
    const std::int64_t num = static_cast<std::int64_t>(points) * 96;
    const std::int64_t q = (num >= 0 ? num + 36 : num - 36) / 72;
    return -static_cast<int>(q);
}

}  // namespace natal::platform
