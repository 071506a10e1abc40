/*
 * Checks how a style or palette text file is laid over a record the caller already holds: readable
 * keys overwrite their fields and nearly everything else stays as it was. Small files are written
 * to a test folder, loaded into marked local records and compared field by field or whole. The two
 * loaders differ in strictness: a style key must touch its equals sign and an unreadable style
 * file raises, while a palette load trims blanks and carries on silently.
 */
#include "drawing/chart_style.h"

#include <gtest/gtest.h>

#include "../platform/test_folder.h"
#include "param_names.h"
#include "rtl/errors.h"

namespace natal {
namespace {

using natal::testing::TestFolder;

// A style record whose every field differs from the built-in one, so a field
// that a load leaves alone is plain to see.
TChartStyle MarkedStyle() {
    TChartStyle s = BuiltInChartStyle;
    s.R1 = 11;
    s.R3 = 33;
    s.Equal_House = 7;
    s.Fill_House = 9;
    s.Spare = 5;
    return s;
}

// Fill_House goes from 9 to 0 although the file does not name it, so a load that finds its section
// resets this field when the key is absent. Comparing whole records also proves that nothing else
// moved.
TEST(LoadChartStyleTest, OneKeyChangesOneFieldAndSwitchesTheHouseFillOff) {
    TestFolder dir;
    // The carriage returns must be cut off with the line ends: left on the value, they would spoil
    // it as the trailing blank does in the cases below, and R1 would stay 11.
    const auto file = dir.Write("One.zdi", "[ZOD_1]\r\nR1=400\r\n");
    TChartStyle s = MarkedStyle();
    LoadChartStyle(s, file, "ZOD_1");
    TChartStyle expected = MarkedStyle();
    expected.R1 = 400;
    expected.Fill_House = 0;
    EXPECT_EQ(s, expected);
}

struct StyleValueCase {
    const char* line;
    std::int32_t r1;  // R1 after the load, starting from 11
};

class StyleValueTest : public ::testing::TestWithParam<StyleValueCase> {};

TEST_P(StyleValueTest, ReadsTheValueText) {
    TestFolder dir;
    const auto file = dir.Write("v.zdi", std::string("[ZOD_1]\n") + GetParam().line + "\n");
    TChartStyle s = MarkedStyle();
    LoadChartStyle(s, file, "ZOD_1");
    EXPECT_EQ(s.R1, GetParam().r1) << GetParam().line;
}

// Hexadecimal is taken after 0x, 0X or $: 1F4 is 256 + 240 + 4 = 500. The rejected forms leave the
// 11 in place. The last argument builds test names, which GoogleTest requires to be unique and
// free of blanks and signs.
INSTANTIATE_TEST_SUITE_P(
    Values, StyleValueTest,
    ::testing::Values(StyleValueCase{"R1=0x1F4", 500}, StyleValueCase{"R1=0X1F4", 500},
                      StyleValueCase{"R1=$1F4", 500}, StyleValueCase{"R1=-20", -20},
                      StyleValueCase{"R1=abc", 11}, StyleValueCase{"R1 =400", 11},
                      StyleValueCase{"R1=400 ", 11}, StyleValueCase{"r1=400", 400},
                      StyleValueCase{"R1=", 11}, StyleValueCase{"Spare=1", 11}),
    [](const auto& info) { return natal::testing::NameFromText(info.param.line); });

TEST(LoadChartStyleTest, ASectionHeaderInSmallLettersServes) {
    TestFolder dir;
    const auto file = dir.Write("s.zdi", "[zod_1]\nR3=700\nFill_House=1\n");
    TChartStyle s = MarkedStyle();
    LoadChartStyle(s, file, "ZOD_1");
    EXPECT_EQ(s.R3, 700);
    EXPECT_EQ(s.Fill_House, 1);
}

TEST(LoadChartStyleTest, SpareIsNeverTouched) {
    TestFolder dir;
    const auto file = dir.Write("s.zdi", "[ZOD_1]\nSpare=100\n");
    TChartStyle s = MarkedStyle();
    LoadChartStyle(s, file, "ZOD_1");
    EXPECT_EQ(s.Spare, 5);
}

TEST(LoadChartStyleTest, AKeyTheNextFileLacksKeepsThePreviousLoad) {
    TestFolder dir;
    const auto first = dir.Write("First.zdi", "[ZOD_1]\nEqual_House=0\nR1=300\n");
    const auto second = dir.Write("Second.zdi", "[ZOD_1]\nR1=310\n");
    // One record goes through both loads, as a style held between two requests would: Equal_House
    // stays 0 from the first file, while R1 goes 300, then 310.
    TChartStyle s = BuiltInChartStyle;
    LoadChartStyle(s, first, "ZOD_1");
    LoadChartStyle(s, second, "ZOD_1");
    EXPECT_EQ(s.Equal_House, 0);
    EXPECT_EQ(s.R1, 310);
}

// Without a file even the Fill_House reset is skipped, so its 9 survives.
TEST(LoadChartStyleTest, AMissingFileChangesNothing) {
    TestFolder dir;
    TChartStyle s = MarkedStyle();
    LoadChartStyle(s, dir.File("None.zdi"), "ZOD_1");
    LoadChartStyle(s, dir.Path(), "ZOD_1");  // a folder is no file
    EXPECT_EQ(s, MarkedStyle());
}

TEST(LoadChartStyleTest, AnUnreadableFileRaisesBeforeAnyFieldChanges) {
    TChartStyle s = MarkedStyle();
    // On Linux this path opens, but reading at offset 0 fails, which separates a read error from a
    // missing file.
    EXPECT_THROW(LoadChartStyle(s, "/proc/self/mem", "ZOD_1"), EInOutError);
    EXPECT_EQ(s, MarkedStyle());
}

TEST(LoadChartPaletteTest, ColoursInDecimalAndHex) {
    TestFolder dir;
    const auto file = dir.Write("p.plt",
                                "[Options]\n"
                                "Color_SkyColor=255\n"
                                "Color_Circle=0xFF0000\n"
                                "Color_Deg_Metka=$FF0000\n"
                                "Color_ZodiacColor3 = $00FF00\n"
                                "Color_Planets_Metka_Chart1=blue\n");
    TChartPalette p = BuiltInChartPalette;
    LoadChartPalette(p, file);
    // Red sits in the lowest byte and blue in the highest, so decimal 255 is red and 0xFF0000 is
    // blue.
    EXPECT_EQ(p.Color_SkyColor, 0x0000FFu) << "red";
    EXPECT_EQ(p.Color_Circle, 0xFF0000u) << "blue";
    EXPECT_EQ(p.Color_Deg_Metka, 0xFF0000u);
    EXPECT_EQ(p.Color_ZodiacColor3, 0x00FF00u) << "blanks around = are trimmed";
    EXPECT_EQ(p.Color_Planets_Metka_Chart1, BuiltInChartPalette.Color_Planets_Metka_Chart1);
    EXPECT_EQ(p.Color_ZodiacColor1, BuiltInChartPalette.Color_ZodiacColor1);
}

TEST(LoadChartPaletteTest, AMissingOrUnreadableFileKeepsEveryColour) {
    TestFolder dir;
    TChartPalette p = BuiltInChartPalette;
    // A colour set by hand shows that a failed load does not fall back to the built-in palette.
    p.Color_Circle = 0x123456;
    const TChartPalette before = p;
    LoadChartPalette(p, dir.File("none.plt"));
    EXPECT_EQ(p, before);
    LoadChartPalette(p, "/proc/self/mem");
    EXPECT_EQ(p, before);
}

TEST(ChartPaletteTest, ZodiacColoursByNumber) {
    TChartPalette p = BuiltInChartPalette;
    EXPECT_EQ(p.ZodiacColor(1), 0xFFCCE6u);
    EXPECT_EQ(p.ZodiacColor(4), 0xFF95CAu);
    // ZodiacColor hands out a reference, so assigning through it changes the named field; numbers
    // run from 1 to 4.
    p.ZodiacColor(2) = 1;
    EXPECT_EQ(p.Color_ZodiacColor2, 1u);
    EXPECT_THROW(p.ZodiacColor(5), std::out_of_range);
}

// Holds only while no earlier test in the same process writes these globals, which is why the
// tests above load into local records.
TEST(ChartStyleTest, ProcessWideRecordsStartBuiltIn) {
    EXPECT_EQ(ChartStyle, BuiltInChartStyle);
    EXPECT_EQ(ChartPalette, BuiltInChartPalette);
}

}  // namespace
}  // namespace natal
