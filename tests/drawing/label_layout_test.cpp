// Keeping texts apart, on objects whose one text is a box 3 degrees wide at
// 10 pixels per degree of shown longitude: what overlaps nothing keeps its shift, a crowded
// run is spread in its order around its true places, fixed texts are avoided.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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
        SeparateTexts(
            disp, objects, c.fixed,
            [&](int i, double s, TTextBoxes& boxes) { boxes = BoxAt(disp[i] + s); }, shift);
        for (std::size_t i = 0; i < c.lon.size(); ++i) {
            if (c.expected.empty()) {
                EXPECT_EQ(shift[i], before[i]) << i;
            } else {
                EXPECT_NEAR(std::fmod(disp[i] + shift[i] + 360, 360),
                            std::fmod(c.expected[i] + 360, 360), 0.21)
                    << i;
            }
        }
    }
}

// Crowded runs of two-text objects among fixed texts, laid out with and
// without a bound on how far the texts move: the same shifts, bit for bit,
// from fewer measurements.
TEST(SeparateTexts, PassingOverPlacesThatCannotBeClearChangesNothing) {
    std::uint64_t state = 12345;
    auto unit = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    // A label 30 pixels wide beside the glyph and a mark below it; positions
    // rounded from 10 pixels per degree, so between two shifts a text moves
    // at most 10 pixels per degree and one pixel more.
    auto texts = [](double lon) {
        const int x = static_cast<int>(std::lround(std::fmod(lon + 540, 360) * 10));
        return TTextBoxes{{x, 0, x + kWidth, 10}, {x + 5, 8, x + 12, 20}};
    };
    const TTextReach reach = [](int, double from, double to) {
        return 10 * std::fabs(to - from) + 1;
    };
    long measuredWith = 0, measuredWithout = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const int n = 2 + round % 9;
        TBodyValues disp{}, start{};
        std::vector<int> objects;
        for (int i = 0; i < n; ++i) {
            disp[i] = std::fmod(350 + unit() * (4 + round % 25), 360);
            start[i] = (unit() - 0.5) * 2;
            objects.push_back(i);
        }
        TTextBoxes fixed;
        for (int f = 0; f < round % 4; ++f) {
            const TTextBoxes b = texts(disp[0] + unit() * 20 - 5);
            fixed.insert(fixed.end(), b.begin(), b.end());
        }
        TBodyValues without = start, with = start;
        SeparateTexts(
            disp, objects, fixed,
            [&](int i, double s, TTextBoxes& boxes) {
                ++measuredWithout;
                boxes = texts(disp[i] + s);
            },
            without);
        SeparateTexts(
            disp, objects, fixed,
            [&](int i, double s, TTextBoxes& boxes) {
                ++measuredWith;
                boxes = texts(disp[i] + s);
            },
            with, reach);
        for (int i = 0; i < n; ++i) EXPECT_EQ(with[i], without[i]) << i;
    }
    EXPECT_LT(measuredWith * 2, measuredWithout);
}

}  // namespace
}  // namespace natal
