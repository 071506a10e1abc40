// The whole drawing on the real canvas: every wheel style and coordinate type
// for a set of computed charts, drawn as the page draws them, with a few
// pixel probes. The pictures land in pictures/ under the test's build folder
// (GIF as the page writes it, PNG for a person to look at).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "chart/aspect_list.h"
#include "chart/compute_chart.h"
#include "drawing/chart_style.h"
#include "drawing/picture.h"
#include "drawing/wheel.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/settings.h"
#include "platform/bitmap.h"
#include "platform/cairo_canvas.h"
#include "page_chart.h"
#include "process_state.h"
#include "png_file.h"
#include "rtl/errors.h"
#include "rtl/random.h"

namespace natal {
namespace {

namespace fs = std::filesystem;

const char* const kStyles[] = {"Classic", "American", "Russian", "European"};
const char* const kPalettes[] = {"No_Color", "Orvantis", "aqua",  "blue",   "Bright",
                                 "Fall",     "gray",     "green", "light",  "medium",
                                 "pink",     "purple",   "red",   "Spring", "yellow"};

std::string DataFile(const std::string& name) {
    return std::string(NATAL_SOURCE_DIR) + "/data/" + name;
}

// The page's body sets: "Planets" and "All".
void SetBodies(TChartData& c, bool all) {
    c.Flags.fill(0);
    for (int b = 0; b <= 9; ++b) c.Flags[b] = 1;
    c.Flags[30] = 1;
    if (!all) return;
    for (int b = 18; b <= 29; ++b) c.Flags[b] = 1;
    for (int b : {35, 36, 38, 39}) c.Flags[b] = 1;
    for (int b : {19, 20, 22, 23, 25, 26, 28, 29}) c.Flags[b] = 9;
}

struct Birth {
    const char* name;
    int year, month, day;
    double time, zone, lat, lon;  // packed
    bool all;
    std::uint8_t houseSystem;
};

const Birth kBirths[] = {
    {"moscow", 2006, 10, 1, 9.00, 3.0, 55.45, 37.37, true, hsPlacidus},
    {"svalbard", 1990, 1, 15, 12.00, 1.0, 78.13, 15.38, true,
     hsEqualAsc},  // polar: the page's equal houses
    {"no_cusps", 1975, 6, 21, 6.30, 2.0, 50.27, 30.31, false, hsPlacidus},
    {"retrograde", 2006, 11, 10, 12.00, 0.0, 51.30, -0.07, true, hsPlacidus},  // Mercury retrograde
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
    c.Name = "No Name 1";
    SetBodies(c, b.all);
    HouseSystem = b.houseSystem;
    ComputeChart(c, 0, 1);
    return c;
}

// Every body but the cusps at one longitude in every coordinate type.
TChartData OnePlace(const TChartData& from) {
    TChartData c = from;
    for (int b = 0; b < BodyCount; ++b) {
        if (IsCuspBody(b)) continue;
        c.GeoLon[b] = c.HelioLon[b] = c.SiderealLon[b] = c.DraconicLon[b] = c.DeclLon[b] = 123.4;
        c.Decl[b] = 12.5;
        if (b < 10) {
            c.GeoLat[b] = c.HelioLat[b] = 1.5;
            c.RA[b] = c.InMundo[b] = c.Phase[b] = 123.4;
        }
    }
    return c;
}

struct Drawn {
    platform::Bitmap bitmap;
    int inked = 0;  // pixels that are not white
    explicit Drawn(int size) : bitmap(size, size) {}
};

// Draws a chart as "Calculate!" does: the bitmap filled white, the middle
// 90 % as the drawing rectangle, the page's 22 arguments.
std::unique_ptr<Drawn> DrawAsThePage(const TChartData& chart, int coordType, int size = 600) {
    auto d = std::make_unique<Drawn>(size);
    platform::CairoCanvas canvas(d->bitmap);
    canvas.brush.colour = 0xFFFFFF;
    canvas.FillRect(0, 0, size - 1, size - 1);
    TAsp_List aspects;
    if (coordType != 3) FindAspects(chart, coordType, 1, true, 7, aspects, false, 10, true, false);
    testing::DrawPageChart(canvas, chart, &aspects, coordType, size);
    for (int y = 0; y < size; ++y) {
        const std::uint32_t* row = d->bitmap.Row(y);
        for (int x = 0; x < size; ++x) d->inked += (row[x] & 0xFFFFFFu) != 0xFFFFFFu;
    }
    return d;
}

class WheelPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        InitAstroTables();
        fs::create_directories(kFolder);
    }
    void SetUp() override {
        SetRandSeed(20061001);
        LoadChartPalette(ChartPalette, DataFile("green.plt"));
    }
    static void Save(const Drawn& d, const std::string& name, bool png) {
        const std::string base = std::string(kFolder) + "/" + name;
        fs::remove(base + ".gif");
        EXPECT_EQ(SaveBitmapAsGif(d.bitmap, base + ".gif"), TPictureSave::Saved) << name;
        if (png) {
            EXPECT_TRUE(testing::WritePng(d.bitmap, base + ".png")) << name;
        }
    }
    static constexpr const char* kFolder = "pictures";
    testing::ScopedState<TChartStyle, TChartPalette> state_{ChartStyle, ChartPalette};
};

