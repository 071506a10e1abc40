#pragma once
// The canvas of a bitmap, drawn with cairo: lines, ellipses and pies aliased
// (exact colours, as a Windows screen draws them), text in grey levels. A
// step that cairo fails throws natal::Exception ("The picture could not be
// drawn (...); it was not saved."), and so does every later drawing step of
// that canvas: an unfinished picture is never taken for a whole one.

#include <functional>
#include <memory>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace natal::platform {

// A way for tests to make cairo fail: asked when a canvas makes its context
// and before each drawing step that goes through cairo; when it answers true,
// that context is put in error as a failure inside cairo would put it. Empty
// (never asked) unless a test sets it.
extern std::function<bool()> CairoFaultHook;

class CairoCanvas final : public Canvas {
public:
    // Draws on the bitmap, which must outlive the canvas. Throws
    // natal::Exception when cairo cannot draw on it.
    explicit CairoCanvas(Bitmap& bitmap);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace natal::platform
