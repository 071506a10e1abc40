/*
 * Tests the groundwork for drawing a wheel: filling the per-object radius tables from a style,
 * setting pens and sizes for the device, and turning a radius and an angle into a pixel. A
 * recording canvas stands in for the device, so pen state and calls can be read back. The context
 * carries device values and tables from one step to the next, which is why several tests check
 * what a later call refreshes or leaves behind. The point tests set the aspect values directly and
 * need no canvas.
 */
#include "drawing/draw_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/recording_canvas.h"
#include "foundations/units.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"

namespace natal {
namespace {

using platform::CanvasOp;
using platform::RecordingCanvas;

// Entries 18 to 29 are the twelve house cusps, so these are cusps 1, 4, 7 and 10. The styles keep
// separate radii for them, and the list below holds the other eight.
constexpr int kAngular[] = {18, 21, 24, 27};
constexpr int kOtherCusps[] = {19, 20, 22, 23, 25, 26, 28, 29};

class SetObjectRadiiTest : public ::testing::Test {
protected:
    RecordingCanvas canvas;
    TDrawContext ctx;
    // The context only points at the canvas; as both are members of the fixture, the pointer stays
    // good for the whole test.
    void SetUp() override { ctx.Canvas = &canvas; }
};

TEST_F(SetObjectRadiiTest, LayoutOneStartsEveryCuspPointerAtR1) {
    TChartStyle s = BuiltInChartStyle;  // layout 1
    SetObjectRadii(ctx, s);
    for (int b : kAngular) {
        EXPECT_EQ(ctx.Radix_RM1[b], s.R1) << b;
        EXPECT_EQ(ctx.Radix_RM2[b], s.Radix_RM2_Coord_Cuspids) << b;
        EXPECT_EQ(ctx.Radix_R[b], s.Radix_R_Coord_Cuspids) << b;
        // Cusps get -1 in the ObjR tables, where the planets get real radii such as R1 and R5.
        EXPECT_EQ(ctx.ObjR1[b], -1) << b;
    }
    for (int b : kOtherCusps) {
        EXPECT_EQ(ctx.Radix_RM1[b], s.R1) << b;
        EXPECT_EQ(ctx.Radix_RM2[b], s.R4) << b;
        EXPECT_EQ(ctx.Trans_RM2[b], s.Trans_RM2_Other_Cuspids) << b;
        EXPECT_EQ(ctx.ObjR5[b], -1) << b;
    }
    EXPECT_EQ(ctx.AspectX, 36);
    EXPECT_EQ(ctx.AspectY, 36);
    EXPECT_EQ(ctx.NumColors, -1);
}

TEST_F(SetObjectRadiiTest, LayoutZeroTakesTheCuspFields) {
    TChartStyle s = InMundoStyle;  // layout 0
    SetObjectRadii(ctx, s);
    // Here the angular and the other cusps each start at a radius of their own, where layout 1
    // uses R1 for all twelve.
    EXPECT_EQ(ctx.Radix_RM1[18], s.Radix_RM1_Coord_Cuspids);
    EXPECT_EQ(ctx.Radix_RM1[19], s.Radix_RM1_Other_Cuspids);
    EXPECT_EQ(ctx.Radix_RM2[19], s.Radix_RM2_Other_Cuspids);
}

TEST_F(SetObjectRadiiTest, PlanetsAndPointsAreTheSameInBothLayouts) {
    for (int layout : {0, 1}) {
        TChartStyle s = BuiltInChartStyle;
        s.Style = layout;
        SetObjectRadii(ctx, s);
        for (int b = 0; b <= 9; ++b) {
            EXPECT_EQ(ctx.Radix_R[b], s.Radix_R_PLanets);
            EXPECT_EQ(ctx.Trans_RM1[b], s.Trans_RM1_Planets);
            EXPECT_EQ(ctx.ObjR1[b], s.R1);
            EXPECT_EQ(ctx.ObjR5[b], s.R5);
        }
        // The ends of the two runs around the cusps, 10 to 17 and 30 to 39, so a range that is off
        // by one would show.
        for (int b : {10, 17, 30, 39}) {
            EXPECT_EQ(ctx.Radix_R[b], s.Radix_R_Points) << b;
            EXPECT_EQ(ctx.Radix_RM2[b], s.Radix_RM2_Points) << b;
            EXPECT_EQ(ctx.Trans_R[b], s.Trans_R_Points) << b;
        }
    }
}

TEST_F(SetObjectRadiiTest, AnotherLayoutLeavesTheTablesOfThePreviousWheel) {
    SetObjectRadii(ctx, BuiltInChartStyle);
    const TDrawContext before = ctx;
    // Begins from a different style, so its radii would show up in the tables if layout 2 wrote
    // them. Callers get fresh tables only from layouts 0 and 1; any other value keeps the last
    // wheel's.
    TChartStyle odd = SecondWheelStyle;
    odd.Style = 2;
    SetObjectRadii(ctx, odd);
    EXPECT_EQ(ctx.Radix_R, before.Radix_R);
    EXPECT_EQ(ctx.Radix_RM1, before.Radix_RM1);
    EXPECT_EQ(ctx.ObjR1, before.ObjR1);
}

// With two colours SetPen still applies style and width but drops the colour.
TEST(SetPenTest, ATwoColourDeviceKeepsThePenColour) {
    RecordingCanvas canvas;
    canvas.numColors = 2;
    canvas.pen.colour = 0x123456;
    TDrawContext ctx;
    ctx.Canvas = &canvas;
    InitDeviceCaps(ctx);
    SetPen(ctx, psDash, 3, 0x0000FF);
    EXPECT_EQ(canvas.pen.colour, 0x123456u);
    EXPECT_EQ(canvas.pen.style, psDash);
    EXPECT_EQ(canvas.pen.width, 3);
    canvas.numColors = -1;
    // The colour count lives in the context, so a change on the canvas counts only after
    // InitDeviceCaps has run again. A count of -1 means no small colour table, and the colour is
    // applied.
    InitDeviceCaps(ctx);
    SetPen(ctx, psSolid, 1, 0x0000FF);
    EXPECT_EQ(canvas.pen.colour, 0x0000FFu);
}

// Serves both size tests; the glyph test passes only a and b and leaves c at 0.
struct SizeCase {
    std::int32_t a, b, c;
    std::int32_t expected;
};

// The figures agree with a * b / 250: 27 * 270 / 250 = 29.16 gives 29, and 2 * 100 / 250 = 0.8 is
// raised to 4. Negative results are raised too, and a product past 32 bits ends at INT32_MAX
// instead of wrapping.
TEST(GlyphPixelSizeTest, NeverBelowFour) {
    const TDrawContext ctx;
    for (const SizeCase& c :
         {SizeCase{27, 270, 0, 29}, SizeCase{2, 100, 0, 4}, SizeCase{0, 300, 0, 4},
          SizeCase{-50, 300, 0, 4}, SizeCase{250, 1000, 0, 1000},
          SizeCase{2'000'000'000, 2'000'000'000, 0, INT32_MAX}}) {
        EXPECT_EQ(GlyphPixelSize(ctx, c.a, c.b), c.expected) << c.a << " " << c.b;
    }
}

// The figures agree with a * c / b: 5 * 270 / 1050 is about 1.29 and gives 1, while 100 * 270 /
// 1050 is about 25.7 and is cut to 8. There is no lower limit of one pixel, so a thin line can
// come out as 0.
TEST(PenPixelWidthTest, NeverAboveEight) {
    const TDrawContext ctx;
    for (const SizeCase& c :
         {SizeCase{5, 1050, 270, 1}, SizeCase{100, 1050, 270, 8}, SizeCase{1, 1050, 270, 0},
          SizeCase{4, 1050, 270, 1}, SizeCase{5, 1050, 450, 2},
          SizeCase{2'000'000'000, 1, 2'000'000'000, 8}}) {
        EXPECT_EQ(PenPixelWidth(ctx, c.a, c.b, c.c), c.expected) << c.a << " " << c.b << " " << c.c;
    }
    // The second size is the divisor, so a zero there raises instead of giving a width.
    EXPECT_THROW(PenPixelWidth(ctx, 5, 0, 270), EZeroDivide);
}

TEST(CanvasStepsTest, LinesAndOutlines) {
    RecordingCanvas canvas;
    TDrawContext ctx;
    ctx.Canvas = &canvas;
    DrawLineWithPen(ctx, 1, 2, 30, 40, psSolid, 2, 0xFF0000);
    DrawEllipseOutline(ctx, 100, 100, 50, 40);
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0].ToString(), "MoveTo(1,2)");
    EXPECT_EQ(canvas.calls[1].ToString(), "LineTo(30,40) from (1,2) pen Solid 2 $FF0000");
    EXPECT_EQ(canvas.calls[2].op, CanvasOp::Arc);
    // The box is the centre plus and minus the radii, 100 - 50 to 100 + 50 and 100 - 40 to 100 +
    // 40. Start and end of the arc are the same point, which makes it a full ellipse.
    EXPECT_EQ(canvas.calls[2].args, (std::vector<int>{50, 60, 150, 140, 150, 140, 150, 140}));
}

