#include "drawing/text_faults.h"

#include <algorithm>

#include "foundations/angles.h"

namespace natal {

namespace {

constexpr double kWidestLineHalf = 1.0;  // pixels: half the width of an angle line

// Whether the box, outside the sector S, lies beyond the end of the sector
// (past the next house's line) rather than before its start.
bool BeyondSectorEnd(const TWheelLayout& F, const THouseSector& S, const TTextBox& B) {
    const double a = AngleSeen(F, (B.Left + B.Right) * 0.5, (B.Top + B.Bottom) * 0.5);
    const double d = S.Direction > 0 ? NormMod(360, a - S.From) : NormMod(360, S.From - a);
    return d <= S.Sweep + (360 - S.Sweep) / 2;
}

// Whether the label parts and mark of A stand nearer the glyph box G than
// their own glyph.
bool PartsNearer(const std::vector<TLayoutText>& A, const TTextBox& G) {
    const TTextBox* own = GlyphBoxOf(A);
    if (own == nullptr) return false;
    for (const TLayoutText& t : A)
        if (t.Part != TTextPart::Glyph &&
            CentreToBoxSquared(t.Box, G) <= CentreToBoxSquared(t.Box, *own))
            return true;
    return false;
}

}  // namespace

TTextBox BoundOf(const std::vector<TLayoutText>& T) {
    if (T.empty()) return {};
    TTextBox b = T.front().Box;
    for (const TLayoutText& t : T) {
        b.Left = std::min(b.Left, t.Box.Left);
        b.Top = std::min(b.Top, t.Box.Top);
        b.Right = std::max(b.Right, t.Box.Right);
        b.Bottom = std::max(b.Bottom, t.Box.Bottom);
    }
    return b;
}

TPlacedObject Placed(int Body, std::vector<TLayoutText> Texts) {
    const TTextBox bound = BoundOf(Texts);
    return {Body, std::move(Texts), bound};
}

const TTextBox* GlyphBoxOf(const std::vector<TLayoutText>& Texts) {
    for (const TLayoutText& t : Texts)
        if (t.Part == TTextPart::Glyph) return &t.Box;
    return nullptr;
}

long OwnFaults(const TWheelLayout& F, const THouseSector* S, int House, double Within,
               const std::vector<TLayoutText>& Mine, bool Strict, long Bound) {
    long cost = 0;
    const int next = House == 12 ? 1 : House + 1;
    for (const TLayoutText& t : Mine) {
        double nearR = 0, farR = 0;
        RadialExtent(F, t.Box, nearR, farR);
        for (const std::optional<TRing>* ring : {&F.Band, &F.Houses})
            if (*ring && farR > (*ring)->Inner && nearR < (*ring)->Outer) cost += kHardFault;
        if (Strict && F.Objects && (nearR < F.Objects->Inner || farR > F.Objects->Outer))
            cost += kHardFault;
        if (cost >= Bound) return cost;
        const double clearance = S != nullptr ? SectorClearance(F, *S, t.Box) : 0;
        if (clearance < 0) {
            // In another house: the lines there say no more.
            cost += BeyondSectorEnd(F, *S, t.Box) == (Within < 0.5) ? 3 * kMisplaced : kMisplaced;
            if (cost >= Bound) return cost;
            continue;
        }
        // Inside its house's sector only the house's own two lines can touch
        // it, and none further from both than the widest line's half width.
        if (clearance > kWidestLineHalf) continue;
        for (const TLayoutLine& line : F.Lines)
            if ((S == nullptr || line.House == House || line.House == next) &&
                LineThroughBox(F, line, t.Box)) {
                cost += kMisplaced;
                if (cost >= Bound) return cost;
            }
    }
    return cost;
}

long PairFaults(const std::vector<TLayoutText>& A, const TTextBox& a,
                const std::vector<TLayoutText>& B, const TTextBox& b) {
    if (A.empty() || B.empty()) return 0;
    // Texts whose bounds lie further apart than either object is wide can
    // neither overlap nor stand nearer the other's glyph than their own.
    const double gapX = std::max({0, a.Left - b.Right, b.Left - a.Right});
    const double gapY = std::max({0, a.Top - b.Bottom, b.Top - a.Bottom});
    auto diagonal2 = [](const TTextBox& t) {
        const double w = t.Right - t.Left, h = t.Bottom - t.Top;
        return w * w + h * h;
    };
    if (gapX * gapX + gapY * gapY > std::max(diagonal2(a), diagonal2(b))) return 0;
    long cost = 0;
    if (BoxesOverlap(a, b))
        for (const TLayoutText& ta : A)
            for (const TLayoutText& tb : B)
                if (BoxesOverlap(ta.Box, tb.Box)) cost += kOverlap;
    const TTextBox* ga = GlyphBoxOf(A);
    const TTextBox* gb = GlyphBoxOf(B);
    if (gb != nullptr && PartsNearer(A, *gb)) cost += kSoftFault;
    if (ga != nullptr && PartsNearer(B, *ga)) cost += kSoftFault;
    return cost;
}

long PairFaults(const TPlacedObject& A, const TPlacedObject& B) {
    return PairFaults(A.Texts, A.Bound, B.Texts, B.Bound);
}

long NeighbourFaults(const std::vector<TLayoutText>& Mine, int Body,
                     std::span<const TPlacedObject> Others, const TTextBoxes* Fixed, long Bound) {
    long cost = 0;
    const TTextBox mine = BoundOf(Mine);
    if (Fixed != nullptr)
        for (const TTextBox& b : *Fixed) {
            if (!BoxesOverlap(mine, b)) continue;
            for (const TLayoutText& a : Mine)
                if (BoxesOverlap(a.Box, b)) {
                    cost += kOverlap;
                    if (cost >= Bound) return cost;
                }
        }
    for (const TPlacedObject& o : Others) {
        if (o.Body == Body || o.Body < 0) continue;
        cost += PairFaults(Mine, mine, o.Texts, o.Bound);
        if (cost >= Bound) return cost;
    }
    return cost;
}

}  // namespace natal
