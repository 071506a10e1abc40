#include "drawing/aspect_lines.h"

#include "drawing/house_warp.h"
#include "drawing/object_glyphs.h"
#include "drawing/picture.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/settings.h"
#include "rtl/numbers.h"

namespace natal {

TAspKindSet AllAspectKinds() {
    TAspKindSet s;
    for (int k = 1; k <= 100; ++k) s.set(k);
    return s;
}

namespace {

// The chart each end of an item takes its position from: 'A', 'B', or 0
// when the item is not drawn in this mode.
struct EndCharts {
    char first = 0;
    char second = 0;
};

EndCharts PairingOf(TAspKind kind, std::uint8_t mode) {
    const bool page = mode == 0;
    if (mode > 2) return {};
    if (mode == 2 && kind != akOwnerPair) return {};
    switch (kind) {
        case akBodyPair: return page ? EndCharts{'A', 'A'} : EndCharts{'B', 'B'};
        case akBodyPairNoText: return page ? EndCharts{'A', 'B'} : EndCharts{'B', 'A'};
        case akBodyPairNoMotion: return page ? EndCharts{'B', 'B'} : EndCharts{'A', 'A'};
        case akOwnerToNatal: return page ? EndCharts{'B', 'A'} : EndCharts{'A', 'B'};
        case akOwnerPair: return page ? EndCharts{'B', 'B'} : EndCharts{'A', 'A'};
        default: return {};
    }
}

std::int16_t ToSmallInt(std::int32_t v) { return static_cast<std::int16_t>(v); }

}  // namespace

void DrawAspectLine(TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                    std::int32_t R, std::int32_t Width, TColor Colour, double A1, double A2,
                    TPenStyle PenStyle, std::uint16_t Glyph, TPoint& P1, TPoint& P2) {
    const Extended scale = static_cast<Extended>(Centre.Radius) / Style.RMax;
    const Extended r = R * scale;
    const Extended ry = r * Ctx.AspectX / Ctx.AspectY;
    P1 = {RoundInt(CosD(A1) * r + Centre.CX), RoundInt(Centre.CY - SinD(A1) * ry)};
    P2 = {RoundInt(CosD(A2) * r + Centre.CX), RoundInt(Centre.CY - SinD(A2) * ry)};
    DrawLineWithPen(Ctx, P1.X, P1.Y, P2.X, P2.Y, PenStyle, Width, Colour);
    if (Style.Point_Asp == 1 && Glyph != 0) {
        TCanvas& canvas = *Ctx.Canvas;
        canvas.font.name = "OrvaFont";
        const ShortString g = GlyphText(Glyph);
        GlyphTextOut(canvas, (P1.X + P2.X) / 2 - canvas.TextWidth(g) / 2,
                     (P1.Y + P2.Y) / 2 - canvas.TextHeight(g) / 2, g);
    }
}

void DrawAspects(TDrawContext& Ctx, const TBodyValues& ValuesA, const TBodyValues& ValuesB,
                 TAsp_List* AspList, const TCentre& Centre, const TChartStyle& Style,
                 double Rotation, const TAspectOwner* Owner, const TAspKindSet& Kinds,
                 std::uint8_t Mode) {
    if (AspList == nullptr) return;
    TCanvas& canvas = *Ctx.Canvas;
    canvas.font.colour = clBlack;
    canvas.font.style = 0;

    for (int index = 0; index < AspList->Count(); ++index) {
        TAspItem item;
        AspList->GetItem(index, item);
        const bool ownerless = item.Kind == akBodyPair || item.Kind == akBodyPairNoText ||
                               item.Kind == akBodyPairNoMotion;
        if (item.Kind > 100 || !Kinds.test(item.Kind)) continue;
        if (!ownerless && AspOwner(item) != Owner) continue;
        if (!AspectGlyphs.contains(item.Aspect)) continue;  // no aspect of that number
        if (item.Body1 >= BodyCount || item.Body2 >= BodyCount) continue;

        const TColor colour = AspectGlyphs[item.Aspect].Color;
        const EndCharts ends = PairingOf(item.Kind, Mode);
        if (ends.first == 0) continue;
        const double lon1 = (ends.first == 'A' ? ValuesA : ValuesB)[item.Body1];
        const double lon2 = (ends.second == 'A' ? ValuesA : ValuesB)[item.Body2];
        const std::int32_t width = item.Motion == 1    ? ApplyingLineWidth
                                   : item.Motion == -1 ? SeparatingLineWidth
                                                       : 1;
        if (lon1 == NoValue || lon2 == NoValue || width == 0) continue;

        const TPenStyle penStyle = AspectPenStyles[item.Aspect];
        const std::uint16_t glyph = item.Aspect == 1 ? 0 : AspectGlyphChars[item.Aspect];
        const float dir = DirSign[DirIndex];
        const double A1 = dir * WarpLongitude(Ctx, lon1) + 180 - Rotation;
        const double A2 = dir * WarpLongitude(Ctx, lon2) + 180 - Rotation;
        TPoint p1, p2;
        DrawAspectLine(Ctx, Centre, Style, Style.R_Aspect, width, colour, A1, A2, penStyle, glyph,
                       p1, p2);

        TAspItem* ref = AspList->ItemRef(index);
        ref->X1 = ToSmallInt(p1.X);
        ref->Y1 = ToSmallInt(p1.Y);
        ref->X2 = ToSmallInt(p2.X);
        ref->Y2 = ToSmallInt(p2.Y);
        canvas.pen.style = psSolid;
    }
}

}  // namespace natal
