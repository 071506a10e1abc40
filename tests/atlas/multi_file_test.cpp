/*
 * Checks the reader for a masked, line-numbered data file. Each reading test writes a small file
 * into its own temporary folder, opens it with TMultiFile and pulls a section out through
 * SeekSection, then SectionEnd and ReadLine in turn. The sample data names each line after its own
 * line number, so a wrong boundary shows up directly in the expected strings. Other cases cover
 * the masking itself, malformed or short files, and the number of file descriptors held while many
 * atlases are alive.
 */
#include "atlas/multi_file.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <memory>

#include "atlas/towns.h"
#include "atlas_fixture.h"
#include "rtl/errors.h"

namespace natal {
namespace {

using testing::JoinLines;
using testing::TempFolder;
using testing::WriteMaskedLines;
using testing::WriteText;

// Both ends are included, and from greater than to gives an empty list.
std::vector<std::string> Numbered(int from, int to) {
    std::vector<std::string> lines;
    for (int i = from; i <= to; ++i) lines.push_back("line " + std::to_string(i));
    return lines;
}

// Callers must ask SectionEnd before each read, because ReadLine does not stop at the section's
// end. An unknown key must make SectionEnd true right after the seek, so that the loop is skipped.
std::vector<std::string> ReadSection(TMultiFile& file, const std::string& key) {
    file.SeekSection(key);
    std::vector<std::string> lines;
    std::string line;
    while (!file.SectionEnd()) {
        file.ReadLine(line);
        lines.push_back(line);
    }
    return lines;
}

// Directory of three entries, then "[$..." at line 4 and numbered lines 5..14.
std::vector<std::string> SampleFile(const std::string& entries = "") {
    std::vector<std::string> lines = {"K@10@12", "KE@10@10", "KEY@3@5" + entries, "[$COUNTRY=K]"};
    for (const auto& l : Numbered(5, 14)) lines.push_back(l);
    return lines;
}

TEST(MaskLine, MaskingTwiceGivesTheTextBack) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and loop forever.
    // Zero is left out, giving 255 characters.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    for (const std::string& text :
         {std::string(), std::string("Paris 01E00 48N52 002E20@TIME1@*"), all}) {
        const std::string masked = TMultiFile::MaskLine(text);
        EXPECT_EQ(masked.size(), text.size());
        EXPECT_EQ(TMultiFile::MaskLine(masked), text);
    }
}

TEST(MaskLine, PrintableTextStaysPrintableAndHoldsNoLineBreak) {
    // Positions count from 1. Keeping the mask within 1..31 confines it to the low five bits.
    for (std::size_t position = 1; position <= 8000; ++position) {
        const std::uint8_t mask = TMultiFile::MaskByte(position);
        ASSERT_GE(mask, 1);
        ASSERT_LE(mask, 31);
    }
    std::string text;
    // The text cycles through the 95 codes 32..126, so each code meets more than 30 different
    // positions.
    for (int i = 0; i < 3000; ++i) text += static_cast<char>(32 + i % 95);
    for (char c : TMultiFile::MaskLine(text)) ASSERT_GE(static_cast<unsigned char>(c), 32);
    EXPECT_NE(TMultiFile::MaskLine("aaaa"), "aaaa");
}

TEST(MultiFile, DirectoryEndsAtTheFirstSectionLine) {
    TempFolder folder;
    WriteMaskedLines(folder.File("towns.nd"),
                     {"A@1@2", "skipped [$ in the middle", "[$COUNTRY=A]", "B@1@1"});
    TMultiFile file(folder.File("towns.nd"));
    // Only "A@1@2" counts: the second line has no @ fields, its "[$" is not at the start and so
    // does not end the directory, and "B@1@1" comes after the line that does.
    ASSERT_EQ(file.Index.size(), 1u);
    EXPECT_EQ(TMultiFile::MaskLine(file.Index[0]), "A@1@2") << "kept masked";
    EXPECT_EQ(file.CurLine, -1);
}

TEST(MultiFile, FileStartingWithSectionDataHasNoSections) {
    TempFolder folder;
    WriteMaskedLines(folder.File("towns.nd"), {"[$COUNTRY=A]", "A@1@2", "x"});
    TMultiFile file(folder.File("towns.nd"));
    EXPECT_TRUE(file.Index.empty());
    EXPECT_TRUE(ReadSection(file, "A").empty());
}

