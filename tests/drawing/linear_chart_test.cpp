#include "drawing/linear_chart.h"

#include <gtest/gtest.h>

#include "drawing/general_number_text.h"
#include "drawing_test_support.h"

namespace natal {
namespace {

using namespace natal::testing;

TEST(CrowdLevels, RaisedOnlyByEarlierBodies) {
    const struct {
        std::vector<double> values;
        double threshold;
        std::vector<int> levels;
    } cases[] = {
        {{10.0, 10.1, 10.2, 10.3}, 0.5, {0, 1, 2, 2}},
        {{10.0, 20.0, 10.2, 20.3}, 0.5, {0, 0, 1, 1}},
        {{5.0, 5.0, 5.0}, 0.1, {0, 1, 2}},
        {{5.0, 6.0}, 1.0, {0, 0}},  // closer than, not equal to, the threshold
    };
    for (const auto& c : cases) {
        TBodyValues v = NoValues();
        for (std::size_t i = 0; i < c.values.size(); ++i) v[i] = c.values[i];
        TCrowdLevels levels;
        CrowdLevels(v, FlagsOf(v), levels, c.threshold);
        for (std::size_t i = 0; i < c.levels.size(); ++i) EXPECT_EQ(levels[i], c.levels[i]) << i;
    }
    // A hidden body neither rises nor raises.
    TBodyValues v = NoValues();
    v[0] = 1, v[1] = 1, v[2] = 1;
    TBodyFlags f = FlagsOf(v);
    f[1] = 0;
    TCrowdLevels levels;
    CrowdLevels(v, f, levels, 0.5);
    EXPECT_EQ(levels[1], 0);
    EXPECT_EQ(levels[2], 1);
}

struct Scale {
    RecordingCanvas canvas;
    std::vector<std::string> labels;
    std::vector<RecordedCall> ticks;
    Scale(double lo, double hi, TRect rect = {0, 0, 860, 100}) {
        canvas.font.name = "Before";
        DrawScale(canvas, rect, "\xB0", lo, hi);
        labels = Texts(canvas);
        ticks = Calls(canvas, CanvasOp::LineTo);
    }
};

TEST(DrawScale, LabelsAtStepsOfOneTwoOrFive) {
    const struct {
        double lo, hi;
        std::vector<std::string> labels;
        std::size_t minorTicks;
    } cases[] = {
        {-23.4,
         18.2,
         {"-20\xB0", "-10\xB0", "0\xB0", "10\xB0"},
         0},  // Hi2 - Lo2 = 41: no minor ticks
        {1.0,
         1.5,
         {"1\xB0", "1.1\xB0", "1.2\xB0", "1.3\xB0", "1.4\xB0"},
         0},  // the right end gets no label
        {-13.5, 12.0, {"-10\xB0", "-5\xB0", "0\xB0", "5\xB0", "10\xB0"}, 25},  // -13 .. 11
        // Minor ticks at tenths from 2.0; 44 / 10 in extended precision lies
        // below the Double 4.4, so the tick at the right end is drawn too.
        {2.0, 4.4, {"2\xB0", "2.5\xB0", "3\xB0", "3.5\xB0", "4\xB0"}, 25},
    };
    for (const auto& c : cases) {
        const Scale s(c.lo, c.hi);
        EXPECT_EQ(s.labels, c.labels) << c.lo << ".." << c.hi;
        EXPECT_EQ(s.ticks.size(), 1 + c.labels.size() + c.minorTicks) << c.lo << ".." << c.hi;
    }
}

TEST(DrawScale, RotatedLabelsEndJustBelowTheirTicks) {
    const Scale s(-23.4, 18.2);  // 100 high: g = 34 after the low-rectangle rule
    const auto texts = Calls(s.canvas, CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 4u);
    const auto& zero = texts[2];
    EXPECT_EQ(zero.font.name, "Arial");
    EXPECT_EQ(zero.font.height, 34);
    EXPECT_EQ(zero.font.width, 17);
    EXPECT_EQ(zero.font.escapement, 895);
    EXPECT_EQ(zero.font.weight, 400);
    // 0 lies at ScaleInt(0, 860, -23.4, 18.2, 0) = 484; "0" and the degree sign
    // are 2 x 17 pixels wide on the recording canvas.
    EXPECT_EQ(zero.args, (std::vector<int>{484 - 17, 34 * 3 / 4 + 34}));
    const auto& tick = s.ticks[3];
    EXPECT_EQ(tick.fromX, 484);
    EXPECT_EQ(tick.args, (std::vector<int>{484, 25}));
    EXPECT_EQ(s.canvas.font.name, "Before");  // the canvas font is back
}

TEST(DrawScale, RangesWithoutUsableFactorDrawOnlyTheAxis) {
    for (const auto& range : {std::pair{1e12, 1e12 + 5}, std::pair{1.0, 1.0 + 1e-300}}) {
        const Scale s(range.first, range.second);
        EXPECT_TRUE(s.labels.empty());
        EXPECT_EQ(s.ticks.size(), 1u);
    }
}

TEST(FormatGeneral, GeneralNumberForm) {
    const struct {
        long double x;
        const char* text;
    } cases[] = {
        {0, "0"},
        {10, "10"},
        {-20, "-20"},
        {1.1L, "1.1"},
        {11 / 10.0L, "1.1"},
        {0.5, "0.5"},
        {-2 / 0.2L, "-10"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {0.00001L, "0.00001"},
        {0.0000015L, "1.5E-6"},
        {1 / 3.0L, "0.333333333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.x), c.text);
}

struct Linear {
    TDrawContext ctx;
    RecordingCanvas canvas;
    TBodyValues a = NoValues(), b = NoValues();
    void Draw(bool second = false) {
        DrawLinearChart(ctx, canvas, {0, 0, 1000, 400}, a, FlagsOf(a), second, b, FlagsOf(b),
                        GlyphIndex);
    }
};

TEST(DrawLinearChart, NothingWithoutValuesAndNoScaleForOneValue) {
    Linear none;
    none.Draw();
    EXPECT_TRUE(none.canvas.calls.empty());

    Linear one;
    one.a[4] = 12.5;
    one.a[20] = 3.0;  // only the bodies 0..9 count
    one.Draw();
    EXPECT_EQ(OpSequence(one.canvas), "LineTo");  // the axis
}

TEST(DrawLinearChart, DeclinationsHangBelowTheAxisWithAZeroLineAndScale) {
    Linear d;
    const double decl[10] = {-23.4, 18.2, 5.0, 5.3, -1.0, 10.0, 12.0, -15.0, 0.5, 7.0};
    for (int i = 0; i < 10; ++i) d.a[i] = decl[i];
    d.Draw();
    const auto lines = Calls(d.canvas, CanvasOp::LineTo);
    // Plot area (70, 0, 930, 300): axis at y 150, step 30.
    EXPECT_EQ(lines[0].pen.style, psDashDot);
    EXPECT_EQ(lines[0].pen.colour, 0x808000u);
    EXPECT_EQ(lines[0].fromX, 554);  // 70 + Round(23.4 * 860 / 41.6)
    EXPECT_EQ(lines[0].args[0], 554);
    EXPECT_EQ(lines[0].fromY, 300);
    EXPECT_EQ(lines[0].args[1], 0);
    EXPECT_EQ(lines[1].fromX, 70);
    EXPECT_EQ(lines[1].args, (std::vector<int>{930, 150}));
    EXPECT_EQ(lines[1].pen.style, psSolid);
    // The Sun at the left end, hanging one step below the axis; Mercury and
    // Venus are closer than (max - min) / 30: Venus further down, two steps,
    // since one step lower its glyph's cell would still overlap Mercury's.
    EXPECT_EQ(lines[2].fromX, 70);
    EXPECT_EQ(lines[2].args, (std::vector<int>{70, 180}));
    EXPECT_EQ(lines[2].pen.colour, 0xFF0000u);
    EXPECT_EQ(lines[5].args[1], 240);
    const auto texts = Calls(d.canvas, CanvasOp::TextOut);
    ASSERT_GE(texts.size(), 10u);
    EXPECT_EQ(texts[0].font.name, "OrvaFont");
    EXPECT_EQ(texts[0].font.height, -42);  // -Round(30 * 1.4)
    EXPECT_EQ(texts[0].font.colour, ObjectGlyphs[0].Color);
    EXPECT_EQ(texts[0].args[1], 180);
    // Then the scale labels, from -20 to 10 degrees.
    EXPECT_EQ(texts[10].text, "-20\xB0");
    EXPECT_EQ(texts.back().text, "10\xB0");
}

TEST(DrawLinearChart, SecondChartStandsAboveTheAxis) {
    Linear d;
    d.a[0] = 1, d.a[1] = 3;
    d.b[0] = 2;
    d.Draw(true);
    const auto lines = Calls(d.canvas, CanvasOp::LineTo);
    // axis, two glyph lines of chart 1, one of chart 2 (red, upward)
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3].pen.colour, 0x0000FFu);
    EXPECT_EQ(lines[3].args[1], 150 - 30);
    const auto texts = Calls(d.canvas, CanvasOp::TextOut);
    EXPECT_EQ(texts[2].args[1], 120 - 42);  // stands on the line's end
}

}  // namespace
}  // namespace natal
