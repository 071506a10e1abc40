/*
 * Checks how INI text is read in its two dialects, from single numbers up to whole files.
 * ParseIniInteger is tested by itself, then section and key lookup through IniText on text in
 * memory, then ReadInteger, which falls back to a default when there is no number to give. The
 * last tests go through IniText::Load and fix how it reports trouble: an empty result when there
 * is no file to read, an EInOutError when a file is there but cannot be read.
 */
#include "platform/ini_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>

#include "rtl/errors.h"
#include "param_names.h"
#include "test_folder.h"

namespace natal::platform {
namespace {

struct NumberCase {
    const char* text;
    std::optional<std::int32_t> value;  // nullopt: not a number
};

class IniNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IniNumberTest, ReadsTheNumberSyntax) {
    const NumberCase& c = GetParam();
    // A value that no case expects, so that a write by a failed parse shows.
    std::int32_t v = 12345;
    const bool ok = ParseIniInteger(c.text, v);
    ASSERT_EQ(ok, c.value.has_value()) << '"' << c.text << '"';
    if (ok) {
        EXPECT_EQ(v, *c.value) << '"' << c.text << '"';
    } else {
        EXPECT_EQ(v, 12345) << "a failed parse must not write";
    }
}

// Decimal and hexadecimal numbers have different ranges. A decimal must fit a signed 32-bit
// integer, so 2147483648 is refused; hexadecimal may fill all 32 bits and is taken as two's
// complement, so $80000000 is INT32_MIN and $FFFFFFFF is -1. A ninth significant digit is refused,
// while leading zeros do not count: $00000000FF is 255. A sign goes before the prefix, as in -$10.
INSTANTIATE_TEST_SUITE_P(
    Numbers, IniNumberTest,
    ::testing::Values(NumberCase{"500", 500}, NumberCase{"+500", 500}, NumberCase{"-500", -500},
                      NumberCase{"0", 0}, NumberCase{"0x1F4", 500}, NumberCase{"0X1F4", 500},
                      NumberCase{"$1F4", 500}, NumberCase{"$1f4", 500},
                      NumberCase{"$FF0000", 0xFF0000}, NumberCase{"0xff", 255},
                      // Signed hex and the 32-bit wrap.
                      NumberCase{"-$10", -16}, NumberCase{"$FFFFFFFF", -1},
                      NumberCase{"$80000000", INT32_MIN}, NumberCase{"$00000000FF", 255},
                      NumberCase{"$100000000", std::nullopt},
                      // Decimal range.
                      NumberCase{"2147483647", INT32_MAX}, NumberCase{"-2147483648", INT32_MIN},
                      NumberCase{"2147483648", std::nullopt},
                      NumberCase{"-2147483649", std::nullopt},
                      NumberCase{"99999999999999999999", std::nullopt},
                      // Leading blanks are skipped, nothing may follow.
                      NumberCase{"  400", 400}, NumberCase{"400 ", std::nullopt},
                      NumberCase{"\t400", std::nullopt}, NumberCase{"400;c", std::nullopt},
                      // Not numbers.
                      NumberCase{"", std::nullopt}, NumberCase{"abc", std::nullopt},
                      NumberCase{"$", std::nullopt}, NumberCase{"0x", std::nullopt},
                      NumberCase{"-", std::nullopt}, NumberCase{"x1F4", std::nullopt},
                      NumberCase{"$G1", std::nullopt}, NumberCase{"1.5", std::nullopt},
                      NumberCase{"1e3", std::nullopt}, NumberCase{"- 5", std::nullopt},
                      NumberCase{"+-5", std::nullopt}),
    [](const auto& info) { return "text_" + natal::testing::NameFromText(info.param.text); });

struct LookupCase {
    const char* name;
    IniDialect dialect;
    const char* text;
    const char* section;
    const char* key;
    // nullopt: the key is not found, which differs from a key with an empty value.
    std::optional<const char*> value;
};

class IniLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookupTest, FindsKeysByTheDialectsRules) {
    const LookupCase& c = GetParam();
    const IniText ini(c.text, c.dialect);
    const auto v = ini.ReadString(c.section, c.key);
    // Stops the test on a mismatch, so both sides hold a value when they are compared below.
    ASSERT_EQ(v.has_value(), c.value.has_value()) << c.name;
    if (v) {
        EXPECT_EQ(*v, *c.value) << c.name;
    }
}

constexpr IniDialect S = IniDialect::Style;
constexpr IniDialect P = IniDialect::Profile;

