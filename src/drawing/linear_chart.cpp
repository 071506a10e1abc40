/*
 * Turns the values of up to two charts into a horizontal axis with glyphs hanging from it and a
 * labelled scale. DrawLinearChart gathers the range of the shown values, lets WidenToLabels
 * stretch it, and then maps everything with that one range, so glyphs, zero line and ticks agree.
 * CrowdLevels gives first heights from the closeness of values; for chart 1 SpreadHangingGlyphs
 * then checks the measured cells in pixels. ScaleSteps chooses the label step for both
 * ScaleLabelValues and DrawScale, so the labels the range is widened for are the ones drawn.
 */
#include "drawing/linear_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/general_number_text.h"
#include "drawing/object_glyphs.h"
#include "drawing/picture.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "rtl/numbers.h"

namespace natal {

namespace {

constexpr TRect kPercentFrame{0, 0, 100, 100};
constexpr TColor kZeroLineColour = 0x808000;
constexpr TColor kChart1PenColour = 0xFF0000;
constexpr TColor kChart2PenColour = 0x0000FF;
// Bounds the searches for a power of ten, which would not end by themselves for a zero or infinite
// range.
constexpr int kMaxFactorSteps = 500;
constexpr long double kMaxLabelSpan = 1000;  // more labels than this are not written
constexpr long double kIntegerLimit = 2147483647.0L;

bool Shown(const TBodyFlags& Flags, const TBodyValues& Values, int i) {
    return Flags[i] != 0 && Values[i] != NoValue;
}

void Line(TCanvas& Canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Canvas.MoveTo(x1, y1);
    Canvas.LineTo(x2, y2);
}

// Trunc(v * F) when it fits a whole number, else nothing.
bool TruncScaled(long double v, long double F, long double& out) {
    const long double x = v * F;
    if (!std::isfinite(static_cast<double>(x)) ||
        std::fabs(static_cast<double>(x)) > kIntegerLimit) {
        return false;
    }
    out = std::trunc(x);
    return true;
}

}  // namespace

void CrowdLevels(const TBodyValues& Values, const TBodyFlags& Flags, TCrowdLevels& Levels,
                 double Threshold) {
    Levels.fill(0);
    auto close = [&](int i, int j) { return std::fabs(Values[i] - Values[j]) < Threshold; };
    for (int i = bdMoon; i <= bdPluto; ++i) {
        if (Flags[i] == 0) continue;
        for (int j = 0; j < i; ++j) {
            if (Flags[j] != 0 && close(i, j)) {
                Levels[i] = 1;
                break;
            }
        }
    }
    // Works in place in ascending order, so a body already raised to 2 no longer counts as a
    // neighbour on level 1. With four bodies close together, body 0 stays on 0, body 1 on 1, and
    // bodies 2 and 3 both go to 2 because of body 1. Two close bodies can therefore share level 2.
    for (int i = bdMoon; i <= bdPluto; ++i) {
        if (Flags[i] == 0 || Levels[i] != 1) continue;
        for (int j = 0; j < i; ++j) {
            if (Flags[j] != 0 && Levels[j] == 1 && close(i, j)) {
                Levels[i] = 2;
                break;
            }
        }
    }
}

namespace {

// The label factor F and the label indexes Lo..Hi of the range MinV..MaxV
// (labels at v / F); false when the scale has no labels.
bool ScaleSteps(double MinV, double MaxV, long double& F, std::int64_t& Lo, std::int64_t& Hi) {
    const long double range = static_cast<long double>(MaxV) - MinV;
    F = 1.0L;
    bool found = false;
    // Looks for the power of ten that brings the range into (1, 10]. A range of 25 gives F = 0.1,
    // since 25 * 0.1 = 2.5.
    for (int step = 0;; ++step) {
        if (1 < range * F && range * F <= 10) {
            found = true;
            break;
        }
        if (step == kMaxFactorSteps) break;
        if (range * F > 10) F = F / 10;
        if (range * F <= 1) F = F * 10;
    }
    if (!found || F > 1e300L) return false;

    long double lo = 0, hi = 0;
    if (!TruncScaled(MinV, F, lo) || !TruncScaled(MaxV, F, hi)) return false;
    // Few labels at this power of ten mean a finer step. For -3..22 F is 0.1 and the indexes run
    // 0..2, so F becomes 0.2 and the indexes 0..4: labels at 0, 5, 10, 15, 20. For -0.9..0.9 both
    // indexes are 0, so F becomes 5 and the labels stand 0.2 apart.
    if (hi - lo == 0)
        F = F * 5;
    else if (hi - lo <= 2)
        F = F * 2;
    // The indexes belong to the old F, so they are taken again; the larger factor can also push
    // them past the limit.
    if (!TruncScaled(MinV, F, lo) || !TruncScaled(MaxV, F, hi)) return false;
    if (hi - lo > kMaxLabelSpan) return false;
    Lo = static_cast<std::int64_t>(lo);
    Hi = static_cast<std::int64_t>(hi);
    return true;
}

}  // namespace

std::vector<double> ScaleLabelValues(double MinV, double MaxV, long double& F) {
    std::vector<double> values;
    std::int64_t Lo = 0, Hi = 0;
    if (!ScaleSteps(MinV, MaxV, F, Lo, Hi)) return values;
    for (std::int64_t v = Lo; v <= Hi; ++v) {
        const long double t = v / F;
        // Truncation goes towards 0, so the first index can lie below a positive MinV and the last
        // above a negative MaxV. For 2.5..9 the indexes are 2..9, but 2 is dropped here, and 9 too
        // because the right end is excluded. DrawScale applies the same test.
        if (MinV <= t && t < MaxV) values.push_back(static_cast<double>(t));
    }
    return values;
}

void DrawScale(TCanvas& Canvas, const TRect& Rect, const std::string& Suffix, double MinV,
               double MaxV, std::vector<TScaleLabel>* Labels) {
    const double M = std::max(std::fabs(MinV), std::fabs(MaxV));
    // Large values have longer texts, so from 500 on the letters are limited to a fifth of the
    // height instead of a third.
    const std::int32_t d = M >= 500 ? 5 : 3;
    const std::int32_t height = Rect.Bottom - Rect.Top;
    std::int32_t g = std::min(height / d, (Rect.Right - Rect.Left) / 10);

    Canvas.font.colour = clBlack;
    Canvas.pen.colour = clBlack;
    Line(Canvas, Rect.Left, Rect.Top, Rect.Right, Rect.Top);

    const long double range = static_cast<long double>(MaxV) - MinV;
    long double F = 1.0L;
    std::int64_t Lo = 0, Hi = 0;
    // The axis line is already drawn, so a range without labels still shows it. The font has not
    // been replaced yet, so there is nothing to put back.
    if (!ScaleSteps(MinV, MaxV, F, Lo, Hi)) return;

    if (height < TruncInt(g * 0.75L * 5)) g = TruncInt(height * 1.3L * 4 / 3 / 5);

    // The rotated label font replaces the canvas font until the scale is done.
    const platform::FontState previous = Canvas.font;
    platform::FontState label = previous;
    label.name = "Arial";
    label.height = g;
    label.width = (2 * g) / 4;
    label.escapement = 895;  // reads upward
    label.weight = 400;
    label.style = 0;
    Canvas.font = label;

    for (std::int64_t v = Lo; v <= Hi; ++v) {
        const long double t = v / F;
        if (!(MinV <= t && t < MaxV)) continue;
        const std::int32_t x = ScaleInt(Rect.Left, Rect.Right, MinV, MaxV, t);
        const std::string text = CutTo(FormatGeneral(t) + Suffix, 20);
        // Measured after the label font is set, as W is the length of the text along the vertical.
        // The text starts at its lower end, W below the tick, and reads up to it, which is why W
        // is added to the top and the recorded cell is g wide and W high.
        const std::int32_t W = Canvas.TextWidth(text);
        GlyphTextOut(Canvas, x - g / 2, Rect.Top + (3 * g) / 4 + W, text);
        Line(Canvas, x, Rect.Top, x, Rect.Top + (3 * g) / 4);
        if (Labels != nullptr)
            Labels->push_back(
                {static_cast<double>(t),
                 {x - g / 2, Rect.Top + (3 * g) / 4, x - g / 2 + g, Rect.Top + (3 * g) / 4 + W}});
    }

    // Minor ticks where there is room: the range times F2 within (10, 100).
    if (std::abs(Rect.Right - Rect.Left) > 5LL * g * (Hi - Lo)) {
        long double F2 = 1.0L;
        for (int step = 0; step < kMaxFactorSteps; ++step) {
            if (10 < range * F2 && range * F2 < 100) break;
            if (range * F2 > 100) F2 = F2 / 10;
            if (range * F2 < 10) F2 = F2 * 10;
        }
        long double lo2 = 0, hi2 = 0;
        // Fewer than 39 index steps keeps the ticks apart. A range of 2.5 gives F2 = 10 and about
        // 25 ticks; a range of 5 gives 50 steps and so none.
        if (TruncScaled(MinV, F2, lo2) && TruncScaled(MaxV, F2, hi2) && hi2 - lo2 < 39) {
            for (auto v = static_cast<std::int64_t>(lo2); v <= static_cast<std::int64_t>(hi2);
                 ++v) {
                const long double t = v / F2;
                if (!(MinV <= t && t < MaxV)) continue;
                const std::int32_t x = ScaleInt(Rect.Left, Rect.Right, MinV, MaxV, t);
                Line(Canvas, x, Rect.Top, x, Rect.Top + g / 3);
            }
        }
    }

    Canvas.font = previous;
}

namespace {

// Whether every value lies within the labelled span of the scale (one label
// step beyond its ends at most) and has a label on its own side of 0.
bool ValuesLabelled(const std::vector<double>& Labels, const std::vector<double>& Values) {
    // With fewer than two labels there is no step to measure against, so the scale counts as
    // insufficient.
    if (Labels.size() < 2) return false;
    const double step = Labels[1] - Labels[0];
    for (double v : Values) {
        // A label at 0 serves the positive values but not the negative ones, which need a label
        // below 0; a value of exactly 0 needs neither.
        const bool side = v == 0 || std::any_of(Labels.begin(), Labels.end(),
                                                [&](double x) { return v < 0 ? x < 0 : x >= 0; });
        if (!side || v < Labels.front() - step * (1 + 1e-9) ||
            v > Labels.back() + step * (1 + 1e-9))
            return false;
    }
    return true;
}

// Widens Min..Max to the labels just beyond it where the scale of Min..Max
// would leave a value without a label near it or on its side of 0.
void WidenToLabels(const std::vector<double>& Values, double& Min, double& Max) {
    // A wider range can change the label step and with it the labels, so the test is repeated, at
    // most three times. For values -0.4 and 6 the first labels are 0..5, with none below 0; the
    // range becomes -1 to just over 6, which is labelled -1..6 and passes.
    for (int round = 0; round < 3; ++round) {
        long double F = 1;
        const std::vector<double> labels = ScaleLabelValues(Min, Max, F);
        if (labels.empty() || ValuesLabelled(labels, Values)) return;
        const double range = Max - Min;
        const double lo = static_cast<double>(std::floor(Min * F) / F);
        const double hi = static_cast<double>(std::ceil(Max * F) / F);
        if (lo < labels.front()) Min = lo;
        if (hi > labels.back()) Max = hi + range * 1e-6;  // the right end itself gets no label
    }
}

// X is the true place of the value on the axis and stays fixed; GlyphX and Level say where the
// glyph hangs. Width and Height stay 0 for a body without a glyph.
struct HangingGlyph {
    int Body = 0;
    std::int32_t X = 0, GlyphX = 0, Level = 0, Width = 0, Height = 0;
};

// Levels and places for glyphs that would overlap: each glyph, in the order
// of its value, on the first of the three levels where its cell meets none
// placed before, else where the least move to the right clears it.
void SpreadHangingGlyphs(std::vector<HangingGlyph>& Glyphs, std::int32_t yMid, std::int32_t Step) {
    // Must match the place DrawLinearChart computes when it draws (yEnd and x there), or cells
    // that are clear here would still overlap on the canvas.
    auto cell = [&](const HangingGlyph& g, std::int32_t x, std::int32_t level) {
        const std::int32_t y = yMid + Step + level * Step;
        return TTextBox{x - g.Width / 2, y, x - g.Width / 2 + g.Width, y + g.Height};
    };
    auto meets = [](const TTextBox& a, const TTextBox& b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    bool overlap = false;
    for (std::size_t i = 0; i < Glyphs.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            overlap = overlap || meets(cell(Glyphs[i], Glyphs[i].GlyphX, Glyphs[i].Level),
                                       cell(Glyphs[j], Glyphs[j].GlyphX, Glyphs[j].Level));
    // Without an overlap the levels from CrowdLevels stand. Otherwise they are all given up and
    // every glyph is placed anew from its X.
    if (!overlap) return;
    std::vector<HangingGlyph*> order;
    for (HangingGlyph& g : Glyphs) order.push_back(&g);
    std::stable_sort(order.begin(), order.end(),
                     [](const HangingGlyph* a, const HangingGlyph* b) { return a->X < b->X; });
    std::vector<TTextBox> placed;
    for (HangingGlyph* g : order) {
        std::int32_t bestX = 0, bestLevel = -1;
        for (std::int32_t level = 0; level <= 2; ++level) {
            std::int32_t x = g->X;
            // Moving clear of one cell can run into another that was already checked, so the pass
            // repeats until nothing moves. A glyph 10 wide that meets a cell ending at 50 goes to
            // x = 56, its left edge at 51. Moves go to the right only, so the loop ends.
            for (bool moved = true; moved;) {
                moved = false;
                for (const TTextBox& p : placed)
                    if (meets(cell(*g, x, level), p)) {
                        x = p.Right + g->Width / 2 + 1;
                        moved = true;
                    }
            }
            // The strict comparison lets the level nearer the axis win when two need the same
            // move.
            if (bestLevel < 0 || x - g->X < bestX - g->X) {
                bestX = x;
                bestLevel = level;
            }
            if (x == g->X) break;
        }
        g->GlyphX = bestX;
        g->Level = bestLevel;
        placed.push_back(cell(*g, g->GlyphX, g->Level));
    }
}

}  // namespace

void DrawLinearChart(TDrawContext& Ctx, TCanvas& Canvas, const TRect& Rect,
                     const TBodyValues& ValuesA, const TBodyFlags& FlagsA, bool SecondOn,
                     const TBodyValues& ValuesB, const TBodyFlags& FlagsB,
                     const TGlyphIndexTable& GlyphIndexTable) {
    Canvas.font.style = 0;

    double Min = 1e9, Max = -1e9;
    std::vector<double> values;
    auto widen = [&](const TBodyValues& values_, const TBodyFlags& flags) {
        for (int i = 0; i < MainBodyCount; ++i) {
            if (!Shown(flags, values_, i)) continue;
            Min = std::min(Min, values_[i]);
            Max = std::max(Max, values_[i]);
            values.push_back(values_[i]);
        }
    };
    widen(ValuesA, FlagsA);
    if (SecondOn) widen(ValuesB, FlagsB);
    // The starting value is left only when no shown body had a value; this must come before
    // anything is mapped with the range.
    if (Min == 1e9) return;
    if (Max > Min) WidenToLabels(values, Min, Max);

    TWheelLayout* record = Ctx.Layout;
    if (record != nullptr) record->Linear = true;

    TRect P;
    MapRect(kPercentFrame, LinearPlotArea, Rect, P);

    if (Min * Max < 0) {  // values on both sides of 0
        Canvas.pen.colour = kZeroLineColour;
        Canvas.pen.style = psDashDot;
        const std::int32_t x0 = ScaleInt(P.Left, P.Right, Min, Max, 0);
        Line(Canvas, x0, P.Bottom, x0, P.Top);
        Canvas.pen.style = psSolid;
    }

    const std::int32_t yMid = (P.Top + P.Bottom) / 2;
    // Half the plot is five steps high. A glyph on level 2 starts three steps below the axis and
    // its font is 1.4 steps high, so it ends near 4.4 steps, still inside the plot.
    const std::int32_t Step = std::abs(P.Bottom - P.Top) / 10;
    Canvas.pen.colour = clBlack;
    Canvas.pen.width = 1;
    Line(Canvas, P.Left, yMid, P.Right, yMid);

    Canvas.pen.colour = kChart1PenColour;
    Canvas.font.name = "OrvaFont";
    Canvas.font.height = -RoundInt(Step * 1.4L);

    // Returns false, leaving text and colour unset, when the body has no row in the glyph table;
    // callers must skip the glyph then. The Earth replaces the character of the Sun but keeps the
    // colour of its row.
    auto glyphOf = [&](int i, ShortString& text, TColor& colour) {
        const int row = GlyphIndexTable[i];
        if (row < 0 || row >= BodyCount) return false;
        text = GlyphText(i == bdSun && IsHeliocentricType(Ctx.CoordType) ? EarthGlyphChar
                                                                         : ObjectGlyphChars[row]);
        colour = ObjectGlyphs[row].Color;
        return true;
    };

    TCrowdLevels levels;
    CrowdLevels(ValuesA, FlagsA, levels, (Max - Min) / 30);
    Canvas.backgroundMode = bkTransparent;
    if (Max > Min) {
        // All glyphs are measured, in the font set above, before one is drawn, because the
        // spreading has to know every cell.
        std::vector<HangingGlyph> glyphs;
        for (int i = 0; i < MainBodyCount; ++i) {
            if (!Shown(FlagsA, ValuesA, i)) continue;
            HangingGlyph g;
            g.Body = i;
            g.X = g.GlyphX = ScaleInt(P.Left, P.Right, Min, Max, ValuesA[i]);
            g.Level = levels[i];
            ShortString c;
            TColor colour;
            if (glyphOf(i, c, colour)) {
                g.Width = Canvas.TextWidth(c);
                g.Height = Canvas.TextHeight(c);
            }
            glyphs.push_back(g);
        }
        SpreadHangingGlyphs(glyphs, yMid, Step);
        for (const HangingGlyph& g : glyphs) {
            const int i = g.Body;
            const std::int32_t yEnd = yMid + Step + g.Level * Step;
            if (g.GlyphX == g.X) {
                Line(Canvas, g.X, yMid, g.X, yEnd);
            } else {  // a glyph moved aside: the line bends to it
                Line(Canvas, g.X, yMid, g.X, yMid + Step / 2);
                Line(Canvas, g.X, yMid + Step / 2, g.GlyphX, yEnd);
            }
            ShortString c;
            TColor colour;
            // A body without a glyph keeps its line on the axis but gets no entry in the layout
            // record.
            if (!glyphOf(i, c, colour)) continue;
            Canvas.font.colour = colour;
            const std::int32_t x = g.GlyphX - Canvas.TextWidth(c) / 2;
            GlyphTextOut(Canvas, x, yEnd, c);  // hangs below the line
            if (record != nullptr)
                record->Bodies.push_back(
                    {i,
                     ValuesA[i],
                     0,
                     0,
                     {{TTextPart::Glyph,
                       {x, yEnd, x + Canvas.TextWidth(c), yEnd + Canvas.TextHeight(c)}}}});
        }
    }

    if (SecondOn) {
        Canvas.pen.colour = kChart2PenColour;
        // The levels are refilled for chart 2, whose glyphs rise above the axis with their lower
        // edge on the line's end. They rely on these levels alone, without the pixel check of
        // chart 1.
        CrowdLevels(ValuesB, FlagsB, levels, (Max - Min) / 30);
        Canvas.backgroundMode = bkTransparent;
        for (int i = 0; i < MainBodyCount; ++i) {
            if (!Shown(FlagsB, ValuesB, i)) continue;
            const std::int32_t x = ScaleInt(P.Left, P.Right, Min, Max, ValuesB[i]);
            const std::int32_t yTop = yMid - Step - levels[i] * Step;
            Line(Canvas, x, yMid, x, yTop);
            ShortString c;
            TColor colour;
            if (!glyphOf(i, c, colour)) continue;
            Canvas.font.colour = colour;
            GlyphTextOut(Canvas, x - Canvas.TextWidth(c) / 2, yTop - Canvas.TextHeight(c), c);
        }
    }

    TRect S;
    // Both areas have the same left and right per cents, so a tick stands straight below the
    // glyphs of its value.
    MapRect(kPercentFrame, LinearScaleArea, Rect, S);
    Canvas.pen.colour = clBlack;
    Canvas.font.name = "Arial";
    if (Max > Min)
        DrawScale(Canvas, S, "\xB0", Min, Max, record != nullptr ? &record->ScaleLabels : nullptr);
}

}  // namespace natal
