#include "drawing/glyph_spreading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing_test_support.h"
#include "foundations/angles.h"
#include "rtl/random.h"

namespace natal {
namespace {

using testing::NoValues;

TBodySet Cusps() {
    TBodySet s;
    for (int i = 18; i <= 29; ++i) s.set(i);
    return s;
}

struct Spread {
    TBodyValues shift{}, lift{};
};

Spread RunSpread(const TBodyValues& disp, double gap, double step) {
    Spread r;
    SpreadGlyphs(disp, testing::FlagsOf(disp), gap, step, Cusps(), r.shift, r.lift);
    return r;
}

TEST(SpreadGlyphs, ThreeCloseGlyphsAreLevelledAndTheirOrderRepaired) {
    TBodyValues d = NoValues();
    d[0] = 70, d[1] = 71, d[2] = 72;  // 10, 11 and 12 degrees of Gemini
    const Spread r = RunSpread(d, 3, 20);
    EXPECT_DOUBLE_EQ(d[0] + r.shift[0], 70);
    EXPECT_DOUBLE_EQ(r.lift[0], 0);
    EXPECT_DOUBLE_EQ(d[1] + r.shift[1], 72);  // 11 shown at 12 on level 1
    EXPECT_DOUBLE_EQ(r.lift[1], 20);
    EXPECT_DOUBLE_EQ(d[2] + r.shift[2], 74);  // 12 shown at 14 on level 0
    EXPECT_DOUBLE_EQ(r.lift[2], 0);
}

TEST(SpreadGlyphs, SignEndClampShowsTwoDegreesBeforeTheEnd) {
    // 28 on level 0 and 28.2 on level 1 leave 28.5 only the gap shift on
    // level 0, which would take it into the next sign.
    TBodyValues d = NoValues();
    d[0] = 28.0, d[1] = 28.2, d[2] = 28.5;
    const Spread r = RunSpread(d, 2, 10);
    EXPECT_DOUBLE_EQ(r.lift[2], 0);
    EXPECT_DOUBLE_EQ(r.shift[2], -0.5);
    // An unshifted glyph in the last three degrees is shown at 28 degrees too.
    for (double alone : {29.5, 27.5, 59.5}) {
        TBodyValues e = NoValues();
        e[4] = alone;
        const Spread s = RunSpread(e, 2, 10);
        EXPECT_DOUBLE_EQ(e[4] + s.shift[4], alone < 30 ? 28.0 : 58.0) << alone;
    }
}

TEST(SpreadGlyphs, NoComparisonAcrossZeroAries) {
    TBodyValues d = NoValues();
    d[0] = 359.5, d[1] = 0.5;
    const Spread r = RunSpread(d, 3, 20);
    EXPECT_DOUBLE_EQ(r.lift[0], 0);
    EXPECT_DOUBLE_EQ(r.lift[1], 0);
    EXPECT_DOUBLE_EQ(d[0] + r.shift[0], 358);
    EXPECT_DOUBLE_EQ(r.shift[1], 0);
}

TEST(SpreadGlyphs, TwoGlyphsLeftCloseOnOneLevelNudgeTheLowerIndexByTheGap) {
    // 25.5 goes to level 0, 26 to level 1, 26.5 to level 0 shifted to 29.5,
    // which the sign-end clamp brings back to 28: then 25.5 and 28 stand on
    // level 0 only 2.5 degrees apart.
    TBodyValues d = NoValues();
    d[0] = 25.5, d[1] = 26.0, d[2] = 26.5;
    const Spread r = RunSpread(d, 3, 20);
    EXPECT_DOUBLE_EQ(d[2] + r.shift[2], 28);
    EXPECT_DOUBLE_EQ(r.lift[0], 3);  // the gap's number taken as pixels, not a level step
    EXPECT_DOUBLE_EQ(r.lift[1], 20);
    EXPECT_DOUBLE_EQ(r.lift[2], 0);
    EXPECT_DOUBLE_EQ(r.shift[0], 0);
    EXPECT_DOUBLE_EQ(r.shift[1], 0);
}

TEST(SpreadGlyphs, CuspsAreSpreadAmongThemselvesOnly) {
    TBodyValues d = NoValues();
    d[18] = 100.0, d[19] = 101.0;  // two close cusps
    d[0] = 100.5;                  // a planet between them
    const Spread r = RunSpread(d, 3, 20);
    EXPECT_DOUBLE_EQ(r.shift[18], 0);
    EXPECT_DOUBLE_EQ(r.shift[19], 3);  // moved on the other cusp's account
    EXPECT_DOUBLE_EQ(r.shift[0], 0);   // the planet is placed in its own group
    EXPECT_DOUBLE_EQ(r.lift[0], 0);
}

TEST(SpreadGlyphs, ZeroGapLiftsOnlyEqualLongitudes) {
    TBodyValues d = NoValues();
    d[0] = 40, d[1] = 40, d[2] = 41;
    const Spread r = RunSpread(d, 0, 20);
    EXPECT_DOUBLE_EQ(r.lift[0], 0);
    EXPECT_DOUBLE_EQ(r.lift[1], 20);
    EXPECT_DOUBLE_EQ(r.lift[2], 0);
    for (int i : {0, 1, 2}) EXPECT_DOUBLE_EQ(r.shift[i], 0);
    const Spread huge = RunSpread(d, 2e8, 20);  // counts as 0
    EXPECT_DOUBLE_EQ(huge.lift[1], 20);
}

TEST(SpreadGlyphs, HiddenObjectsKeepTheirEntries) {
    TBodyValues d = NoValues();
    d[0] = 10;
    TBodyValues shift, lift;
    shift.fill(7), lift.fill(9);
    SpreadGlyphs(d, testing::FlagsOf(d), 3, 20, Cusps(), shift, lift);
    EXPECT_DOUBLE_EQ(shift[0], 0);
    EXPECT_DOUBLE_EQ(shift[5], 7);
    EXPECT_DOUBLE_EQ(lift[5], 9);
}

class RelaxGlyphsTest : public ::testing::Test {
protected:
    testing::ScopedState<> state_;
};

TEST_F(RelaxGlyphsTest, SingleGlyphNeverMoves) {
    SetRandSeed(12345);
    TBodyValues d = NoValues();
    d[3] = 200;
    TBodyValues shift;
    RelaxGlyphs(d, testing::FlagsOf(d), Cusps(), 3, shift);
    for (double s : shift) EXPECT_EQ(s, 0.0);
}

TEST_F(RelaxGlyphsTest, TwoCloseGlyphsDriftApartUntilAGapApart) {
    SetRandSeed(777);
    TBodyValues d = NoValues();
    d[0] = 100, d[1] = 101;
    TBodyValues shift;
    RelaxGlyphs(d, testing::FlagsOf(d), Cusps(), 3, shift);
    const double apart = (d[1] + shift[1]) - (d[0] + shift[0]);
    EXPECT_GE(apart, 3.0);
    EXPECT_LT(apart, 3.0 + 0.06 + 1e-9);  // the last step moved both by 0.03
    EXPECT_NEAR(shift[0], -shift[1], 1e-9);
    EXPECT_LT(shift[0], 0);
    // Every step is a whole number of 0.03-degree moves.
    const double moves = shift[1] / 0.03;
    EXPECT_NEAR(moves, std::round(moves), 1e-6);
}

TEST_F(RelaxGlyphsTest, ReproducibleForASeedAndTakesExactly25000Draws) {
    TBodyValues d = NoValues();
    const double lons[] = {10, 11, 12, 12.5, 200, 201, 29.5, 30.2};
    for (int i = 0; i < 8; ++i) d[i] = lons[i];
    d[18] = 11.5, d[19] = 12.2;  // cusps among them never move
    const TBodyFlags flags = testing::FlagsOf(d);

    SetRandSeed(42);
    TBodyValues first;
    RelaxGlyphs(d, flags, Cusps(), 2.5, first);
    const uint32_t after = RandSeed();

    SetRandSeed(42);
    for (int i = 0; i < RelaxIterations; ++i) Random(40);
    EXPECT_EQ(RandSeed(), after);

    SetRandSeed(42);
    TBodyValues second;
    RelaxGlyphs(d, flags, Cusps(), 2.5, second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first[18], 0.0);
    EXPECT_EQ(first[19], 0.0);
    // The crowd has been taken apart.
    EXPECT_LT(first[0], 0);
    EXPECT_GT(first[3], 0);
}

// The relaxation as its rule reads, one draw at a time: the draw's object
// and its first two neighbours closer than the gap (in index order) move
// apart, then a glyph shown outside its object's sign drifts back.
TBodyValues PlainRelaxation(const TBodyValues& Disp, const TBodyFlags& Flags,
                            const TBodySet& Excluded, double Gap) {
    TBodyValues shift{};
    const double d = 0.01 * Gap;
    auto movable = [&](int i) { return Flags[i] != 0 && !Excluded.test(i); };
    auto shownAt = [&](int i) { return NormMod(360, Disp[i] + shift[i]); };
    auto away = [](double a, double b) { return NormMod(360, a - b) <= 180 ? -1.0 : 1.0; };
    for (int iteration = 0; iteration < RelaxIterations; ++iteration) {
        const int k = Random(BodyCount);
        if (movable(k)) {
            int found[2] = {-1, -1}, count = 0;
            for (int i = 0; i < BodyCount && count < 2; ++i)
                if (movable(i) && i != k &&
                    std::fabs(Disp[k] + shift[k] - (Disp[i] + shift[i])) < Gap)
                    found[count++] = i;
            const int f = found[0], s = found[1];
            if (count == 1) {
                const double sk = shownAt(k), sf = shownAt(f);
                shift[k] += away(sf, sk) * d;
                shift[f] += away(sk, sf) * d;
            } else if (count == 2) {
                const double sk = shownAt(k), sf = shownAt(f), ss = shownAt(s);
                if (InArc(sf, sk, ss)) {
                    shift[f] += away(sk, sf) * d;
                    shift[s] += away(sk, ss) * d;
                } else if (InArc(sk, sf, ss)) {
                    shift[k] += away(sf, sk) * d;
                    shift[s] += away(sf, ss) * d;
                } else if (InArc(sk, ss, sf)) {
                    shift[k] += away(ss, sk) * d;
                    shift[f] += away(ss, sf) * d;
                }
            }
        }
        if (Flags[k] != 0 && SignOf(shownAt(k)) != SignOf(Disp[k]))
            shift[k] += away(shownAt(k), 30.0 * (SignOf(Disp[k]) - 1)) * 0.011 * Gap;
    }
    return shift;
}

TEST_F(RelaxGlyphsTest, GivesTheShiftsOfThePlainRuleBitForBit) {
    const struct {
        const char* what;
        std::vector<double> lons;
        double gap;
    } cases[] = {
        {"a stellium", {100, 100.5, 101, 101.2, 102, 103.5, 104}, 3},
        {"across a sign's end", {28.5, 29, 29.5, 30.1, 30.6}, 2.5},
        {"across 0 degrees", {358.8, 359.5, 0.2, 0.9, 1.1, 180}, 3},
        {"two crowds", {10, 11, 12, 12.5, 200, 201, 201.3, 29.5, 30.2}, 2.5},
        {"many", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 45, 46, 47}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TBodyValues d = NoValues();
        for (std::size_t i = 0; i < c.lons.size(); ++i) d[i] = c.lons[i];
        d[18] = c.lons[0] + 0.3;  // a cusp among them never moves
        const TBodyFlags flags = testing::FlagsOf(d);
        SetRandSeed(2027);
        const TBodyValues expected = PlainRelaxation(d, flags, Cusps(), c.gap);
        SetRandSeed(2027);
        TBodyValues shift;
        RelaxGlyphs(d, flags, Cusps(), c.gap, shift);
        for (int i = 0; i < BodyCount; ++i) EXPECT_EQ(shift[i], expected[i]) << i;
    }
}

TEST_F(RelaxGlyphsTest, ZeroGapLeavesEveryShiftAtZero) {
    SetRandSeed(9);
    TBodyValues d = NoValues();
    d[0] = 10, d[1] = 10.1;
    TBodyValues shift;
    RelaxGlyphs(d, testing::FlagsOf(d), Cusps(), 0, shift);
    for (double s : shift) EXPECT_EQ(s, 0.0);
}

}  // namespace
}  // namespace natal
