#include "drawing/label_layout.h"

#include <algorithm>
#include <numeric>

namespace natal {

namespace {

constexpr double kStep = 0.2;        // degrees between the places tried
constexpr double kMaxAdvance = 120;  // degrees one object may stand past the one before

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

TMeasuringCanvas::TMeasuringCanvas(TCanvas& Real) : real_(Real), savedFont_(Real.font) {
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
    real_.font = font;
    return real_.TextWidth(Text);
}

int TMeasuringCanvas::TextHeight(std::string_view Text) {
    real_.font = font;
    return real_.TextHeight(Text);
}

void SeparateTexts(const TBodyValues& Disp, const std::vector<int>& Objects, const TTextBoxes& Fixed,
                   const TMeasureTexts& Measure, TBodyValues& Shift) {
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
    for (std::size_t p = 0; p < n; ++p) boxes[p] = Measure(order[p], Shift[order[p]]);

    // A shown longitude a of the object at p: its boxes there, the shift kept
    // (t[p] is its display longitude, or that plus 360 past the wrap).
    auto at = [&](std::size_t p, double a) {
        Shift[order[p]] = a - t[p];
        boxes[p] = Measure(order[p], Shift[order[p]]);
    };
    // Lays out the run [lo, hi] from the longitude a0; returns the mean place.
    auto layOut = [&](std::size_t lo, std::size_t hi, double a0) {
        double a = a0, sum = 0;
        for (std::size_t p = lo; p <= hi; ++p) {
            const double start = a;
            for (;;) {
                at(p, a);
                bool clear = !AnyOverlap(boxes[p], Fixed);
                for (std::size_t q = lo; clear && q < p; ++q) clear = !AnyOverlap(boxes[p], boxes[q]);
                if (clear || a - start >= kMaxAdvance) break;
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
        for (std::size_t p = 0; p < n; ++p) {
            if (AnyOverlap(boxes[p], Fixed)) dirty[run[p]] = true;
            for (std::size_t q = p + 1; q < n; ++q) {
                if (!AnyOverlap(boxes[p], boxes[q])) continue;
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
