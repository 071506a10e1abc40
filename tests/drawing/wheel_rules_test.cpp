// The record of what a picture drew and the rules checked on it; linear
// charts keep theirs: glyphs apart and every value labelled.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chart/compute_chart.h"
#include "drawing/chart_style.h"
#include "drawing/wheel.h"
#include "drawing/wheel_layout.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/settings.h"
#include "platform/bitmap.h"
#include "platform/cairo_canvas.h"
#include "process_state.h"
#include "rtl/random.h"

namespace natal {
namespace {

std::string DataFile(const std::string& name) {
    return std::string(NATAL_SOURCE_DIR) + "/data/" + name;
}

struct Birth {
    const char* name;
    int year, month, day;
    double time, zone, lat, lon;
    int set;  // the page's set of points: 1 planets and houses, 4 with every point
};

// The charts of the outside look: A (the Sun and Moon just past the
// Descendant), S (a stellium, every point), R (three retrogrades in
// Capricorn), B (an ordinary chart).
const Birth kBirths[] = {
    {"A", 2023, 3, 21, 18.00, 0, 51.30, 0.07, 1},
    {"S", 1962, 2, 4, 23.00, 0, 51.30, 0.07, 4},
    {"R", 2020, 9, 10, 12.00, 0, 51.30, 0.07, 1},
    {"B", 1990, 6, 15, 14.30, 2, 52.31, 13.24, 1},
};

TChartData Compute(const Birth& b) {
    TChartData c;
    c.Header.Year = b.year;
    c.Header.Month = b.month;
    c.Header.Day = b.day;
    c.Header.LocalTime = b.time;
    c.Header.Zone = b.zone;
    c.Header.Latitude = b.lat;
    c.Header.Longitude = b.lon;
    c.Flags.fill(0);
    for (int i = 0; i <= 9; ++i) c.Flags[i] = 1;
    c.Flags[30] = 1;
    for (int i = 18; i <= 29; ++i) c.Flags[i] = 1;
    for (int i : {19, 20, 22, 23, 25, 26, 28, 29}) c.Flags[i] = 9;
    if (b.set == 4)
        for (int i : {35, 36, 38, 39}) c.Flags[i] = 1;
    HouseSystem = 1;
    ComputeChart(c, 0, 1);
    return c;
}

TWheelLayout Record(const TChartData& chart, int coord, int size) {
    platform::Bitmap bitmap(size, size);
    platform::CairoCanvas canvas(bitmap);
    TChartPositions a;
    ChartToPositions(chart, a);
    TRect rect;
    MapRect({1, 1, 100, 100}, {5, 5, 95, 95}, {0, 0, size - 1, size - 1}, rect);
    TWheelLayout layout;
    layout.Size = size;
    DrawCtx.Layout = &layout;
    DrawChart(DrawCtx, canvas, rect,
              {.CoordType = coord,
               .Harmonic = 1,
               .ChartA = a,
               .FlagsA = chart.Flags,
               .SpeedsA = chart.Speed,
               .SecondOn = false,
               .ChartB = a,
               .FlagsB = chart.Flags,
               .SpeedsB = chart.Speed,
               .Options = {.AspList = nullptr,
                           .GlyphIndexTable = GlyphIndex,
                           .Colours = ZodiacColours,
                           .BackColor = ChartPalette.Color_SkyColor,
                           .Parts = DrawPartBit(dpRings) | DrawPartBit(dpObjects),
                           .ShowBoxes = false,
                           .AutoSide = true,
                           .AspectOwner = nullptr,
                           .AspectMode = 0}});
    DrawCtx.Layout = nullptr;
    return layout;
}

// The faults of the rules of place: house, band, house ring and lines.
std::string PlaceFaults(const TWheelLayout& layout) {
    std::ostringstream out;
    for (const std::string& f : LayoutFaults(layout))
        if (f.find("outside house") != std::string::npos ||
            f.find("on the zodiac band") != std::string::npos ||
            f.find("on the house ring") != std::string::npos ||
            f.find("crossed by the line") != std::string::npos)
            out << "\n  " << f;
    return out.str();
}

const char* const kStyles[] = {"Classic", "American", "Russian", "European"};
const int kSizes[] = {450, 600, 900};

class WheelRules : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitAstroTables(); }
    void SetUp() override { LoadChartPalette(ChartPalette, DataFile("green.plt")); }
    static void UseStyle(const char* style) {
        ChartStyle = BuiltInChartStyle;
        LoadChartStyle(ChartStyle, DataFile(std::string(style) + ".zdi"), "ZOD_1");
    }
    testing::ScopedState<TChartStyle, TChartPalette> state_{ChartStyle, ChartPalette};
};

