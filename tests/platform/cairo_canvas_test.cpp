/*
 * Draws small shapes and texts through CairoCanvas and reads the Bitmap back to pin down edges,
 * fills and text cells to the pixel. A test sets the pen, brush, font or background mode as plain
 * fields, and the next drawing call works with what they hold at that moment. Single spots are
 * checked by ExpectPixels, while CountInk counts changed pixels over the whole bitmap and so also
 * notices stray ones. Right and bottom bounds are exclusive throughout, which is why many probes
 * come in pairs on either side of an edge.
 */
#include "platform/cairo_canvas.h"

#include <gtest/gtest.h>

#include "param_names.h"
#include "platform/orva_glyphs.h"
#include "rtl/errors.h"

namespace natal::platform {
namespace {

// Colours keep red in the lowest byte and blue in the highest, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x008000;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kGrey = 0x808080;
constexpr Colour kBlack = 0x000000;

struct Probe {
    int x, y;
    Colour colour;
};

// Uses EXPECT, so one call reports each wrong pixel with its position instead of stopping at the
// first.
void ExpectPixels(const Bitmap& bmp, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        EXPECT_EQ(bmp.Pixel(p.x, p.y), p.colour) << "pixel (" << p.x << ", " << p.y << ")";
    }
}

// Pixels differing from the ground inside and outside a box.
struct InkCount {
    int inside = 0, outside = 0;
};
// The box includes l and t but not r and b. Passing four zeros gives an empty box, so that all ink
// is counted as outside; tests use this to get a plain total.
InkCount CountInk(const Bitmap& bmp, Colour ground, int l, int t, int r, int b) {
    InkCount n;
    for (int y = 0; y < bmp.Height(); ++y) {
        for (int x = 0; x < bmp.Width(); ++x) {
            if (bmp.Pixel(x, y) == ground) continue;
            (x >= l && x < r && y >= t && y < b ? n.inside : n.outside)++;
        }
    }
    return n;
}

class CairoCanvasTest : public ::testing::Test {
protected:
    // Must stay declared before the canvas, which is built on it and has to be destroyed first.
    Bitmap bmp{120, 120};
    CairoCanvas canvas{bmp};
};

TEST_F(CairoCanvasTest, TheBitmapStartsWhite) {
    EXPECT_EQ(CountInk(bmp, kWhite, 0, 0, 0, 0).outside, 0);
}

TEST_F(CairoCanvasTest, DeviceCapsOfATrueColourScreen) {
    EXPECT_EQ(canvas.DeviceCaps(DeviceCap::AspectX), 36);
    EXPECT_EQ(canvas.DeviceCaps(DeviceCap::AspectY), 36);
    EXPECT_EQ(canvas.DeviceCaps(DeviceCap::NumColors), -1);
}

TEST_F(CairoCanvasTest, ALineLeavesOutItsEndPixel) {
    canvas.pen = {psSolid, 1, kRed};
    canvas.MoveTo(10, 10);
    canvas.LineTo(20, 10);
    canvas.MoveTo(30, 30);
    canvas.LineTo(35, 35);
    canvas.pen.width = 0;  // also the thinnest line
    canvas.MoveTo(50, 40);
    canvas.LineTo(50, 43);
    ExpectPixels(bmp, {{10, 10, kRed},
                       {19, 10, kRed},
                       {20, 10, kWhite},
                       {10, 11, kWhite},
                       {30, 30, kRed},
                       {34, 34, kRed},
                       {35, 35, kWhite},
                       {50, 40, kRed},
                       {50, 42, kRed},
                       {50, 43, kWhite},
                       {51, 41, kWhite}});
    // Columns 10 to 19, five diagonal steps from 30 to 34 and rows 40 to 42 make 18 pixels; one
    // more would mean a drawn end pixel or a blurred edge.
    EXPECT_EQ(CountInk(bmp, kWhite, 0, 0, 0, 0).outside, 10 + 5 + 3);
}

TEST_F(CairoCanvasTest, DashedLinesCountPixels) {
    // A dash is 18 pixels on and 6 off: 0 to 17 blue, 18 to 23 gap, 24 to 41 blue, then a gap
    // again.
    canvas.pen = {psDash, 1, kBlue};
    canvas.backgroundMode = BackgroundMode::Transparent;
    canvas.MoveTo(0, 5);
    canvas.LineTo(60, 5);
    ExpectPixels(bmp, {{0, 5, kBlue},
                       {17, 5, kBlue},
                       {18, 5, kWhite},
                       {23, 5, kWhite},
                       {24, 5, kBlue},
                       {41, 5, kBlue},
                       {42, 5, kWhite}});
    // Opaque mode fills the gaps with the background (brush) colour.
    canvas.backgroundMode = BackgroundMode::Opaque;
    canvas.brush.colour = kGreen;
    // The pattern starts afresh with the new line. Carried on after 60 pixels, it would be 12 into
    // its 24-pixel period, and pixel 18 would be blue instead of a gap.
    canvas.MoveTo(0, 8);
    canvas.LineTo(60, 8);
    ExpectPixels(bmp, {{17, 8, kBlue}, {18, 8, kGreen}, {24, 8, kBlue}});
}

TEST_F(CairoCanvasTest, WideLinesAreWide) {
    // Three pixels centred on row 50 cover rows 49 to 51. The white probes keep one row away from
    // the edge.
    canvas.pen = {psSolid, 3, kRed};
    canvas.MoveTo(10, 50);
    canvas.LineTo(100, 50);
    ExpectPixels(
        bmp, {{50, 49, kRed}, {50, 50, kRed}, {50, 51, kRed}, {50, 53, kWhite}, {50, 47, kWhite}});
}

TEST_F(CairoCanvasTest, WideDashedLinesStayDashed) {
    // The probes fit the pattern of the thin dash: 10 and 30 lie within dashes, 20 in the gap from
    // 18 to 23.
    canvas.pen = {psDash, 3, kRed};
    canvas.MoveTo(0, 50);
    canvas.LineTo(100, 50);
    ExpectPixels(bmp, {{10, 50, kRed}, {20, 50, kWhite}, {30, 50, kRed}});
}

TEST_F(CairoCanvasTest, FillRectExcludesTheRightColumnAndBottomRow) {
    canvas.brush = {BrushStyle::Solid, kBlue};
    // Covers 5 - 2 = 3 pixels each way, columns and rows 2 to 4.
    canvas.FillRect(2, 2, 5, 5);
    ExpectPixels(bmp,
                 {{2, 2, kBlue}, {4, 4, kBlue}, {5, 4, kWhite}, {4, 5, kWhite}, {1, 2, kWhite}});
}

TEST_F(CairoCanvasTest, APieIsFilledWithTheBrushCounterClockwise) {
    canvas.pen = {psSolid, 1, kBlack};
    canvas.brush = {BrushStyle::Solid, kGreen};
    // From the radial through the east point to the one through the north point.
    canvas.Pie(10, 10, 111, 111, 110, 60, 60, 10);
    // Rows grow downward, so the quarter from east to north is the upper right one, where (85, 35)
    // lies. With the right bound of 111 left out, the outline's last column is 110.
    ExpectPixels(bmp, {{85, 35, kGreen}, {35, 85, kWhite}, {35, 35, kWhite}, {85, 85, kWhite}});
    EXPECT_EQ(bmp.Pixel(110, 60), kBlack) << "outline at the east end";

    // A fresh bitmap keeps the first pie's pixels out of this check. Swapping the two end points
    // selects the rest of the circle, since the direction stays counter-clockwise.
    Bitmap other(120, 120);
    CairoCanvas c2(other);
    c2.brush = {BrushStyle::Solid, kGreen};
    c2.Pie(10, 10, 111, 111, 60, 10, 110, 60);  // the other three quarters
    ExpectPixels(other, {{85, 35, kWhite}, {35, 85, kGreen}, {35, 35, kGreen}, {85, 85, kGreen}});
}

TEST_F(CairoCanvasTest, HatchGapsKeepTheGround) {
    canvas.brush = {BrushStyle::Solid, kRed};
    canvas.FillRect(0, 0, 64, 64);
    canvas.brush = {BrushStyle::DiagCross, kGrey};
    // The red laid down first must show through between the grey lines. The pattern repeats every
    // 8 pixels, so (8, 8) matches (0, 0) and (11, 8) matches (3, 0), and (70, 0) lies beyond the
    // 64-pixel fill.
    canvas.FillRect(0, 0, 64, 64);
    // Rows 81 42 24 18 18 24 42 81, aligned to the device origin.
    ExpectPixels(bmp, {{0, 0, kGrey},
                       {7, 0, kGrey},
                       {3, 0, kRed},
                       {1, 1, kGrey},
                       {6, 1, kGrey},
                       {3, 3, kGrey},
                       {4, 3, kGrey},
                       {0, 3, kRed},
                       {8, 8, kGrey},
                       {11, 8, kRed},
                       {70, 0, kWhite}});
}

TEST_F(CairoCanvasTest, AnEllipseIsOutlinedAndFilled) {
    canvas.pen = {psSolid, 1, kRed};
    canvas.brush = {BrushStyle::Solid, 0x00FFFF};
    // The outline touches columns and rows 0 and 20, the last ones inside the bound of 21; the
    // corner pixel (1, 1) lies outside the curve.
    canvas.Ellipse(0, 0, 21, 21);
    ExpectPixels(bmp, {{10, 10, 0x00FFFF},
                       {0, 10, kRed},
                       {20, 10, kRed},
                       {10, 0, kRed},
                       {10, 20, kRed},
                       {21, 10, kWhite},
                       {1, 1, kWhite}});
}

TEST_F(CairoCanvasTest, AnArcWithEqualEndsIsTheWholeOutline) {
    canvas.pen = {psSolid, 1, kBlue};
    canvas.brush = {BrushStyle::Solid, kGreen};
    // Both end points are (41, 41), which means a full turn and not an empty arc. The centre stays
    // white although a solid brush is set, because an arc is not filled.
    canvas.Arc(0, 0, 41, 41, 41, 41, 41, 41);
    ExpectPixels(
        bmp, {{20, 20, kWhite}, {0, 20, kBlue}, {40, 20, kBlue}, {20, 0, kBlue}, {20, 40, kBlue}});
}

TEST_F(CairoCanvasTest, ZeroRadiiDrawNothingAndBreakNothing) {
    canvas.brush = {BrushStyle::Solid, kGreen};
    canvas.Ellipse(50, 50, 50, 80);
    canvas.Pie(50, 50, 51, 51, 50, 50, 50, 50);
    canvas.Arc(60, 60, 60, 60, 0, 0, 0, 0);
    // A cairo context that has run into an error ignores later drawing, so this square proves that
    // the empty shapes left the canvas usable.
    canvas.FillRect(0, 0, 3, 3);
    ExpectPixels(bmp, {{1, 1, kGreen}, {50, 60, kWhite}});
}

struct HeightCase {
    const char* font;
    // A positive height is that of the whole cell, while a negative one is that of the characters,
    // to which the font adds its own extra space: Arial gives 20 for 20 but 22 for -20. OrvaFont
    // adds none, and 0 selects a default of 16.
    int height;
    int cell;
};

class TextHeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(TextHeightTest, FollowsTheSignRule) {
    Bitmap bmp(8, 8);
    CairoCanvas canvas(bmp);
    canvas.font.name = GetParam().font;
    canvas.font.height = GetParam().height;
    EXPECT_EQ(canvas.TextHeight("Xy"), GetParam().cell);
    EXPECT_EQ(canvas.TextHeight(""), GetParam().cell) << "independent of the text";
}

INSTANTIATE_TEST_SUITE_P(
    Heights, TextHeightTest,
    ::testing::Values(HeightCase{"Arial", 20, 20}, HeightCase{"Arial", -20, 22},
                      HeightCase{"Areal", -11, 12}, HeightCase{"OrvaFont", -20, 20},
                      HeightCase{"OrvaFont", 20, 20}, HeightCase{"Arial", 0, 16},
                      HeightCase{"OrvaFont", 0, 16}),
    [](const auto& info) {
        // GoogleTest does not accept a minus sign in a name, so it is spelt out: "Arial" with -20
        // becomes Arial_minus_20, distinct from Arial_20.
        return natal::testing::NameFromText(std::string(info.param.font) + "_" +
                                            std::to_string(info.param.height));
    });

TEST_F(CairoCanvasTest, AdvancesAreWholePixelsWithoutKerning) {
    canvas.font.name = "Arial";
    canvas.font.height = -20;
    const int zero = canvas.TextWidth("0");
    EXPECT_GT(zero, 5);
    // Three digits are exactly three times as wide as one, so no fractions of a pixel build up
    // along a text.
    EXPECT_EQ(canvas.TextWidth("000"), 3 * zero);
    // Kerning would usually move this pair closer together, making it narrower than the sum.
    EXPECT_EQ(canvas.TextWidth("AV"), canvas.TextWidth("A") + canvas.TextWidth("V"));
    EXPECT_EQ(canvas.TextWidth("\x01"), 0);
    EXPECT_EQ(canvas.TextWidth(""), 0);
}

TEST_F(CairoCanvasTest, AStretchedFontIsWider) {
    canvas.font.name = "Arial";
    canvas.font.height = 20;
    const int natural = canvas.TextWidth("0000");
    // The height stays at 20, so the extra width can come only from this field.
    canvas.font.width = 20;
    EXPECT_GT(canvas.TextWidth("0000"), natural);
}

TEST_F(CairoCanvasTest, TextStaysInsideItsCellInTheFontColour) {
    canvas.font = {};
    canvas.font.name = "Arial";
    canvas.font.height = -20;
    canvas.font.colour = kBlue;
    canvas.backgroundMode = BackgroundMode::Transparent;
    canvas.TextOut(10, 10, "Hg");
    const int w = canvas.TextWidth("Hg"), h = canvas.TextHeight("Hg");
    // The box is the cell as measured by TextWidth and TextHeight, with its top left corner at the
    // point given to TextOut.
    const InkCount ink = CountInk(bmp, kWhite, 10, 10, 10 + w, 10 + h);
    EXPECT_GT(ink.inside, 20);
    EXPECT_EQ(ink.outside, 0);
    // The stem of the H is pure font colour.
    int pure = 0;
    // Smoothed edges mix font colour and ground, so this counts only pixels that are exactly blue.
    for (int y = 10; y < 10 + h; ++y)
        for (int x = 10; x < 10 + w; ++x) pure += bmp.Pixel(x, y) == kBlue;
    EXPECT_GT(pure, 10);
}

TEST_F(CairoCanvasTest, OpaqueTextFillsItsCellWithTheBrushColour) {
    canvas.font.name = "Arial";
    canvas.font.height = 14;
    canvas.brush = {BrushStyle::Solid, kGreen};
    canvas.backgroundMode = BackgroundMode::Opaque;
    canvas.TextOut(0, 0, "..");
    const int w = canvas.TextWidth("..");
    // A positive height of 14 fills rows 0 to 13, and the measured width w fills columns 0 to w -
    // 1; the pixels just beyond stay white.
    ExpectPixels(bmp, {{0, 0, kGreen}, {w - 1, 13, kGreen}, {w, 0, kWhite}, {0, 14, kWhite}});
}

TEST_F(CairoCanvasTest, UnderlineAddsALine) {
    canvas.font.name = "Arial";
    canvas.font.height = -20;
    canvas.backgroundMode = BackgroundMode::Transparent;
    canvas.TextOut(0, 0, "ab");
    // Transparent mode matters here, since a filled cell would be counted as ink too.
    const int plain = CountInk(bmp, kWhite, 0, 0, 0, 0).outside;
    canvas.font.style = fsUnderline;
    canvas.TextOut(0, 40, "ab");
    // The count now holds both texts, so without the line it would be about twice the first one.
    EXPECT_GT(CountInk(bmp, kWhite, 0, 0, 0, 0).outside, 2 * plain);
}

TEST_F(CairoCanvasTest, ARotatedFontReadsUpward) {
    canvas.font.name = "Arial";
    canvas.font.height = 16;
    canvas.font.width = 8;
    // Counted in tenths of a degree counter-clockwise, so 895 is 89.5 degrees, just short of
    // straight up.
    canvas.font.escapement = 895;
    canvas.backgroundMode = BackgroundMode::Transparent;
    canvas.TextOut(40, 100, "1234");
    // The text runs up from (40, 100) and its cell lies to the right of x = 40.
    const InkCount ink = CountInk(bmp, kWhite, 38, 40, 40 + 18, 101);
    EXPECT_GT(ink.inside, 20);
    EXPECT_EQ(ink.outside, 0);
}

TEST(OrvaGlyphDrawingTest, EveryCodeDrawsInk) {
    // Walks the glyph table itself, so a code added there is tested without a change here, and a
    // failure names the glyph's meaning.
    for (const OrvaGlyph& g : kOrvaGlyphs) {
        Bitmap bmp(60, 60);
        CairoCanvas canvas(bmp);
        canvas.font.name = "OrvaFont";
        canvas.font.height = 30;
        canvas.backgroundMode = BackgroundMode::Transparent;
        const std::string text(1, static_cast<char>(g.code));
        canvas.TextOut(5, 5, text);
        EXPECT_GT(canvas.TextWidth(text), 0) << g.meaning;
        EXPECT_GT(CountInk(bmp, kWhite, 0, 0, 0, 0).outside, 10) << g.meaning;
    }
}

TEST(CairoCanvasLimitsTest, HugeFontsAndCoordinatesAreSurvived) {
    Bitmap bmp(50, 50);
    CairoCanvas canvas(bmp);
    canvas.font.name = "OrvaFont";
    canvas.font.height = 2'000'000'000;
    canvas.TextOut(0, 0, "[");
    // Heights are capped at 2000; the drawing call before this must simply come back.
    EXPECT_EQ(canvas.TextHeight("["), 2000);
    canvas.pen = {psSolid, 1, kRed};
    // The ends are 4,000,000,000 apart, more than a 32-bit int can hold, so a length computed in
    // int would overflow. The visible part must still be drawn.
    canvas.MoveTo(-2'000'000'000, 10);
    canvas.LineTo(2'000'000'000, 10);
    EXPECT_EQ(bmp.Pixel(25, 10), kRed);
    canvas.pen.colour = kGreen;
    canvas.MoveTo(-2'000'000'000, -2'000'000'000);
    canvas.LineTo(2'000'000'000, 2'000'000'000);
    // The diagonal runs through equal x and y, so it crosses this pixel in spite of its far-off
    // ends.
    EXPECT_EQ(bmp.Pixel(30, 30), kGreen);
    canvas.brush = {BrushStyle::Solid, kBlue};
    // An ordinary one-row fill afterwards shows that the canvas still draws.
    canvas.FillRect(0, 20, 50, 21);
    EXPECT_EQ(bmp.Pixel(25, 20), kBlue);
}

}  // namespace
}  // namespace natal::platform

namespace natal::platform {
namespace {

TEST(BitmapTest, RefusesSizesNoSurfaceCanHold) {
    EXPECT_THROW(Bitmap(0, 10), natal::Exception);
    EXPECT_THROW(Bitmap(10, -1), natal::Exception);
    // 1,600,000,000 pixels at four bytes each would need 6.4 billion bytes.
    EXPECT_THROW(Bitmap(40000, 40000), natal::Exception);
    const Bitmap bmp(900, 900);
    EXPECT_EQ(bmp.Pixel(899, 899), 0xFFFFFFu);
    // Column 899 is the last one, so reading column 900 throws instead of going past the row.
    EXPECT_THROW(bmp.Pixel(900, 0), natal::Exception);
}

TEST(BitmapTest, PixelsAreTColours) {
    Bitmap bmp(2, 1);
    bmp.SetPixel(1, 0, 0x0000FF);
    // SetPixel moves red from the lowest byte of the colour to the third byte of the surface's
    // pixel, and Pixel moves it back. Code that works on Row directly has to use the surface's
    // order.
    EXPECT_EQ(bmp.Row(0)[1], 0x00FF0000u) << "red in the surface's own layout";
    EXPECT_EQ(bmp.Pixel(1, 0), 0x0000FFu);
}

}  // namespace
}  // namespace natal::platform
