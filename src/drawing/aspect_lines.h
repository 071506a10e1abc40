#pragma once
// The aspect lines inside the wheel: every aspect of a list becomes a chord of
// the aspect circle (the style's R_Aspect) between the display places of its
// two bodies, in the aspect's colour and pen style, thick when applying and
// thin otherwise, with the aspect's glyph at its middle. The chord's pixel
// ends are written back into the list's item.

#include <bitset>
#include <cstdint>

#include "chart/aspect_list.h"
#include "drawing/chart_style.h"
#include "drawing/draw_context.h"
#include "foundations/aspect_items.h"
#include "foundations/chart_records.h"

namespace natal {

// A set of aspect item kinds 0..100.
using TAspKindSet = std::bitset<101>;

// Every kind 1..100, as the wheel draws them.
TAspKindSet AllAspectKinds();

// Mode says which chart each end of an item takes its position from (0: the
// page's pairing; 1 and 2 the reversed one, 2 drawing only items of kind 2).
// Items of kinds 1 and 2 are drawn only when their owner is Owner. A null
// list draws nothing.
void DrawAspects(TDrawContext& Ctx, const TBodyValues& ValuesA, const TBodyValues& ValuesB,
                 TAsp_List* AspList, const TCentre& Centre, const TChartStyle& Style,
                 double Rotation, const TAspectOwner* Owner, const TAspKindSet& Kinds,
                 std::uint8_t Mode);

// The chord of style radius R between the screen angles A1 and A2 (degrees)
// and, with the style's Point_Asp 1, the glyph Glyph (0: none) at its middle.
// P1 and P2 receive the chord's ends.
void DrawAspectLine(TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                    std::int32_t R, std::int32_t Width, TColor Colour, double A1, double A2,
                    TPenStyle PenStyle, std::uint16_t Glyph, TPoint& P1, TPoint& P2);

}  // namespace natal
