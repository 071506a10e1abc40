#include "platform/picture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rtl/errors.h"
#include "test_folder.h"

namespace natal::platform {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int EntriesIn(const std::string& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

const std::vector<std::uint8_t> kBytes = {'G', 'I', 'F', '8', '7', 'a'};

TEST(PublishFileTest, WritesAFileReadableByAll) {
    natal::testing::TestFolder dir;
    const mode_t old = ::umask(077);
    const auto result = PublishFile(dir.File("1_1_nat_ch_5.gif"), kBytes);
    ::umask(old);
    EXPECT_EQ(result, PublishResult::Published);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("1_1_nat_ch_5.gif").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(ReadFile(dir.File("1_1_nat_ch_5.gif")), "GIF87a");
    EXPECT_EQ(EntriesIn(dir.Path()), 1) << "no temporary file is left";
}

TEST(PublishFileTest, NeverReplacesAnExistingFile) {
    natal::testing::TestFolder dir;
    const auto path = dir.Write("taken.gif", "someone else's");
    EXPECT_EQ(PublishFile(path, kBytes), PublishResult::NameTaken);
    EXPECT_EQ(ReadFile(path), "someone else's");
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

TEST(PublishFileTest, ADanglingLinkCountsAsTaken) {
    natal::testing::TestFolder dir;
    const auto path = dir.File("link.gif");
    ASSERT_EQ(::symlink("/nonexistent/target", path.c_str()), 0);
    EXPECT_EQ(PublishFile(path, kBytes), PublishResult::NameTaken);
}

TEST(PublishFileTest, AMissingFolderThrowsWithTheFileNameOnly) {
    natal::testing::TestFolder dir;
    try {
        PublishFile(dir.File("no/such/folder/x.gif"), kBytes);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("\"x.gif\""), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find(dir.Path()), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace natal::platform