class WheelPointTest : public ::testing::Test {
protected:
    TDrawContext ctx;
    TChartStyle style = BuiltInChartStyle;
    void SetUp() override {
        ctx.AspectX = 36;
        ctx.AspectY = 36;
        // Makes R a count of thousandths of the wheel's radius, so R 500 is half way out.
        style.RMax = 1000;
    }
};

// The angle is 180 + longitude - rotation, with y growing downwards. Longitude 130 under rotation
// 40 gives 270 degrees, the bottom at 300 + 250 = 550; longitude 310 gives the top, where R 500
// makes y 300 - 125 = 175.
TEST_F(WheelPointTest, TheRotationLongitudeLiesAtNineOClock) {
    const TCentre c{300, 300, 250};
    EXPECT_EQ(WheelPoint(ctx, c, style, 1000, 40, 40), (TPoint{50, 300}));
    EXPECT_EQ(WheelPoint(ctx, c, style, 1000, 40, 130), (TPoint{300, 550})) << "counter-clockwise";
    EXPECT_EQ(WheelPoint(ctx, c, style, 1000, 40, 220), (TPoint{550, 300}));
    EXPECT_EQ(WheelPoint(ctx, c, style, 500, 40, 310), (TPoint{300, 175}));
}

TEST_F(WheelPointTest, RoundsHalvesToEvenAndScalesTheVertical) {
    style.RMax = 2;
    // r = 5 * 1 / 2 = 2.5 along +x: 10 + 2.5 rounds to 12, 11 + 2.5 to 14.
    EXPECT_EQ(WheelPointAtAngle(ctx, {10, 0, 1}, style, 5, 0), (TPoint{12, 0}));
    EXPECT_EQ(WheelPointAtAngle(ctx, {11, 0, 1}, style, 5, 0), (TPoint{14, 0}));
    // Only the vertical is scaled by AspectX / AspectY: r is 2 * 10 / 2 = 10, stretched by 72 / 36
    // to 20, so y is 100 - 20 = 80.
    ctx.AspectX = 72;
    EXPECT_EQ(WheelPointAtAngle(ctx, {0, 100, 10}, style, 2, 90), (TPoint{0, 80}));
}

