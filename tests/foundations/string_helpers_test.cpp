/*
 * Checks the text helpers on ordinary input and at their limits. The routines with Short in their
 * name work on at most 255 characters, and several tests pass longer text to show where it is cut.
 * Word numbers and positions count from 1, and position 0 means that there is no such word. Text
 * is treated as single bytes, so letters above 127 are given as escapes.
 */
#include "foundations/string_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace natal {
namespace {

const TCharSet kBlankSemicolon = CharSet(" ;");

TEST(StringHelpers, Words) {
    // Runs of separators count as one, so the two semicolons before y make no empty word. Two
    // leading blanks put Paris at position 3, and y is the 18th character.
    const std::string text = "  Paris 01E00;x;;y ";
    EXPECT_EQ(WordCount(text, kBlankSemicolon), 4);
    EXPECT_EQ(WordCountShort(text, kBlankSemicolon), 4);
    struct Case {
        int n;
        const char* word;
        int position;
    };
    // Word numbers past the end, zero and negative ones give an empty word, not an error.
    const Case cases[] = {{1, "Paris", 3}, {2, "01E00", 9}, {3, "x", 15}, {4, "y", 18},
                          {5, "", 0},      {0, "", 0},      {-1, "", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractWord(c.n, text, kBlankSemicolon), c.word) << c.n;
        EXPECT_EQ(ExtractWordShort(c.n, text, kBlankSemicolon), c.word) << c.n;
        EXPECT_EQ(WordPositionShort(c.n, text, kBlankSemicolon), c.position) << c.n;
    }
    EXPECT_EQ(WordCount("", kBlankSemicolon), 0);
    EXPECT_EQ(WordCount(" ;; ", kBlankSemicolon), 0);
    EXPECT_EQ(WordCount("abc", kBlankSemicolon), 1);
}

TEST(StringHelpers, ShortWordRoutinesSeeOnly255Characters) {
    // The text has 257 characters. Cut to 255 it ends with the blank after the last a, so the
    // short routine finds no second word.
    std::string text = std::string(254, 'a') + " bc";
    EXPECT_EQ(WordCount(text, kBlankSemicolon), 2);
    EXPECT_EQ(WordCountShort(std::string(256, ' ') + "x", kBlankSemicolon), 0);
    EXPECT_EQ(ExtractWordShort(2, text, kBlankSemicolon), "");
    EXPECT_EQ(ExtractWord(2, text, kBlankSemicolon), "bc");
}

TEST(StringHelpers, PaddingAndTrimming) {
    EXPECT_EQ(PadLeft("7", '0', 2), "07");
    EXPECT_EQ(PadLeft("123", '0', 2), "123");
    EXPECT_EQ(PadLeft("", ' ', 3), "   ");
    EXPECT_EQ(TrimShort(" \t\x01 text \r\n"), "text");
    EXPECT_EQ(TrimShort("\xB0x\xA0"), "\xB0x\xA0");  // bytes above 127 stay
    EXPECT_EQ(TrimShort("   "), "");
}

TEST(StringHelpers, FolderSeparator) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"C:", "C:"}, {"data", "data/"}, {"", ""}, {"data/", "data/"}, {"data\\", "data\\"}};
    for (const auto& c : cases) EXPECT_EQ(AddBackslash(c.in), c.out) << c.in;
    // The length is passed because a plain literal would end at the zero byte. A text that ends in
    // a zero byte gets no separator.
    EXPECT_EQ(AddBackslash(std::string("a\0", 2)), std::string("a\0", 2));
    // At 255 characters there is no room for a separator, and none is added.
    EXPECT_EQ(AddBackslash(std::string(255, 'a')).size(), 255u);
}

TEST(StringHelpers, RemovingAndReplacing) {
    EXPECT_EQ(RemoveChar("a.b.c", '.'), "abc");
    EXPECT_EQ(RemoveChars("1 2;3", CharSet(" ;")), "123");
    EXPECT_EQ(RemoveCharsShort(std::string(300, 'x'), CharSet("y")).size(), 255u);
    EXPECT_EQ(ReplaceFirst(":", ".", "9:30:15"), "9.30:15");
    EXPECT_EQ(ReplaceFirst("", ".", "9:30"), "9:30");
    EXPECT_EQ(ReplaceFirst("x", ".", "9:30"), "9:30");
    // Case matters: the small a is passed over and the capital one is replaced.
    EXPECT_EQ(ReplaceFirst("A", "b", "aA"), "ab");
}

TEST(StringHelpers, ShortenDots) {
    const std::string name = "ABCDEFGHIJKLMNOPQRST";  // 20 characters
    // The two dots count towards the length: 16 letters and the dots make 18.
    EXPECT_EQ(ShortenDots(name, 18), "ABCDEFGHIJKLMNOP..");
    EXPECT_EQ(ShortenDots(name, 20), name);
    // The dots are never cut, so below a length of 2 the result is longer than asked for.
    EXPECT_EQ(ShortenDots(name, 1), "..");
    EXPECT_EQ(ShortenDots(name, -5), "..");
    EXPECT_EQ(ShortenDots(name, 2), "..");
}

TEST(StringHelpers, ClampAndSwap) {
    EXPECT_EQ(ClampInt(3, 15, 20), 15);
    EXPECT_EQ(ClampInt(3, 15, -2), 3);
    EXPECT_EQ(ClampInt(3, 15, 7), 7);
    EXPECT_EQ(ClampInt(15, 3, 0), 3);  // Lo above Hi: Hi
    struct Pair {
        int a;
        double b;
    };
    Pair x{1, 2.5}, y{3, 4.5};
    // The swap works on raw bytes, so the size has to cover the whole struct.
    SwapMem(&x, &y, sizeof(Pair));
    EXPECT_EQ(x.a, 3);
    EXPECT_EQ(y.b, 2.5);
}

TEST(StringHelpers, NumbersToText) {
    EXPECT_EQ(RealToShortStr(3.14159, 8, 4), "  3.1416");
    // The width is a minimum: it pads on the left but cuts nothing.
    EXPECT_EQ(RealToShortStr(-3.14159, 2, 1), "-3.1");
    EXPECT_EQ(RealToShortStr(12.5, 0, 0), "12");  // nearest, ties to even in the binary value
    // Written out, 1e300 with two decimals takes 304 characters, so the result is cut at 255.
    EXPECT_EQ(RealToShortStr(1e300, 10, 2).size(), 255u);
    EXPECT_EQ(IntToShortStr(-42), "-42");
    EXPECT_EQ(IntToShortStr(-2147483647 - 1), "-2147483648");
}

TEST(StringHelpers, UpperCaseTouchesOnlyTheLettersAToZ) {
    EXPECT_EQ(UpperCase("Time zone 3:30e, az"), "TIME ZONE 3:30E, AZ");
    EXPECT_EQ(UpperCase("\xe0\xff{`@["),
              "\xe0\xff{`@[");  // code page 1251 letters and the neighbours of a..z
    EXPECT_EQ(UpperCase(""), "");
}

}  // namespace
}  // namespace natal
