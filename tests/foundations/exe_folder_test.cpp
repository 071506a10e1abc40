/*
 * Checks that ExeSubDir gives the folder of the running program, or a subfolder of it, ending in a
 * separator.
 */
#include "foundations/exe_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace natal {
namespace {

TEST(ExeSubDirTest, FolderOfTheRunningProgram) {
    const ShortString folder = ExeSubDir("");
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The test program must be built under this name, or the check fails although the folder is
    // right.
    EXPECT_TRUE(std::filesystem::exists(folder + "foundations_tests"));
}

TEST(ExeSubDirTest, SubfolderEndsInASeparatorAddedOnlyWhereMissing) {
    const ShortString folder = ExeSubDir("");
    EXPECT_EQ(ExeSubDir("Temp"), folder + "Temp/");
    EXPECT_EQ(ExeSubDir("Temp/"), folder + "Temp/");
    EXPECT_EQ(ExeSubDir("a/b"), folder + "a/b/");
}

}  // namespace
}  // namespace natal
