#include "drawing/zodiac_ring.h"

#include <gtest/gtest.h>

#include "drawing/house_warp.h"
#include "drawing_test_support.h"
#include "foundations/settings.h"

namespace natal {
namespace {

using namespace natal::testing;

TSignGlyphTable Signs() {
    TSignGlyphTable t;
    for (int i = 1; i <= 12; ++i) t[i] = SignGlyphs[i];
    return t;
}

struct Ring {
    TDrawContext ctx;
    RecordingCanvas canvas;
    TBodyValues values = NoValues();

    explicit Ring(bool withCusps, double firstCusp = 10) {
        if (withCusps) SetEqualCusps(values, firstCusp);
        PrepareWheel(ctx, canvas, values);
    }
    void Draw(const TChartStyle& style, bool colours = true, TSignSet intercepted = {}) {
        canvas.calls.clear();
        DrawZodiacRing(ctx, ctx.Centre(), ctx.Rotation, style, Signs(), colours,
                       ArrayHasCusps(values), values, intercepted);
    }
};

TEST(DrawZodiacRing, PaintsBandRingCirclesTicksAndGlyphsInThisOrder) {
    Ring ring(true);
    ring.Draw(BuiltInChartStyle);
    // Band, inner fill R3, house ring, inner fill R1, circles R1 R3 R4, the
    // 30-degree lines across the band, the sign glyphs.
    EXPECT_EQ(OpSequence(ring.canvas), "Pie*12 Ellipse Pie*12 Ellipse Arc*3 LineTo*12 TextOut*12");

    const auto pies = Calls(ring.canvas, CanvasOp::Pie);
    EXPECT_EQ(pies[0].brush.colour, 0xFFCCE6u);   // Aries: Color_ZodiacColor1
    EXPECT_EQ(pies[1].brush.colour, 0xFF51A8u);   // Taurus: Color_ZodiacColor2
    EXPECT_EQ(pies[4].brush.colour, 0xFFCCE6u);   // Leo again
    EXPECT_EQ(pies[12].brush.colour, 0xFFEFF7u);  // house 1: the zodiac colour at 32 % on white
    for (const auto& p : pies) {
        EXPECT_EQ(p.pen.colour, 0u);  // outlined with the thin black pen of the wheel
        EXPECT_EQ(p.pen.width, 1);
    }
    const auto fills = Calls(ring.canvas, CanvasOp::Ellipse);
    EXPECT_EQ(fills[0].brush.colour, 0xFFFFFFu);
    // R3 = 750 of 1050 on a 300-pixel wheel: 214.29 pixels.
    EXPECT_EQ(fills[0].args, (std::vector<int>{86, 86, 514, 514}));
    EXPECT_EQ(fills[1].args, (std::vector<int>{213, 213, 387, 387}));  // R1 = 305: 87.14
}

TEST(DrawZodiacRing, SignSectorsAndBoundariesFollowTheWarp) {
    Ring ring(true, 10);  // equal houses from 10 degrees: Aries begins at display 350
    ring.Draw(BuiltInChartStyle);
    EXPECT_DOUBLE_EQ(ring.ctx.Rotation, 0);
    const auto lines = Calls(ring.canvas, CanvasOp::LineTo);
    ASSERT_EQ(lines.size(), 12u);
    // The first boundary: display 350, screen angle 170, from R3 (750) to R4 (855).
    EXPECT_EQ(lines[0].fromX, 89);
    EXPECT_EQ(lines[0].fromY, 263);
    EXPECT_EQ(lines[0].args, (std::vector<int>{59, 258}));
    EXPECT_EQ(lines[0].pen.width, 1);

    const auto glyphs = Calls(ring.canvas, CanvasOp::TextOut);
    // Aries' glyph at display 5 (screen 185), radius 800: centre (72, 320),
    // a 24-pixel glyph 12 pixels wide on the recording canvas.
    EXPECT_EQ(glyphs[0].text, "\xA5");
    EXPECT_EQ(glyphs[0].args, (std::vector<int>{72 - 6, 320 - 12}));
    EXPECT_EQ(glyphs[0].font.height, 24);
    EXPECT_EQ(glyphs[0].font.colour, SignGlyphs[1].Color);
    EXPECT_EQ(glyphs[0].backgroundMode, bkTransparent);
}

TEST(DrawZodiacRing, InterceptedSignsAreHatchedAndTheirGlyphsLargerAndUnderlined) {
    Ring ring(true);
    TSignSet intercepted;
    intercepted.set(3);
    ring.Draw(BuiltInChartStyle, true, intercepted);
    const auto pies = Calls(ring.canvas, CanvasOp::Pie);
    EXPECT_EQ(pies[2].brush.style, bsDiagCross);
    EXPECT_EQ(pies[2].brush.colour, 0x808080u);
    EXPECT_EQ(pies[3].brush.style, bsSolid);
    const auto glyphs = Calls(ring.canvas, CanvasOp::TextOut);
    EXPECT_EQ(glyphs[2].font.height, 27);  // Trunc(24 * 1.15)
    EXPECT_EQ(glyphs[2].font.style, fsUnderline);
    EXPECT_EQ(glyphs[3].font.height, 24);
    EXPECT_EQ(glyphs[3].font.style, 0);
}

TEST(DrawZodiacRing, EdgeCases) {
    const struct {
        const char* name;
        bool cusps;
        bool colours;
        bool zodiacColours;
        int rZod;  // 0: the style's own
        const char* ops;
    } cases[] = {
        {"no colour argument", true, false, true, 0, "Arc*3 LineTo*12 TextOut*12"},
        {"colour switch off", true, true, false, 0, "Arc*3 LineTo*12 TextOut*12"},
        {"no cusps: no house ring, no boundaries", false, true, true, 0,
         "Pie*12 Ellipse Arc*3 TextOut*12"},
        {"R_ZOD at RMax: no sign glyphs", true, true, true, 1050,
         "Pie*12 Ellipse Pie*12 Ellipse Arc*3 LineTo*12"},
    };
    ScopedState state;
    for (const auto& c : cases) {
        ZodiacColours = c.zodiacColours;
        Ring ring(c.cusps);
        TChartStyle style = BuiltInChartStyle;
        if (c.rZod != 0) style.R_ZOD = c.rZod;
        ring.Draw(style, c.colours);
        EXPECT_EQ(OpSequence(ring.canvas), c.ops) << c.name;
    }
}

TEST(DrawZodiacRing, LayoutZeroTicksOutwardFromR1AndSignBoundaries) {
    Ring ring(true);
    ring.Draw(InMundoStyle);  // layout 0, 10-degree ticks of length 40, no house-ring fill
    EXPECT_EQ(OpSequence(ring.canvas), "Pie*12 Ellipse Arc*4 LineTo*48 TextOut*12");
    const auto arcs = Calls(ring.canvas, CanvasOp::Arc);
    EXPECT_EQ(arcs[1].args[0], 300 - 142);  // R2 = 496: 141.71 pixels, pen of 1 style unit
    const auto lines = Calls(ring.canvas, CanvasOp::LineTo);
    // Boundaries are R_30_Width 5 of 1050 on 300 pixels: Trunc(1.43) = 1 pixel.
    EXPECT_EQ(lines[36].pen.width, 1);
    EXPECT_EQ(lines[0].pen.colour, ChartPalette.Color_Deg_Metka);
}

TEST(DrawZodiacRing, SecondWheelBandFilledBetweenR5AndR3) {
    Ring ring(false);
    ring.Draw(SecondWheelStyle);  // R5 430, Fill_Second_Wheel 1
    const auto fills = Calls(ring.canvas, CanvasOp::Ellipse);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].brush.colour, ChartPalette.Color_Second_Wheel_Filler);
    EXPECT_EQ(fills[1].brush.colour, 0xFFFFFFu);
    EXPECT_EQ(Calls(ring.canvas, CanvasOp::Arc).size(), 4u);  // R1 R3 R4 R5
}

TEST(DrawSector, MirroredWheelSwapsTheEnds) {
    Ring ring(false);
    const TRingFrame f{ring.ctx, ring.ctx.Centre(), BuiltInChartStyle, 0};
    ring.canvas.calls.clear();
    DrawSector(f, 1050, 0, 90);
    ScopedState state;
    DirIndex = 0;
    DrawSector(f, 1050, 0, 90);
    DirIndex = 7;
    DrawSector(f, 1050, 0, 90);  // no direction: nothing
    const auto pies = Calls(ring.canvas, CanvasOp::Pie);
    ASSERT_EQ(pies.size(), 2u);
    // Counter-clockwise from 0 Aries (left, screen 180) to 0 Cancer (bottom, screen 270).
    EXPECT_EQ(pies[0].args, (std::vector<int>{0, 0, 600, 600, 0, 300, 300, 600}));
    // Mirrored (longitudes run clockwise): 90 degrees now at the top, and the
    // pie runs from there counter-clockwise to 0 Aries: the same sector.
    EXPECT_EQ(pies[1].args, (std::vector<int>{0, 0, 600, 600, 300, 0, 0, 300}));
}

}  // namespace
}  // namespace natal
