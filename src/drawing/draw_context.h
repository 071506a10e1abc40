#pragma once
// The drawing context every part of the wheel drawing works on, the wheel
// geometry that places a longitude and a style radius on the canvas, the two
// size functions and the few canvas steps they all share.

#include <array>
#include <cstdint>

#include "drawing/chart_style.h"
#include "foundations/colors.h"
#include "foundations/graphics_styles.h"
#include "foundations/offset_array.h"
#include "platform/canvas.h"

namespace natal {

using TCanvas = platform::Canvas;

using TBrushStyle = platform::BrushStyle;
inline constexpr TBrushStyle bsSolid = platform::BrushStyle::Solid;
inline constexpr TBrushStyle bsClear = platform::BrushStyle::Clear;
inline constexpr TBrushStyle bsDiagCross = platform::BrushStyle::DiagCross;

using TBkMode = platform::BackgroundMode;
inline constexpr TBkMode bkOpaque = platform::BackgroundMode::Opaque;
inline constexpr TBkMode bkTransparent = platform::BackgroundMode::Transparent;

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TGlyphSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// The wheel's centre and radius in pixels.
struct TCentre {
    std::int32_t CX = 0;
    std::int32_t CY = 0;
    std::int32_t Radius = 0;
};

// The drawing parts: rings (circles, ticks, zodiac band, house ring, sign
// glyphs) and objects (objects and aspect lines).
enum TDrawPart : std::uint8_t { dpRings = 1, dpObjects = 2 };
using TDrawParts = std::uint8_t;  // bit (1 << part)
inline constexpr TDrawParts DrawPartBit(TDrawPart p) { return static_cast<TDrawParts>(1u << p); }
inline constexpr bool HasDrawPart(TDrawParts s, TDrawPart p) { return (s & DrawPartBit(p)) != 0; }

using TObjectTable = std::array<std::int32_t, 40>;

// A text's cell on the canvas: left and top inside, right and bottom outside.
struct TTextBox {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TWheelLayout;

struct TDrawContext {
    TCanvas* Canvas = nullptr;
    // When set, the drawing writes what it draws into this record.
    TWheelLayout* Layout = nullptr;
    std::int32_t AspectX = 0;
    std::int32_t AspectY = 0;
    TColor BackColor = 0;
    std::int32_t NumColors = 0;
    TObjectTable Radix_R{};
    TObjectTable Trans_R{};
    TObjectTable Radix_RM1{};
    TObjectTable Trans_RM1{};
    TObjectTable Radix_RM2{};
    TObjectTable Trans_RM2{};
    TObjectTable ObjR1{};
    TObjectTable ObjR5{};
    OffsetArray<double, 1, 12> WarpCusps{};                // NoValue in [1]: no warp
    OffsetArray<std::array<TPoint, 40>, 1, 2> GlyphPos{};  // [chart 1..2][object]
    OffsetArray<std::array<TGlyphSize, 40>, 1, 2> GlyphSize{};
    OffsetArray<std::array<std::uint8_t, 40>, 1, 2> LabelSide{};
    OffsetArray<std::array<std::uint8_t, 40>, 1, 2> LabelBelow{};
    std::int32_t LabelSize = 0;
    // The cells of the sign glyphs the zodiac ring drew, which the object
    // texts keep clear of.
    std::array<TTextBox, 12> RingGlyphBoxes{};
    std::int32_t RingGlyphCount = 0;
    std::int32_t CoordType = 0;
    std::int32_t Harmonic = 0;
    std::int32_t CX = 0;
    std::int32_t CY = 0;
    std::int32_t Radius = 0;
    double Rotation = 0;
    TChartStyle Style{};

    TCentre Centre() const { return {CX, CY, Radius}; }
};

// The process-wide drawing context, zero at start-up.
extern TDrawContext DrawCtx;

// Wheel geometry. The screen angle (degrees, counter-clockwise from +x) of a
// display longitude: DirSign[DirIndex] * Lon + 180 - Rotation.
long double ScreenAngle(long double Lon, long double Rotation);

// The pixel point at screen angle A (degrees) and style radius R:
// (CX + cos A * r, CY - sin A * r * AspectX / AspectY) rounded half to even,
// r = R * Radius / RMax with R * Radius formed as a 64-bit integer. RMax 0 or
// AspectY 0 throws EZeroDivide.
TPoint WheelPointAtAngle(const TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                         std::int32_t R, long double A);

// X rounded to the nearest whole number, when X is so far from a half that
// any value within a millionth of it rounds alike: what a computation
// carried out more exactly would come to. False otherwise, and for |X| of a
// million or more.
bool RoundClearOfHalves(double X, std::int32_t& Whole);

// The same for a display longitude and rotation.
TPoint WheelPoint(const TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                  std::int32_t R, long double Rotation, long double Lon);

// True when the style and the device allow the wheel geometry at all
// (RMax and both aspects not 0); a wheel is skipped otherwise.
bool WheelGeometryUsable(const TDrawContext& Ctx, const TChartStyle& Style);

// The larger of 4 and Trunc(Size * RadiusPx / 250).
std::int32_t GlyphPixelSize(const TDrawContext& Ctx, std::int32_t Size, std::int32_t RadiusPx);

// The smaller of 8 and Trunc(Width * RadiusPx / RMax); 0 draws the thinnest
// line. RMax 0 throws EZeroDivide.
std::int32_t PenPixelWidth(const TDrawContext& Ctx, std::int32_t Width, std::int32_t RMax,
                           std::int32_t RadiusPx);

// Reads the device caps, then fills the eight per-object radius tables from
// the style by object class and layout; a layout other than 0 and 1 leaves the
// tables as they were.
void SetObjectRadii(TDrawContext& Ctx, const TChartStyle& Style);

void InitDeviceCaps(TDrawContext& Ctx);

// The pen gets Style and Width, and Colour unless the device has two colours.
void SetPen(TDrawContext& Ctx, TPenStyle Style, std::int32_t Width, TColor Colour);

// A line with the current pen; the end point itself is not set.
void DrawLine(TDrawContext& Ctx, std::int32_t X1, std::int32_t Y1, std::int32_t X2,
              std::int32_t Y2);

void DrawLineWithPen(TDrawContext& Ctx, std::int32_t X1, std::int32_t Y1, std::int32_t X2,
                     std::int32_t Y2, TPenStyle Style, std::int32_t Width, TColor Colour);

// The outline of the whole ellipse of centre (X, Y) and half-axes RX, RY.
void DrawEllipseOutline(TDrawContext& Ctx, std::int32_t X, std::int32_t Y, std::int32_t RX,
                        std::int32_t RY);

}  // namespace natal
