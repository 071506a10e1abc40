/*
 * Checks how pictures are saved as GIF and JPEG, that glyph text goes out in the canvas's current
 * font, and how the last picture's name is carried through a small file. The save tests work on
 * real files in a TestFolder and compare both the returned TPictureSave and the bytes on disk. The
 * name tests share the globals PictureNameDir and LastPictureName, which their fixture sets and
 * restores around each test.
 */
#include "drawing/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../platform/test_folder.h"
#include "param_names.h"
#include "platform/recording_canvas.h"
#include "rtl/errors.h"

namespace natal {
namespace {

using natal::testing::TestFolder;

// Binary mode keeps line ends as they are on disk, which the name tests compare. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

struct ExtensionCase {
    const char* given;
    const char* written;
};

class SaveBitmapAsGifNameTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(SaveBitmapAsGifNameTest, ReplacesTheExtension) {
    TestFolder dir;
    // The dot in the folder's name must not be taken for the start of an extension:
    // "pics.v2/chart" has to become "pics.v2/chart.gif", not "pics.gif".
    std::filesystem::create_directory(dir.File("pics.v2"));
    const TBitmap bmp(4, 4);
    EXPECT_EQ(SaveBitmapAsGif(bmp, dir.File(GetParam().given)), TPictureSave::Saved);
    EXPECT_TRUE(Exists(dir.File(GetParam().written))) << GetParam().written;
    EXPECT_EQ(ReadFile(dir.File(GetParam().written)).substr(0, 3), "GIF");
}

INSTANTIATE_TEST_SUITE_P(Names, SaveBitmapAsGifNameTest,
                         ::testing::Values(ExtensionCase{"1_1_nat_ch_7.gif", "1_1_nat_ch_7.gif"},
                                           ExtensionCase{"chart.bmp", "chart.gif"},
                                           ExtensionCase{"chart", "chart.gif"},
                                           ExtensionCase{"chart.tar.bmp", "chart.tar.gif"},
                                           ExtensionCase{"pics.v2/chart", "pics.v2/chart.gif"}),
                         [](const auto& info) {
                             // Built from the given name, because test names must be unique and
                             // both "chart.bmp" and "chart" are written as "chart.gif".
                             return "given_" + natal::testing::NameFromText(info.param.given);
                         });

TEST(SaveBitmapAsGifTest, KeepsTheReducedColours) {
    TestFolder dir;
    TBitmap bmp(2, 1);
    // Colours hold red in the lowest byte, so this is red 230, green 204, blue 255. Channels are
    // cut down to a level and not taken to the nearest: red 247 in the next pixel also becomes
    // 204, although 255 is closer.
    bmp.SetPixel(0, 0, 0xFFCCE6);
    bmp.SetPixel(1, 0, 0xFFEFF7);
    ASSERT_EQ(SaveBitmapAsGif(bmp, dir.File("c.gif")), TPictureSave::Saved);
    const std::string gif = ReadFile(dir.File("c.gif"));
    // Header 6, screen descriptor 7, then the 256-entry table; both pixels
    // use entry 36*4 + 6*4 + 5 = 173, which is (204, 204, 255).
    ASSERT_GT(gif.size(), 13u + 768u);
    // Each table entry takes three bytes in the order red, green, blue. Without the cast, 204
    // would compare as a negative number where char is signed.
    EXPECT_EQ(static_cast<unsigned char>(gif[13 + 173 * 3 + 0]), 204);
    EXPECT_EQ(static_cast<unsigned char>(gif[13 + 173 * 3 + 1]), 204);
    EXPECT_EQ(static_cast<unsigned char>(gif[13 + 173 * 3 + 2]), 255);
}

TEST(SaveBitmapAsGifTest, AMissingFolderGivesNoFileAndNoError) {
    TestFolder dir;
    const TBitmap bmp(4, 4);
    // Starts as Saved, so that Failed can only come from the call.
    TPictureSave result = TPictureSave::Saved;
    EXPECT_NO_THROW(result = SaveBitmapAsGif(bmp, dir.File("missing/x.gif")));
    EXPECT_EQ(result, TPictureSave::Failed);
    EXPECT_FALSE(Exists(dir.File("missing")));
}

// An existing file is reported through the result and its content stays, so two pictures with one
// name cannot overwrite each other.
TEST(SaveBitmapAsGifTest, ATakenNameIsLeftAlone) {
    TestFolder dir;
    const auto taken = dir.Write("5_3_nat_ch_12.gif", "other visitor");
    const TBitmap bmp(4, 4);
    EXPECT_EQ(SaveBitmapAsGif(bmp, taken), TPictureSave::NameTaken);
    EXPECT_EQ(ReadFile(taken), "other visitor");
}

TEST(SaveBitmapAsGifTest, PicturesAreReadableByAll) {
    TestFolder dir;
    const TBitmap bmp(4, 4);
    ASSERT_EQ(SaveBitmapAsGif(bmp, dir.File("m.gif")), TPictureSave::Saved);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("m.gif").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// Unlike the GIF version, which returns Failed, a JPEG that cannot be created raises EInOutError.
// A taken name is still an ordinary result. FF D8 are the bytes every JPEG starts with.
TEST(SaveBitmapAsJpegTest, WritesAJpegAndRaisesOnFailure) {
    TestFolder dir;
    const TBitmap bmp(16, 16);
    EXPECT_EQ(SaveBitmapAsJpeg(bmp, dir.File("s.jpg")), TPictureSave::Saved);
    EXPECT_EQ(ReadFile(dir.File("s.jpg")).substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(SaveBitmapAsJpeg(bmp, dir.File("s.jpg")), TPictureSave::NameTaken);
    EXPECT_THROW(SaveBitmapAsJpeg(bmp, dir.File("missing/s.jpg")), EInOutError);
}

TEST(GlyphTextOutTest, WritesTheTextAtItsCorner) {
    platform::RecordingCanvas canvas;
    canvas.font.name = "OrvaFont";
    GlyphTextOut(canvas, 12, 34, "[");
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].op, platform::CanvasOp::TextOut);
    EXPECT_EQ(canvas.calls[0].args, (std::vector<int>{12, 34}));
    EXPECT_EQ(canvas.calls[0].text, "[");
    EXPECT_EQ(canvas.calls[0].font.name, "OrvaFont");
}

class PictureNameTest : public ::testing::Test {
protected:
    TestFolder dir;
    void SetUp() override { PictureNameDir = dir.Path(); }
    // Both are globals, so a name left by one test would otherwise be seen by the next.
    // "Picture.bmp" is the value that the tests without a readable file expect to find.
    void TearDown() override {
        PictureNameDir.clear();
        LastPictureName = "Picture.bmp";
    }
};

// Loading takes the first line without its CR and LF. Saving empties the variable and rewrites the
// whole file, so the second line is gone and the line end is a plain LF.
TEST_F(PictureNameTest, ANameSurvivesLoadAndUnload) {
    dir.Write("PictureName.ini", "12_31_nat_ch_42.gif\r\nsecond line\r\n");
    LoadPictureName();
    EXPECT_EQ(LastPictureName, "12_31_nat_ch_42.gif");
    SavePictureName();
    EXPECT_EQ(LastPictureName, "");
    EXPECT_EQ(ReadFile(dir.File("PictureName.ini")), "12_31_nat_ch_42.gif\n");
}

TEST_F(PictureNameTest, WithoutAFileTheDefaultIsWritten) {
    LoadPictureName();
    EXPECT_EQ(LastPictureName, "Picture.bmp");
    SavePictureName();
    EXPECT_EQ(ReadFile(dir.File("PictureName.ini")), "Picture.bmp\n");
}

// An empty file counts as a stored empty name, whereas a missing one leaves the default.
TEST_F(PictureNameTest, AnEmptyFileGivesAnEmptyName) {
    dir.Write("PictureName.ini", "");
    LoadPictureName();
    EXPECT_EQ(LastPictureName, "");
}

TEST_F(PictureNameTest, FailuresAreSilent) {
    PictureNameDir = dir.File("no/such/folder");
    EXPECT_NO_THROW(LoadPictureName());
    EXPECT_EQ(LastPictureName, "Picture.bmp");
    EXPECT_NO_THROW(SavePictureName());
    // The name is emptied even though it could not be written.
    EXPECT_EQ(LastPictureName, "");
}

}  // namespace
}  // namespace natal
