#include "drawing/wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/object_glyphs.h"
#include "drawing_test_support.h"
#include "foundations/settings.h"
#include "rtl/random.h"

namespace natal {
namespace {

using namespace natal::testing;

// A chart whose bodies all have values in every coordinate type: the Sun,
// Mercury (retrograde in its speed), Mars, and equal-house cusps from 100.
TChartPositions SampleChart() {
    TChartPositions p = EmptyPositions();
    auto setAll = [&](int body, double lon, double lat) {
        p.GeoLon[body] = p.HelioLon[body] = p.DeclLon[body] = p.SiderealLon[body] =
            p.DraconicLon[body] = lon;
        p.Decl[body] = lat;
        if (body < 10) {
            p.GeoLat[body] = p.HelioLat[body] = lat;
            p.RA[body] = p.InMundo[body] = p.Phase[body] = lon;
        }
    };
    setAll(0, 40, 10);
    setAll(2, 45, -5);
    setAll(4, 200, 20);
    for (int h = 1; h <= 12; ++h) setAll(17 + h, std::fmod(100 + 30.0 * (h - 1), 360), 0);
    for (int b : {0, 2, 4}) p.Flags[b] = 1;
    for (int b = 18; b <= 29; ++b) p.Flags[b] = 1;
    return p;
}

TMainBodyValues SampleSpeeds() {
    TMainBodyValues s = NoSpeeds();
    s[0] = 1.0, s[2] = -0.5, s[4] = 0.6;
    return s;
}

struct Picture {
    DrawingState state{ChartStyle, ChartPalette};
    TDrawContext ctx;
    RecordingCanvas canvas;
    TChartPositions chart = SampleChart();
    TBodyFlags flags = chart.Flags;
    TMainBodyValues speeds = SampleSpeeds();
    TAsp_List aspects;
    TRect rect{45, 45, 585, 585};