TEST_F(WheelPictures, EveryStyleAndCoordinateTypeDrawsForEveryChart) {
    std::vector<std::pair<std::string, TChartData>> charts;
    for (const Birth& b : kBirths) charts.emplace_back(b.name, Compute(b));
    charts.emplace_back("one_place", OnePlace(charts[0].second));
    ASSERT_LT(charts[3].second.Speed[2], 0) << "Mercury should be retrograde on 10 Nov 2006";

    for (const char* style : kStyles) {
        ChartStyle = BuiltInChartStyle;
        LoadChartStyle(ChartStyle, DataFile(std::string(style) + ".zdi"), "ZOD_1");
        for (const auto& [name, chart] : charts) {
            for (int type = 0; type <= 10; ++type) {
                SCOPED_TRACE(std::string(style) + " " + name + " type " + std::to_string(type));
                std::unique_ptr<Drawn> d;
                ASSERT_NO_THROW(d = DrawAsThePage(chart, type));
                EXPECT_EQ(d->bitmap.Pixel(2, 2), 0xFFFFFFu);  // the corners stay white
                EXPECT_EQ(d->bitmap.Pixel(597, 597), 0xFFFFFFu);
                EXPECT_GT(d->inked,
                          IsLatitudeType(type) ? (name == "one_place" ? 100 : 500) : 20000);
                // Kept: every type of the first chart, the wheel of the others.
                if (name == "moscow" || type == 0) {
                    Save(*d, std::string(style) + "_" + name + "_type" + std::to_string(type),
                         true);
                }
            }
        }
    }
}

TEST_F(WheelPictures, BandColoursOfTheBuiltInStyle) {
    ChartStyle = BuiltInChartStyle;
    const TChartData chart = Compute(kBirths[0]);
    const auto d = DrawAsThePage(chart, 0);
    // A point in the middle of the zodiac band (radius between R3 and R4) on
    // the ray of the Ascendant's sign start shows one of the four band colours
    // or a sector edge; the centre keeps the sky colour.
    EXPECT_EQ(d->bitmap.Pixel(DrawCtx.CX, DrawCtx.CY - 5) & 0xFFFFFF,
              ChartPalette.Color_SkyColor & 0xFFFFFF);
    int bandColoured = 0;
    for (int deg = 0; deg < 360; deg += 3) {
        const double r = (BuiltInChartStyle.R3 + BuiltInChartStyle.R4) / 2.0 * DrawCtx.Radius /
                         BuiltInChartStyle.RMax;
        const int x = static_cast<int>(std::lround(DrawCtx.CX + r * std::cos(deg * DegToRad)));
        const int y = static_cast<int>(std::lround(DrawCtx.CY - r * std::sin(deg * DegToRad)));
        const auto c = d->bitmap.Pixel(x, y);
        for (int k = 1; k <= 4; ++k) bandColoured += c == (ChartPalette.ZodiacColor(k) & 0xFFFFFF);
    }
    EXPECT_GT(bandColoured, 60);
}

TEST_F(WheelPictures, EveryPaletteAndPictureSize) {
    ChartStyle = BuiltInChartStyle;
    const TChartData chart = Compute(kBirths[0]);
    for (const char* palette : kPalettes) {
        ChartPalette = BuiltInChartPalette;
        LoadChartPalette(ChartPalette, DataFile(std::string(palette) + ".plt"));
        ASSERT_NO_THROW(DrawAsThePage(chart, 0)) << palette;
    }
    for (int size : {450, 900}) {
        std::unique_ptr<Drawn> d;
        ASSERT_NO_THROW(d = DrawAsThePage(chart, 0, size));
        EXPECT_EQ(DrawCtx.Radius, size == 450 ? 204 : 409);  // half the middle 90 %
        Save(*d, "American_moscow_size" + std::to_string(size), true);
    }
}

TEST_F(WheelPictures, CoincidingCuspsFailAsArithmeticNotAsGarbage) {
    ChartStyle = BuiltInChartStyle;  // the equal-house warp on
    TChartData chart = Compute(kBirths[0]);
    chart.GeoLon[19] = chart.GeoLon[18];  // an empty first house
    EXPECT_THROW(DrawAsThePage(chart, 0), EMathError);
}

}  // namespace
}  // namespace natal