// The Style dialect takes a line as it stands: a blank beside the key makes it another key, blanks
// and quotes stay in the value, and a header with a trailing blank does not open its section. The
// Profile dialect trims blanks around header, key and value and takes off a pair of quotes. When a
// section comes twice, a key missing from the first is still found in the second; of two equal
// keys in one section the first wins.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniLookupTest,
    ::testing::Values(
        LookupCase{"plain", S, "[ZOD_1]\nR1=400\n", "ZOD_1", "R1", "400"},
        LookupCase{"crlf", S, "[ZOD_1]\r\nR1=400\r\nR2=7\r\n", "ZOD_1", "R2", "7"},
        LookupCase{"lone cr", S, "[ZOD_1]\rR1=400\rR2=7", "ZOD_1", "R2", "7"},
        LookupCase{"section case", S, "[zod_1]\nR1=400\n", "ZOD_1", "R1", "400"},
        LookupCase{"key case", S, "[ZOD_1]\nr1=400\n", "ZOD_1", "R1", "400"},
        LookupCase{"style blank before =", S, "[ZOD_1]\nR1 =400\n", "ZOD_1", "R1", std::nullopt},
        LookupCase{"profile blank before =", P, "[Options]\nR1 =400\n", "Options", "R1", "400"},
        LookupCase{"style blank before key", S, "[ZOD_1]\n R1=400\n", "ZOD_1", "R1", std::nullopt},
        LookupCase{"style value kept raw", S, "[ZOD_1]\nR1=400 \n", "ZOD_1", "R1", "400 "},
        LookupCase{"profile value trimmed", P, "[Options]\n\tR1 = 400 \t\n", "Options", "R1",
                   "400"},
        LookupCase{"profile quotes", P, "[Options]\nR1=\"400\"\n", "Options", "R1", "400"},
        LookupCase{"profile single quotes", P, "[Options]\nR1='400'\n", "Options", "R1", "400"},
        LookupCase{"style quotes kept", S, "[ZOD_1]\nR1=\"400\"\n", "ZOD_1", "R1", "\"400\""},
        LookupCase{"split at first =", S, "[ZOD_1]\nR1=4=5\n", "ZOD_1", "R1", "4=5"},
        LookupCase{"before first section", S, "R1=1\n[ZOD_1]\n", "ZOD_1", "R1", std::nullopt},
        LookupCase{"char 26 line", S, "[ZOD_1]\n\x1A\nR1=400\n", "ZOD_1", "R1", "400"},
        LookupCase{"char 26 at end", S, "[ZOD_1]\nR1=400\n\x1A", "ZOD_1", "R1", "400"},
        LookupCase{"style header with trailing blank", S, "[A]\nR1=1\n[ZOD_1] \nR1=2\n", "ZOD_1",
                   "R1", std::nullopt},
        LookupCase{"profile header with trailing blank", P, "[Options] \nR1=2\n", "Options", "R1",
                   "2"},
        LookupCase{"profile header indented", P, "  [Options]\nR1=2\n", "Options", "R1", "2"},
        LookupCase{"comment is a key", S, "[ZOD_1]\n;R1=400\n", "ZOD_1", "R1", std::nullopt},
        LookupCase{"duplicate key: first", S, "[ZOD_1]\nR1=1\nR1=2\n", "ZOD_1", "R1", "1"},
        LookupCase{"duplicate section: first holding it", P, "[Options]\nA=1\n[Options]\nB=2\n",
                   "Options", "B", "2"},
        LookupCase{"other section", S, "[ZOD_2]\nR1=400\n", "ZOD_1", "R1", std::nullopt},
        LookupCase{"byte-order mark not skipped", P, "\xEF\xBB\xBF[Options]\nA=1\n", "Options", "A",
                   std::nullopt},
        LookupCase{"no = in line", S, "[ZOD_1]\nR1\n", "ZOD_1", "R1", std::nullopt},
        LookupCase{"empty value", S, "[ZOD_1]\nR1=\n", "ZOD_1", "R1", ""}),
    [](const auto& info) { return natal::testing::NameFromLabel(info.param.name); });

TEST(IniReadIntegerTest, FallsBackToTheDefault) {
    const IniText ini("[Options]\nA=255\nB=letters\nC=255 ;x\n", IniDialect::Profile);
    EXPECT_EQ(ini.ReadInteger("Options", "A", 7), 255);
    EXPECT_EQ(ini.ReadInteger("Options", "B", 7), 7);
    // The value is the whole rest of the line, and text after the digits makes it no number, so
    // the default comes back.
    EXPECT_EQ(ini.ReadInteger("Options", "C", 7), 7);  // no inline comments
    EXPECT_EQ(ini.ReadInteger("Options", "Missing", 7), 7);
    EXPECT_EQ(ini.ReadInteger("Nowhere", "A", 7), 7);
}

// A folder is treated like a missing file: an empty optional and no exception, so the caller can
// tell that there is nothing to read from a read that failed.
TEST(IniLoadTest, MissingFileAndFolderGiveNothing) {
    natal::testing::TestFolder dir;
    EXPECT_FALSE(IniText::Load(dir.File("none.zdi"), IniDialect::Style).has_value());
    EXPECT_FALSE(IniText::Load(dir.Path(), IniDialect::Style).has_value());
}

TEST(IniLoadTest, ReadsAWholeFile) {
    natal::testing::TestFolder dir;
    const auto file = dir.Write("a.plt", "[Options]\r\nColor_Circle=$FF\r\n");
    const auto ini = IniText::Load(file, IniDialect::Profile);
    ASSERT_TRUE(ini.has_value());
    // The lookup ignores case in both names, and the carriage return at the line end does not
    // reach the value, or $FF would not parse.
    EXPECT_EQ(ini->ReadInteger("options", "color_circle", 0), 255);
}

TEST(IniLoadTest, AnUnreadableFileThrowsWithItsNameOnly) {
    // A regular file whose reading fails: the process's own memory at address 0.
    try {
        // Opening this file works but reading at address 0 fails, as no page is mapped there, so
        // the error comes from the read and not from the open.
        IniText::Load("/proc/self/mem", IniDialect::Style);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("\"mem\""), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("/proc"), std::string::npos) << e.what();
    }
}

TEST(IniLoadTest, AFileWithoutReadPermissionThrows) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    natal::testing::TestFolder dir;
    const auto file = dir.Write("locked.zdi", "[ZOD_1]\nR1=1\n");
    ::chmod(file.c_str(), 0);
    // The file exists, so this must throw and not give the empty result of a missing one.
    EXPECT_THROW(IniText::Load(file, IniDialect::Style), EInOutError);
}

}  // namespace
}  // namespace natal::platform
