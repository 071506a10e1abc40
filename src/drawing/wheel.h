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
#include "foundations/chart_records.h"
#include "foundations/colors.h"
#include "foundations/rect.h"

namespace natal {

// The caller's arrays and records are only read: the drawing works on copies.
void DrawChart(TDrawContext& Ctx, TCanvas& Canvas, const TRect& Rect, std::int32_t CoordType,
               std::int32_t Harmonic, const TChartPositions& ChartA, const TBodyFlags& FlagsA,
               bool SecondOn, const TChartPositions& ChartB, const TBodyFlags& FlagsB,
               TAsp_List* AspList, const TGlyphIndexTable& GlyphIndexTable,
               const std::array<std::int16_t, BodyCount>& SignOrder, bool Colours,
               TColor BackColor, TDrawParts Parts, bool ShowBoxes, bool AutoSide,
               const TMainBodyValues& SpeedsA, const TMainBodyValues& SpeedsB,
               const TAspectOwner* AspectOwner, std::uint8_t AspectMode);

// ValuesA and ValuesB: the 40 display values of each chart (NoValue where none).
// A style whose RMax is 0, or a device with an aspect of 0, draws no wheel.
void DrawWheel(TDrawContext& Ctx, TCanvas& Canvas, const TRect& Rect, const TBodyValues& ValuesA,
               const TBodyFlags& FlagsA, bool SecondOn, const TBodyValues& ValuesB,
               const TBodyFlags& FlagsB, TAsp_List* AspList,
               const TGlyphIndexTable& GlyphIndexTable, bool Colours, TColor BackColor,
               TDrawParts Parts, bool ShowBoxes, bool AutoSide, const TMainBodyValues& SpeedsA,
               const TMainBodyValues& SpeedsB, const TAspectOwner* AspectOwner,
               std::uint8_t AspectMode);

// The style record of a wheel: the In Mundo styles for type 7, the second-wheel
// styles with a second chart, else the process-wide ChartStyle.
const TChartStyle& WheelStyleFor(std::int32_t CoordType, bool SecondOn);

}  // namespace natal
