#pragma once
// Keeps the texts of crowded objects apart. The glyph spreading works with a
// fixed angular gap, which is narrower than the labels that stand beside or
// below the glyphs; where the texts one object would draw overlap those of
// another (or a fixed text such as a house number), the objects of that run
// are laid out again, each as far along the wheel from the one before as its
// measured texts need. Objects whose texts overlap nothing keep their places.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "drawing/draw_context.h"
#include "foundations/chart_records.h"

namespace natal {

using TTextBoxes = std::vector<TTextBox>;

// Two cells overlap when they share inner pixels; cells that only touch do not.
bool BoxesOverlap(const TTextBox& A, const TTextBox& B);
bool AnyOverlap(const TTextBoxes& A, const TTextBoxes& B);

// Text widths and heights a canvas measured, by font and text, kept across
// measuring canvases that stand for that one canvas.
class TTextMetrics {
public:
    int Width(TCanvas& Real, const platform::FontState& Font, std::string_view Text);
    int Height(TCanvas& Real, const platform::FontState& Font, std::string_view Text);

private:
    std::string key_;
    std::unordered_map<std::string, std::pair<int, int>>
        widths_;  // width, height; -1 not yet measured
    std::pair<int, int>& Entry(const platform::FontState& Font, std::string_view Text);
};

// A canvas that draws nothing: it keeps the cell of every text, measuring
// with the fonts of the canvas it stands for (through Metrics when given).
// That canvas's state is put back when the measuring canvas goes.
class TMeasuringCanvas final : public TCanvas {
public:
    explicit TMeasuringCanvas(TCanvas& Real, TTextMetrics* Metrics = nullptr);
    ~TMeasuringCanvas() override;
    TMeasuringCanvas(const TMeasuringCanvas&) = delete;
    TMeasuringCanvas& operator=(const TMeasuringCanvas&) = delete;

    TTextBoxes Boxes;

    int DeviceCaps(platform::DeviceCap Cap) const override { return real_.DeviceCaps(Cap); }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Pie(int, int, int, int, int, int, int, int) override {}
    void FillRect(int, int, int, int) override {}
    void DrawFocusRect(int, int, int, int) override {}
    void TextOut(int X, int Y, std::string_view Text) override;
    int TextWidth(std::string_view Text) override;
    int TextHeight(std::string_view Text) override;

private:
    TCanvas& real_;
    TTextMetrics* metrics_;
    platform::FontState savedFont_;
};

// The texts object I draws when its glyph is shown Shift degrees from its
// display longitude, into Boxes (which it replaces).
using TMeasureTexts = std::function<void(int I, double Shift, TTextBoxes& Boxes)>;

// A bound on how far the texts of object I move when its shift goes from
// From to To: no text moves by more pixels along either axis (infinity when
// nothing can be said).
using TTextReach = std::function<double(int I, double From, double To)>;

// Objects: the objects that may move (with their display longitudes in
// Disp and their shifts from the glyph spreading in Shift); Fixed: texts that
// stay where they are. When some object's texts overlap another's or a fixed
// text, each run of overlapping objects (in the order of their longitudes) is
// laid out again from its first object on, every next one at the first place
// at or beyond the one before where its texts overlap neither those of the
// run nor the fixed ones, and the run is centred on its true places; runs
// that then meet are joined and laid out again. Shift is changed only for the
// objects of such runs. With Reach, the places where an object's texts cannot
// yet have got clear of an overlap are passed over without measuring: the
// result is the same.
void SeparateTexts(const TBodyValues& Disp, const std::vector<int>& Objects,
                   const TTextBoxes& Fixed, const TMeasureTexts& Measure, TBodyValues& Shift,
                   const TTextReach& Reach = {});

}  // namespace natal
