/*
 * Checks where an object's glyph, its position label and its retrograde mark land on a wheel, in a
 * standard layout with the label beside the glyph and a radial one with the label's parts along
 * the ray. The drawing tests make a fresh GlyphWheel, draw, and read back the TextOut calls its
 * canvas recorded, in the order glyph, label lines or parts, mark. Expected coordinates are worked
 * by hand from the canvas's fixed text width, half the font height for each byte. One test instead
 * measures the texts once and places them twice, and the last two check the label strings without
 * any canvas.
 */
#include "drawing/object_glyphs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing_test_support.h"
#include "foundations/settings.h"

namespace natal {
namespace {

using namespace natal::testing;

// A 600-pixel wheel (centre 300, 300, radius 300) without cusps: rotation 0,
// so a display longitude L stands at the screen angle L + 180.
struct GlyphWheel {
    TDrawContext ctx;
    RecordingCanvas canvas;
    GlyphWheel() {
        PrepareWheel(ctx, canvas, NoValues());
        ctx.LabelSize = 10;
    }
    // Reads the rotation at the time of the call. R chooses the circle: the default 645 puts the
    // glyph 184 pixels from the centre, as at (484, 300) for display 180.
    TWheelPlace At(double lon, std::int32_t R = 645) const { return {R, ctx.Rotation, lon}; }
};

// Character 91 is "[", the text the canvas records for the glyph. The height of 20 gives a box 10
// wide and 20 high.
const TGlyphLook kSun{91, "OrvaFont", 20, 0x0090FF, 0};
const ShortString kAries = "\xA5";

// The four axis points pin down the limits: top and bottom count as the left half (side 0), and
// the points level with the centre count as not below. Display 120 stands at the screen angle 120
// + 180 = 300, lower right, and so gives side 1 and below 1.
TEST(DrawObjectGlyph, AutoSideFollowsTheGlyphsPlace) {
    const struct {
        double lon;
        int screenAngle;
        std::uint8_t side, below;
    } cases[] = {
        {270, 90, 0, 0},  // top
        {0, 180, 0, 0},   // left
        {90, 270, 0, 1},  // bottom
        {180, 0, 1, 0},   // right
        {200, 20, 1, 0}, {120, 300, 1, 1},
    };
    for (const auto& c : cases) {
        GlyphWheel w;
        TPoint pos;
        TGlyphSize box;
        // Neither byte can stay 9: a value the call failed to write would show up as a mismatch.
        std::uint8_t side = 9, below = 9;
        EXPECT_DOUBLE_EQ(PlaceAngle(w.At(c.lon)), c.screenAngle);
        DrawObjectGlyph(w.ctx, kSun, w.ctx.Centre(), BuiltInChartStyle, w.At(c.lon), pos, box,
                        false, "", "", side, below, true);
        EXPECT_EQ(side, c.side) << c.lon;
        EXPECT_EQ(below, c.below) << c.lon;
    }
    // Without AutoSide the bytes are used as they come in.
    GlyphWheel w;
    TPoint pos;
    TGlyphSize box;
    // At 270, the top, AutoSide would have chosen 0 and 0, so the ones can survive only if the
    // place is ignored.
    std::uint8_t side = 1, below = 1;
    DrawObjectGlyph(w.ctx, kSun, w.ctx.Centre(), BuiltInChartStyle, w.At(270), pos, box, false,
                    "12", "", side, below, false);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(below, 1);
    // Index 0 is the glyph itself, index 1 the label.
    const auto label = Calls(w.canvas, CanvasOp::TextOut)[1];
    // Side 1 starts the label at the glyph's right edge; below 1 lowers it by four fifths of the
    // glyph's height less a quarter of its own, in whole numbers 16 - 2 = 14.
    EXPECT_EQ(label.args, (std::vector<int>{pos.X + box.Width, pos.Y + 20 * 4 / 5 - 10 / 4}));
}

// The standard layout moves the corner left by half the font height (20 / 2 = 10), whatever the
// glyph's width, so a 10-pixel glyph ends at the wheel point. The radial layout moves it by half
// the measured width (5) and centres the glyph on the point.
TEST(DrawObjectGlyph, StandardLayoutCentresByHalfTheFontHeightRadialByTheWidth) {
    GlyphWheel w;
    TPoint pos, rpos;
    TGlyphSize box, rbox;
    std::uint8_t side = 0, below = 0;
    // At display 180 (screen 0, the right): wheel point (484, 300).
    DrawObjectGlyph(w.ctx, kSun, w.ctx.Centre(), BuiltInChartStyle, w.At(180), pos, box, false, "",
                    "", side, below, true);
    TChartStyle noParts = BuiltInChartStyle;
    // Format 0 draws no label parts, which leaves just one text for each of the two calls on the
    // shared canvas.
    noParts.Position_Pointer_Format = 0;
    DrawObjectGlyphRadial(w.ctx, kSun, w.ctx.Centre(), noParts, w.At(180), rpos, rbox, false, "",
                          0);
    // The recording canvas makes a 20-pixel glyph 10 pixels wide.
    EXPECT_EQ(pos, (TPoint{484 - 10, 300 - 10}));
    EXPECT_EQ(rpos, (TPoint{484 - 5, 300 - 10}));
    EXPECT_EQ(box.Width, 10);
    EXPECT_EQ(box.Height, 20);
    EXPECT_EQ(Texts(w.canvas), (std::vector<std::string>{"[", "["}));
}

// The mark needs the space under the label, so below is written back as 0 although the place lies
// in the lower half. With a label size of 10 the label stands 2 above the glyph's top and the mark
// 8 under it. The label literal is split after \xA5 because a hex escape would otherwise take the
// digits 35 as its own.
TEST(DrawObjectGlyph, RightHalfWithRetrogradeMarkKeepsTheLabelLevelAndTheMarkBelowIt) {
    GlyphWheel w;
    TPoint pos;
    TGlyphSize box;
    std::uint8_t side = 0, below = 0;
    // At display 120 (screen 300, lower right) AutoSide gives Below 1, the mark overrides it.
    DrawObjectGlyph(w.ctx, kSun, w.ctx.Centre(), BuiltInChartStyle, w.At(120), pos, box, false,
                    "12\xA5"
                    "35",
                    "#", side, below, true);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(below, 0);
    const auto texts = Calls(w.canvas, CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].args, (std::vector<int>{pos.X + box.Width, pos.Y - 10 / 4}));
    EXPECT_EQ(texts[1].font.name, "OrvaFont");
    EXPECT_EQ(texts[1].font.height, 10);
    EXPECT_EQ(texts[1].font.colour, LabelColor);
    EXPECT_EQ(texts[2].text, "#");
    EXPECT_EQ(texts[2].args, (std::vector<int>{pos.X + box.Width, pos.Y + 10 - 10 / 4}));
    EXPECT_EQ(texts[2].font.height, 12);  // Trunc(LS * 1.2)
}

TEST(DrawObjectGlyph, TwoLineLabelOnTheLeftEndsAtTheGlyphsLeftEdge) {
    GlyphWheel w;
    TPoint pos;
    TGlyphSize box;
    std::uint8_t side = 0, below = 0;
    ShortString label;
    // 72.5761 is 12.5761 degrees into the third sign, and 0.5761 * 60 = 34.57 rounds to 35. Kind 6
    // puts a \x01 between degrees and minutes, and the drawing breaks the label into two lines
    // there without printing it.
    FormatPosGlyph(6, label, 72.5761);  // 12 degrees Gemini 35 minutes
    DrawObjectGlyph(w.ctx, kSun, w.ctx.Centre(), BuiltInChartStyle, w.At(0), pos, box, false, label,
                    "", side, below, true);
    const auto texts = Calls(w.canvas, CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "12\xB0\xAA");
    EXPECT_EQ(texts[2].text, "35'");
    // Label cells are 10 high and each byte 5 wide on the recording canvas.
    EXPECT_EQ(texts[1].args, (std::vector<int>{pos.X - 4 * 5, pos.Y}));
    // Each line is moved left by its own width, 20 for four bytes and 15 for three, so both end at
    // pos.X.
    EXPECT_EQ(texts[2].args, (std::vector<int>{pos.X - 3 * 5, pos.Y + 10}));
}

TEST(DrawObjectGlyph, NoCharacterDrawsOnlyTheLabelAndMeasuresTheSunsGlyph) {
    GlyphWheel w;
    TPoint pos;
    TGlyphSize box;
    std::uint8_t side = 0, below = 0;
    TGlyphLook none = kSun;
    // Character 0 means that there is no glyph to draw. The label then hangs on the bare wheel
    // point, its right end at 116, and the focus rectangle shrinks to that point.
    none.Ch = 0;
    DrawObjectGlyph(w.ctx, none, w.ctx.Centre(), BuiltInChartStyle, w.At(0), pos, box, true, "7",
                    "", side, below, true);
    // Wheel point at display 0 (the left): (116, 300).
    const auto texts = Calls(w.canvas, CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].args, (std::vector<int>{116 - 5, 300 - 10 / 4}));
    EXPECT_EQ(Calls(w.canvas, CanvasOp::DrawFocusRect)[0].args,
              (std::vector<int>{116, 300, 116, 300}));
    // The box afterwards: the Sun's glyph in the label font (10 high, 5 wide).
    EXPECT_EQ(box.Width, 5);
    EXPECT_EQ(box.Height, 10);
    // These are values handed back after the drawing; the label was not placed from them, as it
    // starts at 111 while pos.X is 106.
    EXPECT_EQ(pos, (TPoint{116 - 10, 300 - 5}));
}

