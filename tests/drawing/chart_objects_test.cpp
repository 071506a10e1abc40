#include "drawing/chart_objects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing_test_support.h"
#include "foundations/settings.h"
#include "rtl/random.h"

namespace natal {
namespace {

using namespace natal::testing;

// Draws only the objects of a wheel (DrawWheel with the objects part, no
// aspect list) in the process-wide style Style.
struct ObjectsWheel {
    DrawingState state{ChartStyle, ChartPalette};
    TDrawContext ctx;
    RecordingCanvas canvas;
    TBodyValues values = NoValues();
    TBodyValues valuesB = NoValues();
    TMainBodyValues speeds = NoSpeeds();
    bool second = false;

    void Draw(const TChartStyle& style, int side = 600) {
        ChartStyle = style;
        ctx.CoordType = 0;
        SetRandSeed(1);
        const TBodyFlags flagsA = FlagsOf(values), flagsB = FlagsOf(valuesB);
        DrawWheel(ctx, canvas, {0, 0, side, side},
                  {.ValuesA = values,
                   .FlagsA = flagsA,
                   .SpeedsA = speeds,
                   .SecondOn = second,
                   .ValuesB = valuesB,
                   .FlagsB = flagsB,
                   .SpeedsB = speeds,
                   .Options = {.AspList = nullptr,
                               .GlyphIndexTable = GlyphIndex,
                               .Colours = true,
                               .BackColor = 0xFFFFFF,
                               .Parts = DrawPartBit(dpObjects),
                               .ShowBoxes = false,
                               .AutoSide = true,
                               .AspectOwner = nullptr,
                               .AspectMode = 0}});
    }
    std::vector<std::string> AllTexts() const { return Texts(canvas); }
};

TEST(DrawObjects, PositionDotsBySizeOfTheWheel) {
    const struct {
        int side;
        std::size_t dots;
        int half;
    } cases[] = {
        {300, 0, 0},
        {302, 1, 2},
        {600, 1, 2},
        {602, 1, 3},
    };
    for (const auto& c : cases) {
        ObjectsWheel w;
        w.values[0] = 100;
        SetEqualCusps(w.values, 10);  // cusps never get a dot
        w.Draw(BuiltInChartStyle, c.side);
        const auto dots = Calls(w.canvas, CanvasOp::Ellipse);
        ASSERT_EQ(dots.size(), c.dots) << c.side;
        if (c.dots == 0) continue;
        EXPECT_EQ(dots[0].args[2] - dots[0].args[0], 2 * c.half) << c.side;
        EXPECT_EQ(dots[0].brush.colour, 0x00FFFFu);
        EXPECT_EQ(dots[0].pen.colour, 0x0000FFu);
    }
}

TEST(DrawObjects, BuiltInStyleShowsCuspLabelsWithoutGlyphsAndHouseNumbersOnTheCoil) {
    ObjectsWheel w;
    SetEqualCusps(w.values, 10);
    w.Draw(BuiltInChartStyle);
    const auto texts = Calls(w.canvas, CanvasOp::TextOut);
    // Ascendant and Descendant in two lines, the ten other cusps in one; then 12 house numbers.
    ASSERT_EQ(texts.size(), 2 * 2 + 10 + 12u);
    EXPECT_EQ(w.ctx.LabelSize, 16);          // Trunc(40 * 78 * 0.52 / 100)
    EXPECT_EQ(texts[0].text, "10\xB0\xA5");  // the Ascendant at 10 Aries, left of its place
    EXPECT_EQ(texts[1].text, "00'");
    EXPECT_EQ(texts[0].args, (std::vector<int>{37 - 4 * 8, 300}));
    EXPECT_EQ(texts[1].args, (std::vector<int>{37 - 3 * 8, 316}));
    EXPECT_EQ(texts[2].text,
              "10\xA7"
              "00");  // cusp 2 at 10 Taurus: compact style
    for (int h = 1; h <= 12; ++h) {
        const auto& t = texts[13 + h];
        EXPECT_EQ(t.text, ShortString(1, static_cast<char>(ObjectGlyphs[17 + h].CharCode))) << h;
        EXPECT_EQ(t.font.height, 16) << h;
    }
    // House 1 from 10 to 40: its number at display 15, radius (370 + 305) div 2 = 337.
    EXPECT_EQ(texts[14].args, (std::vector<int>{207 - 8, 325 - 8}));
    // The coil circle and twelve cusp pointers (angular ones 2 pixels wide).
    EXPECT_EQ(Calls(w.canvas, CanvasOp::Arc).size(), 1u);
    const auto lines = Calls(w.canvas, CanvasOp::LineTo);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].pen.width, 2);
    EXPECT_EQ(lines[0].pen.colour, ChartPalette.Color_Card_Cusp_Chart1);
    EXPECT_EQ(lines[1].pen.width, 1);
    EXPECT_EQ(lines[1].pen.colour, ChartPalette.Color_Planets_Metka_Chart1);
    // No label carries the shared-sign mark.
    for (const auto& t : texts) EXPECT_EQ(t.text.find('('), std::string::npos);
}

