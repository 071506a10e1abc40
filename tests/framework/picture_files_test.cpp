/*
 * Fills a scratch folder with files of chosen ages and checks which of them the clean-up removes.
 * The present time is a fixed value passed in, so the result does not hang on the real clock.
 */
#include "framework/picture_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace natal::framework {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, closed at the end of its statement, so its write cannot change the
// time that utimes sets afterwards. A failed assertion leaves this helper but not the test that
// called it.
void Touch(const fs::path& path, std::time_t modified) {
    std::ofstream(path) << "x";
    struct timeval times[2] = {{modified, 0}, {modified, 0}};
    ASSERT_EQ(utimes(path.c_str(), times), 0);
}

TEST(OldPictures, OnlyOldPictureFilesAreRemoved) {
    // The process id keeps test runs at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("natal_pictures_" + std::to_string(getpid()));
    fs::create_directories(folder / "sub");
    auto now = std::chrono::system_clock::from_time_t(2000000000);
    // One hour on either side of the 24-hour limit used below: 90000 and 82800 seconds against
    // 86400.
    std::time_t old = 2000000000 - 25 * 3600, fresh = 2000000000 - 23 * 3600;
    const std::string token = "_0123456789abcdef0123456789abcdef";
    // Pictures of both name forms: the former one had no token.
    Touch(folder / "10_1_nat_ch_4711.gif", old);
    Touch(folder / "10_1_nat_ch_4712.jpg", old);
    Touch(folder / "10_1_nat_ch_4713.gif", fresh);
    Touch(folder / ("10_1_nat_ch_9001" + token + ".gif"), old);
    Touch(folder / ("10_1_nat_ch_9002" + token + ".jpg"), fresh);
    Touch(folder / "notes.txt", old);
    Touch(folder / "outside_target", old);
    // The link has a picture's name but points to an old file of another name; both must stay.
    fs::create_symlink(folder / "outside_target", folder / "10_1_nat_ch_1.gif");
    // The three are 4711, 4712 and 9001, the old files with picture names.
    EXPECT_EQ(RemoveOldPictures(folder.string(), std::chrono::hours(24), now), 3);
    EXPECT_FALSE(fs::exists(folder / ("10_1_nat_ch_9001" + token + ".gif")));
    EXPECT_TRUE(fs::exists(folder / ("10_1_nat_ch_9002" + token + ".jpg")));
    EXPECT_FALSE(fs::exists(folder / "10_1_nat_ch_4711.gif"));
    EXPECT_FALSE(fs::exists(folder / "10_1_nat_ch_4712.jpg"));
    EXPECT_TRUE(fs::exists(folder / "10_1_nat_ch_4713.gif"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_TRUE(fs::is_symlink(folder / "10_1_nat_ch_1.gif"));
    EXPECT_TRUE(fs::exists(folder / "outside_target"));
    // A folder that does not exist counts as nothing removed.
    EXPECT_EQ(RemoveOldPictures((folder / "missing").string(), std::chrono::hours(24), now), 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace natal::framework
