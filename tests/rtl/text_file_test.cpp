/*
 * Checks reading and writing text line by line against real files. Each test works in a temporary
 * folder of its own, which the fixture creates and removes. Most inputs are written as raw bytes
 * by Write and read either step by step or in one go by ReadAll; failures are expected as
 * EInOutError.
 */
#include "rtl/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "rtl/errors.h"

namespace natal {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("natal_text_file_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Write(const std::string& bytes) {
        std::string path = (dir_ / "file.txt").string();
        // Binary mode keeps CR and LF as given. The unnamed stream is destroyed at the end of this
        // statement, so the file is flushed and closed before a reader opens it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::vector<std::string> ReadAll(const std::string& bytes) {
        TextFileReader reader(Write(bytes));
        std::vector<std::string> lines;
        while (!reader.Eof()) lines.push_back(reader.ReadLine());
        return lines;
    }
    fs::path dir_;
};

TEST_F(TextFileTest, SplitsLinesAtEveryLineBreak) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // A line break at the end opens no further line: "a\n" is one line, "\n\n" two empty ones.
    // Byte 0x1A ends the text, so what follows "two" is dropped. The case with a NUL passes its
    // length, 5, because a plain literal would stop at the NUL.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\n\n", {"", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"one\ntwo\x1Ahidden\n", {"one", "two"}},
        {std::string("n\0ul\n", 5), {std::string("n\0ul", 4)}},
        {"\xB0\xE0\xFF\n", {"\xB0\xE0\xFF"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.bytes;
}

TEST_F(TextFileTest, ReadingPastTheEndRaises) {
    TextFileReader reader(Write("only\n"));
    EXPECT_EQ(reader.ReadLine(), "only");
    EXPECT_TRUE(reader.Eof());
    try {
        reader.ReadLine();
        // Reached only when ReadLine did not throw.
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
}

TEST_F(TextFileTest, RewindStartsAgain) {
    TextFileReader reader(Write("1\n2\n"));
    EXPECT_EQ(reader.ReadLine(), "1");
    EXPECT_EQ(reader.ReadLine(), "2");
    reader.Rewind();
    EXPECT_EQ(reader.ReadLine(), "1");
}

TEST_F(TextFileTest, LinesLongerThanTheReadBlock) {
    std::string longLine(200000, 'x');
    // The CR is byte 65535, the last of the first block, and the LF is byte 65536. The long line
    // starts at 65537, so its 'y' lands on byte 196608, the first of the fourth block; a block
    // joined wrongly would move it.
    longLine[131071] = 'y';
    // A CR LF pair split across two blocks of 64 KiB still ends one line.
    std::string bytes = std::string(65535, 'a') + "\r\n" + longLine + "\r\nz";
    std::vector<std::string> lines = ReadAll(bytes);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(65535, 'a'));
    EXPECT_EQ(lines[1], longLine);
    EXPECT_EQ(lines[2], "z");
}

TEST_F(TextFileTest, MissingFileIsFileNotFound) {
    try {
        TextFileReader reader((dir_ / "missing.txt").string());
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.ErrorCode, 2);
    }
}

TEST_F(TextFileTest, DirectoryCannotBeOpenedAsText) {
    // On Linux a directory can be opened for reading and fails only at the read, so a successful
    // open alone does not prove a text file.
    EXPECT_THROW(TextFileReader reader(dir_.string()), EInOutError);
}

TEST_F(TextFileTest, WriterLinesReadBack) {
    std::string path = (dir_ / "out.txt").string();
    {
        TextFileWriter writer(path);
        writer.WriteLine("first");
        // Write adds no line break, so this piece and the next make one line.
        writer.Write("sec");
        writer.WriteLine("ond");
        writer.Close();
    }
    TextFileReader reader(path);
    EXPECT_EQ(reader.ReadLine(), "first");
    EXPECT_EQ(reader.ReadLine(), "second");
    EXPECT_TRUE(reader.Eof());
}

TEST_F(TextFileTest, WriterIntoMissingFolderRaises) {
    EXPECT_THROW(TextFileWriter writer((dir_ / "no" / "such.txt").string()), EInOutError);
}

}  // namespace
}  // namespace natal
