#pragma once
// The glyph records of the symbol font "OrvaFont" for the 40 bodies, the 12
// signs and the 84 aspect numbers, the character tables copied out of them at
// start-up, and the small index tables the page hands to the drawing.

#include <array>
#include <cstdint>

#include "foundations/chart_records.h"
#include "foundations/colors.h"
#include "foundations/graphics_styles.h"
#include "foundations/offset_array.h"
#include "rtl/short_string.h"

namespace natal {

struct TGlyphRec {
    std::uint16_t CharCode;  // the character in the font
    ShortString FontName;    // at most 39 characters
    std::uint16_t Size;      // points
    TFontStyles Style;
    TColor Color;
};

inline constexpr int SignCount = 12;
inline constexpr int AspectSlotCount = 84;

extern const std::array<TGlyphRec, BodyCount> ObjectGlyphs;
extern const OffsetArray<TGlyphRec, 1, SignCount> SignGlyphs;
extern const OffsetArray<TGlyphRec, 1, AspectSlotCount> AspectGlyphs;

// Filled by InitAstroTables from the records of the same index.
extern std::array<std::uint16_t, BodyCount> ObjectGlyphChars;
extern OffsetArray<std::uint16_t, 1, SignCount> SignGlyphChars;
extern OffsetArray<std::uint16_t, 1, AspectSlotCount> AspectGlyphChars;

// NoValue in all ten entries after start-up: the daily speeds of a chart that has none.
extern TMainBodyValues BlankValues;

// The glyph record of each body (the identity), and 1..12 followed by zeros.
extern const std::array<std::int16_t, BodyCount> GlyphIndex;
extern const std::array<std::int16_t, BodyCount> OrderTable12;

// Copies the character codes of the records into the character tables and sets
// BlankValues to NoValue. Runs once at library start-up; running it again is harmless.
void InitAstroTables();

}  // namespace natal