TEST(DrawObjects, HouseNumbersNeedAllCuspsAndTheCoilNeedsItsRadius) {
    ObjectsWheel missing;
    SetEqualCusps(missing.values, 10);
    missing.values[25] = NoValue;
    missing.Draw(BuiltInChartStyle);
    EXPECT_EQ(Texts(missing.canvas).size(), 2 * 2 + 9u);
    EXPECT_TRUE(Calls(missing.canvas, CanvasOp::Arc).empty());

    ObjectsWheel noCoil;
    SetEqualCusps(noCoil.values, 10);
    TChartStyle style = BuiltInChartStyle;
    style.House_Coil_R1 = 0;
    noCoil.Draw(style);
    EXPECT_TRUE(Calls(noCoil.canvas, CanvasOp::Arc).empty());
    EXPECT_EQ(Texts(noCoil.canvas).size(), 2 * 2 + 10 + 12u);
}

TEST(DrawObjects, RetrogradeMarkOnlyForPlanetsMovingBackwards) {
    const struct {
        int body;
        double speed;
        bool mark;
    } cases[] = {
        {2, -0.001, true},
        {2, 0.0, false},
        {2, NoValue, false},
        {5, -1.5, true},
    };
    for (const auto& c : cases) {
        ObjectsWheel w;
        w.values[c.body] = 100;
        w.speeds[c.body] = c.speed;
        w.Draw(BuiltInChartStyle);
        const auto t = w.AllTexts();
        EXPECT_EQ(t.back() == "#", c.mark) << c.body << " " << c.speed;
    }
    // The North Node never gets one (its speed slot does not exist).
    ObjectsWheel node;
    node.values[30] = 100;
    node.speeds.fill(-1.0);
    node.Draw(BuiltInChartStyle);
    for (const auto& t : node.AllTexts()) EXPECT_NE(t, "#");
}

