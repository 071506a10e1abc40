#pragma once
// The fixed frame of a chart wheel: the zodiac band with its twelve sign
// sectors (intercepted signs hatched), the second-wheel band, the house ring,
// the circles, the degree ticks, the sign boundaries and the sign glyphs.
// Everything follows the equal-house display warp of the wheel.

#include <bitset>

#include "drawing/chart_style.h"
#include "drawing/draw_context.h"
#include "foundations/chart_records.h"
#include "foundations/glyph_tables.h"

namespace natal {

// A set of signs 1..12 (bit 0 unused).
using TSignSet = std::bitset<13>;

// The glyph of each sign place 1..12 of a wheel.
using TSignGlyphTable = OffsetArray<TGlyphRec, 1, 12>;

// The hatch colour of an intercepted sign.
inline constexpr TColor InterceptedHatchColour = 0x808080;

// The house ring's colour strength: the zodiac colour at 32 % on white.
inline constexpr double HouseRingShade = 0.32;

// The wheel one ring drawing works on: context, centre, style and rotation.
struct TRingFrame {
    TDrawContext& Ctx;
    TCentre Centre;
    const TChartStyle& Style;
    double Rotation;
};

// Draws the frame, in this order: band, second-wheel band and house ring
// (only when Colours and the setting ZodiacColours are both on), circles,
// degree ticks, sign boundaries, sign glyphs. HasCusps: Values[18..29] are
// all known (only the cusps of Values are read).
void DrawZodiacRing(TDrawContext& Ctx, const TCentre& Centre, double Rotation,
                    const TChartStyle& Style, const TSignGlyphTable& SignTable, bool Colours,
                    bool HasCusps, const TBodyValues& Values, const TSignSet& Intercepted);

// A solid line of Width pixels in Colour from style radius R1 to R2 at the screen angle A.
void DrawRadialTick(const TRingFrame& F, std::int32_t R1, std::int32_t R2, TColor Colour,
                    std::int32_t Width, double A);

// The outline of the circle of style radius R with the current pen; nothing for R 0.
void DrawCircleR(const TRingFrame& F, std::int32_t R);

// A tick every Step degrees of display longitude, from R1 to R2; nothing when
// either radius is 0.
void DrawDegreeTicks(const TRingFrame& F, std::int32_t R1, std::int32_t R2, std::int32_t Step,
                     std::int32_t Width);

// The filled pie of style radius R between two display longitudes.
void DrawSector(const TRingFrame& F, std::int32_t R, double Lon1, double Lon2);

// The filled circle of style radius R in the current brush.
void DrawFilledCircle(const TRingFrame& F, std::int32_t R);

}  // namespace natal
