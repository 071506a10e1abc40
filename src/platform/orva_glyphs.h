#pragma once
// The code table of the symbol font "OrvaFont": which picture each character
// code stands for and where it is drawn from. Codes not listed draw as text
// (code page 1251) in Liberation Sans.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/fonts.h"

namespace natal::platform {

struct OrvaGlyph {
    std::uint8_t code;
    FaceId face;
    std::u32string_view text;  // one or two symbols, or a short text
    std::string_view meaning;
};

extern const std::array<OrvaGlyph, 77> kOrvaGlyphs;

}  // namespace natal::platform
