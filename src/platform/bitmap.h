#pragma once
// A 24-bit colour picture in memory, the surface the cairo canvas draws on and
// the picture writers read. It starts white.

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace natal::platform {

class Bitmap {
public:
    // The largest side accepted; a larger or non-positive size throws
    // natal::Exception.
    static constexpr int kMaxSide = 8192;

    Bitmap(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The colour of a pixel as $00BBGGRR; out-of-range coordinates throw.
    Colour Pixel(int x, int y) const;
    void SetPixel(int x, int y, Colour colour);

    // Raw rows: one 32-bit word 0x00RRGGBB per pixel (cairo's RGB24 layout).
    std::uint32_t* Row(int y) { return words_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const {
        return words_.data() + static_cast<std::size_t>(y) * width_;
    }
    int StrideBytes() const { return width_ * 4; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> words_;
};

}  // namespace natal::platform
