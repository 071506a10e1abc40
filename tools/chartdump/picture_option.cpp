/*
 * Draws a computed chart into a bitmap and saves it as a GIF, with an optional JSON record of what
 * was drawn. TakePictureOptions takes its own options out of the argument list, which must happen
 * before ParseOptions sees the rest, because that one refuses unknown names. SavePicture then
 * loads style and palette, draws through the shared DrawCtx, writes the layout and last the
 * picture. It works on a chart that ComputeAsPage has already filled.
 */
#include "picture_option.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <map>
#include <mutex>

#include "drawing/chart_style.h"
#include "drawing/picture.h"
#include "drawing/wheel.h"
#include "drawing/wheel_layout.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/settings.h"
#include "platform/bitmap.h"
#include "platform/cairo_canvas.h"

namespace natal::chartdump {

namespace {

// The page's list texts: the file names are built only from these.
const std::vector<std::string> kStyles = {"Classic", "American", "Russian", "European"};
const std::vector<std::string> kPalettes = {"No_Color", "Orvantis", "aqua",  "blue",   "Bright",
                                            "Fall",     "gray",     "green", "light",  "medium",
                                            "pink",     "purple",   "red",   "Spring", "yellow"};

bool OneOf(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Lets file names be appended directly: "data" becomes "data/", while "data/" and an empty string
// stay as they are.
std::string WithSlash(const std::string& dir) {
    return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

}  // namespace

// A nullopt has two meanings: with Error empty no picture was asked for, with Error set an option
// was wrong. Args is replaced only when the loop ends without an error.
std::optional<PictureOptions> TakePictureOptions(std::vector<std::string>& Args,
                                                 std::string& Error) {
    PictureOptions p;
    // The flag other notes that a dependent option came up; as options may stand in any order, it
    // is weighed against picture only after the loop.
    bool picture = false, other = false;
    const std::map<std::string, std::function<bool(const std::string&)>> readers = {
        {"--picture",
         [&](const std::string& v) {
             p.File = v;
             return picture = !v.empty();
         }},
        {"--size",
         [&](const std::string& v) {
             // The text is compared before stoi, so stoi gets one of three known numbers and
             // cannot throw.
             if (v != "450" && v != "600" && v != "900") return false;
             p.Size = std::stoi(v);
             return other = true;
         }},
        {"--style",
         [&](const std::string& v) {
             p.Style = v;
             return other = OneOf(kStyles, v);
         }},
        {"--palette",
         [&](const std::string& v) {
             p.Palette = v;
             return other = OneOf(kPalettes, v);
         }},
        {"--layout",
         [&](const std::string& v) {
             p.LayoutFile = v;
             return other = !v.empty();
         }},
        {"--data",
         [&](const std::string& v) {
             p.DataDir = WithSlash(v);
             return other = !v.empty();
         }},
    };
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const auto reader = readers.find(Args[i]);
        if (reader == readers.end()) {
            // Goes on by one word, not two: the value of an option not listed here is passed
            // through in the next round like its name.
            rest.push_back(Args[i]);
            continue;
        }
        if (i + 1 >= Args.size()) {
            Error = Args[i] + " needs a value";
            return std::nullopt;
        }
        if (!reader->second(Args[i + 1])) {
            Error = "bad value \"" + Args[i + 1] + "\" for " + Args[i];
            return std::nullopt;
        }
        ++i;
    }
    Args = rest;
    if (!picture) {
        if (other) Error = "--size, --style, --palette, --layout and --data need --picture";
        return std::nullopt;
    }
    return p;
}

std::string PictureUsageText() {
    return "                 [--picture FILE [--size 450|600|900] [--style NAME] [--palette NAME] "
           "[--data DIR]]\n"
           "                 [--layout FILE]\n"
           "  --picture   also draw the chart as the page does and save it as a GIF file\n"
           "  --layout    write what the picture drew (rings, lines, texts, in pixels) as JSON\n"
           "  --size      picture size (default 600); --data folder of the style and palette files "
           "(default data/)\n"
           "  --style     Classic, American (default), Russian or European\n"
           "  --palette   No_Color, Orvantis, aqua, blue, Bright, Fall, gray, green (default), "
           "light,\n"
           "              medium, pink, purple, red, Spring or yellow\n";
}

bool SavePicture(const PictureOptions& Picture, const Options& Opt, const TChartData& Chart,
                 TAsp_List& Aspects, std::string& Error) {
    // ComputeAsPage took and released the same lock; here it is held until the GIF is saved.
    std::lock_guard lock(CalcLock);  // the style, the palette and the drawing context
    InitAstroTables();
    LoadChartStyle(ChartStyle, Picture.DataDir + Picture.Style + ".zdi", "ZOD_1");
    LoadChartPalette(ChartPalette, Picture.DataDir + Picture.Palette + ".plt");

    // The bitmap filled white, the chart in the middle 90 % of it.
    const int size = Picture.Size;
    platform::Bitmap bitmap(size, size);
    TWheelLayout layout;
    {
        platform::CairoCanvas canvas(bitmap);
        canvas.brush.colour = 0xFFFFFF;
        canvas.FillRect(0, 0, size - 1, size - 1);
        TChartPositions a, b;
        ChartToPositions(Chart, a);
        // The drawing call takes two sets of positions; with SecondOn false the second is just
        // filled from the same chart.
        ChartToPositions(Chart, b);
        TRect rect;
        MapRect({1, 1, 100, 100}, {5, 5, 95, 95}, {0, 0, size - 1, size - 1}, rect);
        // DrawCtx outlives this function and layout does not, so the pointer must be cleared
        // before layout ends.
        struct ForgetLayout {
            ~ForgetLayout() { DrawCtx.Layout = nullptr; }  // also when the drawing throws
        } forget;
        DrawCtx.Layout = Picture.LayoutFile.empty() ? nullptr : &layout;
        layout.Size = size;
        // The aspect list is handed on by address; main prints the JSON afterwards, so anything
        // the drawing changes in it shows up there.
        DrawChart(DrawCtx, canvas, rect,
                  {.CoordType = Opt.Coord,
                   .Harmonic = 1,
                   .ChartA = a,
                   .FlagsA = Chart.Flags,
                   .SpeedsA = Chart.Speed,
                   .SecondOn = false,
                   .ChartB = b,
                   .FlagsB = Chart.Flags,
                   .SpeedsB = Chart.Speed,
                   .Options = {.AspList = &Aspects,
                               .GlyphIndexTable = GlyphIndex,
                               .Colours = ZodiacColours,
                               .BackColor = ChartPalette.Color_SkyColor,
                               .Parts = DrawPartBit(dpRings) | DrawPartBit(dpObjects),
                               .ShowBoxes = false,
                               .AutoSide = true,
                               .AspectOwner = nullptr,
                               .AspectMode = 0}});
    }
    if (!Picture.LayoutFile.empty()) {
        std::ofstream out(Picture.LayoutFile, std::ios::trunc);
        out << LayoutJson(layout) << "\n";
        // Faults are only reported on stderr: the picture is still saved and the result can still
        // be true.
        for (const std::string& fault : LayoutFaults(layout))
            std::cerr << "chartdump: layout: " << fault << "\n";
        // A failed open leaves the stream in a failed state through the writes, so this test
        // covers it too.
        if (!out) {
            Error = "the layout could not be written: " + Picture.LayoutFile;
            return false;
        }
    }
    // A picture of that name from an earlier run is replaced.
    const std::string gif = std::filesystem::path(Picture.File).replace_extension(".gif").string();
    // The extension gives way to .gif: "chart.png" and "chart" both become "chart.gif".
    std::error_code ignored;
    // A directory of that name is left alone, and a failed removal is not reported here: the save
    // that follows decides the result.
    if (std::filesystem::is_regular_file(gif, ignored)) std::filesystem::remove(gif, ignored);
    if (SaveBitmapAsGif(bitmap, gif) == TPictureSave::Saved) return true;
    Error = "the picture could not be written: " + gif;
    return false;
}

}  // namespace natal::chartdump
