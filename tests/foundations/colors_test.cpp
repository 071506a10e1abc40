#include "foundations/colors.h"

#include <gtest/gtest.h>

namespace natal {
namespace {

TEST(BlendColorTest, Cases) {
    struct Case {
        TColor from, to;
        double x0, x1, x;
        TColor expected;
    };
    const Case cases[] = {
        {0x000000, 0x0000FF, 0, 10, 5, 0x000080},  // red 127.5 rounds to even 128
        {0x000000, 0x0000FF, 0, 10, 0, 0x000000},   {0x000000, 0x0000FF, 0, 10, 10, 0x0000FF},
        {0x302010, 0x102030, 0, 2, 1, 0x202020},     // every channel on its own
        {0xFF0000, 0x000000, 10, 0, 7.5, 0xBF0000},  // blue 255 -> 0 from X = 10 down to 0: 191.25
        {0x000000, 0x0000FF, 0, 10, 20, 0x0000FE},   // beyond the end: 510 modulo 256
        {0x123456, 0x654321, 3, 3, 3, 0xFFFFFF},     // X0 = X1 gives white
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlendColor(c.from, c.to, c.x0, c.x1, c.x), c.expected)
            << std::hex << c.from << " " << c.to << " at " << c.x;
    }
}

TEST(ColorTest, ChannelsOfTheStoredForm) {
    const TColor c = RGBColor(0x11, 0x22, 0x33);
    EXPECT_EQ(c, 0x332211u);
    EXPECT_EQ(RedOf(c), 0x11);
    EXPECT_EQ(GreenOf(c), 0x22);
    EXPECT_EQ(BlueOf(c), 0x33);
}

}  // namespace
}  // namespace natal