TEST(MultiFile, SectionIsTheLinesAfterStartUpToEnd) {
    TempFolder folder;
    WriteMaskedLines(folder.File("towns.nd"), SampleFile());
    TMultiFile file(folder.File("towns.nd"));
    EXPECT_EQ(ReadSection(file, "K"), (std::vector<std::string>{"line 11", "line 12"}));
    EXPECT_TRUE(ReadSection(file, "KE").empty()) << "Start equal to End";
    EXPECT_EQ(ReadSection(file, "KEY"), (std::vector<std::string>{"[$COUNTRY=K]", "line 5"}));
    EXPECT_TRUE(ReadSection(file, "KEYS").empty()) << "no entry";
    EXPECT_TRUE(ReadSection(file, "").empty());
    // KEY left the reader near the top and the first K read went further down, so seeks must work
    // in both directions and in any order.
    EXPECT_EQ(ReadSection(file, "K"), (std::vector<std::string>{"line 11", "line 12"}))
        << "seeking again";
}

TEST(MultiFile, ReadsCrLfAndLfAlike) {
    TempFolder folder;
    WriteMaskedLines(folder.File("towns.nd"), SampleFile(), "\r\n");
    TMultiFile file(folder.File("towns.nd"));
    EXPECT_EQ(ReadSection(file, "K"), (std::vector<std::string>{"line 11", "line 12"}));
}

TEST(MultiFile, EndThatIsNoNumberRaisesAConversionError) {
    TempFolder folder;
    WriteMaskedLines(folder.File("towns.nd"),
                     {"A@1@2y", "B@y@6", "[$COUNTRY=A]", "a", "b", "c", "d", "e"});
    TMultiFile file(folder.File("towns.nd"));
    EXPECT_THROW(file.SeekSection("A"), EConvertError);
    EXPECT_EQ(ReadSection(file, "B").size(), 6u) << "a Start that is no number counts as 0";
}

TEST(MultiFile, ReadPastTheEndOfTheFileRaises) {
    TempFolder folder;
    WriteMaskedLines(folder.File("towns.nd"), {"A@1@5", "[$COUNTRY=A]", "a"});
    TMultiFile file(folder.File("towns.nd"));
    file.SeekSection("A");
    std::string line;
    file.ReadLine(line);
    file.ReadLine(line);
    EXPECT_EQ(line, "a");
    EXPECT_THROW(file.ReadLine(line), EInOutError);
}

TEST(MultiFile, MissingFileRaisesFileNotFound) {
    TempFolder folder;
    try {
        TMultiFile file(folder.File("towns.nd"));
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

// The total also counts "." and ".." and the descriptor opendir itself uses. These are the same on
// each call, so compare two results rather than reading one as an exact number.
int OpenFileCount() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir)) ++count;
        closedir(dir);
    }
    return count;
}

TEST(MultiFile, IdleAtlasesHoldNoOpenFile) {
    TempFolder folder;
    WriteText(folder.File("towns.ndx"), JoinLines({"[Test]", "K@K"}));
    WriteMaskedLines(folder.File("towns.nd"), SampleFile());
    const int before = OpenFileCount();
    // Holding the atlases here keeps all 1500 alive until after the final count, so a file left
    // open by any of them would show.
    std::vector<std::unique_ptr<T_Towns>> pages;
    for (int i = 0; i < 1500; ++i) {  // more than the usual limit of 1024 open files
        pages.push_back(T_Towns::Create(folder.Path()));
        pages.back()->SelectRegion(0);
        pages.back()->SelectCountry(0);
        ASSERT_EQ(pages.back()->Towns, (std::vector<std::string>{"line 11", "line 12"}));
    }
    EXPECT_EQ(OpenFileCount(), before);
}

TEST(MultiFile, ReadingOnAfterTheSectionEndGoesOnInTheFile) {
    TempFolder folder;
    WriteMaskedLines(folder.File("towns.nd"), SampleFile());
    TMultiFile file(folder.File("towns.nd"));
    ReadSection(file, "K");
    std::string line;
    file.ReadLine(line);
    EXPECT_EQ(line, "line 13");
    // CurLine is the 1-based number of the last line read, even beyond the section's End of 12.
    EXPECT_EQ(file.CurLine, 13);
}

}  // namespace
}  // namespace natal
