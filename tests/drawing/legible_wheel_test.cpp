// A wheel a person can read: in every style and picture size the texts of a
// crowded chart (glyphs, position labels, retrograde marks, cusp labels,
// house numbers) overlap nowhere and nothing is drawn outside the picture,
// on the recording canvas and on the real one.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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
#include "platform/recording_canvas.h"
#include "page_chart.h"
#include "process_state.h"
#include "rtl/random.h"

namespace natal {
namespace {

std::string DataFile(const std::string& name) {
    return std::string(NATAL_SOURCE_DIR) + "/data/" + name;
}

struct Box {
    int l, t, r, b;
    std::string text;
    int object = 0;  // texts drawn one after the other for one object share it
};

bool Overlap(const Box& a, const Box& b) {
    return a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b;
}

// Passes every call on to another canvas and keeps the cell box of every
// text and the extent of every line and ellipse.
class BoxCanvas final : public platform::Canvas {
public:
    explicit BoxCanvas(platform::Canvas& inner) : inner_(inner) {}
    std::vector<Box> texts;
    std::vector<Box> shapes;

    int DeviceCaps(platform::DeviceCap cap) const override { return inner_.DeviceCaps(cap); }
    void MoveTo(int x, int y) override {
        Sync();
        inner_.MoveTo(x, y);
        x_ = x, y_ = y;
    }
    void LineTo(int x, int y) override {
        Sync();
        inner_.LineTo(x, y);
        ++object_;
        shapes.push_back(
            {std::min(x, x_), std::min(y, y_), std::max(x, x_), std::max(y, y_), "line"});
        x_ = x, y_ = y;
    }
    void Ellipse(int l, int t, int r, int b) override {
        Sync();
        inner_.Ellipse(l, t, r, b);
        ++object_;
        shapes.push_back({l, t, r, b, "ellipse"});
    }
    void Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4) override {
        Sync();
        inner_.Arc(l, t, r, b, x3, y3, x4, y4);
        ++object_;
        shapes.push_back({l, t, r, b, "arc"});
    }
    void Pie(int l, int t, int r, int b, int x3, int y3, int x4, int y4) override {
        Sync();
        inner_.Pie(l, t, r, b, x3, y3, x4, y4);
        ++object_;
        shapes.push_back({l, t, r, b, "pie"});
    }
    void FillRect(int l, int t, int r, int b) override {
        Sync();
        inner_.FillRect(l, t, r, b);
    }
    void DrawFocusRect(int l, int t, int r, int b) override {
        Sync();
        inner_.DrawFocusRect(l, t, r, b);
    }
    void TextOut(int x, int y, std::string_view text) override {
        Sync();
        inner_.TextOut(x, y, text);
        const int w = inner_.TextWidth(text);
        if (w <= 0) return;
        // A text in the font of the text before belongs to the next object
        // (a house number after a house number); an object's radial label
        // parts alternate their fonts.
        if (!texts.empty() && font == lastFont_) ++object_;
        lastFont_ = font;
        texts.push_back({x, y, x + w, y + inner_.TextHeight(text), std::string(text), object_});
    }
    int TextWidth(std::string_view text) override {
        Sync();
        return inner_.TextWidth(text);
    }
    int TextHeight(std::string_view text) override {
        Sync();
        return inner_.TextHeight(text);
    }

private:
    void Sync() {
        inner_.pen = pen;
        inner_.brush = brush;
        inner_.font = font;
        inner_.backgroundMode = backgroundMode;
    }
    platform::Canvas& inner_;
    int x_ = 0, y_ = 0;
    int object_ = 0;
    platform::FontState lastFont_;
};

TChartData Compute(int year, int month, int day, double time, double zone, double lat, double lon,
                   bool all) {
    TChartData c;
    c.Header.Year = year;
    c.Header.Month = month;
    c.Header.Day = day;
    c.Header.LocalTime = time;
    c.Header.Zone = zone;
    c.Header.Latitude = lat;
    c.Header.Longitude = lon;
    c.Flags.fill(0);
    for (int b = 0; b <= 9; ++b) c.Flags[b] = 1;
    c.Flags[30] = 1;
    for (int b = 18; b <= 29; ++b) c.Flags[b] = 1;
    for (int b : {19, 20, 22, 23, 25, 26, 28, 29}) c.Flags[b] = 9;
    if (all)
        for (int b : {35, 36, 38, 39}) c.Flags[b] = 1;
    HouseSystem = hsPlacidus;
    ComputeChart(c, 0, 1);
    return c;
}

// The drawn texts and shapes of a chart as the page draws it (without the
// aspect lines, whose glyphs stand on the chords).
struct Drawing {
    std::vector<Box> texts, shapes;
};

void DrawOn(platform::Canvas& canvas, const TChartData& chart, int size) {
    testing::DrawPageChart(canvas, chart, nullptr, 0, size);
}

Drawing Draw(const TChartData& chart, int size, bool real) {
    platform::Bitmap bitmap(size, size);
    platform::RecordingCanvas recording;
    std::unique_ptr<platform::CairoCanvas> cairo;
    if (real) cairo = std::make_unique<platform::CairoCanvas>(bitmap);
    BoxCanvas canvas(real ? static_cast<platform::Canvas&>(*cairo) : recording);
    DrawOn(canvas, chart, size);
    return {canvas.texts, canvas.shapes};
}

std::string Overlaps(const std::vector<Box>& texts) {
    std::ostringstream out;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            // The radial layout steps each label part from the one before by
            // half its cell height: neighbouring parts of one object touch.
            if (Overlap(texts[i], texts[j]) &&
                !(j + 1 == i && texts[i].object == texts[j].object)) {
                const Box& a = texts[j];
                const Box& b = texts[i];
                out << " [" << a.text << "](" << a.l << "," << a.t << "," << a.r << "," << a.b
                    << ")x[" << b.text << "](" << b.l << "," << b.t << "," << b.r << "," << b.b
                    << ")";
            }
    return out.str();
}

std::string Outside(const Drawing& d, int size) {
    std::ostringstream out;
    for (const auto* list : {&d.texts, &d.shapes})
        for (const Box& b : *list)
            if (b.l < 0 || b.t < 0 || b.r > size || b.b > size)
                out << " [" << b.text << "](" << b.l << "," << b.t << "," << b.r << "," << b.b
                    << ")";
    return out.str();
}

const char* const kStyles[] = {"Classic", "American", "Russian", "European"};
const int kSizes[] = {450, 600, 900};

class LegibleWheel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitAstroTables(); }
    void SetUp() override { LoadChartPalette(ChartPalette, DataFile("green.plt")); }
    static void UseStyle(const char* style) {
        ChartStyle = BuiltInChartStyle;
        LoadChartStyle(ChartStyle, DataFile(std::string(style) + ".zdi"), "ZOD_1");
    }
    testing::ScopedState<TChartStyle, TChartPalette> state_{ChartStyle, ChartPalette};
};

