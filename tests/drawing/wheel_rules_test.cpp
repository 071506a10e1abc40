// The record of what a picture drew and the rules a wheel that cannot be
// misread keeps on it: each body's and point's glyph, label parts and mark
// inside its own house and off the lines, the band and the house ring, no
// two texts overlapping, each part nearer its own glyph than any other,
// aspect glyphs apart; a linear chart's glyphs apart and every value labelled.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/chart_style.h"
#include "drawing/wheel_layout.h"
#include "page_chart.h"
#include "platform/bitmap.h"
#include "platform/cairo_canvas.h"
#include "process_state.h"
#include "rtl/random.h"

namespace natal {
namespace {

using testing::ComputePageChart;
using testing::PageBirth;

std::string DataFile(const std::string& name) {
    return std::string(NATAL_SOURCE_DIR) + "/data/" + name;
}

// The record of the chart drawn on the real canvas as the page draws it.
TWheelLayout Record(const TChartData& chart, int coord, int size) {
    platform::Bitmap bitmap(size, size);
    platform::CairoCanvas canvas(bitmap);
    TAsp_List aspects;
    testing::PageAspects(chart, coord, aspects);
    TWheelLayout layout;
    SetRandSeed(20061001);
    testing::DrawPageChart(canvas, chart, &aspects, coord, size, &layout);
    return layout;
}

// The faults of the record that name one of Kinds and, when Bodies is not
// empty, one of those bodies first.
std::string Faults(const TWheelLayout& layout, std::initializer_list<const char*> Kinds,
                   const std::vector<int>& Bodies = {}) {
    std::ostringstream out;
    for (const std::string& f : LayoutFaults(layout)) {
        bool kind = false;
        for (const char* k : Kinds) kind = kind || f.find(k) != std::string::npos;
        bool body = Bodies.empty();
        for (int b : Bodies) body = body || f.rfind("body " + std::to_string(b) + " ", 0) == 0;
        if (kind && body) out << "\n  " << f;
    }
    return out.str();
}


const char* const kStyles[] = {"Classic", "American", "Russian", "European"};
const int kSizes[] = {450, 600, 900};
#ifdef __SANITIZE_ADDRESS__
const std::vector<int> kWheelSizes = {600};  // the sanitizer's build draws the middle size
#else
const std::vector<int> kWheelSizes = {450, 600, 900};
#endif

class WheelRules : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitAstroTables(); }
    void SetUp() override { LoadChartPalette(ChartPalette, DataFile("green.plt")); }
    static void UseStyle(const char* style) {
        ChartStyle = BuiltInChartStyle;
        LoadChartStyle(ChartStyle, DataFile(std::string(style) + ".zdi"), "ZOD_1");
    }
    ::natal::testing::ScopedState<TChartStyle, TChartPalette> state_{ChartStyle, ChartPalette};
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
    EXPECT_NE(Faults(L, {"outside house 1"}), "");
    EXPECT_NE(Faults(L, {"crossed by the line of cusp 1"}), "");
    L.Bodies[0].Texts[0].Box = {12, 105, 22, 115};  // out on the band
    EXPECT_NE(Faults(L, {"on the zodiac band"}), "");
    L.Bodies[0].Texts[0].Box = {73, 103, 79, 109};  // on the house ring
    EXPECT_NE(Faults(L, {"on the house ring"}), "");
    // A label part nearer another body's glyph than its own.
    L.Bodies = {{0,
                 10,
                 190,
                 1,
                 {{TTextPart::Glyph, {40, 105, 50, 113}}, {TTextPart::Label, {40, 118, 50, 124}}}},
                {1, 12, 195, 1, {{TTextPart::Glyph, {40, 124, 50, 130}}}}};
    EXPECT_NE(Faults(L, {"body 0 label [40,118,50,124] nearer the glyph of body 1"}), "");
    // Two aspect glyphs on one another.
    L.Bodies.clear();
    L.Aspects = {{0, 1, {50, 50, 60, 60}}, {2, 3, {55, 55, 65, 65}}};
    EXPECT_NE(Faults(L, {"aspect glyphs 0-1 and 2-3 overlap"}), "");
}

// Every broken rule of the record, one line each.
std::string AllFaults(const TWheelLayout& layout) {
    std::ostringstream out;
    for (const std::string& f : LayoutFaults(layout)) out << "\n  " << f;
    return out.str();
}

// The charts of the outside look: A (the Sun and Moon just past the
// Descendant, Mars a degree before the MC), S (a stellium, every point, seven
// bodies in house 4), T (Pluto beside cusp 8), R (three retrogrades in
// Capricorn), B (Neptune by the IC), and A at 6:05 (the Sun on the
// Ascendant, six bodies in house 1): every rule kept in every style and size.
struct IssueChart {
    const char* name;
    PageBirth birth;
};