TEST(DrawObjectGlyph, TwoColourDeviceKeepsTheGlyphColourButSetsLabelColours) {
    GlyphWheel w;
    w.ctx.NumColors = 2;
    // Differs from the look's 0x0090FF, which shows that on two colours the glyph is drawn in
    // whatever colour the canvas font already had.
    w.canvas.font.colour = 0x123456;
    TPoint pos;
    TGlyphSize box;
    std::uint8_t side = 0, below = 0;
    DrawObjectGlyph(w.ctx, kSun, w.ctx.Centre(), BuiltInChartStyle, w.At(0), pos, box, false, "7",
                    "#", side, below, true);
    const auto t = Calls(w.canvas, CanvasOp::TextOut);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].font.colour, 0x123456u);
    EXPECT_EQ(t[1].font.colour, LabelColor);
    EXPECT_EQ(t[2].font.colour, LabelColor);
}

// Draws one glyph radially at display 180 and returns the texts that follow it in drawing order.
// The glyph must have been drawn, since the first text is dropped without a check.
std::vector<std::string> RadialParts(int format, double value, const ShortString& retro = "") {
    GlyphWheel w;
    TChartStyle style = BuiltInChartStyle;
    style.Position_Pointer_Format = format;
    TPoint pos;
    TGlyphSize box;
    DrawObjectGlyphRadial(w.ctx, kSun, w.ctx.Centre(), style, w.At(180), pos, box, false, retro,
                          value);
    std::vector<std::string> t = Texts(w.canvas);
    t.erase(t.begin());  // the glyph
    return t;
}

