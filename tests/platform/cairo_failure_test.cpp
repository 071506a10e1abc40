// A drawing step that fails inside cairo is an error the caller sees: that
// step throws, and so does every later one on the same canvas, which draws
// nothing more. A canvas whose context cannot be made is not made and leaves
// nothing behind (the sanitized build of the tests checks for leaks).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "param_names.h"
#include "platform/cairo_canvas.h"
#include "rtl/errors.h"

namespace natal::platform {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGreen = 0x008000;

// Puts a cairo failure in at the given ask of CairoFaultHook (1 is the
// context of the first canvas made), for the life of the object.
class ScopedCairoFault {
public:
    explicit ScopedCairoFault(int FailAt) {
        CairoFaultHook = [this, FailAt] { return ++asked_ == FailAt; };
    }
    ~ScopedCairoFault() { CairoFaultHook = nullptr; }
    ScopedCairoFault(const ScopedCairoFault&) = delete;
    ScopedCairoFault& operator=(const ScopedCairoFault&) = delete;

private:
    int asked_ = 0;
};

// The message of the exception a call throws; empty when it throws none.
std::string FailureOf(const std::function<void()>& Call) {
    try {
        Call();
    } catch (const natal::Exception& e) {
        return e.what();
    }
    return {};
}

struct FailingStep {
    const char* name;
    std::function<void(Canvas&)> draw;  // one step through cairo, drawing in (20..40, 0..20)
};

const FailingStep FailingSteps[] = {
    {"FillRect", [](Canvas& c) { c.FillRect(20, 0, 40, 20); }},
    {"Ellipse", [](Canvas& c) { c.Ellipse(20, 0, 40, 20); }},
    {"Pie", [](Canvas& c) { c.Pie(20, 0, 40, 20, 40, 10, 30, 0); }},
    {"Arc", [](Canvas& c) { c.Arc(20, 0, 40, 20, 40, 10, 30, 0); }},
    {"WideLine",
     [](Canvas& c) {
         c.pen.width = 3;
         c.MoveTo(20, 10);
         c.LineTo(40, 10);
     }},
    {"TextOut", [](Canvas& c) { c.TextOut(22, 2, "Ag"); }},
};

class CairoFailureTest : public ::testing::TestWithParam<FailingStep> {};

TEST_P(CairoFailureTest, TheFailedStepThrowsAndNothingIsDrawnAfterIt) {
    Bitmap bmp(60, 20);
    const ScopedCairoFault fault(3);  // the context, the first fill, then the step
    CairoCanvas canvas(bmp);
    canvas.brush = {BrushStyle::Solid, kGreen};
    canvas.pen = {psSolid, 1, kGreen};
    canvas.font.name = "Arial";
    canvas.font.height = 16;
    canvas.font.colour = kGreen;
    canvas.FillRect(0, 0, 10, 10);
    EXPECT_EQ(bmp.Pixel(5, 5), kGreen);

    const std::string failure = FailureOf([&] { GetParam().draw(canvas); });
    EXPECT_EQ(failure.rfind("The picture could not be drawn (", 0), 0u) << failure;
    EXPECT_NE(failure.find("it was not saved"), std::string::npos) << failure;

    // Every later step fails too, the thin pixel lines as well; none draws.
    EXPECT_FALSE(FailureOf([&] { canvas.FillRect(40, 0, 60, 20); }).empty());
    EXPECT_FALSE(FailureOf([&] {
                     canvas.pen.width = 1;
                     canvas.MoveTo(0, 15);
                     canvas.LineTo(60, 15);
                 }).empty());
    EXPECT_FALSE(FailureOf([&] { canvas.DrawFocusRect(0, 0, 60, 20); }).empty());
    for (int x = 10; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(bmp.Pixel(x, y), kWhite) << "pixel (" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(EveryCairoStep, CairoFailureTest, ::testing::ValuesIn(FailingSteps),
                         [](const auto& info) {
                             return natal::testing::NameFromLabel(info.param.name);
                         });

TEST(CairoFailure, ACanvasWhoseContextCannotBeMadeIsNotMade) {
    Bitmap bmp(20, 20);
    const ScopedCairoFault fault(1);
    const std::string failure = FailureOf([&] { CairoCanvas canvas(bmp); });
    EXPECT_EQ(failure.rfind("The picture could not be drawn (", 0), 0u) << failure;
    // The next canvas is made as always.
    CairoCanvas canvas(bmp);
    canvas.brush = {BrushStyle::Solid, kGreen};
    canvas.FillRect(0, 0, 5, 5);
    EXPECT_EQ(bmp.Pixel(2, 2), kGreen);
}

}  // namespace
}  // namespace natal::platform