TEST(PositionLabel, FormatsAndTheEpsilonOfChartOne) {
    const struct {
        int format, chart;
        double lon;
        ShortString text;
    } cases[] = {
        {1, 1, 29.9999999, "1"},  // ZodiacEpsilon lifts it into the next sign
        {1, 2, 29.9999999, "30"},
        {1, 1, 15.5, "16"},
        {2, 1, 15.5, "16\xB0"},
        {3, 1, 15.5,
         "15\xB0"
         "30'"},
        {5, 1, 72.5761,
         "12\xAA"
         "35"},
        {6, 2, 72.5761,
         "12\xB0\xAA"
         "35'"},
        {4, 1, 72.5761, "13\xAA"},
        {0, 1, 15.5, ""},
        {7, 1, 15.5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionLabel(c.format, c.chart, c.lon), c.text) << c.format << " " << c.lon;
}

TEST(DrawObjects, SharedSignMarkInLayoutZeroWhenSwitchedOn) {
    ObjectsWheel w;  // its state puts the switch back
    MarkSharedSignCusps = true;
    SetEqualCusps(w.values, 0);
    w.values[19] = 15;                 // cusp 2 in Aries with the Ascendant
    TChartStyle style = InMundoStyle;  // layout 0, standard labels
    w.Draw(style);
    const auto t = w.AllTexts();
    ASSERT_FALSE(t.empty());
    // The Ascendant's label (format 1: "1") gains "(H)": its next cusp shares the sign.
    EXPECT_NE(std::find(t.begin(), t.end(), "1(H)"), t.end());
}

TEST(DrawObjects, SecondWheelPlanetGetsTwoPointersAndUnderlinedCusps) {
    ObjectsWheel w;
    w.second = true;
    w.values[0] = 100;
    w.valuesB[0] = 200;
    SetEqualCusps(w.valuesB, 10);
    w.Draw(SecondWheelStyle);
    const auto lines = Calls(w.canvas, CanvasOp::LineTo);
    // Chart 1: the Sun's pointer; chart 2: the Sun's two, then the twelve cusps.
    ASSERT_EQ(lines.size(), 1 + 2 + 12u);
    EXPECT_EQ(lines[1].pen.colour, ChartPalette.Color_Planets_Metka_Chart2);
    EXPECT_EQ(lines[2].pen.colour, ChartPalette.Color_Planets_Metka_Chart2);
    EXPECT_NE(lines[1].args, lines[2].args);
    bool underlined = false;
    for (const auto& t : Calls(w.canvas, CanvasOp::TextOut)) {
        if (t.text == ShortString(1, static_cast<char>(ObjectGlyphs[18].CharCode))) {
            underlined = (t.font.style & fsUnderline) != 0;
        }
    }
    EXPECT_TRUE(underlined);
}

TEST(DrawObjects, OtherPresentationDrawsPointersAndDotsOnly) {
    ObjectsWheel w;
    w.values[0] = 100;
    w.values[1] = 101;
    TChartStyle style = BuiltInChartStyle;
    style.Radial_Font_Presentation = 2;
    style.Draw_House_Coil = 0;
    w.Draw(style);
    EXPECT_EQ(OpSequence(w.canvas), "LineTo Ellipse LineTo Ellipse");
}

TEST(DrawObjects, ZeroRadiusDrawsNothing) {
    ObjectsWheel w;
    w.values[0] = 100;
    SetEqualCusps(w.values, 10);
    w.Draw(BuiltInChartStyle, 1);
    EXPECT_TRUE(w.canvas.calls.empty());
}

TEST(DrawObjects, StandardLayoutSpreadsCrowdedGlyphsApart) {
    ObjectsWheel w;
    w.values[0] = 70, w.values[1] = 70.2, w.values[2] = 70.4;
    // Layout 0: the deterministic placement, gap about 6 degrees; glyphs
    // without labels, so that the placement stands as the spreading leaves it.
    TChartStyle style = InMundoStyle;
    style.Position_Pointer_Format = 0;
    w.Draw(style);
    const auto& pos = w.ctx.GlyphPos[1];
    const auto dist2 = [&](int i) {
        const double dx = pos[i].X - 300, dy = pos[i].Y - 300;
        return dx * dx + dy * dy;
    };
    // 70.2 goes to level 0 shifted by the gap and 70.4 to level 1; the order
    // repair then swaps them: 70.2 is lifted outward, 70.4 shown a gap further on.
    EXPECT_GT(dist2(1), dist2(0) + 400);
    EXPECT_NEAR(std::sqrt(dist2(2)), std::sqrt(dist2(0)), 3);
    EXPECT_GT(std::abs(pos[2].X - pos[0].X) + std::abs(pos[2].Y - pos[0].Y), 15);
}

}  // namespace
}  // namespace natal
