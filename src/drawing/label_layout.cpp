#include "drawing/label_layout.h"

#include <algorithm>
#include <numeric>

namespace natal {

namespace {

constexpr double kStep = 0.2;        // degrees between the places tried
constexpr double kMaxAdvance = 120;  // degrees one object may stand past the one before

// The cell that holds every cell of A (A not empty).
TTextBox Bound(const TTextBoxes& A) {
    TTextBox b = A.front();
    for (const TTextBox& a : A) {
        b.Left = std::min(b.Left, a.Left);
        b.Top = std::min(b.Top, a.Top);
        b.Right = std::max(b.Right, a.Right);
        b.Bottom = std::max(b.Bottom, a.Bottom);
    }
    return b;
}

}  // namespace

bool BoxesOverlap(const TTextBox& A, const TTextBox& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

bool AnyOverlap(const TTextBoxes& A, const TTextBoxes& B) {
    for (const TTextBox& a : A)
        for (const TTextBox& b : B)
            if (BoxesOverlap(a, b)) return true;
    return false;
}

namespace {

// AnyOverlap(A, B) where Bound holds every cell of A: a cell of B that misses
// Bound misses all of A, so only the cells of B that meet it are compared.
bool AnyOverlapWithin(const TTextBox& Bound, const TTextBoxes& A, const TTextBoxes& B) {
    for (const TTextBox& b : B) {
        if (!BoxesOverlap(Bound, b)) continue;
        for (const TTextBox& a : A)
            if (BoxesOverlap(a, b)) return true;
    }
    return false;
}

// The least distance, in pixels along one axis, that takes A clear of B;
// 0 when they do not overlap.
std::int32_t Depth(const TTextBox& A, const TTextBox& B) {
    if (!BoxesOverlap(A, B)) return 0;
    return std::min({B.Right - A.Left, A.Right - B.Left, B.Bottom - A.Top, A.Bottom - B.Top});
}

// The deepest overlap of a cell of A with a cell of B, 0 for none, where
// Bound holds every cell of A.
std::int32_t DeepestOverlapWithin(const TTextBox& Bound, const TTextBoxes& A, const TTextBoxes& B) {
    std::int32_t deepest = 0;
    for (const TTextBox& b : B) {
        if (!BoxesOverlap(Bound, b)) continue;
        for (const TTextBox& a : A) deepest = std::max(deepest, Depth(a, b));
    }
    return deepest;
}

}  // namespace

std::pair<int, int>& TTextMetrics::Entry(const platform::FontState& Font, std::string_view Text) {
    key_.clear();
    const int numbers[] = {Font.height,
                           static_cast<int>(Font.style),
                           static_cast<int>(Font.colour),
                           Font.width,
                           Font.escapement,
                           Font.weight};
    key_.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key_.append(Font.name);
    key_.push_back('\0');
    key_.append(Text);
    return widths_.try_emplace(key_, -1, -1).first->second;
}

int TTextMetrics::Width(TCanvas& Real, const platform::FontState& Font, std::string_view Text) {
    std::pair<int, int>& e = Entry(Font, Text);
    if (e.first < 0) {
        Real.font = Font;
        e.first = Real.TextWidth(Text);
    }
    return e.first;
}

int TTextMetrics::Height(TCanvas& Real, const platform::FontState& Font, std::string_view Text) {
    std::pair<int, int>& e = Entry(Font, Text);
    if (e.second < 0) {
        Real.font = Font;
        e.second = Real.TextHeight(Text);
    }
    return e.second;
}

TMeasuringCanvas::TMeasuringCanvas(TCanvas& Real, TTextMetrics* Metrics)
    : real_(Real), metrics_(Metrics), savedFont_(Real.font) {
    pen = Real.pen;
    brush = Real.brush;
    font = Real.font;
    backgroundMode = Real.backgroundMode;
}

TMeasuringCanvas::~TMeasuringCanvas() { real_.font = savedFont_; }

void TMeasuringCanvas::TextOut(int X, int Y, std::string_view Text) {
    const int w = TextWidth(Text);
    if (w <= 0) return;  // separators and empty texts draw nothing
    Boxes.push_back({X, Y, X + w, Y + TextHeight(Text)});
}

int TMeasuringCanvas::TextWidth(std::string_view Text) {
    if (metrics_ != nullptr) return metrics_->Width(real_, font, Text);
    real_.font = font;
    return real_.TextWidth(Text);
}

int TMeasuringCanvas::TextHeight(std::string_view Text) {
    if (metrics_ != nullptr) return metrics_->Height(real_, font, Text);
    real_.font = font;
    return real_.TextHeight(Text);
}

void SeparateTexts(const TBodyValues& Disp, const std::vector<int>& Objects,
                   const TTextBoxes& Fixed, const TMeasureTexts& Measure, TBodyValues& Shift,
                   const TTextReach& Reach) {
    const std::size_t n = Objects.size();
    if (n == 0) return;

    // The objects in the order of their longitudes, starting after the widest
    // empty arc, so that no run wraps around 0 degrees.
    std::vector<int> order(Objects);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Disp[a] < Disp[b]; });
    std::size_t first = 0;
    double widest = -1;
    for (std::size_t p = 0; p < n; ++p) {
        const double next = p + 1 < n ? Disp[order[p + 1]] : Disp[order[0]] + 360;
        if (next - Disp[order[p]] > widest) {
            widest = next - Disp[order[p]];
            first = (p + 1) % n;
        }
    }
    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(first), order.end());
    std::vector<double> t(n);  // true longitudes, rising along the order
    for (std::size_t p = 0; p < n; ++p) {
        t[p] = Disp[order[p]];
        if (p > 0 && t[p] < t[p - 1]) t[p] += 360;
    }

    std::vector<TTextBoxes> boxes(n);
    for (std::size_t p = 0; p < n; ++p) Measure(order[p], Shift[order[p]], boxes[p]);

    // A shown longitude a of the object at p: its boxes there, the shift kept
    // (t[p] is its display longitude, or that plus 360 past the wrap).
    auto at = [&](std::size_t p, double a) {
        Shift[order[p]] = a - t[p];
        Measure(order[p], Shift[order[p]], boxes[p]);
    };
    // Lays out the run [lo, hi] from the longitude a0; returns the mean place.
    auto layOut = [&](std::size_t lo, std::size_t hi, double a0) {
        double a = a0, sum = 0;
        for (std::size_t p = lo; p <= hi; ++p) {
            const double start = a;
            for (;;) {
                at(p, a);
                // Without Reach only whether the texts overlap counts; with
                // it, how deep: while they have moved less than the depth of
                // one of their overlaps, that overlap is still there.
                std::int32_t depth = 0;
                if (!boxes[p].empty()) {
                    const TTextBox bound = Bound(boxes[p]);
                    if (Reach) {
                        depth = DeepestOverlapWithin(bound, boxes[p], Fixed);
                        for (std::size_t q = lo; q < p; ++q)
                            depth =
                                std::max(depth, DeepestOverlapWithin(bound, boxes[p], boxes[q]));
                    } else {
                        bool clear = !AnyOverlapWithin(bound, boxes[p], Fixed);
                        for (std::size_t q = lo; clear && q < p; ++q)
                            clear = !AnyOverlapWithin(bound, boxes[p], boxes[q]);
                        depth = clear ? 0 : 1;
                    }
                }
                if (depth == 0 || a - start >= kMaxAdvance) break;
                const double from = a;
                a += kStep;
                if (Reach)
                    while (a - start < kMaxAdvance &&
                           Reach(order[p], from - t[p], a - t[p]) < depth)
                        a += kStep;
            }
            sum += a;
        }
        return sum / static_cast<double>(hi - lo + 1);
    };

    // Runs as ranges of the order: run[p] is the first position of p's run.
    std::vector<std::size_t> run(n);
    std::iota(run.begin(), run.end(), std::size_t{0});
    std::vector<std::size_t> laidOutEnd(n, n);  // per run start: the end it was laid out with
    for (std::size_t round = 0; round <= n + 1; ++round) {
        std::vector<bool> dirty(n, false);
        // Each object's cells within one bound, which spares comparing the
        // cells of objects whose bounds do not meet.
        std::vector<TTextBox> bound(n);
        for (std::size_t p = 0; p < n; ++p)
            if (!boxes[p].empty()) bound[p] = Bound(boxes[p]);
        for (std::size_t p = 0; p < n; ++p) {
            if (boxes[p].empty()) continue;
            if (AnyOverlapWithin(bound[p], boxes[p], Fixed)) dirty[run[p]] = true;
            for (std::size_t q = p + 1; q < n; ++q) {
                if (boxes[q].empty() || !BoxesOverlap(bound[p], bound[q]) ||
                    !AnyOverlap(boxes[p], boxes[q]))
                    continue;
                const std::size_t lo = run[p];
                std::size_t hi = q;
                while (hi + 1 < n && run[hi + 1] == run[q]) ++hi;
                for (std::size_t r = lo; r <= hi; ++r) run[r] = lo;
                dirty[lo] = true;
            }
        }
        bool changed = false;
        for (std::size_t lo = 0; lo < n; ++lo) {
            if (run[lo] != lo || !dirty[lo]) continue;
            std::size_t hi = lo;
            while (hi + 1 < n && run[hi + 1] == lo) ++hi;
            if (laidOutEnd[lo] == hi) continue;  // laid out so already: nothing better to find
            laidOutEnd[lo] = hi;
            changed = true;
            double mean = 0;
            for (std::size_t p = lo; p <= hi; ++p) mean += t[p];
            mean /= static_cast<double>(hi - lo + 1);
            const double placed = layOut(lo, hi, t[lo]);
            layOut(lo, hi, t[lo] + mean - placed);
        }
        if (!changed) break;
    }
}

}  // namespace natal
