#pragma once
// The one entry of the chart drawing: a chart (and optionally a second one)
// in a coordinate type drawn as a wheel (types 0, 2 and 4..9) or as a linear
// chart (the latitude-like types 1, 3, 10 and any other number), and the
// layout of the wheel: style, radius tables, warp, centre, radius, rotation,
// then the zodiac ring, the objects and the aspect lines in that order.

#include <cstdint>

#include "chart/aspect_list.h"
#include "drawing/aspect_lines.h"
#include "drawing/chart_objects.h"
#include "drawing/draw_context.h"
#include "foundations/aspect_items.h"
#include "foundations/calc_lock.h"
#include "foundations/chart_records.h"
#include "foundations/colors.h"
#include "foundations/rect.h"

namespace natal {

// How a chart is drawn, the same for DrawChart and DrawWheel.
struct TDrawOptions {
    TAsp_List* AspList;                       // the aspects drawn as lines; null: none
    const TGlyphIndexTable& GlyphIndexTable;  // the glyph record of each body
    bool Colours;                     // the coloured bands (also needs the setting ZodiacColours)
    TColor BackColor;                 // the colour the picture was filled with
    TDrawParts Parts;                 // DrawPartBit(dpRings) | DrawPartBit(dpObjects), or fewer
    bool ShowBoxes;                   // a frame around each glyph's box
    bool AutoSide;                    // each label's side follows its glyph's place
    const TAspectOwner* AspectOwner;  // the owner whose kind-1 and kind-2 aspects are drawn
    std::uint8_t AspectMode;          // the pairing of the aspects' ends (see DrawAspects)
};

// The chart (A) and the optional second chart (B) of DrawChart, in the
// coordinate type and harmonic asked for. The flags say which bodies are shown.
struct TChartDrawing {
    std::int32_t CoordType;
    std::int32_t Harmonic;
    const TChartPositions& ChartA;
    const TBodyFlags& FlagsA;
    const TMainBodyValues& SpeedsA;  // daily speeds, for the retrograde marks
    bool SecondOn;                   // chart B drawn on an outer wheel
    const TChartPositions& ChartB;
    const TBodyFlags& FlagsB;
    const TMainBodyValues& SpeedsB;
    TDrawOptions Options;
};

// The same for DrawWheel, with the 40 display values of each chart (NoValue
// where none) in place of the charts; the coordinate type is the context's.
struct TWheelDrawing {
    const TBodyValues& ValuesA;
    const TBodyFlags& FlagsA;
    const TMainBodyValues& SpeedsA;
    bool SecondOn;
    const TBodyValues& ValuesB;
    const TBodyFlags& FlagsB;
    const TMainBodyValues& SpeedsB;
    TDrawOptions Options;
};

// The caller's arrays and records are only read: the drawing works on copies.
// The caller holds CalcLock, which guards the style, the palette, the settings
// and the context the drawing uses (checked in a debug build).
void DrawChart(TDrawContext& Ctx, TCanvas& Canvas, const TRect& Rect, const TChartDrawing& Chart);

// A style whose RMax is 0, or a device with an aspect of 0, draws no wheel.
void DrawWheel(TDrawContext& Ctx, TCanvas& Canvas, const TRect& Rect, const TWheelDrawing& Wheel);

// The style record of a wheel: the In Mundo styles for type 7, the second-wheel
// styles with a second chart, else the process-wide ChartStyle.
const TChartStyle& WheelStyleFor(std::int32_t CoordType, bool SecondOn);

}  // namespace natal
