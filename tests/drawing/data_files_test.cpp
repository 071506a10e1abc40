// The installed wheel styles and palettes: every file the page can name is
// there under its exact name and holds every key, so no load ever keeps a
// value of an earlier visitor's choice.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "drawing/chart_style.h"
#include "drawing/zodiac_ring.h"
#include "foundations/colors.h"
#include "foundations/glyph_tables.h"
#include "platform/gif_writer.h"
#include "platform/ini_reader.h"

namespace natal {
namespace {

// NATAL_SOURCE_DIR is joined as a string literal set by the build, so the tests find the data
// whatever the working directory is.
const std::string kData = std::string(NATAL_SOURCE_DIR) + "/data/";

// Base names only: Load adds .zdi to these, and the palette tests add .plt to the list below.
// Letter case counts where the file system tells it apart.
const char* const kStyleNames[] = {"Classic", "American", "Russian", "European"};
const char* const kPaletteNames[] = {"No_Color", "Orvantis", "aqua",  "blue",   "Bright",
                                     "Fall",     "gray",     "green", "light",  "medium",
                                     "pink",     "purple",   "red",   "Spring", "yellow"};

// A record in which every field holds a value no file uses.
TChartStyle Sentinel() {
    TChartStyle s;
    std::memset(&s, 0, sizeof s);
    // Treats the record as a plain array of 32-bit integers. That holds only while every field is
    // an std::int32_t; a wider or narrower field would break both this fill and the count of
    // untouched fields further down.
    auto* f = reinterpret_cast<std::int32_t*>(&s);
    for (std::size_t i = 0; i < sizeof s / sizeof(std::int32_t); ++i) f[i] = -777;
    return s;
}

// Starting from the sentinel instead of the built-in style means a field the load leaves alone
// stays at -777 and cannot pass for a value from the file. A missing file shows up the same way,
// since the loader then changes nothing.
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
        // Each comparison adds 0 or 1, so the sum is the number of fields still at -777. The
        // expected 1 is Spare, which the check after it pins down by name.
        for (std::size_t i = 0; i < sizeof s / sizeof(std::int32_t); ++i) missing += f[i] == -777;
        EXPECT_EQ(missing, 1) << name << ": only Spare has no key";
        EXPECT_EQ(s.Spare, -777) << name;
    }
}

TEST(WheelStyleFilesTest, AmericanIsTheBuiltInStyle) {
    TChartStyle s = Load("American");
    // No file can set Spare, so it still holds -777 here; without this copy the whole-record
    // comparison would fail on that field alone.
    s.Spare = BuiltInChartStyle.Spare;
    EXPECT_EQ(s, BuiltInChartStyle);
}

TEST(WheelStyleFilesTest, TheStylesAreDistinctWellFormedWheels) {
    std::set<std::string> layouts;
    for (const char* name : kStyleNames) {
        TChartStyle s = Load(name);
        SCOPED_TRACE(name);
        // Classic's wheel stands smaller in the picture: its cusp labels beside
        // the cusp glyphs need the room.
        EXPECT_EQ(s.RMax, std::strcmp(name, "Classic") == 0 ? 1100 : 1050);
        EXPECT_TRUE(s.Style == 0 || s.Style == 1);
        // The radii must nest from the centre outwards: R_Aspect, R1, R3, R4, RMax. The checks
        // after that place R_ZOD between R3 and R4, the planets between R1 and R3, and the angular
        // cusp labels between R4 and the rim.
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
        // The coil radius is bound to the space between R1 and the planets only when the coil or
        // the house fill is switched on; a style with both off may hold any number there.
        if (s.Draw_House_Coil == 1 || s.Fill_House == 1) {
            EXPECT_GT(s.House_Coil_R1, s.R1);
            EXPECT_LT(s.House_Coil_R1, s.Radix_R_PLanets);
        }
        EXPECT_TRUE(s.Radial_Font_Presentation == 0 || s.Radial_Font_Presentation == 1);
        EXPECT_GE(s.Position_Pointer_Format, 1);
        EXPECT_LE(s.Position_Pointer_Format, 6);
        s.Spare = 0;
        // Joins four traits into one key. Style 0, radial labels 0, coil 1 and two of the three
        // tick flags set would give "0/0/1/2". The flags are summed, so two styles that differ
        // only in which single tick they use would count as one layout.
        layouts.insert(std::to_string(s.Style) + "/" + std::to_string(s.Radial_Font_Presentation) +
                       "/" + std::to_string(s.Draw_House_Coil) + "/" +
                       std::to_string(s.R_2_USE + s.R_5_USE + s.R_10_USE));
    }
    EXPECT_EQ(layouts.size(), 4u) << "layout, labels, coil and ticks differ between the styles";
    EXPECT_EQ(Load("Classic").Style, 0);
    EXPECT_EQ(Load("Classic").Radial_Font_Presentation, 0);
    EXPECT_EQ(Load("Russian").R_2_USE, 1);
}

