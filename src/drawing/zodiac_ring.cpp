/*
 * Paints the fixed frame of a chart wheel back to front, so the order of the steps decides what
 * stays visible. DrawZodiacRing bundles its arguments into one TRingFrame, and the helpers turn
 * style radii and longitudes from it into pixels. The fills come first because their pies and
 * discs reach the centre and would cover lines drawn earlier. Longitudes are warped first and
 * rotated to a screen angle second. Pen, brush and background mode belong to the shared canvas, so
 * a step either sets what it needs or draws with what the step before it left.
 */
#include "drawing/zodiac_ring.h"

#include "drawing/house_warp.h"
#include "drawing/object_glyphs.h"
#include "foundations/colors.h"
#include "foundations/settings.h"
#include "rtl/numbers.h"

namespace natal {

namespace {

// The half-axes of the circle of style radius R: R * Radius / RMax
// horizontally, that times AspectX / AspectY vertically.
struct CircleBox {
    std::int32_t rx, ry;
};

// The vertical half-axis comes from the unrounded rx, so the two roundings don't add up. With
// Radius 300, RMax 1000, R 501 and an aspect ratio of 2, rx is 150.3 and rounds to 150, while ry
// is 300.6 and rounds to 301, not 300. RMax must not be 0.
CircleBox CircleOf(const TRingFrame& F, std::int32_t R) {
    const Extended s = static_cast<Extended>(F.Centre.Radius) / F.Style.RMax;
    const Extended rx = R * s;
    return {RoundInt(rx), RoundInt(rx * F.Ctx.AspectX / F.Ctx.AspectY)};
}

// Lon is a display longitude: callers apply WarpLongitude before, since only the rotation is added
// here.
double AngleOf(const TRingFrame& F, double Lon) {
    return static_cast<double>(ScreenAngle(Lon, F.Rotation));
}

std::int32_t PenWidth(const TRingFrame& F, std::int32_t w) {
    return PenPixelWidth(F.Ctx, w, F.Style.RMax, F.Centre.Radius);
}

// Four colours repeat round the wheel: 1 gives 1, 4 gives 4, 5 gives 1 again and 12 gives 4. The
// argument must be at least 1, as 0 would ask the palette for colour 0.
TColor ZodiacColour(int signOrHouse) {
    return ChartPalette.ZodiacColor(((signOrHouse - 1) % 4) + 1);
}

}  // namespace

void DrawRadialTick(const TRingFrame& F, std::int32_t R1, std::int32_t R2, TColor Colour,
                    std::int32_t Width, double A) {
    // The pen stays set after the call, so a caller that draws on must set its own.
    SetPen(F.Ctx, psSolid, Width, Colour);
    const TPoint p1 = WheelPointAtAngle(F.Ctx, F.Centre, F.Style, R1, A);
    const TPoint p2 = WheelPointAtAngle(F.Ctx, F.Centre, F.Style, R2, A);
    DrawLine(F.Ctx, p1.X, p1.Y, p2.X, p2.Y);
}

void DrawCircleR(const TRingFrame& F, std::int32_t R) {
    if (R == 0) return;
    const CircleBox c = CircleOf(F, R);
    DrawEllipseOutline(F.Ctx, F.Centre.CX, F.Centre.CY, c.rx, c.ry);
}

void DrawFilledCircle(const TRingFrame& F, std::int32_t R) {
    // Takes its box from CircleOf as DrawCircleR does, so a disc and an outline of the same R
    // share their edge. There is no test for R 0 here.
    const CircleBox c = CircleOf(F, R);
    F.Ctx.Canvas->Ellipse(F.Centre.CX - c.rx, F.Centre.CY - c.ry, F.Centre.CX + c.rx,
                          F.Centre.CY + c.ry);
}

void DrawDegreeTicks(const TRingFrame& F, std::int32_t R1, std::int32_t R2, std::int32_t Step,
                     std::int32_t Width) {
    // The test on Step also keeps the loop bound from dividing by zero.
    if (R1 == 0 || R2 == 0 || Step <= 0) return;
    // The division is whole-numbered: Step 30 gives 12 ticks, but Step 7 gives 51, the last at
    // 350, and leaves a gap of 10 degrees. Steps should divide 360.
    for (std::int32_t k = 0; k < 360 / Step; ++k) {
        const double A = AngleOf(F, WarpLongitude(F.Ctx, static_cast<double>(k) * Step));
        DrawRadialTick(F, R1, R2, ChartPalette.Color_Deg_Metka, Width, A);
    }
}

void DrawSector(const TRingFrame& F, std::int32_t R, double Lon1, double Lon2) {
    // A direction other than 0 or 1 draws no sector at all.
    if (DirIndex != 0 && DirIndex != 1) return;
    const TPoint p1 = WheelPointAtAngle(F.Ctx, F.Centre, F.Style, R, AngleOf(F, Lon1));
    const TPoint p2 = WheelPointAtAngle(F.Ctx, F.Centre, F.Style, R, AngleOf(F, Lon2));
    const CircleBox c = CircleOf(F, R);
    // Pie runs from its first point to its second in one fixed direction, so the wrong order would
    // fill the rest of the circle instead of the sector.
    const TPoint& from = DirIndex == 1 ? p1 : p2;  // a mirrored wheel runs the other way
    const TPoint& to = DirIndex == 1 ? p2 : p1;
    F.Ctx.Canvas->Pie(F.Centre.CX - c.rx, F.Centre.CY - c.ry, F.Centre.CX + c.rx,
                      F.Centre.CY + c.ry, from.X, from.Y, to.X, to.Y);
}

namespace {

// Rings are made by overpainting: pies run out to the outer radius, then a disc in the background
// colour covers their inner part. The band between R3 and R4 and the house ring outside R1 both
// arise this way, so each disc must follow its pies.
void DrawFills(const TRingFrame& F, bool HasCusps, const TBodyValues& Values,
               const TSignSet& Intercepted) {
    const TChartStyle& st = F.Style;
    TCanvas& canvas = *F.Ctx.Canvas;
    auto warp = [&](double lon) { return WarpLongitude(F.Ctx, lon); };

    // The zodiac band: one sector per sign out to R4.
    for (int i = 1; i <= 12; ++i) {
        if (Intercepted.test(i)) {
            canvas.brush = {bsDiagCross, InterceptedHatchColour};
        } else {
            canvas.brush = {bsSolid, ZodiacColour(i)};
        }
        DrawSector(F, st.R4, warp(30.0 * (i - 1)), warp(30.0 * i));
    }
    // If sign 12 is intercepted the loop ends with the hatch brush, and the discs below would be
    // hatched too.
    canvas.brush.style = bsSolid;

    // The inside of the band, with the second-wheel band when asked for.
    canvas.brush.colour = F.Ctx.BackColor;
    if (st.R5 != 0 && st.Fill_Second_Wheel == 1) {
        canvas.brush.colour = ChartPalette.Color_Second_Wheel_Filler;
        // The R3 disc in the filler colour and the smaller R5 disc in the background colour leave
        // a coloured ring between R5 and R3.
        DrawFilledCircle(F, st.R3);
        canvas.brush.colour = F.Ctx.BackColor;
        DrawFilledCircle(F, st.R5);
    } else {
        DrawFilledCircle(F, st.R3);
    }

    // The house ring between R1 and House_Coil_R1.
    if (st.Fill_House == 1 && HasCusps) {
        for (int h = 1; h <= 12; ++h) {
            // House 12 ends at cusp 1, which closes the ring.
            const int next = h == 12 ? 1 : h + 1;
            canvas.brush.colour = BlendColor(clWhite, ZodiacColour(h), 0, 1, HouseRingShade);
            DrawSector(F, st.House_Coil_R1, warp(Values[CuspBody(h)]),
                       warp(Values[CuspBody(next)]));
        }
        canvas.brush.colour = F.Ctx.BackColor;
        DrawFilledCircle(F, st.R1);
    }
}

void DrawCircles(const TRingFrame& F) {
    const TChartStyle& st = F.Style;
    const TColor c = ChartPalette.Color_Circle;
    // DrawCircleR uses the current pen, so each circle sets its width first.
    SetPen(F.Ctx, psSolid, PenWidth(F, st.R1_2_Width), c);
    DrawCircleR(F, st.R1);
    if (st.Style == 0) {
        SetPen(F.Ctx, psSolid, PenWidth(F, 1), c);
        DrawCircleR(F, st.R2);
    }
    SetPen(F.Ctx, psSolid, PenWidth(F, st.R3_Width), c);
    DrawCircleR(F, st.R3);
    SetPen(F.Ctx, psSolid, PenWidth(F, st.R4_Width), c);
    DrawCircleR(F, st.R4);
    if (st.R5 != 0) {
        SetPen(F.Ctx, psSolid, PenWidth(F, st.R5_Width), c);
        DrawCircleR(F, st.R5);
    }
}

// The 2-, 5- and 10-degree ticks from radius From, Dir -1 inward, +1 outward.
void DrawTickFamilies(const TRingFrame& F, std::int32_t From, int Dir) {
    const TChartStyle& st = F.Style;
    // At 10 degrees all three families draw from the same start, so the longest tick shows. The
    // end is From plus or minus the length: From 400, R_10 20 and Dir -1 end at 380. A From of 0
    // draws nothing, because DrawDegreeTicks stops on it.
    if (st.R_2_USE != 0) DrawDegreeTicks(F, From, From + Dir * st.R_2, 2, 1);
    if (st.R_5_USE != 0) DrawDegreeTicks(F, From, From + Dir * st.R_5, 5, 1);
    if (st.R_10_USE != 0) DrawDegreeTicks(F, From, From + Dir * st.R_10, 10, 1);
}

void DrawTicks(const TRingFrame& F, bool HasCusps) {
    const TChartStyle& st = F.Style;
    // Style 1 without known cusps takes the other branch, with ticks outward from R1.
    if (st.Style == 1 && HasCusps) {
        DrawTickFamilies(F, st.R3, -1);
        DrawDegreeTicks(F, st.R3, st.R4, 30, 1);  // the sign boundaries across the band
        if (st.R5 != 0) DrawTickFamilies(F, st.R5, -1);
    } else {
        DrawTickFamilies(F, st.R1, +1);
    }
}

void DrawSignGlyphs(const TRingFrame& F, const TSignGlyphTable& SignTable,
                    const TSignSet& Intercepted) {
    const TChartStyle& st = F.Style;
    // A glyph radius of 0, or one at or beyond RMax, turns the sign glyphs off.
    if (st.R_ZOD == 0 || st.R_ZOD >= st.RMax) return;
    for (int i = 1; i <= 12; ++i) {
        const TGlyphRec& g = SignTable[i];
        const std::int32_t s = GlyphPixelSize(F.Ctx, g.Size, F.Centre.Radius);
        TGlyphLook look{g.CharCode, g.FontName, 0, g.Color, g.Style};
        if (Intercepted.test(i)) {
            // An intercepted sign is 15 % larger and underlined. With s 20 and ZOD_SIZE 90 it gets
            // 20.7, cut to 20, where a plain sign gets 18.
            look.Size = TruncInt(s * (st.ZOD_SIZE * 1.15L / 100));
            look.FontStyle |= fsUnderline;
        } else {
            look.Size = TruncInt(static_cast<Extended>(s) * st.ZOD_SIZE / 100);
        }
        // The middle of the sign is taken before the warp, so sign 1 stands at the display place
        // of 15 degrees and sign 12 at that of 345.
        const double lon = WarpLongitude(F.Ctx, 30.0 * (i - 1) + 15);
        DrawGlyphPolar(F.Ctx, look, F.Centre, st, {st.R_ZOD, F.Rotation, lon});
    }
}

}  // namespace

void DrawZodiacRing(TDrawContext& Ctx, const TCentre& Centre, double Rotation,
                    const TChartStyle& Style, const TSignGlyphTable& SignTable, bool Colours,
                    bool HasCusps, const TBodyValues& Values, const TSignSet& Intercepted) {
    // F refers to Ctx and Style and copies only Centre and Rotation, so it must not outlive this
    // call.
    const TRingFrame F{Ctx, Centre, Style, Rotation};
    if (Colours && ZodiacColours) DrawFills(F, HasCusps, Values, Intercepted);
    DrawCircles(F);
    DrawTicks(F, HasCusps);
    if (Style.Style == 0) {
        DrawDegreeTicks(F, Style.R_30_MIN, Style.R_30_MAX, 30, PenWidth(F, Style.R_30_Width));
    }
    // The ticks have left their own width in the pen. The transparent background below keeps glyph
    // text from painting boxes over the band.
    Ctx.Canvas->pen.width = PenWidth(F, 1);
    Ctx.Canvas->backgroundMode = bkTransparent;
    DrawSignGlyphs(F, SignTable, Intercepted);
}

}  // namespace natal
