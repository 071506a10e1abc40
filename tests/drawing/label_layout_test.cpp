// Keeping texts apart, on objects whose one text is a box 3 degrees wide at
// 10 pixels per degree of shown longitude: what overlaps nothing keeps its shift, a crowded
// run is spread in its order around its true places, fixed texts are avoided.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/label_layout.h"

namespace natal {
namespace {

constexpr int kWidth = 30;  // pixels: each text spans 3 degrees

// The wheel cut open at 180 degrees, so that 0 degrees lies in the middle.
TTextBoxes BoxAt(double lon) {
    const int x = static_cast<int>(std::lround(std::fmod(lon + 540, 360) * 10));
    return {{x, 0, x + kWidth, 10}};
}

struct Case {
    const char* what;
    std::vector<double> lon;  // objects 0, 1, ...
    std::vector<double> shift;
    TTextBoxes fixed;
    std::vector<double> expected;  // shown longitudes; empty: the shifts stay
};

TEST(SeparateTexts, SpreadsOnlyWhatOverlaps) {
    const Case cases[] = {
        {"apart", {10, 20, 30}, {0, 0.5, -0.5}, {}, {}},
        {"touching", {10, 13, 16}, {0, 0, 0}, {}, {}},
        {"a run of three, one far", {20, 21, 22, 60}, {0, 0, 0, 0}, {}, {18, 21, 24, 60}},
        {"spread kept in order", {21, 20, 22}, {0.4, 0, 0}, {}, {21, 18, 24}},
        {"across 0 degrees", {359, 0, 1}, {0, 0, 0}, {}, {357, 360, 363}},
        {"a fixed text", {40}, {0}, BoxAt(39), {42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TBodyValues disp{}, shift{};
        std::vector<int> objects;
        for (std::size_t i = 0; i < c.lon.size(); ++i) {
            disp[i] = c.lon[i];
            shift[i] = c.shift[i];
            objects.push_back(static_cast<int>(i));
        }
        const TBodyValues before = shift;
        SeparateTexts(disp, objects, c.fixed, [&](int i, double s, TTextBoxes& boxes) { boxes = BoxAt(disp[i] + s); }, shift);
        for (std::size_t i = 0; i < c.lon.size(); ++i) {
            if (c.expected.empty()) {
                EXPECT_EQ(shift[i], before[i]) << i;
            } else {
                EXPECT_NEAR(std::fmod(disp[i] + shift[i] + 360, 360), std::fmod(c.expected[i] + 360, 360), 0.21) << i;
            }
        }
    }
}

}  // namespace
}  // namespace natal
