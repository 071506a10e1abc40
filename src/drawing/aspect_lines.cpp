/*
 * Turns a list of aspects into chords and glyphs on the canvas. Each item is filtered by kind,
 * owner, aspect number and bodies, its ends are looked up in one of two charts, and the longitudes
 * become screen angles and then pixels. The boxes of glyphs already placed are carried from item
 * to item, so the order of the list decides which glyph keeps the middle of its chord and which
 * has to move. The pixel ends go back into the list, and the glyph boxes into the layout when
 * there is one.
 */
#include "drawing/aspect_lines.h"

#include <cmath>

#include "drawing/house_warp.h"
#include "drawing/object_glyphs.h"
#include "drawing/picture.h"
#include "drawing/wheel_layout.h"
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

// An empty result tells the caller to skip the item. Modes above 2 give that for any kind, and
// mode 2 for all but akOwnerPair.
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

// The comparisons are strict, so boxes that merely share an edge do not meet.
bool MeetsAny(const TTextBox& B, const std::vector<TTextBox>& Taken) {
    for (const TTextBox& t : Taken)
        if (B.Left < t.Right && t.Left < B.Right && B.Top < t.Bottom && t.Top < B.Bottom)
            return true;
    return false;
}

// The aspect glyph in the middle of the chord P1-P2; where that cell meets a
// glyph drawn before, the first place along the chord, stepping out from the
// middle both ways, where it meets none; failing that, the same beside the
// chord, one and then two glyph heights off it.
TTextBox DrawAspectGlyph(TCanvas& Canvas, TPoint P1, TPoint P2, std::uint16_t Glyph,
                         const std::vector<TTextBox>& Taken) {
    // The font must be chosen before the measuring, since the cell's size comes from it.
    Canvas.font.name = "OrvaFont";
    const ShortString g = GlyphText(Glyph);
    const std::int32_t w = Canvas.TextWidth(g), h = Canvas.TextHeight(g);
    const double dx = P2.X - P1.X, dy = P2.Y - P1.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Gives the cell centred at fraction t of the chord and off pixels to its side. The plain
    // middle uses integer division, other places are rounded; a chord of no length has no
    // direction, so off then has no effect.
    auto cellAt = [&](double t, double off) {
        std::int32_t x = (P1.X + P2.X) / 2, y = (P1.Y + P2.Y) / 2;
        if (t != 0.5 || off != 0) {
            const double nx = length > 0 ? -dy / length : 0, ny = length > 0 ? dx / length : 0;
            x = RoundInt(P1.X + dx * static_cast<Extended>(t) + nx * off);
            y = RoundInt(P1.Y + dy * static_cast<Extended>(t) + ny * off);
        }
        // Adding the full w after taking off half keeps the box exactly w wide when w is odd: 7
        // gives x - 3 to x + 4.
        return TTextBox{x - w / 2, y - h / 2, x - w / 2 + w, y - h / 2 + h};
    };
    TTextBox cell = cellAt(0.5, 0);
    if (MeetsAny(cell, Taken)) {
        bool found = false;
        for (const double off : {0.0, 1.0 * h, -1.0 * h, 2.0 * h, -2.0 * h}) {
            // Sixteen steps of 0.03 run from the middle to 0.95 and 0.05 of the chord, so the
            // glyph stays clear of the ends. If every place at all five offsets is taken, the cell
            // remains the middle one and overlaps.
            for (int k = 0; k <= 15 && !found; ++k) {
                for (const double t : {0.5 + 0.03 * k, 0.5 - 0.03 * k}) {
                    const TTextBox c = cellAt(t, off);
                    if (!MeetsAny(c, Taken)) {
                        cell = c;
                        found = true;
                        break;
                    }
                }
            }
            if (found) break;
        }
    }
    GlyphTextOut(Canvas, cell.Left, cell.Top, g);
    return cell;
}

}  // namespace

