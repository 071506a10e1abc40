#pragma once
// What the drawing of one chart's objects shares between its steps: the pass
// (context, wheel, style and the per-object choices of the layout), each
// object's measured texts, and placing them.

#include <array>
#include <cstdint>
#include <vector>

#include "drawing/chart_objects.h"
#include "drawing/draw_context.h"
#include "drawing/object_glyphs.h"
#include "drawing/wheel_layout.h"
#include "foundations/chart_records.h"

namespace natal {

// Everything one chart's objects share within a DrawObjects call.
struct TObjectPass {
    TDrawContext& Ctx;
    const TCentre& Centre;
    const TChartStyle& Style;
    double Rotation;
    const TGlyphIndexTable& GlyphIndexTable;
    bool ShowBoxes;
    bool AutoSide;
    bool SecondOn;
    const TChartObjects& ChartA;  // chart 1, whose cusps the cusp labels compare
    const TWheelLayout& Frame;    // rings and cusp lines of chart 1, in pixels
    // Objects whose radial labels stand in a row beside the glyph.
    std::array<bool, BodyCount>& Beside;
    // The size of each object's texts in percent of the style's: smaller only
    // in a house too full for them at full size.
    std::array<std::int32_t, BodyCount>& Percent;
};

// The texts of object i of chart k (glyph, label, retrograde mark) as its
// glyph routine writes them, measured on the context's canvas; none when the
// object has no glyph record or the style no label layout.
struct TObjectTexts {
    bool Shown = false;
    TGlyphTexts Texts;
};

// The texts of object i of chart k, measured on the context's canvas at the
// object's size.
TObjectTexts MeasureObjectTexts(const TObjectPass& P, int k, const TChartObjects& C, int i);

// The texts of object i, at display longitude D, placed with its glyph Shift
// degrees along and Lift pixels out, as the record keeps them.
std::vector<TLayoutText> PlacedTexts(const TObjectPass& P, int k, int i, double D,
                                     const TObjectTexts& T, double Shift, double Lift);

// The house (1..12) that holds the value of object i among the cusps of
// Values, 0 when a cusp has no value.
int HouseOf(const TBodyValues& Values, int i);

}  // namespace natal
