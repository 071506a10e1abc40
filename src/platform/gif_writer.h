#pragma once
// GIF pictures of a bitmap: every pixel on its own (no dithering) is reduced to
// the fixed 216-colour palette of six levels per channel (0, 51, ..., 255),
// channel value c going to level (c + 3) div 51, palette index
// 36 * red level + 6 * green level + blue level. The colour table has 256
// entries, the last 40 black; one LZW-compressed image follows.

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace natal::platform {

// The palette index of a colour $00BBGGRR.
std::uint8_t WebPaletteIndex(Colour colour);

// The colour $00BBGGRR of a palette index 0..215.
Colour WebPaletteColour(std::uint8_t index);

// The GIF file's bytes; an encoder failure throws natal::Exception.
std::vector<std::uint8_t> EncodeGif(const Bitmap& bitmap);

}  // namespace natal::platform
