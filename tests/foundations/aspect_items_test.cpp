/*
 * Checks the aspect arithmetic and the handling of aspect items. The first tests cover the exact
 * aspect point and the signed deviation from it; the next cover how a pair is put in order, which
 * relies on that sign and on the cycles of the bodies. The rest build items with the Item helper,
 * attach a NamedOwner where a kind needs one, and check the text and the readers, whose results
 * depend on the item's kind.
 */
#include "foundations/aspect_items.h"

#include <gtest/gtest.h>

#include <string>

namespace natal {
namespace {

TEST(AspectPointTest, Cases) {
    struct Case {
        int aspect;
        double target, base, expected;
    };
    // The point is base plus or minus the angle, whichever lies nearer the target: for aspect 3
    // from base 355 the choices are 85 and 265, and target 10 is 75 from the first and 105 from
    // the second. Aspects 19 and 20 mirror the base instead, 180 - 30 = 150 and 360 - 30 = 330, so
    // there the target has no influence.
    const Case cases[] = {
        {2, 300, 0, 300},     {2, 61, 0, 60},     {2, 180, 0, 300},  // a tie takes the minus side
        {19, 0, 30, 150},     {19, 200, 30, 150}, {20, 0, 30, 330}, {20, 90, 30, 330},
        {1, 200, 17.5, 17.5}, {5, 0, 270, 90},    {3, 10, 355, 85}, {4, 200, 350, 230},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(AspectPoint(static_cast<TAspectNo>(c.aspect), c.target, c.base),
                         c.expected)
            << c.aspect << " " << c.target << " " << c.base;
    }
}

TEST(AspectDeviationTest, Cases) {
    struct Case {
        int aspect;
        double a, b, expected;
    };
    // The deviation is the size of the separation minus the angle, with the sign of a - b taken
    // the short way round: 65 and 0 give 65 - 60 = 5, swapped they give -5, and 359 to 1 is -2
    // rather than 358. A separation of exactly 180 counts as positive in both directions.
    const Case cases[] = {
        {2, 65, 0, 5},    {2, 0, 65, -5}, {1, 359, 1, -2}, {1, 1, 359, 2},   {1, 180, 0, 180},
        {1, 0, 180, 180}, {5, 182, 0, 2}, {5, 178, 0, -2}, {19, 151, 30, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AspectDeviation(static_cast<TAspectNo>(c.aspect), c.a, c.b), c.expected, 1e-9)
            << c.aspect << " " << c.a << " " << c.b;
    }
    // The parallels compare plain values, not a circle: 22 takes the difference 10.5 - 10.4, and
    // 23 expects opposite signs, so 10.5 and -10.4 also leave 0.1.
    EXPECT_NEAR(AspectDeviation(22, 10.5, 10.4), 0.1, 1e-9);
    EXPECT_NEAR(AspectDeviation(23, 10.5, -10.4), 0.1, 1e-9);
}

TAspItem Item(TAspKind kind, int body1, int body2, float deviation = 0) {
    TAspItem item;
    item.Kind = kind;
    item.Body1 = static_cast<std::uint8_t>(body1);
    item.Body2 = static_cast<std::uint8_t>(body2);
    item.Deviation = deviation;
    // The two positions differ, so a swap of them would show; these values and 2.5 are exact in a
    // float, which lets the tests compare with EXPECT_EQ.
    item.Pos1 = 10.5f;
    item.Pos2 = 99.25f;
    return item;
}

// The Moon's cycle is shorter than the Sun's, so the pair 0, 1 becomes 1, 0. The deviation is
// measured from one body to the other, so changing their order must flip its sign. Pos1 and Pos2
// stay as they were.
TEST(OrderAspectPairTest, ShorterCycleComesFirstWithTheDeviationNegated) {
    for (const TAspKind kind : {akOwnerPair, akBodyPair, akBodyPairNoMotion}) {
        TAspItem item = Item(kind, 0, 1, 2.5f);
        OrderAspectPair(item);
        EXPECT_EQ(item.Body1, 1) << int(kind);
        EXPECT_EQ(item.Body2, 0) << int(kind);
        EXPECT_EQ(item.Deviation, -2.5f) << int(kind);
        EXPECT_EQ(item.Pos1, 10.5f);
        EXPECT_EQ(item.Pos2, 99.25f);
    }
}

// In an owner-to-natal item the first body belongs to the owner and the second to the natal chart,
// so a swap would change its meaning. Bodies 0 and 2 have equal cycles and stay put in either
// order; 1 before 5 is already in order.
TEST(OrderAspectPairTest, OtherKindsAndEqualCyclesKeepTheirOrder) {
    const TAspItem unchanged[] = {
        Item(akOwnerToNatal, 0, 1, 2.5f), Item(akBodyPairNoText, 0, 1, 2.5f),
        Item(akBodyPair, 0, 2, 2.5f),     Item(akBodyPair, 2, 0, 2.5f),
        Item(akBodyPair, 18, 27, 2.5f),   Item(akBodyPair, 1, 5, 2.5f)};
    for (TAspItem item : unchanged) {
        const int b1 = item.Body1, b2 = item.Body2;
        OrderAspectPair(item);
        EXPECT_EQ(item.Body1, b1);
        EXPECT_EQ(item.Body2, b2);
        EXPECT_EQ(item.Deviation, 2.5f);
    }
}

// A cusp's cycle is one day, far below the Moon's 27 or so, so the cusp goes first.
TEST(OrderAspectPairTest, ACuspComesBeforeTheMoon) {
    TAspItem item = Item(akBodyPair, 1, 18, -1.0f);
    OrderAspectPair(item);
    EXPECT_EQ(item.Body1, 18);
    EXPECT_EQ(item.Body2, 1);
    EXPECT_EQ(item.Deviation, 1.0f);
}

TEST(OppositeCuspTest, AllTwelve) {
    // Six houses on, wrapping within 18 to 29: 18 gives 24, and 24 gives 18 again.
    const int opposite[12] = {24, 25, 26, 27, 28, 29, 18, 19, 20, 21, 22, 23};
    for (int cusp = 18; cusp <= 29; ++cusp) {
        EXPECT_EQ(OppositeCusp(static_cast<std::uint8_t>(cusp)), opposite[cusp - 18]) << cusp;
    }
}

// The smallest owner that can lend its text to an item. Items hold just a pointer to it, so it
// must outlive them.
class NamedOwner : public TAspectOwner {
public:
    explicit NamedOwner(ShortString text) : text_(std::move(text)) {}
    ShortString Text() const override { return text_; }
    std::uint16_t Rank() const override { return 7; }

private:
    ShortString text_;
};

TEST(AspectTextTest, BodyPairs) {
    struct Case {
        int body1, body2, aspect, coordType, harmonic;
        const char* text;
    };
    // Aspect names are padded, hence the double blank before 90 and 60. Coordinate type 0 and
    // harmonic 1 add nothing to the text; type 11 has no name but still leaves its separating
    // blank at the end.
    const Case cases[] = {
        {1, 0, 3, 0, 1, "Moon  90\xB0 Sun"},
        {18, 1, 4, 0, 1, "Moon 120\xB0 Asc"},  // a point is named after the body it meets
        {18, 0, 1, 0, 1, "Sun   0\xB0 Asc"},
        {18, 27, 3, 0, 1, "Asc  90\xB0 MC"},  // two points keep the item's order
        {35, 39, 2, 0, 1, "Prs Fortune  60\xB0 Vx"},
        {2, 3, 2, 4, 5, "Mercury  60\xB0 Venus Helio 5H"},
        {2, 3, 2, 0, 5, "Mercury  60\xB0 Venus 5H"},
        {0, 4, 22, 3, 1, "Sun Parallel Mars Decl"},
        {0, 4, 1, 11, 1, "Sun   0\xB0 Mars "},  // no name for an unknown type
    };
    for (const Case& c : cases) {
        TAspItem item = Item(akBodyPair, c.body1, c.body2);
        item.Aspect = static_cast<TAspectNo>(c.aspect);
        item.CoordType = static_cast<std::int16_t>(c.coordType);
        item.Harmonic = static_cast<std::int16_t>(c.harmonic);
        EXPECT_EQ(AspectText(item, 0), c.text);
        // The second argument makes no difference for body pairs; it matters for the owner kinds
        // below.
        EXPECT_EQ(AspectText(item, 1), c.text);
    }
}

TEST(AspectTextTest, OwnerKindsAndKindsWithoutText) {
    const NamedOwner transit("Transit");
    TAspItem item = Item(akOwnerToNatal, 0, 1);
    item.Owner = &transit;
    item.Aspect = 3;
    item.CoordType = 4;
    EXPECT_EQ(AspectText(item, 0), "Transit Sun  90\xB0 Natal Moon Helio");
    // The short form marks the owner's side with "p" instead of its text and drops the coordinate
    // type.
    EXPECT_EQ(AspectText(item, 1), "Sun p  90\xB0 nat Moon");
    item.Kind = akOwnerPair;
    EXPECT_EQ(AspectText(item, 0), "Transit Sun  90\xB0 Transit Moon Helio");
    EXPECT_EQ(AspectText(item, 1), "Sun p  90\xB0 Moon p");
    for (const TAspKind kind : {akBodyPairNoText, akBodyPairNoMotion, TAspKind{0}, TAspKind{9}}) {
        item.Kind = kind;
        EXPECT_EQ(AspectText(item, 0), "****") << int(kind);
    }
}

TEST(AspectTextTest, LongOwnerTextIsCutToAShortString) {
    // The owner's text appears twice in a pair, so the full text would pass 500 characters; the
    // result stops at the 255 a ShortString can hold.
    const NamedOwner owner(ShortString(250, 'x'));
    TAspItem item = Item(akOwnerPair, 0, 1);
    item.Owner = &owner;
    item.Aspect = 1;
    EXPECT_EQ(AspectText(item, 0).size(), 255u);
}

TEST(AspectReadersTest, BodiesAndOwnerByKind) {
    const NamedOwner owner("Progressed");
    for (const int kind : {0, 1, 2, 9, 10, 11, 12, 13}) {
        TAspItem item = Item(static_cast<TAspKind>(kind), 4, 6);
        item.Owner = &owner;
        // Kinds 1, 2 and 10 to 12 carry bodies, but just 1 and 2 carry an owner. For the other
        // kinds the readers ignore what the fields hold and return -1 or null.
        const bool hasBodies = kind == 1 || kind == 2 || (kind >= 10 && kind <= 12);
        EXPECT_EQ(AspBody1(item), hasBodies ? 4 : -1) << kind;
        EXPECT_EQ(AspBody2(item), hasBodies ? 6 : -1) << kind;
        EXPECT_EQ(AspOwner(item), kind == 1 || kind == 2 ? &owner : nullptr) << kind;
    }
}

}  // namespace
}  // namespace natal
