/*
 * Draws a chart, alone or with a second one, into a rectangle of the canvas. DrawChart prepares
 * working flags and display values for both charts, then hands them to DrawWheel or to the linear
 * drawing, depending on the coordinate type. DrawWheel fills the shared context step by step
 * (style, radii, warp, centre, rotation) before it calls the ring, object and aspect drawing,
 * which all receive that context. It reads the coordinate type from the context, so a direct
 * caller must set it there first.
 */
#include "drawing/wheel.h"

#include "drawing/house_warp.h"
#include "drawing/linear_chart.h"
#include "drawing/zodiac_ring.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/settings.h"

namespace natal {

namespace {

constexpr std::int32_t kInMundo = 7;
constexpr std::int32_t kHelio = 4;

bool IsWheelType(std::int32_t CoordType) { return !IsLatitudeType(CoordType); }

// The working flags and values of one chart: bodies without a value in the
// coordinate type are hidden.
void PrepareChart(const TChartPositions& Chart, const TBodyFlags& Flags, std::int32_t CoordType,
                  std::int32_t Harmonic, TBodyFlags& WorkFlags, TBodyValues& Values) {
    // The flags are copied, so the caller's own stay as they were. A body without a value loses
    // its flag before HarmonicPositions runs, which is given the reduced flags.
    WorkFlags = Flags;
    for (int i = 0; i < BodyCount; ++i) {
        if (PositionsValue(Chart, CoordType, i) == NoValue) {
            WorkFlags[i] = 0;
            Values[i] = NoValue;
        }
    }
    HarmonicPositions(Chart, WorkFlags, CoordType, Harmonic, Values);
}

TSignGlyphTable SignTableFor(std::int32_t CoordType) {
    TSignGlyphTable table;
    // Entries 1 to 12 are filled, as signs and house cusps are numbered from 1; entry 0 is not set
    // here.
    for (int i = 1; i <= 12; ++i) {
        // The In Mundo band shows the house glyphs in place of the signs.
        table[i] = CoordType == kInMundo ? ObjectGlyphs[CuspBody(i)] : SignGlyphs[i];
    }
    return table;
}

}  // namespace

const TChartStyle& WheelStyleFor(std::int32_t CoordType, bool SecondOn) {
    if (CoordType == kInMundo) return SecondOn ? InMundoSecondStyle : InMundoStyle;
    return SecondOn ? SecondWheelStyle : ChartStyle;
}

void DrawChart(TDrawContext& Ctx, TCanvas& Canvas, const TRect& Rect, const TChartDrawing& Chart) {
    RequireCalcLock("DrawChart");
    const std::int32_t CoordType = Chart.CoordType;
    const std::int32_t Harmonic = Chart.Harmonic;
    // Set before DrawWheel is called, which picks the style and the sign table by the context's
    // type and has no argument for it.
    Ctx.CoordType = CoordType;
    Ctx.Harmonic = Harmonic;

    TBodyFlags flagsA{}, flagsB{};
    TBodyValues valuesA{}, valuesB{};
    PrepareChart(Chart.ChartA, Chart.FlagsA, CoordType, Harmonic, flagsA, valuesA);
    PrepareChart(Chart.ChartB, Chart.FlagsB, CoordType, Harmonic, flagsB, valuesB);

    if (IsWheelType(CoordType)) {
        // Heliocentric bodies have no retrograde motion to mark.
        const TMainBodyValues& speedsA = CoordType == kHelio ? BlankValues : Chart.SpeedsA;
        const TMainBodyValues& speedsB = CoordType == kHelio ? BlankValues : Chart.SpeedsB;
        DrawWheel(Ctx, Canvas, Rect,
                  {.ValuesA = valuesA,
                   .FlagsA = flagsA,
                   .SpeedsA = speedsA,
                   .SecondOn = Chart.SecondOn,
                   .ValuesB = valuesB,
                   .FlagsB = flagsB,
                   .SpeedsB = speedsB,
                   .Options = Chart.Options});
    } else {
        DrawLinearChart(Ctx, Canvas, Rect, valuesA, flagsA, Chart.SecondOn, valuesB, flagsB,
                        Chart.Options.GlyphIndexTable);
    }
}

void DrawWheel(TDrawContext& Ctx, TCanvas& Canvas, const TRect& Rect, const TWheelDrawing& Wheel) {
    const TBodyValues& ValuesA = Wheel.ValuesA;
    const TBodyValues& ValuesB = Wheel.ValuesB;
    const TBodyFlags& FlagsA = Wheel.FlagsA;
    const bool SecondOn = Wheel.SecondOn;
    const TDrawOptions& Options = Wheel.Options;
    const TColor BackColor = Options.BackColor;
    Ctx.Canvas = &Canvas;
    Canvas.pen.colour = clBlack;
    Canvas.pen.width = 1;
    Ctx.BackColor = BackColor;
    Canvas.brush.colour = BackColor;

    const TChartStyle& style = WheelStyleFor(Ctx.CoordType, SecondOn);
    // Without style units in the radius or with a device aspect of 0 there is
    // no wheel geometry: nothing is drawn and the context keeps its tables and style.
    InitDeviceCaps(Ctx);
    if (!WheelGeometryUsable(Ctx, style)) return;
    SetObjectRadii(Ctx, style);
    SetHouseWarp(Ctx, ValuesA, style);

    // Centre and radius: as large as fits the rectangle, measured in device aspect.
    std::int32_t CX = (Rect.Right - Rect.Left) / 2;
    std::int32_t CY = (Rect.Bottom - Rect.Top) / 2;
    // Half the width is tried first; if that reaches too high in device aspect, the radius is
    // worked back from the height. For 400 by 300 with equal aspects, 200 > 150 gives 150; with
    // AspectX 2 and AspectY 1, 200 * 2 / 1 = 400 > 150 gives 150 * 1 / 2 = 75. The 64-bit products
    // keep large rectangles from overflowing.
    std::int32_t Radius = CX;
    if (static_cast<std::int64_t>(CX) * Ctx.AspectX / Ctx.AspectY > CY) {
        Radius =
            static_cast<std::int32_t>(static_cast<std::int64_t>(CY) * Ctx.AspectY / Ctx.AspectX);
    }
    Ctx.CX = CX + Rect.Left;
    Ctx.CY = CY + Rect.Top;
    Ctx.Radius = Radius;

    // The ascendant sets the rotation only when chart A shows it and AscLeft is on; otherwise
    // longitude 0 does. SetHouseWarp has to run before this, since the longitude is warped through
    // the context.
    double rotation = FlagsA[bdAscendant] != 0 && AscLeft ? WarpLongitude(Ctx, ValuesA[bdAscendant])
                                                          : WarpLongitude(Ctx, 0);
    if (DirIndex == 0) rotation = 180 - rotation;  // a mirrored wheel
    Ctx.Rotation = rotation;

    const TSignGlyphTable signTable = SignTableFor(Ctx.CoordType);
    Ctx.Style = style;
    const TChartStyle& st = Ctx.Style;
    const TCentre centre = Ctx.Centre();

    TSignSet intercepted;
    const bool hasCusps = ArrayHasCusps(ValuesA);
    if (MarkIntercepted && !SecondOn && hasCusps) {
        // All twelve signs start marked and each sign holding a cusp is struck out, so the signs
        // without a cusp remain. Cusps spread over ten different signs leave two marked.
        for (int i = 1; i <= 12; ++i) intercepted.set(i);
        for (int h = 1; h <= 12; ++h) intercepted.reset(SignOf(ValuesA[CuspBody(h)]));
    }

    // Cleared even when the rings are not drawn, so no count from an earlier drawing stays in the
    // context.
    Ctx.RingGlyphCount = 0;
    if (HasDrawPart(Options.Parts, dpRings)) {
        DrawZodiacRing(Ctx, centre, rotation, st, signTable, Options.Colours, hasCusps, ValuesA,
                       intercepted);
    }
    // This part covers the aspect lines too: without dpObjects neither is drawn.
    if (HasDrawPart(Options.Parts, dpObjects)) {
        DrawObjects(Ctx, true, {ValuesA, Wheel.SpeedsA, FlagsA}, SecondOn,
                    {ValuesB, Wheel.SpeedsB, Wheel.FlagsB}, centre, st, rotation,
                    Options.GlyphIndexTable, Options.ShowBoxes, Options.AutoSide);
        DrawAspects(Ctx, ValuesA, ValuesB, Options.AspList, centre, st, rotation,
                    Options.AspectOwner, AllAspectKinds(), Options.AspectMode);
    }
}

}  // namespace natal