    void Draw(std::int32_t coordType,
              TDrawParts parts = DrawPartBit(dpRings) | DrawPartBit(dpObjects)) {
        SetRandSeed(5);
        DrawChart(ctx, canvas, rect,
                  {.CoordType = coordType,
                   .Harmonic = 1,
                   .ChartA = chart,
                   .FlagsA = flags,
                   .SpeedsA = speeds,
                   .SecondOn = false,
                   .ChartB = chart,
                   .FlagsB = flags,
                   .SpeedsB = speeds,
                   .Options = {.AspList = &aspects,
                               .GlyphIndexTable = GlyphIndex,
                               .Colours = true,
                               .BackColor = 0xFFFFFF,
                               .Parts = parts,
                               .ShowBoxes = false,
                               .AutoSide = true,
                               .AspectOwner = nullptr,
                               .AspectMode = 0}});
    }
};

TEST(DrawChart, CentreRadiusAndRotation) {
    Picture p;
    p.Draw(0);
    EXPECT_EQ(p.ctx.CX, 315);
    EXPECT_EQ(p.ctx.CY, 315);
    EXPECT_EQ(p.ctx.Radius, 270);
    EXPECT_EQ(p.ctx.Rotation, 0);  // equal-house warp on: the Ascendant at display 0
    EXPECT_EQ(p.ctx.CoordType, 0);
    EXPECT_EQ(p.ctx.Harmonic, 1);
    EXPECT_EQ(p.ctx.Style, ChartStyle);
}

TEST(DrawChart, RotationWithoutWarpOrAscendant) {
    {
        Picture p;
        ChartStyle.Equal_House = 0;
        p.Draw(0);
        EXPECT_DOUBLE_EQ(p.ctx.Rotation, 100);  // the Ascendant's longitude
    }
    {
        Picture p;
        p.flags[18] = 0;  // Ascendant hidden: 0 Aries at the left
        p.Draw(0);
        EXPECT_DOUBLE_EQ(p.ctx.Rotation, 0);
        ChartStyle.Equal_House = 0;
        p.Draw(0);
        EXPECT_DOUBLE_EQ(p.ctx.Rotation, 0);
    }
    {
        Picture p;
        p.chart.GeoLon[18] = NoValue;  // no value: the flag is cleared, and no warp either
        ChartStyle.Equal_House = 0;
        p.Draw(0);
        EXPECT_DOUBLE_EQ(p.ctx.Rotation, 0);
    }
}

TEST(DrawChart, LatitudeLikeAndUnknownTypesGoToTheLinearChart) {
    for (int type : {1, 3, 10, 11, -1}) {
        Picture p;
        p.Draw(type);
        EXPECT_EQ(p.ctx.Canvas, nullptr) << type;  // the wheel was not laid out
        EXPECT_TRUE(Calls(p.canvas, CanvasOp::Pie).empty()) << type;
        // Types outside 0..10 have no values at all: nothing is drawn.
        EXPECT_EQ(Calls(p.canvas, CanvasOp::LineTo).empty(), type == 11 || type == -1) << type;
    }
    for (int type : {0, 2, 4, 5, 6, 7, 8, 9}) {
        Picture p;
        p.Draw(type);
        EXPECT_EQ(p.ctx.Canvas, &p.canvas) << type;
    }
}

TEST(DrawChart, HelioDrawsNoRetrogradeMark) {
    Picture geo;
    geo.Draw(0);
    const auto g = Texts(geo.canvas);
    EXPECT_NE(std::find(g.begin(), g.end(), "#"), g.end());
    Picture helio;
    helio.Draw(4);
    const auto h = Texts(helio.canvas);
    EXPECT_EQ(std::find(h.begin(), h.end(), "#"), h.end());
}

TEST(DrawChart, BodyZeroOfAHeliocentricChartIsDrawnAsTheEarth) {
    // (Helio Lat. has no value for body 0, so only Helio shows it.)
    const std::string earth(1, static_cast<char>(EarthGlyphChar));
    for (int type : {0, 1, 4}) {
        Picture p;
        p.Draw(type);
        const auto texts = Texts(p.canvas);
        const bool drawn = std::find(texts.begin(), texts.end(), earth) != texts.end();
        EXPECT_EQ(drawn, IsHeliocentricType(type)) << type;
    }
}

TEST(DrawChart, InMundoShowsHouseGlyphsInTheBandThenSignsAgain) {
    Picture p;
    p.Draw(7, DrawPartBit(dpRings));
    EXPECT_EQ(p.ctx.Style, InMundoStyle);
    const auto t = Texts(p.canvas);
    ASSERT_EQ(t.size(), 12u);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(t[i - 1], ShortString(1, static_cast<char>(ObjectGlyphs[17 + i].CharCode)));
    }
    Picture q;
    q.Draw(0, DrawPartBit(dpRings));
    const auto s = Texts(q.canvas);
    ASSERT_EQ(s.size(), 12u);
    EXPECT_EQ(s[0], ShortString(1, static_cast<char>(SignGlyphs[1].CharCode)));
}

TEST(DrawChart, BodyWithoutValueIsNeitherObjectNorAspectEnd) {
    Picture p;
    p.chart.GeoLon[4] = NoValue;  // Mars flagged but without a longitude
    p.aspects.AddAspect(0, 4, 5, 0, 1, 40, 200, 0, 7, 1);
    p.aspects.AddAspect(0, 2, 1, 0, 1, 40, 45, 0, 7, 1);
    p.Draw(0, DrawPartBit(dpObjects));
    // Sun and Mercury pointers, 12 cusps, one aspect chord.
    EXPECT_EQ(Calls(p.canvas, CanvasOp::LineTo).size(), 2 + 12 + 1u);
    EXPECT_EQ(p.aspects.Items[0]->X1, 0);
}

TEST(DrawChart, CallersDataStaysUnchangedAndAspectLinesComeLast) {
    Picture p;
    const TChartPositions before = p.chart;
    p.aspects.AddAspect(0, 4, 3, 0, 1, 40, 200, 0, 7, 1);
    p.Draw(0);
    EXPECT_EQ(p.chart.GeoLon, before.GeoLon);
    EXPECT_EQ(p.flags, before.Flags);
    const auto& last = p.canvas.calls.back();
    EXPECT_EQ(last.op, CanvasOp::TextOut);  // the square's glyph on its chord
    EXPECT_EQ(last.text, ShortString(1, static_cast<char>(AspectGlyphChars[3])));
    EXPECT_NE(p.aspects.Items[0]->X1, 0);
    // The ring first: the first call is a sign sector.
    EXPECT_EQ(p.canvas.calls.front().op, CanvasOp::Pie);
}

TEST(DrawChart, MirroredWheelPutsTheAscendantOnTheRight) {
    Picture p;  // its state puts the direction back
    DirIndex = 0;
    p.Draw(0, DrawPartBit(dpObjects));
    EXPECT_DOUBLE_EQ(p.ctx.Rotation, 180);  // 180 - the Ascendant's display longitude 0
    // The Ascendant's pointer (the first cusp, after the Sun, Mercury and
    // Mars) runs from R1 out to the right.
    const auto lines = Calls(p.canvas, CanvasOp::LineTo);
    const auto& asc = lines[3];
    EXPECT_EQ(asc.pen.width, 2);
    EXPECT_EQ(asc.fromY, 315);
    EXPECT_GT(asc.fromX, 315);
    EXPECT_GT(asc.args[0], asc.fromX);
    // The Sun on cusp 11 (display 300) stands at the screen angle
    // -300 + 180 - 180 = 60 degrees: upper right, as longitudes run clockwise.
    const auto& sun = lines[0];
    EXPECT_LT(sun.args[1], 315);
    EXPECT_GT(sun.args[0], 315);
}

TEST(DrawWheel, StyleWithoutRadiusUnitsDrawsNothing) {
    Picture p;
    p.Draw(0);  // a first picture fills the context
    const TDrawContext before = p.ctx;
    p.canvas.calls.clear();
    ChartStyle.RMax = 0;
    p.Draw(0);
    EXPECT_TRUE(p.canvas.calls.empty());
    EXPECT_EQ(p.ctx.Style, before.Style);
    EXPECT_EQ(p.ctx.Radix_R, before.Radix_R);
    EXPECT_EQ(p.ctx.Radius, before.Radius);
    Picture q;
    q.canvas.aspectY = 0;
    q.Draw(0);
    EXPECT_TRUE(q.canvas.calls.empty());
}

TEST(DrawWheel, ZeroSizeRectangleGivesRadiusZeroAndNoObjects) {
    Picture p;
    p.rect = {100, 100, 100, 100};
    p.Draw(0);
    EXPECT_EQ(p.ctx.Radius, 0);
    EXPECT_EQ(Texts(p.canvas).size(), 12u);  // the sign glyphs of the ring, no object
}

// The style, palette and drawing context it reads are guarded by the
// calculation lock: a call without it ends the process in a debug build.
TEST(DrawChartDeathTest, WithoutTheCalculationLockEndsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in debug builds only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_FALSE(CalcLock.HeldByThisThread());
    TDrawContext ctx;
    RecordingCanvas canvas;
    const TChartPositions chart = SampleChart();
    const TMainBodyValues speeds = SampleSpeeds();
    TAsp_List aspects;
    EXPECT_DEATH(DrawChart(ctx, canvas, TRect{45, 45, 585, 585},
                           {.CoordType = 0,
                            .Harmonic = 1,
                            .ChartA = chart,
                            .FlagsA = chart.Flags,
                            .SpeedsA = speeds,
                            .SecondOn = false,
                            .ChartB = chart,
                            .FlagsB = chart.Flags,
                            .SpeedsB = speeds,
                            .Options = {.AspList = &aspects,
                                        .GlyphIndexTable = GlyphIndex,
                                        .Colours = true,
                                        .BackColor = 0xFFFFFF,
                                        .Parts = DrawPartBit(dpRings),
                                        .ShowBoxes = false,
                                        .AutoSide = true,
                                        .AspectOwner = nullptr,
                                        .AspectMode = 0}}),
                 "DrawChart called without holding the calculation lock");
#endif
}

}  // namespace
}  // namespace natal
