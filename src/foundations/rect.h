#pragma once
// An integer rectangle in screen coordinates (y grows downward).

#include <cstdint>

namespace natal {

struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace natal
