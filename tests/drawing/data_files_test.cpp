// The installed wheel styles and palettes: every file the page can name is
// there under its exact name and holds every key, so no load ever keeps a
// value of an earlier visitor's choice.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "drawing/chart_style.h"
#include "platform/ini_reader.h"

namespace natal {
namespace {

const std::string kData = std::string(NATAL_SOURCE_DIR) + "/data/";

const char* const kStyleNames[] = {"Classic", "American", "Russian", "European"};
const char* const kPaletteNames[] = {"No_Color", "Orvantis", "aqua", "blue",  "Bright",
                                     "Fall",     "gray",     "green", "light", "medium",
                                     "pink",     "purple",   "red",   "Spring", "yellow"};

// A record in which every field holds a value no file uses.
TChartStyle Sentinel() {
    TChartStyle s;
    std::memset(&s, 0, sizeof s);
    auto* f = reinterpret_cast<std::int32_t*>(&s);
    for (std::size_t i = 0; i < sizeof s / sizeof(std::int32_t); ++i) f[i] = -777;
    return s;
}

TChartStyle Load(const char* name) {
    TChartStyle s = Sentinel();
    LoadChartStyle(s, kData + name + ".zdi", "ZOD_1");
    return s;
}

TEST(WheelStyleFilesTest, EveryKeyOfEveryStyleIsGiven) {
    for (const char* name : kStyleNames) {
        const TChartStyle s = Load(name);
        const auto* f = reinterpret_cast<const std::int32_t*>(&s);
        int missing = 0;
        for (std::size_t i = 0; i < sizeof s / sizeof(std::int32_t); ++i) missing += f[i] == -777;
        EXPECT_EQ(missing, 1) << name << ": only Spare has no key";
        EXPECT_EQ(s.Spare, -777) << name;
    }
}

TEST(WheelStyleFilesTest, AmericanIsTheBuiltInStyle) {
    TChartStyle s = Load("American");
    s.Spare = BuiltInChartStyle.Spare;
    EXPECT_EQ(s, BuiltInChartStyle);
}

TEST(WheelStyleFilesTest, TheStylesAreDistinctWellFormedWheels) {
    std::set<std::string> layouts;
    for (const char* name : kStyleNames) {
        TChartStyle s = Load(name);
        SCOPED_TRACE(name);
        EXPECT_EQ(s.RMax, 1050);
        EXPECT_TRUE(s.Style == 0 || s.Style == 1);
        EXPECT_LT(s.R_Aspect, s.R1);
        EXPECT_LT(s.R1, s.R3);
        EXPECT_LT(s.R3, s.R4);
        EXPECT_LT(s.R4, s.RMax);
        EXPECT_GT(s.R_ZOD, s.R3);
        EXPECT_LT(s.R_ZOD, s.R4);
        EXPECT_GT(s.Radix_R_PLanets, s.R1);
        EXPECT_LT(s.Radix_R_PLanets, s.R3);
        EXPECT_GT(s.Radix_R_Coord_Cuspids, s.R4);
        EXPECT_LT(s.Radix_R_Coord_Cuspids, s.RMax);
        if (s.Draw_House_Coil == 1 || s.Fill_House == 1) {
            EXPECT_GT(s.House_Coil_R1, s.R1);
            EXPECT_LT(s.House_Coil_R1, s.Radix_R_PLanets);
        }
        EXPECT_TRUE(s.Radial_Font_Presentation == 0 || s.Radial_Font_Presentation == 1);
        EXPECT_GE(s.Position_Pointer_Format, 1);
        EXPECT_LE(s.Position_Pointer_Format, 6);
        s.Spare = 0;
        layouts.insert(std::to_string(s.Style) + "/" + std::to_string(s.Radial_Font_Presentation) + "/" +
                       std::to_string(s.Draw_House_Coil) + "/" + std::to_string(s.R_2_USE + s.R_5_USE + s.R_10_USE));
    }
    EXPECT_EQ(layouts.size(), 4u) << "layout, labels, coil and ticks differ between the styles";
    EXPECT_EQ(Load("Classic").Style, 0);
    EXPECT_EQ(Load("Classic").Radial_Font_Presentation, 0);
    EXPECT_EQ(Load("Russian").R_2_USE, 1);
}

const char* const kPaletteKeys[] = {
    "Color_SkyColor",     "Color_Circle",       "Color_Deg_Metka",    "Color_Planets_Metka_Chart1",
    "Color_Planets_Metka_Chart2", "Color_ZodiacColor1", "Color_ZodiacColor2", "Color_ZodiacColor3",
    "Color_ZodiacColor4", "Color_Card_Cusp_Chart1", "Color_Second_Wheel_Filler"};

TEST(PaletteFilesTest, EveryKeyOfEveryPaletteIsAColour) {
    for (const char* name : kPaletteNames) {
        const auto ini = platform::IniText::Load(kData + name + ".plt", platform::IniDialect::Profile);
        ASSERT_TRUE(ini.has_value()) << name << ".plt is missing";
        for (const char* key : kPaletteKeys) {
            const std::int32_t v = ini->ReadInteger("Options", key, -1);
            EXPECT_GE(v, 0) << name << ": " << key;
            EXPECT_LE(v, 0xFFFFFF) << name << ": " << key;
        }
    }
}

TEST(PaletteFilesTest, OrvantisIsTheBuiltInPalette) {
    TChartPalette p{};
    LoadChartPalette(p, kData + "Orvantis.plt");
    EXPECT_EQ(p, BuiltInChartPalette);
}

struct Tint {
    const char* name;
    bool (*looksRight)(int r, int g, int b);
};

TEST(PaletteFilesTest, EachPaletteLooksLikeItsName) {
    const Tint tints[] = {
        {"No_Color", [](int r, int g, int b) { return r == 255 && g == 255 && b == 255; }},
        {"gray", [](int r, int g, int b) { return r == g && g == b && r < 255; }},
        {"red", [](int r, int g, int b) { return r > g + 30 && r > b + 30; }},
        {"pink", [](int r, int g, int b) { return r > g + 20 && r >= b; }},
        {"green", [](int r, int g, int b) { return g > r && g > b; }},
        {"blue", [](int r, int g, int b) { return b > r + 20 && b > g; }},
        {"aqua", [](int r, int g, int b) { return g > r + 10 && b > r + 10; }},
        {"yellow", [](int r, int g, int b) { return r > b + 40 && g > b + 40; }},
        {"purple", [](int r, int g, int b) { return b > g && r > g; }},
        {"Fall", [](int r, int g, int b) { return r > g && g >= b; }},
        {"light", [](int r, int g, int b) { return r >= 220 && g >= 220 && b >= 220; }},
    };
    for (const Tint& t : tints) {
        TChartPalette p = BuiltInChartPalette;
        LoadChartPalette(p, kData + t.name + ".plt");
        for (int k = 1; k <= 4; ++k) {
            const TColor c = p.ZodiacColor(k);
            EXPECT_TRUE(t.looksRight(RedOf(c), GreenOf(c), BlueOf(c)))
                << t.name << " zodiac colour " << k << " = $" << std::hex << c;
        }
    }
}

TEST(PaletteFilesTest, ThePalettesDiffer) {
    std::set<std::string> seen;
    for (const char* name : kPaletteNames) {
        TChartPalette p = BuiltInChartPalette;
        LoadChartPalette(p, kData + name + ".plt");
        std::string key;
        for (int k = 1; k <= 4; ++k) key += std::to_string(p.ZodiacColor(k)) + ",";
        EXPECT_TRUE(seen.insert(key).second) << name << " repeats another palette's signs";
    }
}

}  // namespace
}  // namespace natal