// The stellium of 4 February 1962 (five bodies within 3.7 degrees), an
// ordinary chart with three slow planets close together, and seven bodies
// within 10 degrees, some of them retrograde (also on both sides of 0 degrees).
std::vector<std::pair<std::string, TChartData>> CrowdedCharts() {
    std::vector<std::pair<std::string, TChartData>> charts;
    charts.emplace_back("stellium", Compute(1962, 2, 4, 23.00, 0, 51.30, 0.07, true));
    charts.emplace_back("ordinary", Compute(1990, 6, 15, 14.30, 2, 52.31, 13.24, false));
    TChartData seven = charts.back().second;
    const double at[] = {200.3, 201.9, 203.2, 204.4, 206.1, 207.7, 209.8};
    for (int b = 0; b < 7; ++b) {
        seven.GeoLon[b] = at[b];
        seven.Speed[b] = b % 3 == 1 ? -0.2 : 0.5;
    }
    charts.emplace_back("seven", seven);
    for (int b = 0; b < 7; ++b)
        seven.GeoLon[b] = std::fmod(at[b] + 154.0, 360.0);  // across 0 degrees
    charts.emplace_back("seven at 0", seven);
    return charts;
}

TEST_F(LegibleWheel, CrowdedChartsHaveNoOverlappingTexts) {
    const auto charts = CrowdedCharts();
    for (bool real : {false, true})
        for (const char* style : kStyles) {
            UseStyle(style);
            for (int size : kSizes)
                for (const auto& [name, chart] : charts)
                    for (std::uint32_t seed : {1u, 20061001u, 77u}) {
                        SetRandSeed(seed);
                        const Drawing d = Draw(chart, size, real);
                        EXPECT_EQ(Overlaps(d.texts), "")
                            << style << " " << size << " " << name << " seed " << seed
                            << (real ? " real" : " recording");
                    }
        }
}