// The points of many angles and radii are those of the extended formula:
// (CX + cos A * r, CY - sin A * r * AspectX / AspectY), rounded half to even.
TEST_F(WheelPointTest, EveryPointIsThatOfTheExtendedFormula) {
    const struct {
        TCentre centre;
        std::int32_t aspectX, aspectY, rMax;
    } cases[] = {
        {{300, 300, 270}, 36, 36, 1000}, {{225, 225, 202}, 36, 36, 1000},
        {{451, 449, 405}, 36, 36, 1000}, {{10, 20, 7}, 72, 36, 2},  // many halves
        {{0, 0, 1}, 36, 36, 1},
    };
    for (const auto& c : cases) {
        ctx.AspectX = c.aspectX;
        ctx.AspectY = c.aspectY;
        style.RMax = c.rMax;
        int checked = 0;
        for (std::int32_t R : {1, 2, 3, 5, 250, 500, 645, 880, 1000}) {
            // Runs from below zero to past two turns, so angles need not be brought into 0 to 360
            // first.
            for (long double A = -400.0L; A < 800.0L; A += 0.0371L) {
                const long double r =
                    static_cast<long double>(static_cast<std::int64_t>(R) * c.centre.Radius) /
                    c.rMax;
                const long double rad = A * DegToRadExt;
                const TPoint expected{
                    RoundInt(c.centre.CX + std::cos(rad) * r),
                    RoundInt(c.centre.CY - std::sin(rad) * r * c.aspectX / c.aspectY)};
                ASSERT_EQ(WheelPointAtAngle(ctx, c.centre, style, R, A), expected)
                    << R << " " << static_cast<double>(A);
                ++checked;
            }
        }
        // Guards against a loop that passes because it hardly ran; the step gives over 32,000
        // angles for each of the nine radii.
        EXPECT_GT(checked, 100000);
    }
}

