#include "rtl/codepage.h"

#include <gtest/gtest.h>

namespace natal {
namespace {

TEST(Codepage, EveryAssignedByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98) continue;
        std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << b;
    }
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "?");
}

TEST(Codepage, KnownCharacters) {
    struct Case {
        std::string cp1251;
        std::string utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\xC0\xFF", "\xD0\x90\xD1\x8F"},  // А я
        {"\xA8\xB8", "\xD0\x81\xD1\x91"},  // Ё ё
        {"\xB0", "\xC2\xB0"},              // degree sign
        {"\x88", "\xE2\x82\xAC"},          // euro sign
        {"\xB9", "\xE2\x84\x96"},          // numero sign
        {"\xCC\xEE\xF1\xEA\xE2\xE0", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},  // Москва
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8);
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251);
    }
}

TEST(Codepage, UnmappableAndInvalidUtf8BecomeQuestionMarks) {
    struct Case {
        std::string utf8;
        std::string cp1251;
    };
    const Case cases[] = {
        {"\xE4\xB8\xAD", "?"},         // CJK character, not in the code page
        {"\xF0\x9F\x98\x80x", "?x"},   // emoji
        {"\xC2\x98", "?"},             // U+0098, the unassigned position
        {"\xC0\x80", "??"},            // overlong NUL
        {"\xE2\x82", "??"},            // cut sequence
        {"\xED\xA0\x80", "???"},       // surrogate
        {"\xF5\x80\x80\x80", "????"},  // beyond U+10FFFF
        {"\x80z", "?z"},               // stray continuation byte
        {"a\xD0", "a?"},               // lead byte at the end
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251);
}

}  // namespace
}  // namespace natal