// For 15.5 the formats with minutes split it into 15 and 0.5 * 60 = 30, while those without round
// to 16. Minutes of 59.75 round to 60 and carry: 12 becomes 13 with 0 minutes. At the end of a
// sign the carry gives 30 and not 0 of the next sign. Formats 0 and 7 give no parts.
TEST(DrawObjectGlyphRadial, LabelPartsByFormat) {
    const struct {
        int format;
        double value;
        std::vector<std::string> parts;
    } cases[] = {
        {1, 15.5, {"16"}},
        {2, 15.5, {"16\xB0"}},
        {3, 15.5, {"15\xB0", "30'"}},
        {4, 15.5, {"16", kAries}},
        {5, 15.5, {"15", kAries, "30"}},
        {6, 15.5, {"15\xB0", kAries, "30'"}},
        {0, 15.5, {}},
        {7, 15.5, {}},
        {6, 359.9999999, {"0\xB0", kAries, "0'"}},  // v beyond 360 is taken as 360
        {6, 12 + 59 / 60.0 + 45 / 3600.0, {"13\xB0", kAries, "0'"}},
        {6, 29 + 59 / 60.0 + 45 / 3600.0, {"30\xB0", kAries, "0'"}},  // the sign stays
        {4, 29 + 59 / 60.0 + 45 / 3600.0, {"30", kAries}},            // degrees unrounded
    };
    for (const auto& c : cases)
        EXPECT_EQ(RadialParts(c.format, c.value), c.parts) << c.format << " " << c.value;
    // The retrograde mark comes last, after the label's parts.
    EXPECT_EQ(RadialParts(5, 15.5, "#"), (std::vector<std::string>{"15", kAries, "30", "#"}));
}

