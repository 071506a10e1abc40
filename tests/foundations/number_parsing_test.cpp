/*
 * Checks the parsers for whole and real numbers against tables of texts. Each parser reports
 * success as a bool and uses its output for two purposes: the number on success, the 1-based
 * position of the error on failure. StrToRealDef differs by storing the caller's default when it
 * fails.
 */
#include "foundations/number_parsing.h"

#include <gtest/gtest.h>

#include <string>

namespace natal {
namespace {

TEST(NumberParsing, WholeNumbers) {
    struct Case {
        std::string text;
        bool ok;
        std::int32_t n;
    };
    // An error position counts leading blanks, so " 1 2" fails at 3. A text that ends too early
    // fails one past its end, as "$" does at 2. Trailing blanks are dropped, but a tab is an
    // error. Overflow is reported at a position too, so a failed result must not be used as a
    // number.
    const Case cases[] = {
        {"12  ", true, 12},
        {"12a", false, 3},
        {"", false, 1},
        {"$1F", true, 31},
        {"  -7", true, -7},
        {"+5", true, 5},
        {"0x1f", true, 31},
        {"X10", true, 16},
        {"-$10", true, -16},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 10},
        {"-2147483649", false, 11},
        {"$80000000", false, 9},
        {"-", false, 2},
        {"$", false, 2},
        {"   ", false, 1},
        {" 1 2", false, 3},
        {"1.0", false, 2},
        {"12\t", false, 3},
        {"0x", false, 3},
        {"007", true, 7},
    };
    for (const auto& c : cases) {
        // The start value appears in no case, so it would reveal an output that was left
        // unwritten.
        std::int32_t n = -999;
        EXPECT_EQ(StrToIntOK(c.text, n), c.ok) << c.text;
        EXPECT_EQ(n, c.n) << c.text;
    }
}

TEST(NumberParsing, RealNumbers) {
    struct Case {
        std::string text;
        bool ok;
        double r;
    };
    // A comma works as the decimal point, but only one separator is allowed. Too small an exponent
    // gives 0 and succeeds; too large a one fails, unless the digits are zero.
    const Case cases[] = {
        {"12,5", true, 12.5},  {"1x", false, 2},
        {"3,25", true, 3.25},  {"  -1.5e2  ", true, -150},
        {"+.5", true, 0.5},    {"5.", true, 5},
        {"1e", false, 3},      {"1e+", false, 4},
        {"1E-2", true, 0.01},  {".", false, 2},
        {"", false, 1},        {"inf", false, 1},
        {"nan", false, 1},     {"1,5,5", false, 4},
        {"1e-99999", true, 0}, {"1e99999", false, 8},
        {"0e99999", true, 0},  {"-0.000", true, 0},
        {"$10", false, 1},
    };
    for (const auto& c : cases) {
        double r = -999;
        EXPECT_EQ(StrToRealOK(c.text, r), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(r, c.r) << c.text;
        double v = -999;
        EXPECT_EQ(StrToDouble(c.text, v), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v, c.r) << c.text;
    }
}

TEST(NumberParsing, RealWithDefault) {
    struct Case {
        std::string text;
        double def;
        bool ok;
        double r;
    };
    const Case cases[] = {
        {"3,25", 0, true, 3.25},  {"3.2.5", 7, false, 7}, {"", 12, false, 12},
        {"4.5", 0, true, 4.5},    {"1,5.5", 9, false, 9}, {"2 ", 9, false, 9},  // no trimming
        {"-1e3", 0, true, -1000},
    };
    for (const auto& c : cases) {
        double r = -999;
        EXPECT_EQ(StrToRealDef(c.text, r, c.def), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(r, c.r) << c.text;
    }
}

TEST(NumberParsing, TextIsReadAsAShortString) {
    // Only the first 255 characters count.
    std::int32_t n = 0;
    // The 254 zeros and the 7 fill all 255 characters, so the junk behind them is cut off before
    // parsing.
    EXPECT_TRUE(StrToIntOK(std::string(254, '0') + "7" + "junk", n));
    EXPECT_EQ(n, 7);
}

}  // namespace
}  // namespace natal
