#include "platform/recording_canvas.h"

#include <gtest/gtest.h>

namespace natal::platform {
namespace {

TEST(RecordingCanvasTest, MetricsAreSimpleAndExact) {
    RecordingCanvas c;
    c.font.height = -20;
    EXPECT_EQ(c.TextHeight("x"), 20);
    EXPECT_EQ(c.TextWidth("abc"), 30);
    EXPECT_EQ(c.TextWidth("a\x01"
                          "b"),
              20)
        << "control bytes have no width";
    c.font.height = 0;
    EXPECT_EQ(c.TextHeight(""), 16);
    c.font.height = 12;
    c.font.width = 5;
    EXPECT_EQ(c.TextWidth("1234"), 20);
}

TEST(RecordingCanvasTest, LogsEachCallWithItsState) {
    RecordingCanvas c;
    c.pen = {psDash, 3, 0x0000FF};
    c.MoveTo(1, 2);
    c.LineTo(3, 4);
    c.brush = {BrushStyle::DiagCross, 0x808080};
    c.Pie(0, 0, 10, 10, 10, 5, 5, 0);
    c.font.name = "OrvaFont";
    c.font.height = 25;
    c.backgroundMode = BackgroundMode::Transparent;
    c.TextOut(7, 8, "[");
    ASSERT_EQ(c.calls.size(), 4u);
    EXPECT_EQ(c.calls[1].ToString(), "LineTo(3,4) from (1,2) pen Dash 3 $0000FF");
    EXPECT_EQ(c.calls[2].ToString(),
              "Pie(0,0,10,10,10,5,5,0) pen Dash 3 $0000FF brush DiagCross $808080");
    EXPECT_EQ(c.calls[3].ToString(),
              "TextOut(7,8,\"[\") font OrvaFont 25 style 0 $000000 transparent");
    EXPECT_EQ(c.CallsOf(CanvasOp::LineTo).size(), 1u);
    EXPECT_EQ(c.DeviceCaps(DeviceCap::AspectX), 36);
    c.numColors = 2;
    EXPECT_EQ(c.DeviceCaps(DeviceCap::NumColors), 2);
}

}  // namespace
}  // namespace natal::platform
