#pragma once
// The drawing surface the chart drawing paints on, in the terms of a classic
// Windows canvas: a pen, a brush, a font and a background mode as state, and a
// handful of operations that use them.
//
// Rules every implementation keeps:
// - Colours are $00BBGGRR (red in the low byte); only the low 24 bits count.
// - A pen width of 0 or 1 draws the thinnest line (one pixel).
// - Boxes (l, t, r, b) exclude their right column and bottom row.
// - LineTo does not set the end pixel.
// - A font height h > 0 is the cell height (ascent + descent) in pixels,
//   h < 0 is the character (em) height, and h = 0 means a 16-pixel cell.
// - TextOut places the top-left corner of the character cell at (x, y).

#include <cstdint>
#include <string>
#include <string_view>

#include "foundations/colors.h"
#include "foundations/graphics_styles.h"

namespace natal::platform {

// A colour $00BBGGRR, the pen styles and the font style bits are the
// foundations' own types (TColor, TPenStyle, TFontStyles).
using Colour = natal::TColor;
using PenStyle = natal::TPenStyle;  // psSolid, psDash (18 on, 6 off), psDot (3, 3),
                                    // psDashDot (9, 6, 3, 6), psDashDotDot, psClear
using FontStyles = natal::TFontStyles;

enum class BrushStyle {
    Solid,
    Clear,      // no fill
    DiagCross,  // 8x8 diagonal cross hatch in the brush colour; gaps keep the ground
};

enum class BackgroundMode {
    Opaque,       // text cells are first filled with the brush colour
    Transparent,  // they keep the ground
};

// The pixel size of a font of this many points on a 96-pixel-per-inch screen,
// as a negative (character) height: -MulDiv(points, 96, 72).
int FontHeightForPoints(int points);

struct PenState {
    PenStyle style = natal::psSolid;
    int width = 1;
    Colour colour = 0;
    bool operator==(const PenState&) const = default;
};

struct BrushState {
    BrushStyle style = BrushStyle::Solid;
    Colour colour = 0xFFFFFF;
    bool operator==(const BrushState&) const = default;
};

struct FontState {
    std::string name = "MS Sans Serif";
    int height = -11;  // see the height rule above
    FontStyles style = 0;
    Colour colour = 0;
    // The rotated-font fields of a font description. width 0 keeps the face's
    // natural proportions; otherwise the face is stretched horizontally so that
    // its average character width is `width` pixels. escapement is in tenths of
    // a degree counter-clockwise (895 reads upward); weight 0 takes the weight
    // from the style, 700 and above is bold.
    int width = 0;
    int escapement = 0;
    int weight = 0;
    bool operator==(const FontState&) const = default;
};

enum class DeviceCap { AspectX, AspectY, NumColors };

// A canvas. The state members are plain data: set them, then draw.
class Canvas {
public:
    virtual ~Canvas() = default;

    PenState pen;
    BrushState brush;
    FontState font;
    BackgroundMode backgroundMode = BackgroundMode::Opaque;

    // The font size in points (sets a negative height, see FontHeightForPoints).
    void SetFontSize(int points) { font.height = FontHeightForPoints(points); }

    // GetDeviceCaps: ASPECTX, ASPECTY (36 each on a screen) and NUMCOLORS
    // (-1 on a true-colour device, 2 on a two-colour one).
    virtual int DeviceCaps(DeviceCap cap) const = 0;

    // The current position and a line from it with the pen; the end point
    // itself is not set and becomes the new current position.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    // The ellipse inscribed in the box, filled with the brush and outlined
    // with the pen.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;

    // The outline of the ellipse of the box, counter-clockwise from the
    // radial through (x3, y3) to the radial through (x4, y4); equal radials
    // give the whole ellipse.
    virtual void Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) = 0;

    // The sector of the ellipse of the box from the radial through (x3, y3)
    // counter-clockwise to the radial through (x4, y4), filled with the brush
    // and outlined with the pen.
    virtual void Pie(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) = 0;

    // The box filled with the brush, no outline.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;

    // A dotted frame drawn by inverting pixels.
    virtual void DrawFocusRect(int left, int top, int right, int bottom) = 0;

    // One-byte text (code page 1251; the symbol font maps its own codes) in
    // the font colour; in opaque mode the cell is first filled with the
    // brush colour. Bytes below 32 have no width and draw nothing.
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    // The sum of the whole-pixel advances of the text in the current font.
    virtual int TextWidth(std::string_view text) = 0;

    // The cell height of the current font; it does not depend on the text.
    virtual int TextHeight(std::string_view text) = 0;
};

}  // namespace natal::platform
