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

void DrawScale(TCanvas& Canvas, const TRect& Rect, const std::string& Suffix, double MinV,
               double MaxV) {
    const double M = std::max(std::fabs(MinV), std::fabs(MaxV));
    const std::int32_t d = M >= 500 ? 5 : 3;
    const std::int32_t height = Rect.Bottom - Rect.Top;
    std::int32_t g = std::min(height / d, (Rect.Right - Rect.Left) / 10);

    Canvas.font.colour = clBlack;
    Canvas.pen.colour = clBlack;
    Line(Canvas, Rect.Left, Rect.Top, Rect.Right, Rect.Top);

    // The label factor F: the range times F within (1, 10].
    const long double range = static_cast<long double>(MaxV) - MinV;
    long double F = 1.0L;
    bool found = false;
    for (int step = 0;; ++step) {
        if (1 < range * F && range * F <= 10) {
            found = true;
            break;
        }
        if (step == kMaxFactorSteps) break;
        if (range * F > 10) F = F / 10;
        if (range * F <= 1) F = F * 10;
    }
    if (!found || F > 1e300L) return;

    long double lo = 0, hi = 0;
    if (!TruncScaled(MinV, F, lo) || !TruncScaled(MaxV, F, hi)) return;
    if (hi - lo == 0)
        F = F * 5;
    else if (hi - lo <= 2)
        F = F * 2;
    if (!TruncScaled(MinV, F, lo) || !TruncScaled(MaxV, F, hi)) return;
    if (hi - lo > kMaxLabelSpan) return;
    const std::int64_t Lo = static_cast<std::int64_t>(lo), Hi = static_cast<std::int64_t>(hi);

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
        const std::int32_t W = Canvas.TextWidth(text);
        GlyphTextOut(Canvas, x - g / 2, Rect.Top + (3 * g) / 4 + W, text);
        Line(Canvas, x, Rect.Top, x, Rect.Top + (3 * g) / 4);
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

void DrawLinearChart(TDrawContext& Ctx, TCanvas& Canvas, const TRect& Rect,
                     const TBodyValues& ValuesA, const TBodyFlags& FlagsA, bool SecondOn,
                     const TBodyValues& ValuesB, const TBodyFlags& FlagsB,
                     const TGlyphIndexTable& GlyphIndexTable) {
    Canvas.font.style = 0;

    double Min = 1e9, Max = -1e9;
    auto widen = [&](const TBodyValues& values, const TBodyFlags& flags) {
        for (int i = 0; i < MainBodyCount; ++i) {
            if (!Shown(flags, values, i)) continue;
            Min = std::min(Min, values[i]);
            Max = std::max(Max, values[i]);
        }
    };
    widen(ValuesA, FlagsA);
    if (SecondOn) widen(ValuesB, FlagsB);
    if (Min == 1e9) return;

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
    const std::int32_t Step = std::abs(P.Bottom - P.Top) / 10;
    Canvas.pen.colour = clBlack;
    Canvas.pen.width = 1;
    Line(Canvas, P.Left, yMid, P.Right, yMid);

    Canvas.pen.colour = kChart1PenColour;
    Canvas.font.name = "OrvaFont";
    Canvas.font.height = -RoundInt(Step * 1.4L);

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
        for (int i = 0; i < MainBodyCount; ++i) {
            if (!Shown(FlagsA, ValuesA, i)) continue;
            const std::int32_t x = ScaleInt(P.Left, P.Right, Min, Max, ValuesA[i]);
            const std::int32_t yEnd = yMid + Step + levels[i] * Step;
            Line(Canvas, x, yMid, x, yEnd);
            ShortString c;
            TColor colour;
            if (!glyphOf(i, c, colour)) continue;
            Canvas.font.colour = colour;
            GlyphTextOut(Canvas, x - Canvas.TextWidth(c) / 2, yEnd, c);  // hangs below the line
        }
    }

    if (SecondOn) {
        Canvas.pen.colour = kChart2PenColour;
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
    MapRect(kPercentFrame, LinearScaleArea, Rect, S);
    Canvas.pen.colour = clBlack;
    Canvas.font.name = "Arial";
    if (Max > Min) DrawScale(Canvas, S, "\xB0", Min, Max);
}

}  // namespace natal
