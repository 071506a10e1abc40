#pragma once
// One glyph of the symbol font at a place on the wheel, and an object's glyph
// with its position label and retrograde mark in the two label layouts: the
// standard layout (label beside the glyph) and the radial layout (the label's
// parts stepped from the glyph toward the centre along the object's ray).
// Also the two text routines of the object drawing.

#include <cstdint>
#include <vector>

#include "drawing/chart_style.h"
#include "drawing/draw_context.h"
#include "foundations/colors.h"
#include "foundations/graphics_styles.h"
#include "rtl/short_string.h"

namespace natal {

// How a glyph is written: its character (0: none), font, size in pixels,
// colour and font style.
struct TGlyphLook {
    std::uint16_t Ch = 0;
    ShortString FontName;
    std::int32_t Size = 0;
    TColor Colour = 0;
    TFontStyles FontStyle = 0;
};

// A place on the wheel: a style radius and a display longitude on a wheel
// turned by Rotation.
struct TWheelPlace {
    std::int32_t R = 0;
    double Rotation = 0.0;
    double Lon = 0.0;
};

// The font style of the numbers of the radial layout.
inline constexpr TFontStyles RadialNumberStyle = fsBold;

// The glyph character of the Earth, which body 0 is in the heliocentric
// coordinate types (4 and 10).
inline constexpr std::uint16_t EarthGlyphChar = 253;
bool IsHeliocentricType(std::int32_t CoordType);

// The label separator: a label holding it is drawn as lines.
inline constexpr char LabelSeparator = '\x01';

// The one-byte text of a glyph character.
ShortString GlyphText(std::uint16_t Ch);

// The font height of a glyph size on the device: Trunc(Size * AspectX / AspectY).
std::int32_t GlyphFontHeight(const TDrawContext& Ctx, std::int32_t Size);

// The screen angle in [0, 360) of a place: below 90 or above 270 is the right
// half of the wheel, above 180 the lower half.
double PlaceAngle(const TWheelPlace& Place);

// The glyph centred on the place.
void DrawGlyphPolar(TDrawContext& Ctx, const TGlyphLook& Glyph, const TCentre& Centre,
                    const TChartStyle& Style, const TWheelPlace& Place);

// The standard layout. Pos and Box receive the glyph's top-left corner and
// size. With AutoSide, Side (0 label left of the glyph, 1 right) and Below
// (1 lowered label) follow the glyph's place; otherwise they are used as they
// come in. A label may hold separators; a retrograde mark goes to the
// glyph's right edge. Glyph.Ch 0 draws only label and mark.
void DrawObjectGlyph(TDrawContext& Ctx, const TGlyphLook& Glyph, const TCentre& Centre,
                     const TChartStyle& Style, const TWheelPlace& Place, TPoint& Pos,
                     TGlyphSize& Box, bool ShowBox, const ShortString& Label,
                     const ShortString& RetroMark, std::uint8_t& Side, std::uint8_t& Below,
                     bool AutoSide);

// The radial layout: the label parts of the position Value chosen by the
// style's Position_Pointer_Format, then the retrograde mark, inward along the ray.
void DrawObjectGlyphRadial(TDrawContext& Ctx, const TGlyphLook& Glyph, const TCentre& Centre,
                           const TChartStyle& Style, const TWheelPlace& Place, TPoint& Pos,
                           TGlyphSize& Box, bool ShowBox, const ShortString& RetroMark,
                           double Value);

// The texts one of the two layouts writes for an object, worked out before
// they are placed: each text with the font it is written in and its size.
// Where they go follows from the glyph's place alone (PlaceGlyphTexts), so
// a layout that tries many places measures the texts once.
struct TGlyphText {
    platform::FontState Font;
    ShortString Text;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

struct TGlyphTexts {
    bool Radial = false;
    // The radial layout's parts in one row beside the glyph (on the side away
    // from the wheel's vertical axis) instead of stepped inward along the ray:
    // for a house too narrow for its columns side by side.
    bool Beside = false;
    // In drawing order: the glyph (always in the radial layout, when it has
    // a character in the standard one), the label or its parts, the mark.
    std::vector<TGlyphText> Texts;
    bool HasGlyph = false;
    bool HasLabel = false;        // a label was given (standard layout)
    bool LabelInParts = false;    // it holds separators
    std::int32_t LabelParts = 0;  // texts of the label
    bool HasRetroMark = false;
    std::int32_t GlyphFontHeight = 0;
    std::int32_t LabelSize = 0;
    TGlyphSize SunBox;              // the box of a glyph without character
    platform::FontState FinalFont;  // the canvas font the drawing leaves
};

// The texts of DrawObjectGlyph and of DrawObjectGlyphRadial, measured on
// Ctx's canvas, whose font is left as it was.
TGlyphTexts MeasureObjectGlyph(TDrawContext& Ctx, const TGlyphLook& Glyph, const ShortString& Label,
                               const ShortString& RetroMark);
TGlyphTexts MeasureObjectGlyphRadial(TDrawContext& Ctx, const TGlyphLook& Glyph,
                                     const TChartStyle& Style, const ShortString& RetroMark,
                                     double Value);

// Where the texts go with the glyph at Place: At[j] receives the top-left
// corner of Texts.Texts[j]; Pos, Box, Side and Below as the drawing sets them,
// Frame the glyph box the drawing frames with ShowBox.
void PlaceGlyphTexts(const TDrawContext& Ctx, const TGlyphTexts& Texts, const TCentre& Centre,
                     const TChartStyle& Style, const TWheelPlace& Place, TPoint* At, TPoint& Pos,
                     TGlyphSize& Box, std::uint8_t& Side, std::uint8_t& Below, bool AutoSide,
                     TTextBox& Frame);

// A bound on how far the placed texts move when the glyph goes from the
// place From to To along its circle: no text moves by more pixels along
// either axis. Infinity for places more than 90 degrees apart or on other
// circles, and with AutoSide when the label may change sides in between.
double GlyphTextsReach(const TDrawContext& Ctx, const TGlyphTexts& Texts, const TCentre& Centre,
                       const TChartStyle& Style, const TWheelPlace& From, const TWheelPlace& To,
                       bool AutoSide);

// Writes the placed texts and, with ShowBox, the frame; leaves the final font.
void WriteGlyphTexts(TDrawContext& Ctx, const TGlyphTexts& Texts, const TPoint* At, bool ShowBox,
                     const TTextBox& Frame);

// The position text with the sign glyph, kinds 0..6 (5 and 6 in two lines
// with the minutes below); any other kind leaves Text as it was.
void FormatPosGlyph(std::uint8_t Kind, ShortString& Text, double Value);

// Source without its blanks, at most the first 20 of the remaining characters.
void StripBlanks(const ShortString& Source, ShortString& Dest);

// Degrees, minutes and sign of a zodiac position as the labels show it: v :=
// Value + ZodiacEpsilon (at most 360); D and M the truncated degrees and
// minutes within the sign; RoundedD and RoundedM the minutes rounded (31
// seconds and more), 60 carrying into the degrees, which may so reach 30.
struct TZodiacParts {
    std::int32_t D = 0;
    std::int32_t RoundedD = 0;
    std::int32_t RoundedM = 0;
    std::uint8_t Sign = 1;
};
TZodiacParts SplitZodiacPosition(double Value);

}  // namespace natal
