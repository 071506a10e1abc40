#pragma once
// The linear chart of the latitude-like coordinate types: the values of the
// planets Sun to Pluto of one or two charts as glyphs hanging from a
// horizontal value axis (chart 1 below it, chart 2 above), nearly equal
// values stacked at different heights, with a labelled scale underneath.

#include <string>
#include <vector>

#include "drawing/chart_objects.h"
#include "drawing/draw_context.h"
#include "drawing/wheel_layout.h"
#include "foundations/chart_records.h"
#include "foundations/rect.h"

namespace natal {

// How many steps further from the axis each body's glyph hangs: 0, 1 or 2.
using TCrowdLevels = std::array<std::int16_t, BodyCount>;

// The plot area and the scale area, in per cent of the drawing rectangle.
inline constexpr TRect LinearPlotArea{7, 0, 93, 75};
inline constexpr TRect LinearScaleArea{7, 75, 93, 100};

// Draws on Canvas inside Rect; nothing at all when no shown body 0..9 has a value.
void DrawLinearChart(TDrawContext& Ctx, TCanvas& Canvas, const TRect& Rect,
                     const TBodyValues& ValuesA, const TBodyFlags& FlagsA, bool SecondOn,
                     const TBodyValues& ValuesB, const TBodyFlags& FlagsB,
                     const TGlyphIndexTable& GlyphIndexTable);

// Sun on level 0; a shown body 1..9 closer than Threshold to a shown earlier
// body goes to level 1, and to level 2 when that earlier body is itself on level 1.
void CrowdLevels(const TBodyValues& Values, const TBodyFlags& Flags, TCrowdLevels& Levels,
                 double Threshold);

// A value axis along the top edge of Rect from MinV (left) to MaxV (right),
// with labels at steps of 1, 2 or 5 times a power of ten reading upward and
// minor ticks where there is room.
// Labels, when given, receives each label's value and cell.
void DrawScale(TCanvas& Canvas, const TRect& Rect, const std::string& Suffix, double MinV,
               double MaxV, std::vector<TScaleLabel>* Labels = nullptr);

// The values DrawScale labels for the range MinV..MaxV, and the factor F
// (labels stand at whole multiples of 1/F); empty when it writes none.
std::vector<double> ScaleLabelValues(double MinV, double MaxV, long double& F);

}  // namespace natal
