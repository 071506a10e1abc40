/*
 * Compares the glyph tables for objects, signs and aspects with the expected character codes,
 * sizes, colours, styles and font. The records hold the full description, and the character tables
 * repeat their CharCode for quick lookup, so both must agree. Object tables are indexed from 0,
 * sign and aspect tables from 1. InitAstroTables fills the tables and may be called again without
 * effect on the entries checked.
 */
#include "foundations/glyph_tables.h"

#include <gtest/gtest.h>

namespace natal {
namespace {

TEST(GlyphTablesTest, CharacterTablesAfterStartUp) {
    // The test makes no call to InitAstroTables itself, so the tables have to be filled before it
    // runs.
    EXPECT_EQ(ObjectGlyphChars[0], 91);
    EXPECT_EQ(SignGlyphChars[12], 198);
    EXPECT_EQ(SignGlyphChars[3], 170);
    EXPECT_EQ(AspectGlyphChars[24], 215);
    // Aspects 8 and 24 share a character and differ only in colour, so a character code does not
    // identify an aspect.
    EXPECT_EQ(AspectGlyphChars[24], AspectGlyphChars[8]);
    for (int b = 0; b < BodyCount; ++b) {
        EXPECT_EQ(ObjectGlyphChars[static_cast<std::size_t>(b)],
                  ObjectGlyphs[static_cast<std::size_t>(b)].CharCode);
    }
    // Signs count from 1 to 12, so entry 0 is left out of the check.
    for (int s = 1; s <= SignCount; ++s) EXPECT_EQ(SignGlyphChars[s], SignGlyphs[s].CharCode);
    for (int a = 1; a <= AspectSlotCount; ++a)
        EXPECT_EQ(AspectGlyphChars[a], AspectGlyphs[a].CharCode);
    for (const double v : BlankValues) EXPECT_EQ(v, NoValue);
}

TEST(GlyphTablesTest, ObjectGlyphRecords) {
    struct Row {
        std::uint16_t code, size;
        TColor color;
    };
    // One row per body in body order. Colours keep red in the lowest byte, so 0x0090FF is full red
    // with some green.
    const Row rows[BodyCount] = {
        {91, 34, 0x0090FF},  {95, 27, 0xA00000},  {97, 27, clTeal},    {99, 30, clGreen},
        {103, 27, clRed},    {106, 27, clPurple}, {109, 27, clBlack},  {111, 27, clPurple},
        {114, 27, clTeal},   {119, 27, clPurple}, {120, 27, clBlack},  {122, 27, clBlack},
        {123, 27, clBlack},  {124, 27, clBlack},  {125, 27, clBlack},  {252, 27, clBlack},
        {248, 27, clBlack},  {250, 27, clBlack},  {132, 27, clPurple}, {235, 27, clBlack},
        {236, 27, clBlack},  {237, 27, clPurple}, {238, 27, clBlack},  {171, 25, clBlack},
        {139, 25, clPurple}, {147, 25, clBlack},  {149, 25, clBlack},  {155, 25, clPurple},
        {239, 25, clBlack},  {240, 25, clBlack},  {241, 27, clPurple}, {242, 27, clBlack},
        {121, 31, clPurple}, {160, 31, clBlack},  {243, 27, clBlack},  {255, 27, clBlack},
        {166, 27, clPurple}, {126, 25, clBlack},  {162, 25, clBlack},  {161, 25, clBlack},
    };
    for (int b = 0; b < BodyCount; ++b) {
        const TGlyphRec& g = ObjectGlyphs[static_cast<std::size_t>(b)];
        EXPECT_EQ(g.CharCode, rows[b].code) << b;
        EXPECT_EQ(g.Size, rows[b].size) << b;
        EXPECT_EQ(g.Color, rows[b].color) << b;
        EXPECT_EQ(g.Style, 0) << b;
        EXPECT_EQ(g.FontName, "OrvaFont") << b;
    }
}

TEST(GlyphTablesTest, SignGlyphRecordsRepeatTheirColoursEveryFourSigns) {
    const std::uint16_t codes[SignCount] = {165, 167, 170, 174, 177, 180,
                                            182, 184, 190, 191, 195, 198};
    const TColor colours[4] = {0x000091, clBlack, clNavy, clGreen};
    for (int s = 1; s <= SignCount; ++s) {
        const TGlyphRec& g = SignGlyphs[s];
        EXPECT_EQ(g.CharCode, codes[s - 1]) << s;
        // Sign 5 takes colour (5 - 1) % 4 = 0 again, the same as sign 1; signs four apart thus
        // share a colour.
        EXPECT_EQ(g.Color, colours[(s - 1) % 4]) << s;
        EXPECT_EQ(g.Size, 20) << s;
        EXPECT_EQ(g.Style, 0) << s;
        EXPECT_EQ(g.FontName, "OrvaFont") << s;
    }
}

TEST(GlyphTablesTest, AspectGlyphRecords) {
    struct Row {
        std::uint16_t code;
        TColor color;
    };
    const Row rows[24] = {
        {201, clRed},   {204, clGreen},  {205, clRed},    {207, clGreen},  {210, clRed},
        {211, clGreen}, {213, clMaroon}, {215, clMaroon}, {216, clMaroon}, {218, clNavy},
        {219, clNavy},  {220, clNavy},   {223, clNavy},   {225, clBlack},  {226, clTeal},
        {227, clTeal},  {228, clTeal},   {229, clTeal},   {230, clBlack},  {231, clBlack},
        {232, clTeal},  {233, clBlack},  {234, clBlack},  {215, clBlack},
    };
    for (int a = 1; a <= AspectSlotCount; ++a) {
        const TGlyphRec& g = AspectGlyphs[a];
        // The table has more slots than defined aspects. Slots from 25 on repeat the character of
        // aspect 1, 201, in pure red.
        const Row expected = a <= 24 ? rows[a - 1] : Row{201, 0x0000FF};
        EXPECT_EQ(g.CharCode, expected.code) << a;
        EXPECT_EQ(g.Color, expected.color) << a;
        EXPECT_EQ(g.Size, 20) << a;
        // Aspect glyphs are bold, unlike those of objects and signs, whose style is 0.
        EXPECT_EQ(g.Style, fsBold) << a;
        EXPECT_EQ(g.FontName, "OrvaFont") << a;
    }
}

TEST(GlyphTablesTest, IndexTables) {
    for (int b = 0; b < BodyCount; ++b) {
        EXPECT_EQ(GlyphIndex[static_cast<std::size_t>(b)], b);
        // The first twelve bodies get the places 1 to 12, and 0 marks a body without a place: body
        // 11 gives 12, body 12 gives 0.
        EXPECT_EQ(OrderTable12[static_cast<std::size_t>(b)], b < 12 ? b + 1 : 0) << b;
    }
}

TEST(GlyphTablesTest, InitialisingAgainChangesNothing) {
    // A second call must overwrite the entries and not append to them or shift them.
    InitAstroTables();
    EXPECT_EQ(SignGlyphChars[1], 165);
    EXPECT_EQ(AspectGlyphChars[84], 201);
    EXPECT_EQ(BlankValues[9], NoValue);
}

}  // namespace
}  // namespace natal