const char* const kPaletteKeys[] = {"Color_SkyColor",
                                    "Color_Circle",
                                    "Color_Deg_Metka",
                                    "Color_Planets_Metka_Chart1",
                                    "Color_Planets_Metka_Chart2",
                                    "Color_ZodiacColor1",
                                    "Color_ZodiacColor2",
                                    "Color_ZodiacColor3",
                                    "Color_ZodiacColor4",
                                    "Color_Card_Cusp_Chart1",
                                    "Color_Second_Wheel_Filler"};

TEST(PaletteFilesTest, EveryKeyOfEveryPaletteIsAColour) {
    for (const char* name : kPaletteNames) {
        // Reads the file directly instead of through LoadChartPalette, because that loader
        // silently keeps the old colour when a key is missing or its text is no number, which
        // would hide the very gap this test looks for.
        const auto ini =
            platform::IniText::Load(kData + name + ".plt", platform::IniDialect::Profile);
        // ASSERT and not EXPECT, since the loop below dereferences ini.
        ASSERT_TRUE(ini.has_value()) << name << ".plt is missing";
        for (const char* key : kPaletteKeys) {
            // The default of -1 lies outside the colour range, so an absent key fails the lower
            // bound. The upper bound keeps the value within three colour bytes.
            const std::int32_t v = ini->ReadInteger("Options", key, -1);
            EXPECT_GE(v, 0) << name << ": " << key;
            EXPECT_LE(v, 0xFFFFFF) << name << ": " << key;
        }
    }
}

// Orvantis keeps the built-in lines and the first two built-in bands as the
// GIF shows them; its third (which the GIF made the first's) is lighter and its
// fourth a mauve, so that all four stay apart.
TEST(PaletteFilesTest, OrvantisIsTheBuiltInPaletteOnTheGifLevels) {
    // Starts zeroed and not as a copy of the built-in palette, so that the matches below are not
    // borrowed from the record they are compared with.
    TChartPalette p{};
    LoadChartPalette(p, kData + "Orvantis.plt");
    const TChartPalette& b = BuiltInChartPalette;
    EXPECT_EQ(p.Color_SkyColor, b.Color_SkyColor);
    EXPECT_EQ(p.Color_Circle, b.Color_Circle);
    EXPECT_EQ(p.Color_Planets_Metka_Chart1, b.Color_Planets_Metka_Chart1);
    EXPECT_EQ(p.Color_Planets_Metka_Chart2, b.Color_Planets_Metka_Chart2);
    EXPECT_EQ(p.Color_Card_Cusp_Chart1, b.Color_Card_Cusp_Chart1);
    // Only the bands go through the reduction before comparing, as the built-in ones lie off its
    // levels: the first is 0xFFCCE6, and E6 is not a multiple of 33 hex. The line colours above
    // must match exactly.
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(p.ZodiacColor(k),
                  platform::WebPaletteColour(platform::WebPaletteIndex(b.ZodiacColor(k))))
            << k;
    }
}

// Maps a colour to its palette entry and back, giving the colour a GIF viewer sees. A colour
// already on a level comes back unchanged, which the reduction test uses as its check.
TColor InGif(TColor c) { return platform::WebPaletteColour(platform::WebPaletteIndex(c)); }

