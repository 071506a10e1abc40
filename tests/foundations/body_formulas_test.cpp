/*
 * Checks the small byte language in which computed points are written. A formula is a string of
 * body numbers, with 250 for plus, 251 for minus, and numbers in text form enclosed by a pair of
 * 254 bytes (degrees) or 253 bytes (degrees a year). EvalFormula runs it over a table of body
 * positions and a moment T; FormulaBodies collects the bodies it needs.
 */
#include "foundations/body_formulas.h"

#include <gtest/gtest.h>

#include <string>

#include "foundations/calendar.h"
#include "foundations/settings.h"

namespace natal {
namespace {

// Appends byte by byte because the Sun is byte 0, which would end an ordinary C string.
ShortString Bytes(std::initializer_list<int> bytes) {
    ShortString s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

// A literal: the opening byte, the text, the closing byte.
ShortString Literal(int mark, const std::string& text) {
    return static_cast<char>(mark) + text + static_cast<char>(mark);
}

TBodyValues Positions(double sun, double moon, double mercury) {
    TBodyValues values;
    // Bodies other than the three given have no value, so a formula that reads one by mistake
    // yields NoValue.
    values.fill(NoValue);
    values[0] = sun;
    values[1] = moon;
    values[2] = mercury;
    return values;
}

TEST(EvalFormulaTest, PicturePointIsSunPlusMoonMinusMercury) {
    EXPECT_EQ(PictureFormula, Bytes({0, 250, 1, 251, 2}));
    // 10 + 20 - 40 = -10, brought into the circle as 350; the next line wraps the other way, 375
    // to 15.
    EXPECT_DOUBLE_EQ(EvalFormula(PictureFormula, Positions(10, 20, 40), 1.0), 350);
    EXPECT_DOUBLE_EQ(EvalFormula(PictureFormula, Positions(350, 30, 5), 1.0), 15);
}

TEST(EvalFormulaTest, ABodyWithoutValueGivesNoValue) {
    EXPECT_EQ(EvalFormula(PictureFormula, Positions(10, NoValue, 40), 1.0), NoValue);
}

TEST(EvalFormulaTest, DegreeLiteralsAreAddedOrSubtractedAsPacked) {
    const TBodyValues values = Positions(10, 20, 40);
    // "1.30" is packed degrees and minutes, 1°30' = 1.5, not 1.3. Without a sign byte before it
    // the literal is added.
    EXPECT_DOUBLE_EQ(EvalFormula(Bytes({0}) + Literal(254, "1.30"), values, 1.0), 11.5);
    EXPECT_DOUBLE_EQ(EvalFormula(Bytes({0, 251}) + Literal(254, "1.30"), values, 1.0), 8.5);
    EXPECT_DOUBLE_EQ(EvalFormula(Bytes({0, 251}) + Literal(254, "1,30"), values, 1.0), 8.5);
    // A literal that does not read as a number adds nothing.
    EXPECT_DOUBLE_EQ(EvalFormula(Bytes({0}) + Literal(254, "x"), values, 1.0), 10);
}

TEST(EvalFormulaTest, RateLiteralGrowsWithTropicalYearsFrom2000) {
    const TBodyValues values = Positions(10, 20, 40);
    const ShortString formula = Bytes({0}) + Literal(253, "1.30");  // 1.5 degrees a year
    const double t2000 = CalendarToT(2000, 1, 1, 0.0);
    EXPECT_NEAR(EvalFormula(formula, values, t2000), 10, 1e-9);
    // Ten years at 1.5 degrees add 15 to the Sun's 10. The product turns years into units of T;
    // moments before 2000 count negative, so two years earlier gives 10 - 3 = 7.
    EXPECT_NEAR(EvalFormula(formula, values, t2000 + 10 * TropicalYearDays * OneDayT), 25, 1e-9);
    EXPECT_NEAR(EvalFormula(formula, values, t2000 - 2 * TropicalYearDays * OneDayT), 7, 1e-9);
}

TEST(EvalFormulaTest, BodyBytesInsideLiteralsAreText) {
    // Byte 1 (the Moon) inside a literal is no body: the literal "\x01" does
    // not read, and the missing Moon does not matter.
    const ShortString formula = Bytes({0}) + Literal(254, std::string(1, '\x01'));
    EXPECT_DOUBLE_EQ(EvalFormula(formula, Positions(10, NoValue, 40), 1.0), 10);
}

TEST(EvalFormulaTest, AByteThatIsNoBodyGivesNoValue) {
    TBodyValues values;
    // Every body has a value here, so NoValue can come just from the byte itself: 40 is one past
    // the last body, 39.
    values.fill(5.0);
    EXPECT_EQ(EvalFormula(Bytes({0, 250, 40}), values, 1.0), NoValue);
    EXPECT_EQ(EvalFormula(Bytes({0, 252}), values, 1.0), NoValue);
    EXPECT_EQ(EvalFormula(Bytes({0, 255}), values, 1.0), NoValue);
}

TEST(EvalFormulaTest, EmptyFormulaIsZero) {
    EXPECT_EQ(EvalFormula(ShortString(), Positions(10, 20, 40), 1.0), 0.0);
}

TEST(FormulaBodiesTest, BodiesOutsideLiteralsOnly) {
    TByteSet bodies;
    FormulaBodies(PictureFormula, bodies);
    EXPECT_EQ(bodies.count(), 3u);
    EXPECT_TRUE(bodies.test(0) && bodies.test(1) && bodies.test(2));

    // The same set is passed again: a count of 2 shows that the call clears what the first one
    // left. The 5 sits inside a literal and is not counted.
    FormulaBodies(
        Bytes({4, 251}) + Literal(254, "1.30") + Bytes({9}) + Literal(253, std::string(1, '\x05')),
        bodies);
    EXPECT_EQ(bodies.count(), 2u);
    EXPECT_TRUE(bodies.test(4) && bodies.test(9));
}

}  // namespace
}  // namespace natal