void DrawAspectLine(TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                    std::int32_t R, std::int32_t Width, TColor Colour, double A1, double A2,
                    TPenStyle PenStyle, std::uint16_t Glyph, TPoint& P1, TPoint& P2) {
    // Converts style units to pixels: with RMax 1000 and a radius of 400, an R of 500 becomes 200.
    // The vertical radius is then corrected for the device's pixel proportions.
    const Extended scale = static_cast<Extended>(Centre.Radius) / Style.RMax;
    const Extended r = R * scale;
    const Extended ry = r * Ctx.AspectX / Ctx.AspectY;
    // The sine is subtracted because screen rows count downward while angles run counterclockwise.
    P1 = {RoundInt(CosD(A1) * r + Centre.CX), RoundInt(Centre.CY - SinD(A1) * ry)};
    P2 = {RoundInt(CosD(A2) * r + Centre.CX), RoundInt(Centre.CY - SinD(A2) * ry)};
    DrawLineWithPen(Ctx, P1.X, P1.Y, P2.X, P2.Y, PenStyle, Width, Colour);
    // The empty list means that a glyph drawn here avoids nothing.
    if (Style.Point_Asp == 1 && Glyph != 0) DrawAspectGlyph(*Ctx.Canvas, P1, P2, Glyph, {});
}

void DrawAspects(TDrawContext& Ctx, const TBodyValues& ValuesA, const TBodyValues& ValuesB,
                 TAsp_List* AspList, const TCentre& Centre, const TChartStyle& Style,
                 double Rotation, const TAspectOwner* Owner, const TAspKindSet& Kinds,
                 std::uint8_t Mode) {
    if (AspList == nullptr) return;
    TCanvas& canvas = *Ctx.Canvas;
    canvas.font.colour = clBlack;
    canvas.font.style = 0;
    std::vector<TTextBox> glyphs;  // the aspect glyphs drawn so far

    for (int index = 0; index < AspList->Count(); ++index) {
        TAspItem item;
        AspList->GetItem(index, item);
        const bool ownerless = item.Kind == akBodyPair || item.Kind == akBodyPairNoText ||
                               item.Kind == akBodyPairNoMotion;
        // The range test must come first, as the bitset throws for a position above 100.
        if (item.Kind > 100 || !Kinds.test(item.Kind)) continue;
        if (!ownerless && AspOwner(item) != Owner) continue;
        if (!AspectGlyphs.contains(item.Aspect)) continue;  // no aspect of that number
        if (item.Body1 >= BodyCount || item.Body2 >= BodyCount) continue;

        const TColor colour = AspectGlyphs[item.Aspect].Color;
        const EndCharts ends = PairingOf(item.Kind, Mode);
        if (ends.first == 0) continue;
        const double lon1 = (ends.first == 'A' ? ValuesA : ValuesB)[item.Body1];
        const double lon2 = (ends.second == 'A' ? ValuesA : ValuesB)[item.Body2];
        // A line width of 0 in the settings hides the applying or separating aspects altogether;
        // the test below drops them with their glyphs.
        const std::int32_t width = item.Motion == 1    ? ApplyingLineWidth
                                   : item.Motion == -1 ? SeparatingLineWidth
                                                       : 1;
        if (lon1 == NoValue || lon2 == NoValue || width == 0) continue;

        const TPenStyle penStyle = AspectPenStyles[item.Aspect];
        const std::uint16_t glyph = item.Aspect == 1 ? 0 : AspectGlyphChars[item.Aspect];
        const float dir = DirSign[DirIndex];
        // A body whose directed longitude equals Rotation lands at 180 degrees, the left end of
        // the wheel.
        const double A1 = dir * WarpLongitude(Ctx, lon1) + 180 - Rotation;
        const double A2 = dir * WarpLongitude(Ctx, lon2) + 180 - Rotation;
        TPoint p1, p2;
        // Glyph 0 holds back DrawAspectLine's own glyph, so that the one drawn next can avoid
        // those before it.
        DrawAspectLine(Ctx, Centre, Style, Style.R_Aspect, width, colour, A1, A2, penStyle, 0, p1,
                       p2);
        if (Style.Point_Asp == 1 && glyph != 0) {
            glyphs.push_back(DrawAspectGlyph(canvas, p1, p2, glyph, glyphs));
            if (Ctx.Layout != nullptr)
                Ctx.Layout->Aspects.push_back({item.Body1, item.Body2, glyphs.back()});
        }

        // Reached only by drawn items; skipped ones keep the coordinates they had. The ends are
        // narrowed to 16 bits.
        TAspItem* ref = AspList->ItemRef(index);
        ref->X1 = ToSmallInt(p1.X);
        ref->Y1 = ToSmallInt(p1.Y);
        ref->X2 = ToSmallInt(p2.X);
        ref->Y2 = ToSmallInt(p2.Y);
        // Puts the pen back to solid, so a dashed aspect does not affect what is drawn next.
        canvas.pen.style = psSolid;
    }
}

}  // namespace natal