// WCAG relative luminance and contrast ratio.
double Luminance(TColor c) {
    // Undoes the sRGB curve for one channel, so 0 gives 0 and 255 gives 1. Near black the curve is
    // a straight line, hence the two branches.
    const auto lin = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(RedOf(c)) + 0.7152 * lin(GreenOf(c)) + 0.0722 * lin(BlueOf(c));
}
double Contrast(TColor a, TColor b) {
    // The 0.05 keeps the divisor above zero for black. White on black gives 1.05 / 0.05 = 21, the
    // highest ratio, and equal colours give 1; the order of the arguments does not matter.
    const double la = Luminance(a) + 0.05, lb = Luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

// What the GIF shows: every colour already on a level of the reduction; the
// four bands and the four house-ring colours (the bands blended with white)
// distinct; each sign glyph at least 3:1 against its band. No_Color is white
// throughout; greys blended with white keep only two house tones.
TEST(PaletteFilesTest, EveryPaletteSurvivesTheGifReduction) {
    for (const char* name : kPaletteNames) {
        SCOPED_TRACE(name);
        TChartPalette p{};
        LoadChartPalette(p, kData + name + ".plt");
        for (TColor c :
             {p.Color_SkyColor, p.Color_Circle, p.Color_Deg_Metka, p.Color_Planets_Metka_Chart1,
              p.Color_Planets_Metka_Chart2, p.Color_ZodiacColor1, p.Color_ZodiacColor2,
              p.Color_ZodiacColor3, p.Color_ZodiacColor4, p.Color_Card_Cusp_Chart1,
              p.Color_Second_Wheel_Filler}) {
            EXPECT_EQ(InGif(c), c) << "$" << std::hex << c << " is not on the GIF levels";
        }
        std::set<TColor> bands, houses;
        for (int k = 1; k <= 4; ++k) {
            bands.insert(InGif(p.ZodiacColor(k)));
            // The blend comes first and the reduction second, because two different blended tones
            // can fall on the same level and merge. The set then counts what can still be told
            // apart.
            houses.insert(InGif(BlendColor(clWhite, p.ZodiacColor(k), 0, 1, HouseRingShade)));
        }
        const bool white = std::strcmp(name, "No_Color") == 0;
        const bool grey = std::strcmp(name, "gray") == 0;
        EXPECT_EQ(bands.size(), white ? 1u : 4u);
        EXPECT_EQ(houses.size(), white ? 1u : grey ? 2u : 4u);
        for (int sign = 1; sign <= SignCount; ++sign) {
            // Signs count from 1 and the four bands repeat: sign 4 takes band 4, sign 5 takes (5 -
            // 1) % 4 + 1 = 1, and sign 12 takes band 4 again.
            const TColor band = InGif(p.ZodiacColor((sign - 1) % 4 + 1));
            EXPECT_GE(Contrast(InGif(SignGlyphs[sign].Color), band), 3.0) << "sign " << sign;
        }
    }
}

// Pairs a palette with a rule on the red, green and blue of one band. The rules are lambdas
// without captures, so a plain function pointer can hold them.
struct Tint {
    const char* name;
    bool (*looksRight)(int r, int g, int b);
};

TEST(PaletteFilesTest, EachPaletteLooksLikeItsName) {
    const Tint tints[] = {
        {"No_Color", [](int r, int g, int b) { return r == 255 && g == 255 && b == 255; }},
        {"gray", [](int r, int g, int b) { return r == g && g == b; }},
        {"red", [](int r, int g, int b) { return r > g + 30 && r > b + 30; }},
        {"pink", [](int r, int g, int b) { return r > g + 20 && r >= b; }},
        {"green", [](int r, int g, int b) { return g > r && g > b; }},
        {"blue", [](int r, int g, int b) { return b > r + 20 && b > g; }},
        {"aqua", [](int r, int g, int b) { return g > r + 10 && b > r + 10; }},
        {"yellow", [](int r, int g, int b) { return r > b + 40 && g > b + 40; }},
        {"purple", [](int r, int g, int b) { return b > g && r > g; }},
        {"Fall", [](int r, int g, int b) { return r > g && g >= b; }},
        {"light",
         [](int r, int g, int b) { return r >= 204 && g >= 204 && b >= 204 && r + g + b < 765; }},
    };
    for (const Tint& t : tints) {
        TChartPalette p = BuiltInChartPalette;
        LoadChartPalette(p, kData + t.name + ".plt");
        // All four bands must satisfy the rule, so a single stray hue fails the palette.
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
        // The comma keeps neighbouring numbers apart, so 1 then 23 is not mistaken for 12 then 3.
        // Only the zodiac colours enter the key: two palettes that differ just in their line
        // colours count as a repeat.
        for (int k = 1; k <= 4; ++k) key += std::to_string(p.ZodiacColor(k)) + ",";
        EXPECT_TRUE(seen.insert(key).second) << name << " repeats another palette's signs";
    }
}

}  // namespace
}  // namespace natal