const IssueChart kIssueCharts[] = {
    {"A", {2023, 3, 21, 18.00, 0, 51.30, 0.07}},
    {"S", {1962, 2, 4, 23.00, 0, 51.30, 0.07, 4}},
    {"T", {2000, 5, 5, 5.30, 1, 51.30, 0.07}},
    {"R", {2020, 9, 10, 12.00, 0, 51.30, 0.07}},
    {"B", {1990, 6, 15, 14.30, 2, 52.31, 13.24}},
    {"A at 6:05", {2023, 3, 21, 6.05, 0, 51.30, 0.07}},
};

TEST_F(WheelRules, IssueChartsReadRight) {
    for (const IssueChart& c : kIssueCharts) {
        const TChartData chart = ComputePageChart(c.birth);
        for (const char* style : kStyles) {
            UseStyle(style);
            for (int size : kWheelSizes) {
                const TWheelLayout layout = Record(chart, 0, size);
                ASSERT_FALSE(layout.Bodies.empty());
                EXPECT_EQ(AllFaults(layout), "") << c.name << " " << style << " " << size;
            }
        }
    }
}

// Crowded cases on an ordinary chart: a stellium straddling each angle,
// bodies on cusps, bodies across 0 degrees Aries, retrogrades close together:
// no texts on one another.
std::vector<std::pair<std::string, TChartData>> CrowdedCases() {
    const TChartData base = ComputePageChart({1990, 6, 15, 14.30, 2, 52.31, 13.24});
    std::vector<std::pair<std::string, TChartData>> cases;
    for (const auto& [name, angle] :
         {std::pair{"Ascendant", bdAscendant}, std::pair{"IC", bdIC},
          std::pair{"Descendant", bdDescendant}, std::pair{"MC", bdMC}}) {
        TChartData c = base;
        const double at[] = {-2.2, -0.9, 0.4, 1.6, 2.9};
        for (int b = 0; b < 5; ++b) c.GeoLon[b] = NormMod(360, base.GeoLon[angle] + at[b]);
        cases.emplace_back(std::string("stellium across the ") + name, c);
    }
    {
        TChartData c = base;
        const int on[] = {CuspBody(2), CuspBody(5), CuspBody(11), bdMC};
        for (int b = 0; b < 4; ++b) c.GeoLon[b] = base.GeoLon[on[b]];
        cases.emplace_back("bodies on cusps", c);
    }
    {
        TChartData c = base;
        const double at[] = {356.8, 358.3, 359.6, 0.4, 1.5, 3.1};
        for (int b = 0; b < 6; ++b) c.GeoLon[b] = at[b];
        cases.emplace_back("across 0 Aries", c);
    }
    {
        TChartData c = base;
        for (int b = 4; b <= 8; ++b) {
            c.GeoLon[b] = NormMod(360, base.GeoLon[bdSun] + 100 + 1.9 * (b - 4));
            c.Speed[b] = -0.05;
        }
        cases.emplace_back("five retrogrades within 8 degrees", c);
    }
    return cases;
}

TEST_F(WheelRules, CrowdedChartsKeepTheirTextsApart) {
    const auto cases = CrowdedCases();
    for (const char* style : kStyles) {
        UseStyle(style);
        for (int size : kWheelSizes)
            for (const auto& [name, chart] : cases) {
                const TWheelLayout layout = Record(chart, 0, size);
                EXPECT_EQ(AllFaults(layout), "") << name << " " << style << " " << size;
            }
    }
}

// A sample of ordinary charts (a generator of the test's own, fixed seed):
// every style, size and set of points, latitudes up to 60 degrees; every
// text in its own house and apart from the others.
TEST_F(WheelRules, OrdinaryChartsKeepTheRules) {
    std::uint64_t state = 20240601;
    auto below = [&](int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
#ifdef __SANITIZE_ADDRESS__
    constexpr int kCount = 6;  // the sanitizer's build runs a few
#else
    constexpr int kCount = 60;
#endif
    for (int n = 0; n < kCount; ++n) {
        const double zone = below(25) - 12.0;
        const double lat = (below(2) == 0 ? -1 : 1) * (below(61) + below(60) / 100.0);
        const double lon = (below(2) == 0 ? -1 : 1) * (below(180) + below(60) / 100.0);
        const PageBirth birth{1900 + below(150),
                              1 + below(12),
                              1 + below(28),
                              below(24) + below(60) / 100.0,
                              zone,
                              lat,
                              lon,
                              below(5)};
        const char* style = kStyles[below(4)];
        const int size = kSizes[below(3)];
        UseStyle(style);
        const TWheelLayout layout = Record(ComputePageChart(birth), 0, size);
        const std::string where = std::to_string(n) + " " + std::to_string(birth.Year) + "-" +
                                  std::to_string(birth.Month) + "-" + std::to_string(birth.Day) +
                                  " " + style + " " + std::to_string(size);
        EXPECT_EQ(AllFaults(layout), "") << where;
    }
}

// Linear charts: the Declination stellium, a Geo Lat chart with a value
// below 0 and a Helio Lat chart: glyphs apart, every value labelled.
TEST_F(WheelRules, LinearChartsSpreadAndLabelEveryValue) {
    UseStyle("American");
    const TChartData s = ComputePageChart(kIssueCharts[1].birth);
    const TChartData b = ComputePageChart(kIssueCharts[4].birth);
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