// At display 180 the ray is level, so the parts step only in X, toward the centre at 300. From the
// glyph's left edge at 484 - 5 = 479 the steps are 10, 6, 12 and 5. Y differs only by a quarter of
// each font's height: 298 for 10 high, 297 for 12 high.
TEST(DrawObjectGlyphRadial, PartsStepInwardAlongTheRay) {
    GlyphWheel w;
    TChartStyle style = BuiltInChartStyle;
    style.Position_Pointer_Format = 5;
    TPoint pos;
    TGlyphSize box;
    DrawObjectGlyphRadial(w.ctx, kSun, w.ctx.Centre(), style, w.At(180), pos, box, false, "#",
                          15.5);
    const auto t = Calls(w.canvas, CanvasOp::TextOut);
    ASSERT_EQ(t.size(), 5u);
    // Glyph at (484, 300), 10 x 20. Numbers: Arial bold 10 (5 per byte),
    // sign glyph 12 high (6 wide), mark 10.
    EXPECT_EQ(t[1].args, (std::vector<int>{469, 298}));
    EXPECT_EQ(t[1].font.name, "Arial");
    EXPECT_EQ(t[1].font.style, fsBold);
    EXPECT_EQ(t[2].args, (std::vector<int>{463, 297}));
    EXPECT_EQ(t[2].font.height, 12);
    // SignGlyphs counts from 1, so entry 1 belongs to Aries, the sign that holds 15.5.
    EXPECT_EQ(t[2].font.colour, SignGlyphs[1].Color);
    EXPECT_EQ(t[3].args, (std::vector<int>{451, 298}));
    EXPECT_EQ(t[4].args, (std::vector<int>{446, 298}));  // 7.5 rounds to 8
    EXPECT_EQ(t[4].font.colour, clBlack);
}

