/*
 * Implements a bounds-checked picture of 32-bit words, turning red and blue round between the
 * callers' colour order and the stored one.
 */
#include "platform/bitmap.h"

#include <string>

#include "rtl/errors.h"

namespace natal::platform {

namespace {

void CheckInside(const Bitmap& b, int x, int y) {
    if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) {
        throw natal::Exception("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                               ") lies outside the bitmap");
    }
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        throw natal::Exception("Invalid bitmap size " + std::to_string(width) + " x " +
                               std::to_string(height));
    }
    // The cast comes before the product, so it is computed in std::size_t. The fill value is
    // white.
    words_.assign(static_cast<std::size_t>(width) * height, 0x00FFFFFFu);
}

Colour Bitmap::Pixel(int x, int y) const {
    CheckInside(*this, x, y);
    const std::uint32_t w = Row(y)[x];
    // 0x00RRGGBB -> $00BBGGRR
    return ((w >> 16) & 255u) | (w & 0xFF00u) | ((w & 255u) << 16);
}

void Bitmap::SetPixel(int x, int y, Colour colour) {
    CheckInside(*this, x, y);
    // The reverse of Pixel: colour $000000FF, pure red, is stored as 0x00FF0000.
    Row(y)[x] = ((colour & 255u) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 255u);
}

}  // namespace natal::platform
