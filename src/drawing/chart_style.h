#pragma once
// The look of a chart wheel: the style record (radii, pen widths and drawing
// switches in style units) and the palette record (eleven colours), their
// built-in values and the loaders of the ".zdi" style files and ".plt"
// palette files.

#include <cstdint>
#include <string>

#include "foundations/colors.h"
#include "platform/ini_reader.h"

namespace natal {

// Every field is named by its key in a style file ("PLanets" as written).
struct TChartStyle {
    std::int32_t Style;
    std::int32_t R1;
    std::int32_t R2;
    std::int32_t R1_2_Width;
    std::int32_t R3;
    std::int32_t R3_Width;
    std::int32_t R4;
    std::int32_t R4_Width;
    std::int32_t R5;
    std::int32_t R5_Width;
    std::int32_t R_Aspect;
    std::int32_t R_2_USE;
    std::int32_t R_2;
    std::int32_t R_5_USE;
    std::int32_t R_5;
    std::int32_t R_10_USE;
    std::int32_t R_10;
    std::int32_t R_30_MIN;
    std::int32_t R_30_MAX;
    std::int32_t R_30_Width;
    std::int32_t RMax;
    std::int32_t R_ZOD;
    std::int32_t ZOD_SIZE;
    std::int32_t Radix_R_PLanets;
    std::int32_t Radix_RM1_Planets;
    std::int32_t Radix_RM2_Planets;
    std::int32_t Radix_R_Coord_Cuspids;
    std::int32_t Radix_RM1_Coord_Cuspids;
    std::int32_t Radix_RM2_Coord_Cuspids;
    std::int32_t Radix_R_Other_Cuspids;
    std::int32_t Radix_RM1_Other_Cuspids;
    std::int32_t Radix_RM2_Other_Cuspids;
    std::int32_t Radix_R_Points;
    std::int32_t Radix_RM1_Points;
    std::int32_t Radix_RM2_Points;
    std::int32_t Trans_R_PLanets;
    std::int32_t Trans_RM1_Planets;
    std::int32_t Trans_RM2_Planets;
    std::int32_t Trans_R_Coord_Cuspids;
    std::int32_t Trans_RM1_Coord_Cuspids;
    std::int32_t Trans_RM2_Coord_Cuspids;
    std::int32_t Trans_R_Other_Cuspids;
    std::int32_t Trans_RM1_Other_Cuspids;
    std::int32_t Trans_RM2_Other_Cuspids;
    std::int32_t Trans_R_Points;
    std::int32_t Trans_RM1_Points;
    std::int32_t Trans_RM2_Points;
    std::int32_t Draw_House_Coil;
    std::int32_t House_Coil_R1;
    std::int32_t Radial_Font_Presentation;
    std::int32_t Spare;  // no key; nothing reads it
    std::int32_t Position_Pointer_Format;
    std::int32_t Scale_For_Planets_Size;
    std::int32_t Equal_House;
    std::int32_t Point_Asp;
    std::int32_t Fill_Second_Wheel;
    std::int32_t Fill_House;

    bool operator==(const TChartStyle&) const = default;
};

struct TChartPalette {
    TColor Color_SkyColor;
    TColor Color_Circle;
    TColor Color_Deg_Metka;
    TColor Color_Planets_Metka_Chart1;
    TColor Color_Planets_Metka_Chart2;
    TColor Color_ZodiacColor1;
    TColor Color_ZodiacColor2;
    TColor Color_ZodiacColor3;
    TColor Color_ZodiacColor4;
    TColor Color_Card_Cusp_Chart1;
    TColor Color_Second_Wheel_Filler;

    bool operator==(const TChartPalette&) const = default;

    // Color_ZodiacColor1..4 by k = 1..4.
    TColor& ZodiacColor(int k);
    TColor ZodiacColor(int k) const;
};

// The built-in records.
extern const TChartStyle BuiltInChartStyle;
extern const TChartStyle SecondWheelStyle;
extern const TChartStyle InMundoStyle;
extern const TChartStyle InMundoSecondStyle;
extern const TChartPalette BuiltInChartPalette;

// The process-wide style and palette; built-in values at start-up, reloaded
// by every calculation.
extern TChartStyle ChartStyle;
extern TChartPalette ChartPalette;

// The reader of style files: the whole file is read when it is created (a
// file that cannot be read throws EInOutError; a missing one reads as empty).
class TSpecIniFile {
public:
    explicit TSpecIniFile(const std::string& FileName);
    std::int32_t ReadInteger(const std::string& Section, std::string_view Key,
                             std::int32_t Default) const;

private:
    platform::IniText text_;
};

// Reads the style keys of Section of a style file into Style. A missing file
// changes nothing; a key that is missing or not a number keeps the field's
// value, except Fill_House, which then becomes 0. A file that exists but
// cannot be read throws EInOutError before any field changes.
void LoadChartStyle(TChartStyle& Style, const std::string& FileName, const std::string& Section);

// Reads the section "Options" of a palette file into Palette; a missing file
// or key keeps the value.
void LoadChartPalette(TChartPalette& Palette, const std::string& FileName);

}  // namespace natal
