/*
 * Checks that DeleteLastChar gives what dropping the last character and then cutting to the limit
 * would: Paris with limit 3 goes through Pari to Par, and a limit of zero or less leaves nothing.
 */
#include "foundations/text_trim.h"

#include <gtest/gtest.h>

namespace natal {
namespace {

TEST(DeleteLastCharTest, Cases) {
    struct Case {
        const char* in;
        int maxLen;
        const char* out;
    };
    const Case cases[] = {
        {"A", 255, ""},      {"", 255, ""},    {"Paris", 255, "Pari"},
        {"Paris", 3, "Par"}, {"Paris", 0, ""}, {"Paris", -1, ""},
    };
    for (const Case& c : cases) {
        ShortString s = c.in;
        DeleteLastChar(s, c.maxLen);
        EXPECT_EQ(s, c.out) << c.in << " " << c.maxLen;
    }
}

}  // namespace
}  // namespace natal
