/*
 * Checks the table that turns code page 866 bytes into code page 1251 bytes, and DosToWinCyr,
 * which applies it to a string. Letters and ASCII are compared with the system's iconv; box
 * drawing and the last sixteen bytes follow fixed expectations instead.
 */
#include "foundations/cyrillic.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace natal {
namespace {

// The byte's character in code page 1251 by the system's converter, or -1.
int StandardCp866ToCp1251(unsigned char b) {
    // The target code page comes first, then the source.
    iconv_t cd = iconv_open("CP1251", "CP866");
    if (cd == reinterpret_cast<iconv_t>(-1)) return -2;
    char in[1] = {static_cast<char>(b)};
    char out[4] = {};
    char* inp = in;
    char* outp = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    // Exactly one byte must have been written, which leaves three of the four free.
    if (done == static_cast<size_t>(-1) || outLeft != sizeof out - 1) return -1;
    return static_cast<unsigned char>(out[0]);
}

TEST(CyrTableTest, LettersAndAsciiAsTheStandardCodePagesMapThem) {
    // Any failure to convert a plain letter means that the converter is unusable, so the test is
    // skipped.
    const int probe = StandardCp866ToCp1251('A');
    if (probe < 0) GTEST_SKIP() << "no CP866 converter on this system";
    for (int b = 0; b < 256; ++b) {
        // These bytes and those from 240 up intentionally differ from iconv's mapping; the next
        // two tests cover them.
        if (b >= 176 && b < 224) continue;
        if (b >= 240) continue;
        EXPECT_EQ(CyrTable[static_cast<std::size_t>(b)],
                  StandardCp866ToCp1251(static_cast<unsigned char>(b)))
            << "byte " << b;
    }
}

TEST(CyrTableTest, BoxDrawingBecomesBlanks) {
    for (int b = 176; b < 224; ++b) EXPECT_EQ(CyrTable[static_cast<std::size_t>(b)], 32) << b;
}

TEST(CyrTableTest, TheLastSixteenFollowTheSystemsList) {
    const int expected[16] = {161, 191, 171, 187, 34, 34,  32,  32,
                              176, 183, 183, 32,  32, 164, 183, 32};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(CyrTable[static_cast<std::size_t>(240 + i)], expected[i]) << 240 + i;
}

TEST(DosToWinCyrTest, AsciiUnchangedAndLettersMoved) {
    EXPECT_EQ(DosToWinCyr("New York, NY 10001"), "New York, NY 10001");
    EXPECT_EQ(DosToWinCyr("\x80"), "\xC0");
    EXPECT_EQ(DosToWinCyr("\xB3"), " ");
    // "Moskva" in Cyrillic: code page 866 bytes in, code page 1251 bytes out.
    EXPECT_EQ(DosToWinCyr("\x8C\xAE\xE1\xAA\xA2\xA0"), "\xCC\xEE\xF1\xEA\xE2\xE0");
    EXPECT_EQ(DosToWinCyr(""), "");
    // A zero byte does not end the text. The explicit length keeps the literal from being cut at
    // it.
    EXPECT_EQ(DosToWinCyr(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(DosToWinCyrTest, LongTextIsCutToAShortString) {
    EXPECT_EQ(DosToWinCyr(std::string(300, '\x80')), std::string(255, '\xC0'));
}

}  // namespace
}  // namespace natal
