/*
 * Checks that CutTo keeps at most the given number of characters, or 255 when no length is given.
 */
#include "rtl/short_string.h"

#include <gtest/gtest.h>

namespace natal {
namespace {

TEST(ShortString, CutToKeepsTheDeclaredLength) {
    EXPECT_EQ(CutTo("abcdef", 3), "abc");
    EXPECT_EQ(CutTo("ab", 3), "ab");
    EXPECT_EQ(CutTo("", 0), "");
    EXPECT_EQ(CutTo(std::string(300, 'x')).size(), 255u);
    EXPECT_EQ(CutTo(std::string(255, 'x')).size(), 255u);
}

}  // namespace
}  // namespace natal