// A true result means the rounding is certain. Values very near a half, from a million up in size,
// or not a number are refused: 3.5000001 is too close, 0.4999 is clear.
TEST(RoundClearOfHalves, RoundsOnlyWhatLiesClearOfAHalf) {
    const struct {
        double x;
        bool clear;
        std::int32_t whole;
    } cases[] = {
        {2.3, true, 2},         {2.7, true, 3},    {-2.3, true, -2},
        {-2.7, true, -3},       {2.5, false, 0},   {3.5000001, false, 0},
        {-0.4999995, false, 0}, {0.4999, true, 0}, {999999.2, true, 999999},
        {1e6, false, 0},        {-1e6, false, 0},  {std::nan(""), false, 0},
    };
    for (const auto& c : cases) {
        std::int32_t whole = 0;
        EXPECT_EQ(RoundClearOfHalves(c.x, whole), c.clear) << c.x;
        // After a refusal whole carries no meaning, so the zeros in those rows are never compared.
        if (c.clear) {
            EXPECT_EQ(whole, c.whole) << c.x;
        }
    }
}

// The product is 4e18, far past 32 bits but within 64, and dividing by RMax brings it back to 2e9,
// which still fits a pixel coordinate.
TEST_F(WheelPointTest, ProductsOfRadiiDoNotOverflow) {
    style.RMax = 2'000'000'000;
    EXPECT_EQ(WheelPointAtAngle(ctx, {0, 0, 2'000'000'000}, style, 2'000'000'000, 0),
              (TPoint{2'000'000'000, 0}));
}

// RMax and AspectY are divisors. WheelGeometryUsable lets a caller ask beforehand, while computing
// a point with a zero RMax raises.
TEST_F(WheelPointTest, AZeroRMaxOrAspectIsRefused) {
    EXPECT_TRUE(WheelGeometryUsable(ctx, style));
    style.RMax = 0;
    EXPECT_FALSE(WheelGeometryUsable(ctx, style));
    EXPECT_THROW(WheelPointAtAngle(ctx, {0, 0, 10}, style, 5, 0), EZeroDivide);
    // RMax is made valid again so that the next refusal can come only from AspectY.
    style.RMax = 10;
    ctx.AspectY = 0;
    EXPECT_FALSE(WheelGeometryUsable(ctx, style));
}

}  // namespace
}  // namespace natal