// The rules themselves, on a hand-made record.
TEST_F(WheelRules, RulesFindTextsOutOfPlace) {
    TWheelLayout L;
    L.CX = L.CY = 100.5;
    L.Band = TRing{80, 95};
    L.Houses = TRing{20, 30};
    for (int h = 1; h <= 12; ++h)
        L.Lines.push_back({h % 3 == 1 ? TLineKind::Angle : TLineKind::Cusp, h, 30.0 * (h - 1),
                           180 + 30.0 * (h - 1) - 360 * (h > 6), 20, 95});
    // House 1 spans the screen angles 180..210 (below the left of the centre).
    TLayoutObject o{0, 10, 190, 1, {{TTextPart::Glyph, {40, 105, 50, 115}}}};
    L.Bodies = {o};
    EXPECT_TRUE(LayoutFaults(L).empty());
    L.Bodies[0].Texts[0].Box = {40, 90, 50, 100};  // above the Ascendant's line: house 12
    EXPECT_NE(PlaceFaults(L).find("outside house 1"), std::string::npos);
    EXPECT_NE(PlaceFaults(L).find("crossed by the line of cusp 1"), std::string::npos);
    L.Bodies[0].Texts[0].Box = {12, 105, 22, 115};  // out on the band
    EXPECT_NE(PlaceFaults(L).find("on the zodiac band"), std::string::npos);
    L.Bodies[0].Texts[0].Box = {73, 103, 79, 109};  // on the house ring
    EXPECT_NE(PlaceFaults(L).find("on the house ring"), std::string::npos);
    // A label part nearer another body's glyph than its own.
    L.Bodies = {{0,
                 10,
                 190,
                 1,
                 {{TTextPart::Glyph, {40, 105, 50, 113}}, {TTextPart::Label, {40, 118, 50, 124}}}},
                {1, 12, 195, 1, {{TTextPart::Glyph, {40, 124, 50, 130}}}}};
    std::string faults;
    for (const std::string& f : LayoutFaults(L)) faults += f + "\n";
    EXPECT_NE(faults.find("body 0 label [40,118,50,124] nearer the glyph of body 1"),
              std::string::npos)
        << faults;
}

// Linear charts: the Declination stellium, a Geo Lat chart with a value
// below 0: glyphs apart, every value labelled; body 0 of a heliocentric
// chart is drawn as the Earth.
TEST_F(WheelRules, LinearChartsSpreadAndLabelEveryValue) {
    UseStyle("American");
    const TChartData s = Compute(kBirths[1]);
    const TChartData b = Compute(kBirths[3]);
    for (int size : kSizes) {
        for (const auto& [chart, coord] : {std::pair{&s, 3}, std::pair{&b, 1}, std::pair{&s, 10}}) {
            const TWheelLayout layout = Record(*chart, coord, size);
            ASSERT_TRUE(layout.Linear);
            ASSERT_FALSE(layout.Bodies.empty());
            std::ostringstream out;
            for (const std::string& f : LayoutFaults(layout)) out << "\n  " << f;
            EXPECT_EQ(out.str(), "") << "type " << coord << " " << size;
        }
    }
}

}  // namespace
}  // namespace natal