// Between two places of a glyph, each placed text moves no further than
// the bound says, in both layouts, with and without the label's side
// following the place.
TEST(GlyphTextsReach, BoundsHowFarThePlacedTextsMove) {
    GlyphWheel w;
    TChartStyle style = BuiltInChartStyle;
    style.Position_Pointer_Format = 6;
    const TGlyphTexts radial = MeasureObjectGlyphRadial(w.ctx, kSun, style, "#", 15.5);
    const TGlyphTexts standard = MeasureObjectGlyph(w.ctx, kSun,
                                                    "15\xB0"
                                                    "30\x01"
                                                    "12",
                                                    "#");
    const TGlyphTexts single = MeasureObjectGlyph(w.ctx, kSun, "15\xB0", "");
    struct Case {
        const char* what;
        // Refers to the measured texts without copying them, so these must outlive the table of
        // cases.
        const TGlyphTexts& texts;
        bool autoSide;
    };
    const Case cases[] = {{"radial", radial, false},
                          {"standard", standard, true},
                          {"standard, fixed side", standard, false},
                          {"one label", single, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts the pairs with a finite bound. Without the check after the loops, a reach that
        // was infinite for every pair would pass unnoticed.
        int bounded = 0;
        // 50 starting places with 5 steps each make 250 pairs, of which more than 150 must be
        // bounded.
        for (double from = 0; from < 360; from += 7.3) {
            for (double step : {0.2, 0.6, 1.4, 3.0, 11.0}) {
                const TWheelPlace a = w.At(from, 600), b = w.At(from + step, 600);
                const double reach =
                    GlyphTextsReach(w.ctx, c.texts, w.ctx.Centre(), style, a, b, c.autoSide);
                // PlaceGlyphTexts gets a bare pointer, so there must be room for one point per
                // measured text.
                std::vector<TPoint> at(c.texts.Texts.size()), bt(c.texts.Texts.size());
                TPoint pos;
                TGlyphSize box;
                TTextBox frame;
                std::uint8_t side = 1, below = 0;
                PlaceGlyphTexts(w.ctx, c.texts, w.ctx.Centre(), style, a, at.data(), pos, box, side,
                                below, c.autoSide, frame);
                // Side and below go in as well as out. Both placements have to start from the same
                // bytes, or the fixed-side case would compare different layouts.
                side = 1, below = 0;
                PlaceGlyphTexts(w.ctx, c.texts, w.ctx.Centre(), style, b, bt.data(), pos, box, side,
                                below, c.autoSide, frame);
                // Infinity means that no bound is promised, as when the label may change sides
                // between the two places.
                if (std::isinf(reach)) continue;
                ++bounded;
                for (std::size_t j = 0; j < at.size(); ++j) {
                    EXPECT_LE(std::abs(at[j].X - bt[j].X), reach)
                        << from << " " << step << " " << j;
                    EXPECT_LE(std::abs(at[j].Y - bt[j].Y), reach)
                        << from << " " << step << " " << j;
                }
            }
        }
        EXPECT_GT(bounded, 150);
    }
    // Places 90 degrees apart or on other circles: no bound.
    EXPECT_TRUE(std::isinf(
        GlyphTextsReach(w.ctx, radial, w.ctx.Centre(), style, w.At(10), w.At(100), false)));
    // Only one degree apart, so here it is the differing circles, 600 and 610, that rule out a
    // bound.
    EXPECT_TRUE(std::isinf(GlyphTextsReach(w.ctx, radial, w.ctx.Centre(), style, w.At(10, 600),
                                           w.At(11, 610), false)));
}

// The 45 seconds make 59.75 minutes, which round to 60 and carry into 13 degrees. Minutes keep two
// digits here ("00"), unlike the radial parts ("0"). The \x01 stands in a literal of its own so
// that the digits after it are not read into the escape.
TEST(FormatPosGlyph, Kinds) {
    const double v = 12 + 59 / 60.0 + 45 / 3600.0;  // 12 degrees 59' 45" of Aries
    const struct {
        int kind;
        ShortString text;
    } cases[] = {
        {0, "13\xB0 " + kAries},
        {1, "13\xB0 " + kAries},
        {4, "13" + kAries},
        {5, "13" + kAries +
                "\x01"
                "00"},
        {6, "13\xB0" + kAries +
                "\x01"
                "00'"},
        {7, "unchanged"},
    };
    for (const auto& c : cases) {
        // A known text beforehand shows that kind 7 writes nothing at all.
        ShortString t = "unchanged";
        FormatPosGlyph(static_cast<std::uint8_t>(c.kind), t, v);
        EXPECT_EQ(t, c.text) << c.kind;
    }
    ShortString t;
    FormatPosGlyph(5, t, 72.5761);
    EXPECT_EQ(t,
              "12\xAA\x01"
              "35");
}

TEST(StripBlanks, RemovesBlanksAndKeepsTwenty) {
    ShortString d;
    StripBlanks(" 1 2 ", d);
    EXPECT_EQ(d, "12");
    StripBlanks("abcdefghijklmnopqrstuvwxy", d);
    EXPECT_EQ(d, "abcdefghijklmnopqrst");
    // Twenty-two letters with blanks between: the result has twenty letters, so the limit counts
    // what is kept. Cutting the input to twenty characters first would leave ten.
    StripBlanks("a b c d e f g h i j k l m n o p q r s t u v", d);
    EXPECT_EQ(d, "abcdefghijklmnopqrst");
}

}  // namespace
}  // namespace natal
