#pragma once
// A canvas for tests: it draws nothing and logs every operation together with
// the pen, brush, font and background mode in effect. Its text metrics are
// simple and exact: the cell height is the font height's absolute value (16
// for height 0), and every byte of 32 or above advances half the cell (or the
// font's width when one is set).

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace natal::platform {

enum class CanvasOp { MoveTo, LineTo, Ellipse, Arc, Pie, FillRect, DrawFocusRect, TextOut };

struct RecordedCall {
    CanvasOp op;
    std::vector<int> args;  // the integer arguments in call order
    std::string text;       // TextOut only
    PenState pen;
    BrushState brush;
    FontState font;
    BackgroundMode backgroundMode;
    int fromX = 0, fromY = 0;  // LineTo: the current position before the line

    // A compact line such as "LineTo(10,20) from (0,0) pen Solid 1 $0000FF".
    std::string ToString() const;
};

class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas() = default;

    // The device caps to report: 36, 36, -1 unless changed.
    int aspectX = 36;
    int aspectY = 36;
    int numColors = -1;

    std::vector<RecordedCall> calls;

    // The calls of one kind, in order.
    std::vector<RecordedCall> CallsOf(CanvasOp op) const;

    int DeviceCaps(DeviceCap cap) const override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) override;
    void Pie(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void DrawFocusRect(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;

    int penX = 0, penY = 0;  // the current position

private:
    void Record(CanvasOp op, std::vector<int> args, std::string_view text = {});
};

const char* CanvasOpName(CanvasOp op);

}  // namespace natal::platform
