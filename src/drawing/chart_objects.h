#pragma once
// The objects of a wheel: for every shown body and point a pointer line, a dot
// at its exact place, its glyph, its position label and, for a planet moving
// backwards, a retrograde mark; first for the chart itself (chart 1), then for
// a second chart on an outer wheel (chart 2); last the house numbers on the
// house coil. Crowded glyphs are moved apart first.

#include <cstdint>

#include "drawing/chart_style.h"
#include "drawing/draw_context.h"
#include "foundations/chart_records.h"

namespace natal {

// The glyph arc of a planet glyph is GlyphArcFactor of its nominal width; the
// glyph levels stand LevelStepFactor of a glyph size apart.
inline constexpr double GlyphArcFactor = 0.85;
inline constexpr double LevelStepFactor = 0.86;

// The body-index table each object takes its glyph record from.
using TGlyphIndexTable = std::array<std::int16_t, BodyCount>;

// One chart's data as the object drawing reads it.
struct TChartObjects {
    const TBodyValues& Values;      // display values (NoValue where none)
    const TMainBodyValues& Speeds;  // daily speeds of bodies 0..9 (NoValue where none)
    const TBodyFlags& Flags;        // not 0: shown
};

void DrawObjects(TDrawContext& Ctx, bool FirstOn, const TChartObjects& ChartA, bool SecondOn,
                 const TChartObjects& ChartB, const TCentre& Centre, const TChartStyle& Style,
                 double Rotation, const TGlyphIndexTable& GlyphIndexTable, bool ShowBoxes,
                 bool AutoSide);

// A solid pointer line of Width pixels in Colour (kept on a two-colour
// device) at the display longitude Lon from style radius RA to RB.
void DrawPointer(TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                 std::int32_t RA, std::int32_t RB, double Rotation, double Lon, TColor Colour,
                 std::int32_t Width);

// The yellow dot with a red rim at an object's exact place on style radius R;
// nothing for R 5 or less or on a wheel of 150 pixels or less.
void DrawPositionDot(TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                     std::int32_t R, double Rotation, double Lon);

// The position label of a non-cusp object by the label format (0..6) of the
// style: Chart 1 labels add ZodiacEpsilon first.
ShortString PositionLabel(std::int32_t Format, int Chart, double Lon);

}  // namespace natal
