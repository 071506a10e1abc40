/*
 * Draws aspect chords on a recording canvas and checks pens, end points, glyphs and the choice of
 * chart for each body. AspectWheel holds the positions and the list; its Draw passes them to
 * DrawAspects, which records calls on the canvas and also writes the chord ends back into the
 * list's items. Tests therefore read both the canvas and the items after drawing. The last test
 * repeats this with house cusps, where longitudes are warped before being placed.
 */
#include "drawing/aspect_lines.h"

#include <gtest/gtest.h>

#include <memory>

#include "drawing/house_warp.h"
#include "drawing_test_support.h"
#include "foundations/settings.h"

namespace natal {
namespace {

using namespace natal::testing;

// Text and rank are the same for every instance, so two owners differ only by address, and the
// owner cases below depend on that.
struct Owner final : TAspectOwner {
    ShortString Text() const override { return "owner"; }
    std::uint16_t Rank() const override { return 1; }
};

TAspItem Item(TAspKind kind, int b1, int b2, int aspect, int motion,
              const TAspectOwner* owner = nullptr) {
    TAspItem it;
    it.Kind = kind;
    it.Body1 = static_cast<std::uint8_t>(b1);
    it.Body2 = static_cast<std::uint8_t>(b2);
    it.Aspect = static_cast<TAspectNo>(aspect);
    it.Motion = static_cast<std::int8_t>(motion);
    it.Owner = owner;
    // No chord in these tests ends at 7, so a 7 found after drawing shows that the item was left
    // untouched.
    it.X1 = it.Y1 = it.X2 = it.Y2 = 7;  // "earlier" ends
    return it;
}

// A 600-pixel wheel with rotation 0; chart A: Sun 0, Moon 90, Mercury 180,
// Venus 120; chart B: Sun 270.
struct AspectWheel {
    TDrawContext ctx;
    RecordingCanvas canvas;
    TBodyValues a = NoValues(), b = NoValues();
    TAsp_List list;
    AspectWheel() {
        // Chart B has a Sun but no Moon, so an item that takes the Moon from B is not drawn. The
        // pairing cases use this to tell which chart was read.
        a[0] = 0, a[1] = 90, a[2] = 180, a[3] = 120;
        b[0] = 270;
        PrepareWheel(ctx, canvas, a);
    }
    // The list owns a copy, so the ends written by drawing must be read through At, not from the
    // item passed in.
    void Add(const TAspItem& it) { list.Items.push_back(std::make_unique<TAspItem>(it)); }
    void Draw(const TChartStyle& style = BuiltInChartStyle, std::uint8_t mode = 0,
              const TAspectOwner* owner = nullptr) {
        DrawAspects(ctx, a, b, &list, ctx.Centre(), style, ctx.Rotation, owner, AllAspectKinds(),
                    mode);
    }
    const TAspItem& At(int i) const { return *list.Items[static_cast<std::size_t>(i)]; }
};

// R_Aspect 275 of 1050 on 300 pixels: 78.57 pixels from the centre.
constexpr int kLeft = 300 - 79, kBottom = 300 + 79;

TEST(DrawAspects, WidthColourAndPenStyleByMotionAndAspect) {
    AspectWheel w;
    w.Add(Item(akBodyPair, 0, 1, 3, +1));  // applying square
    w.Add(Item(akBodyPair, 0, 2, 5, -1));  // separating opposition
    w.Add(Item(akBodyPair, 0, 3, 4, 0));   // trine, motion not determined
    // Only motion +1 gives width 3; 0, -1 and 5 all give 1. Dash and colour follow the aspect
    // instead: 3 and 5 share one colour, 4 and 6 the other.
    w.Add(Item(akBodyPair, 1, 3, 6, +1));  // 30 degrees: dashed, applying
    w.Add(Item(akBodyPair, 2, 3, 3, 5));   // any other motion: thin
    w.Draw();
    const auto lines = Calls(w.canvas, CanvasOp::LineTo);
    ASSERT_EQ(lines.size(), 5u);
    const struct {
        int width;
        TPenStyle style;
        TColor colour;
    } expected[] = {
        {3, psSolid, 0x0000FF}, {1, psSolid, 0x0000FF}, {1, psSolid, 0x008000},
        {3, psDash, 0x008000},  {1, psSolid, 0x0000FF},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each recorded call carries the pen as it was at that moment; the canvas's own pen has
        // changed since.
        EXPECT_EQ(lines[i].pen.width, expected[i].width) << i;
        EXPECT_EQ(lines[i].pen.style, expected[i].style) << i;
        EXPECT_EQ(lines[i].pen.colour, expected[i].colour) << i;
    }
    EXPECT_EQ(w.canvas.pen.style, psSolid);  // back to solid after each line
}

TEST(DrawAspects, WritesTheChordEndsIntoTheItems) {
    AspectWheel w;
    w.Add(Item(akBodyPair, 0, 1, 3, +1));
    w.Draw();
    const TAspItem& it = w.At(0);
    // The radius 78.57 rounds to 79, giving x = 300 - 79 = 221. Display angles run from the left
    // through the bottom, as y grows downwards.
    EXPECT_EQ(it.X1, kLeft);  // the Sun at display 0: the left
    EXPECT_EQ(it.Y1, 300);
    EXPECT_EQ(it.X2, 300);  // the Moon at 90: the bottom
    EXPECT_EQ(it.Y2, kBottom);
    const auto line = Calls(w.canvas, CanvasOp::LineTo)[0];
    // The line starts at Body1 and ends at Body2, matching X1, Y1 and X2, Y2.
    EXPECT_EQ(line.fromX, kLeft);
    EXPECT_EQ(line.args, (std::vector<int>{300, kBottom}));
}

TEST(DrawAspects, GlyphAtTheMiddleButNotForTheConjunctionOrWithoutPointAsp) {
    AspectWheel w;
    w.Add(Item(akBodyPair, 0, 2, 1, +1));  // conjunction: a chord without a glyph
    w.Add(Item(akBodyPair, 0, 1, 3, +1));
    // Drawing keeps this height, and the glyph is centred by it: a cell 7 wide and 14 high at the
    // middle (260, 339) starts at (257, 332) after integer division.
    w.canvas.font.height = 14;  // as the object drawing left it
    w.Draw();
    const auto texts = Calls(w.canvas, CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, ShortString(1, static_cast<char>(205)));
    EXPECT_EQ(texts[0].font.name, "OrvaFont");
    EXPECT_EQ(texts[0].font.height, 14);
    EXPECT_EQ(texts[0].font.colour, clBlack);
    EXPECT_EQ(texts[0].font.style, 0);
    // Middle of (221, 300) and (300, 379), less half the glyph cell (7 wide, 14 high).
    EXPECT_EQ(texts[0].args, (std::vector<int>{(kLeft + 300) / 2 - 3, (300 + kBottom) / 2 - 7}));

    AspectWheel plain;
    plain.Add(Item(akBodyPair, 0, 1, 3, +1));
    TChartStyle noGlyphs = BuiltInChartStyle;
    // Zero turns off the glyph alone; the chord is still drawn.
    noGlyphs.Point_Asp = 0;
    plain.Draw(noGlyphs);
    EXPECT_TRUE(Calls(plain.canvas, CanvasOp::TextOut).empty());
    EXPECT_EQ(Calls(plain.canvas, CanvasOp::LineTo).size(), 1u);
}

TEST(DrawAspects, BodyWithoutPositionIsNotDrawnAndKeepsItsEnds) {
    AspectWheel w;
    w.Add(Item(akBodyPair, 0, 5, 3, +1));  // Jupiter has no value
    w.Draw();
    // The item is skipped before anything reaches the canvas, not even a pen move. Its old ends
    // stay, so they alone do not prove that a chord was drawn.
    EXPECT_TRUE(w.canvas.calls.empty());
    EXPECT_EQ(w.At(0).X1, 7);
    EXPECT_EQ(w.At(0).Y2, 7);
}

TEST(DrawAspects, PairingModesKindsAndOwners) {
    // Kind and mode together select the chart for each end, and the x of Body1's end reveals the
    // choice: the Sun of A at 0 is on the left, x = 221, while the Sun of B at 270 is at the top,
    // x = 300. For kind 11, mode 1 swaps the charts, so the same item starts at 300 instead of
    // 221.
    Owner mine, other;
    const struct {
        const char* name;
        TAspItem item;
        std::uint8_t mode;
        const TAspectOwner* drawOwner;
        bool drawn;
        int x1;  // Body1's end when drawn
    } cases[] = {
        {"kind 10 mode 0: both from A", Item(akBodyPair, 0, 1, 3, 1), 0, nullptr, true, kLeft},
        {"kind 10 mode 1: both from B", Item(akBodyPair, 0, 1, 3, 1), 1, nullptr, false, 0},
        {"kind 12 mode 0: both from B", Item(akBodyPairNoMotion, 0, 1, 3, 0), 0, nullptr, false, 0},
        {"kind 12 mode 1: both from A", Item(akBodyPairNoMotion, 0, 1, 3, 0), 1, nullptr, true,
         kLeft},
        {"kind 11 mode 0: Body1 from A", Item(akBodyPairNoText, 0, 0, 3, 0), 0, nullptr, true,
         kLeft},
        {"kind 11 mode 1: Body1 from B", Item(akBodyPairNoText, 0, 0, 3, 0), 1, nullptr, true, 300},
        {"kind 1 mode 0, own owner: Body1 from B", Item(akOwnerToNatal, 0, 1, 3, 0, &mine), 0,
         &mine, true, 300},
        {"kind 1 of another owner", Item(akOwnerToNatal, 0, 1, 3, 0, &other), 0, &mine, false, 0},
        {"kind 2 mode 2: both from A", Item(akOwnerPair, 0, 1, 3, 0, &mine), 2, &mine, true, kLeft},
        {"mode 2 draws only kind 2", Item(akBodyPair, 0, 1, 3, 1), 2, nullptr, false, 0},
        {"mode 3 draws nothing", Item(akBodyPair, 0, 1, 3, 1), 3, nullptr, false, 0},
        {"kind 9 is not an aspect line", Item(9, 0, 1, 3, 1), 0, nullptr, false, 0},
    };
    for (const auto& c : cases) {
        // A fresh wheel for each case keeps recorded lines and written ends from carrying over to
        // the next.
        AspectWheel w;
        w.Add(c.item);
        w.Draw(BuiltInChartStyle, c.mode, c.drawOwner);
        EXPECT_EQ(!Calls(w.canvas, CanvasOp::LineTo).empty(), c.drawn) << c.name;
        if (c.drawn) {
            EXPECT_EQ(w.At(0).X1, c.x1) << c.name;
        }
    }
}

TEST(DrawAspects, NullListDrawsNothing) {
    AspectWheel w;
    // A null list is a valid argument and means no aspects, so the canvas must stay untouched.
    DrawAspects(w.ctx, w.a, w.b, nullptr, w.ctx.Centre(), BuiltInChartStyle, 0, nullptr,
                AllAspectKinds(), 0);
    EXPECT_TRUE(w.canvas.calls.empty());
}

TEST(DrawAspects, ChordEndsSitAtTheWarpedPlaces) {
    TDrawContext ctx;
    RecordingCanvas canvas;
    TBodyValues v = NoValues();
    // The cusps have to be in v before PrepareWheel, since WarpLongitude later gets nothing but
    // the context.
    SetEqualCusps(v, 10);
    v[0] = 25, v[1] = 100;
    PrepareWheel(ctx, canvas, v);
    TAsp_List list;
    list.Items.push_back(std::make_unique<TAspItem>(Item(akBodyPair, 0, 1, 3, 1)));
    DrawAspects(ctx, v, v, &list, ctx.Centre(), BuiltInChartStyle, ctx.Rotation, nullptr,
                AllAspectKinds(), 0);
    const TChartStyle& st = BuiltInChartStyle;
    // Expected ends come from the wheel's own placing function at the aspect radius, so the test
    // fixes which longitude is used rather than particular pixels.
    const TPoint sun =
        WheelPoint(ctx, ctx.Centre(), st, st.R_Aspect, ctx.Rotation, WarpLongitude(ctx, 25));
    const TPoint moon =
        WheelPoint(ctx, ctx.Centre(), st, st.R_Aspect, ctx.Rotation, WarpLongitude(ctx, 100));
    EXPECT_EQ(list.Items[0]->X1, sun.X);
    EXPECT_EQ(list.Items[0]->Y1, sun.Y);
    EXPECT_EQ(list.Items[0]->X2, moon.X);
    EXPECT_EQ(list.Items[0]->Y2, moon.Y);
    // House 1 runs from 10 to 40, so 25 lies 15 degrees into it and is shown at 15. This proves
    // the warp really moved the Sun; with an unchanged longitude the comparisons above would hold
    // without testing it.
    EXPECT_NEAR(WarpLongitude(ctx, 25), 15, 1e-9);
}

}  // namespace
}  // namespace natal