// The Ascendant at each edge of the picture (the wheel turned by 0 degrees,
// equal houses from it), and at the left as the page turns it.
TEST_F(LegibleWheel, NothingIsDrawnOutsideThePicture) {
    TChartData chart = Compute(1990, 6, 15, 14.30, 2, 52.31, 13.24, false);
    for (bool real : {false, true})
        for (const char* style : kStyles) {
            UseStyle(style);
            for (int size : kSizes)
                for (double asc : {0.0, 90.0, 180.0, 270.0, -1.0}) {
                    AscLeft = asc < 0;
                    for (int h = 1; h <= 12; ++h)
                        chart.GeoLon[17 + h] =
                            std::fmod((asc < 0 ? 10.9 : asc) + 29.99 * (h - 1), 360.0);
                    const Drawing d = Draw(chart, size, real);
                    EXPECT_EQ(Outside(d, size), "") << style << " " << size << " Ascendant " << asc
                                                    << (real ? " real" : " recording");
                }
        }
}

// A chart whose texts overlap nowhere and stand each in its own house, off
// the rings and the lines: ten planets and the node, one to a house and
// clear of its cusps, equal houses. Its call log on the recording canvas is
// the one of the drawing before crowded texts were laid out again and kept in
// their houses (FNV-1a of every call).
TEST_F(LegibleWheel, ChartWithoutCollisionsIsDrawnAsBefore) {
    TChartData chart = Compute(1990, 6, 15, 14.30, 2, 52.31, 13.24, false);
    for (int b = 0; b <= 9; ++b) chart.GeoLon[b] = 30.0 + 30.0 * b;
    chart.GeoLon[2] = 100.0;
    chart.GeoLon[9] = 290.0;
    for (int b = 0; b <= 9; ++b) chart.Speed[b] = b == 4 ? -0.1 : 0.5;
    chart.GeoLon[30] = 335.0;
    for (int h = 1; h <= 12; ++h) chart.GeoLon[17 + h] = 15.0 + 30.0 * (h - 1);
    ChartPalette = BuiltInChartPalette;
    struct Case {
        bool standard;  // labels beside the glyphs on levels; else the radial labels, relaxed
        int size;
        std::uint64_t log;
    };
    const Case cases[] = {
        {false, 450, 13082227097754061669ull}, {false, 600, 10023036664202867683ull},
        {false, 900, 803305444530947001ull},   {true, 450, 11968121112496383071ull},
        {true, 600, 5194444610621383605ull},   {true, 900, 4580299125418195432ull},
    };
    for (const Case& c : cases) {
        ChartStyle = BuiltInChartStyle;
        if (c.standard) {
            ChartStyle.Style = 0;
            ChartStyle.Radial_Font_Presentation = 0;
            ChartStyle.Position_Pointer_Format = 3;
            ChartStyle.Radix_R_PLanets = ChartStyle.Radix_R_Points = 540;
        }
        SetRandSeed(20061001);
        platform::RecordingCanvas canvas;
        TWheelLayout layout;
        testing::DrawPageChart(canvas, chart, nullptr, 0, c.size, &layout);
        std::string faults;
        for (const std::string& f : LayoutFaults(layout)) faults += "\n  " + f;
        EXPECT_EQ(faults, "") << (c.standard ? "standard " : "radial ") << c.size;
        std::uint64_t h = 1469598103934665603ull;
        for (const auto& call : canvas.calls) {
            const std::string line = call.ToString() + " " + call.font.name + " " +
                                     std::to_string(call.font.height) + " " +
                                     std::to_string(call.font.colour) + "\n";
            for (unsigned char ch : line) h = (h ^ ch) * 1099511628211ull;
        }
        EXPECT_EQ(h, c.log) << (c.standard ? "standard " : "radial ") << c.size << " calls "
                            << canvas.calls.size();
        for (bool real : {false, true}) {
            SetRandSeed(20061001);
            EXPECT_EQ(Overlaps(Draw(chart, c.size, real).texts), "")
                << c.size << (real ? " real" : " recording");
        }
    }
}

}  // namespace
}  // namespace natal
