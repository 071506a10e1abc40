/*
 * Holds the built-in wheel styles and colours and lays values from ini files over them. ChartStyle
 * and ChartPalette start as copies of the built-in records and can be changed afterwards. Both
 * loaders walk a table that pairs a key with a pointer to a field and use the field's present
 * value as the default, so an absent key changes nothing; Fill_House is the exception and falls
 * back to 0. A missing file leaves either record as it was.
 */
#include "drawing/chart_style.h"

#include <sys/stat.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/ini_reader.h"
#include "rtl/errors.h"

namespace natal {

// Columns: ChartStyle, SecondWheelStyle, InMundoStyle, InMundoSecondStyle.
const TChartStyle BuiltInChartStyle = {
    1,   305, 496, 5,   750, 4,   855, 4,   0,   5,    275,       // Style .. R_Aspect
    0,   20,  0,   30,  0,   20,  485, 855, 5,   1050, 800, 100,  // R_2_USE .. ZOD_SIZE
    645, 276, 330, 920, 650, 900, 910, 780, 900, 575,  276, 330,  // Radix_*
    550, 290, 310, 750, 290, 310, 750, 290, 310, 550,  390, 310,  // Trans_*
    1,   370, 1,   1,   6,   78,  1,   1,   0,   1,               // Draw_House_Coil .. Fill_House
};

// The values go to the fields by position, so a field added to or moved within TChartStyle needs
// the same change in all four tables. Draw_House_Coil is 0 here, so no house numbers are drawn,
// while Fill_House is 1.
const TChartStyle SecondWheelStyle = {
    1,   220, 300, 4,   630, 4,   700, 4,   430, 6,   210, 0,   20,  0,   30,  0,   20,  300, 700,
    4,   850, 661, 100, 395, 200, 240, 765, 570, 770, 750, 730, 620, 395, 200, 240, 593, 402, 452,
    800, 800, 600, 780, 780, 650, 593, 402, 452, 0,   270, 1,   1,   4,   72,  1,   1,   1,   1,
};

// A Style of 0 makes WheelFrame start the objects' ring at R2, 496, and not at R1, 480; with no
// house ring it runs from there to R3, 735.
const TChartStyle InMundoStyle = {
    0,   480,  496, 5,   735, 4,   855, 5,   0,   5,   458, 0,   20,  0,   30,  1,   40,  485, 855,
    5,   1050, 790, 100, 575, 450, 510, 960, 650, 900, 930, 780, 900, 565, 450, 510, 550, 290, 310,
    750, 290,  310, 750, 290, 310, 550, 390, 310, 0,   0,   0,   0,   1,   80,  0,   0,   0,   0,
};

// Style 0 again, so the objects' ring runs from R2, 300, to R3, 630.
const TChartStyle InMundoSecondStyle = {
    0,   280, 300, 4,   630, 4,   700, 4,   470, 6,   260, 0,   20,  0,   30,  1,   40,  300, 700,
    4,   850, 661, 100, 350, 260, 305, 765, 570, 770, 750, 730, 620, 350, 260, 305, 518, 440, 488,
    800, 800, 600, 780, 780, 650, 518, 430, 488, 0,   0,   0,   1,   1,   80,  0,   1,   1,   1,
};

// The lowest byte is red and the highest blue, so 0x0000FF is red and 0xFF0000 blue.
const TChartPalette BuiltInChartPalette = {
    0xFFFFFF, 0x000000, 0x000000, 0x0000FF, 0xFF0000, 0xFFCCE6,
    0xFF51A8, 0xFFF0F8, 0xFF95CA, 0x0000FF, 0xFFF0F8,
};

// A changeable copy; the built-in record stays constant, so the defaults can be taken from it
// again.
TChartStyle ChartStyle = BuiltInChartStyle;
TChartPalette ChartPalette = BuiltInChartPalette;

// Counts from 1, not 0. It returns a reference, so a caller can set the colour through it; a
// number outside 1 to 4 throws before any field is touched.
TColor& TChartPalette::ZodiacColor(int k) {
    switch (k) {
        case 1: return Color_ZodiacColor1;
        case 2: return Color_ZodiacColor2;
        case 3: return Color_ZodiacColor3;
        case 4: return Color_ZodiacColor4;
        default: throw std::out_of_range("zodiac colour " + std::to_string(k) + " outside 1..4");
    }
}

TColor TChartPalette::ZodiacColor(int k) const {
    // The cast lets both forms share one switch. Nothing is written through it, and the colour is
    // returned by value, so a constant palette stays constant.
    return const_cast<TChartPalette*>(this)->ZodiacColor(k);
}

namespace {

// The pointer to a field lets one loop read all keys. The key is a view and does not own its text,
// so it has to refer to something lasting, such as the literals below.
struct StyleKey {
    std::string_view key;
    std::int32_t TChartStyle::*field;
};

// The keyed fields in the order they are read; Fill_House comes last with its
// own default.
constexpr std::array<StyleKey, 55> kStyleKeys = {{
    {"Style", &TChartStyle::Style},
    {"R1", &TChartStyle::R1},
    {"R2", &TChartStyle::R2},
    {"R1_2_Width", &TChartStyle::R1_2_Width},
    {"R3", &TChartStyle::R3},
    {"R3_Width", &TChartStyle::R3_Width},
    {"R4", &TChartStyle::R4},
    {"R4_Width", &TChartStyle::R4_Width},
    {"R5", &TChartStyle::R5},
    {"R5_Width", &TChartStyle::R5_Width},
    {"R_Aspect", &TChartStyle::R_Aspect},
    {"R_2_USE", &TChartStyle::R_2_USE},
    {"R_2", &TChartStyle::R_2},
    {"R_5_USE", &TChartStyle::R_5_USE},
    {"R_5", &TChartStyle::R_5},
    {"R_10_USE", &TChartStyle::R_10_USE},
    {"R_10", &TChartStyle::R_10},
    {"R_30_MIN", &TChartStyle::R_30_MIN},
    {"R_30_MAX", &TChartStyle::R_30_MAX},
    {"R_30_Width", &TChartStyle::R_30_Width},
    {"RMax", &TChartStyle::RMax},
    {"R_ZOD", &TChartStyle::R_ZOD},
    {"ZOD_SIZE", &TChartStyle::ZOD_SIZE},
    {"Radix_R_PLanets", &TChartStyle::Radix_R_PLanets},
    {"Radix_RM1_Planets", &TChartStyle::Radix_RM1_Planets},
    {"Radix_RM2_Planets", &TChartStyle::Radix_RM2_Planets},
    {"Radix_R_Coord_Cuspids", &TChartStyle::Radix_R_Coord_Cuspids},
    {"Radix_RM1_Coord_Cuspids", &TChartStyle::Radix_RM1_Coord_Cuspids},
    {"Radix_RM2_Coord_Cuspids", &TChartStyle::Radix_RM2_Coord_Cuspids},
    {"Radix_R_Other_Cuspids", &TChartStyle::Radix_R_Other_Cuspids},
    {"Radix_RM1_Other_Cuspids", &TChartStyle::Radix_RM1_Other_Cuspids},
    {"Radix_RM2_Other_Cuspids", &TChartStyle::Radix_RM2_Other_Cuspids},
    {"Radix_R_Points", &TChartStyle::Radix_R_Points},
    {"Radix_RM1_Points", &TChartStyle::Radix_RM1_Points},
    {"Radix_RM2_Points", &TChartStyle::Radix_RM2_Points},
    {"Trans_R_PLanets", &TChartStyle::Trans_R_PLanets},
    {"Trans_RM1_Planets", &TChartStyle::Trans_RM1_Planets},
    {"Trans_RM2_Planets", &TChartStyle::Trans_RM2_Planets},
    {"Trans_R_Coord_Cuspids", &TChartStyle::Trans_R_Coord_Cuspids},
    {"Trans_RM1_Coord_Cuspids", &TChartStyle::Trans_RM1_Coord_Cuspids},
    {"Trans_RM2_Coord_Cuspids", &TChartStyle::Trans_RM2_Coord_Cuspids},
    {"Trans_R_Other_Cuspids", &TChartStyle::Trans_R_Other_Cuspids},
    {"Trans_RM1_Other_Cuspids", &TChartStyle::Trans_RM1_Other_Cuspids},
    {"Trans_RM2_Other_Cuspids", &TChartStyle::Trans_RM2_Other_Cuspids},
    {"Trans_R_Points", &TChartStyle::Trans_R_Points},
    {"Trans_RM1_Points", &TChartStyle::Trans_RM1_Points},
    {"Trans_RM2_Points", &TChartStyle::Trans_RM2_Points},
    {"Radial_Font_Presentation", &TChartStyle::Radial_Font_Presentation},
    {"Position_Pointer_Format", &TChartStyle::Position_Pointer_Format},
    {"Scale_For_Planets_Size", &TChartStyle::Scale_For_Planets_Size},
    {"Equal_House", &TChartStyle::Equal_House},
    {"Draw_House_Coil", &TChartStyle::Draw_House_Coil},
    {"House_Coil_R1", &TChartStyle::House_Coil_R1},
    {"Point_Asp", &TChartStyle::Point_Asp},
    {"Fill_Second_Wheel", &TChartStyle::Fill_Second_Wheel},
}};

struct PaletteKey {
    std::string_view key;
    TColor TChartPalette::*field;
};

// The size has to follow the number of rows, as in the style table. Too many rows do not compile,
// but too few leave entries with an empty key and a null field pointer, which the loader would
// then use.
constexpr std::array<PaletteKey, 11> kPaletteKeys = {{
    {"Color_SkyColor", &TChartPalette::Color_SkyColor},
    {"Color_Circle", &TChartPalette::Color_Circle},
    {"Color_Deg_Metka", &TChartPalette::Color_Deg_Metka},
    {"Color_Planets_Metka_Chart1", &TChartPalette::Color_Planets_Metka_Chart1},
    {"Color_Planets_Metka_Chart2", &TChartPalette::Color_Planets_Metka_Chart2},
    {"Color_Card_Cusp_Chart1", &TChartPalette::Color_Card_Cusp_Chart1},
    {"Color_Second_Wheel_Filler", &TChartPalette::Color_Second_Wheel_Filler},
    {"Color_ZodiacColor1", &TChartPalette::Color_ZodiacColor1},
    {"Color_ZodiacColor2", &TChartPalette::Color_ZodiacColor2},
    {"Color_ZodiacColor3", &TChartPalette::Color_ZodiacColor3},
    {"Color_ZodiacColor4", &TChartPalette::Color_ZodiacColor4},
}};

// A regular file of that name exists (a folder does not count).
bool FileIsThere(const std::string& FileName) {
    // A name that cannot be examined, for whatever reason, counts as absent. A link is followed,
    // so one that leads to a regular file passes.
    struct stat st {};
    return ::stat(FileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// When Load returns nothing, an empty text takes its place, so reads need no check and give their
// defaults.
TSpecIniFile::TSpecIniFile(const std::string& FileName)
    : text_(platform::IniText::Load(FileName, platform::IniDialect::Style)
                .value_or(platform::IniText({}, platform::IniDialect::Style))) {}

std::int32_t TSpecIniFile::ReadInteger(const std::string& Section, std::string_view Key,
                                       std::int32_t Default) const {
    return text_.ReadInteger(Section, Key, Default);
}

void LoadChartStyle(TChartStyle& Style, const std::string& FileName, const std::string& Section) {
    // More than a shortcut: reading a missing file as an empty text would keep the other fields
    // but set Fill_House to 0.
    if (!FileIsThere(FileName)) return;
    // The whole file is read before any field changes, so a read failure
    // leaves the record as it was.
    const TSpecIniFile ini(FileName);
    // The field's own value is the default, so a section may name just a few keys, and a second
    // load builds on the first.
    for (const StyleKey& k : kStyleKeys) {
        Style.*k.field = ini.ReadInteger(Section, k.key, Style.*k.field);
    }
    // Not kept from before: a style with Fill_House 1 drops to 0 when the section lacks the key.
    Style.Fill_House = ini.ReadInteger(Section, "Fill_House", 0);
}

void LoadChartPalette(TChartPalette& Palette, const std::string& FileName) {
    // An unreadable palette file behaves like a missing one: every key keeps
    // its value.
    std::optional<platform::IniText> ini;
    // Input and output errors end here, while other exceptions go on to the caller. LoadChartStyle
    // has no such catch and lets its read failures out.
    try {
        ini = platform::IniText::Load(FileName, platform::IniDialect::Profile);
    } catch (const EInOutError&) {
        return;
    }
    if (!ini) return;
    for (const PaletteKey& k : kPaletteKeys) {
        // The reader works with signed integers, so the colour is converted on the way in as the
        // default and converted back on the way out.
        Palette.*k.field = static_cast<TColor>(
            ini->ReadInteger("Options", k.key, static_cast<std::int32_t>(Palette.*k.field)));
    }
}

}  // namespace natal
