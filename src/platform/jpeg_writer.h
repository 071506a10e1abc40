#pragma once
// JPEG pictures of a bitmap: baseline, quality 95. Encoder errors throw
// instead of ending the process.

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace natal::platform {

inline constexpr int kJpegQuality = 95;

// The JPEG file's bytes; a failure throws natal::EInOutError.
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality = kJpegQuality);

// The same for rows of 0x00RRGGBB words, `width` words apart.
std::vector<std::uint8_t> EncodeJpegPixels(const std::uint32_t* words, int width, int height,
                                           int quality = kJpegQuality);

}  // namespace natal::platform
