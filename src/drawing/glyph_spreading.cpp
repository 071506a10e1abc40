#include "drawing/glyph_spreading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

#include "foundations/angles.h"
#include "rtl/numbers.h"
#include "rtl/random.h"

namespace natal {

namespace {

// ---- deterministic placement ----

struct Placement {
    int level;
    double lift;
    double shift;
};

// The three level edges of one group and the run of glyphs that went to level 2.
struct LevelEdges {
    double E[3] = {0.0, 0.0, 0.0};
    int C2 = 0;
};

// Chooses the level of one glyph at display longitude p and advances the edges.
Placement PlaceGlyph(LevelEdges& g, double p, double Gap, double Step) {
    const double q = NormMod(30, p);
    Placement r{};
    auto place = [&](int level, double shift, int edgeLevel, double newEdge) {
        r = {level, level * Step, shift};
        if (edgeLevel >= 0) g.E[edgeLevel] = newEdge;
    };
    bool level2OfFirstTable = false;
    if (q < 25) {
        if (p > g.E[0])
            place(0, 0.0, 0, p + Gap);
        else if (p + Gap > g.E[0])
            place(0, Gap, 0, g.E[0] + 1.5 * Gap);
        else if (p > g.E[1])
            place(1, 0.0, 1, p + Gap);
        else if (p + Gap > g.E[1])
            place(1, Gap, 1, g.E[1] + 1.5 * Gap);
        else if (p > g.E[2]) {
            place(2, 0.0, 2, p + Gap);
            level2OfFirstTable = true;
        } else {
            place(2, g.C2 * Gap, 2, g.E[2] + 2 * Gap);
            level2OfFirstTable = true;
        }
    } else {  // the last five degrees of a sign
        if (p > g.E[0])
            place(0, 0.0, 0, p + Gap);
        else if (p > g.E[1])
            place(1, 0.0, 1, p + Gap);
        else if (p + Gap > g.E[0])
            place(0, Gap, 0, g.E[0] + 2 * Gap);
        else if (p + Gap > g.E[1])
            place(1, Gap, 1, g.E[1] + 2 * Gap);
        else
            place(2, 0.0, -1, 0.0);  // lifted two levels, no edge moves
    }
    g.C2 = level2OfFirstTable ? g.C2 + 1 : 0;
    return r;
}

// The members of a group in order of display longitude; equal longitudes
// keep their index order.
std::vector<int> SortedGroup(const TBodyValues& Disp, const TBodyFlags& Flags,
                             const TBodySet& Excluded, bool excludedGroup) {
    std::vector<int> members;
    for (int i = 0; i < BodyCount; ++i) {
        if (Flags[i] != 0 && Excluded.test(i) == excludedGroup) members.push_back(i);
    }
    std::stable_sort(members.begin(), members.end(),
                     [&](int a, int b) { return Disp[a] < Disp[b]; });
    return members;
}

int SignIndex(double lon) { return static_cast<int>(Trunc(lon / 30.0)); }

}  // namespace

void SpreadGlyphs(const TBodyValues& Disp, const TBodyFlags& Flags, double Gap, double Step,
                  const TBodySet& Excluded, TBodyValues& Shift, TBodyValues& Lift) {
    if (std::fabs(Gap) > 1e8) Gap = 0.0;

    for (bool excludedGroup : {true, false}) {
        LevelEdges edges;
        for (int i : SortedGroup(Disp, Flags, Excluded, excludedGroup)) {
            const Placement p = PlaceGlyph(edges, Disp[i], Gap, Step);
            Shift[i] = p.shift;
            Lift[i] = p.lift;
        }
    }

    auto movable = [&](int i) { return Flags[i] != 0 && !Excluded.test(i); };
    auto shown = [&](int i) { return Disp[i] + Shift[i]; };

    // Sign-end clamp: a glyph near the end of its sign that would be shown in
    // the next sign, or in its last three degrees, stands 2 degrees before the end.
    for (int i = 0; i < BodyCount; ++i) {
        if (!movable(i)) continue;
        const double p = Disp[i];
        if (NormMod(30, p) > 23 &&
            (SignIndex(p) != SignIndex(p + Shift[i]) || NormMod(30, p + Shift[i]) > 27)) {
            Shift[i] = 30.0 * (SignIndex(p) + 1) - p - 2;
        }
    }

    // Same-level separation: the earlier of two close glyphs on one level is
    // nudged outward by the gap's number of pixels.
    for (int i = 0; i < BodyCount; ++i) {
        if (!movable(i)) continue;
        for (int j = 0; j < i; ++j) {
            if (!movable(j)) continue;
            if (Lift[i] == Lift[j] && std::fabs(shown(i) - shown(j)) < Gap) Lift[j] += Gap;
        }
    }

    // Order repair: two glyphs shown in the opposite order of their objects
    // exchange their shown places and their levels.
    for (int i = 0; i < BodyCount; ++i) {
        if (!movable(i)) continue;
        for (int j = 0; j < i; ++j) {
            if (!movable(j)) continue;
            const double si = shown(i), sj = shown(j);
            if ((Disp[i] > Disp[j] && sj > si) || (Disp[i] < Disp[j] && sj < si)) {
                Shift[i] = sj - Disp[i];
                Shift[j] = si - Disp[j];
                std::swap(Lift[i], Lift[j]);
            }
        }
    }
}

namespace {

// x reduced into [0, 360); a value already there is its own reduction, which
// spares the general reduction in the relaxation's inner loop.
double Reduce360(double x) { return x >= 0.0 && x < 360.0 ? x : NormMod(360, x); }

// -1 when a lies 0..180 degrees ahead of b, else +1: the direction that
// takes b away from a.
double AwaySign(double a, double b) { return Reduce360(a - b) <= 180 ? -1.0 : 1.0; }

}  // namespace

void RelaxGlyphs(const TBodyValues& Disp, const TBodyFlags& Flags, const TBodySet& Excluded,
                 double Gap, TBodyValues& Shift) {
    Shift.fill(0.0);
    const double d = 0.01 * Gap;
    auto shownAt = [&](int i) { return Reduce360(Disp[i] + Shift[i]); };
    std::array<bool, BodyCount> movable{};
    std::array<int, BodyCount> ownSign{};
    std::array<bool, BodyCount> outOfSign{};  // shown outside its object's sign
    for (int i = 0; i < BodyCount; ++i) {
        movable[i] = Flags[i] != 0 && !Excluded.test(i);
        ownSign[i] = Flags[i] != 0 ? SignOf(Disp[i]) : 0;
        outOfSign[i] = Flags[i] != 0 && SignOf(shownAt(i)) != ownSign[i];
    }
    // The movable objects in index order, the order the neighbours are looked
    // for in, with their shown places Disp + Shift and, for each, the set of
    // the others closer than the gap. Few draws move anything, so these are
    // kept up to date on every move instead of being looked for on every draw.
    static_assert(BodyCount <= 64);
    std::array<int, BodyCount> movers{};
    std::array<int, BodyCount> moverOf{};  // an object's position among the movers, -1 for none
    std::array<double, BodyCount> shown{};
    std::array<std::uint64_t, BodyCount> close{};
    int moverCount = 0;
    for (int i = 0; i < BodyCount; ++i) {
        moverOf[i] = -1;
        if (!movable[i]) continue;
        moverOf[i] = moverCount;
        shown[static_cast<std::size_t>(moverCount)] = Disp[i] + Shift[i];
        movers[static_cast<std::size_t>(moverCount++)] = i;
    }
    auto isClose = [&](int m, int n) {
        return std::fabs(shown[static_cast<std::size_t>(m)] - shown[static_cast<std::size_t>(n)]) <
               1.0 * Gap;
    };
    for (int m = 0; m < moverCount; ++m)
        for (int n = 0; n < moverCount; ++n)
            if (n != m && isClose(m, n))
                close[static_cast<std::size_t>(m)] |= std::uint64_t{1} << n;
    auto move = [&](int i, double by) {
        Shift[i] += by;
        if (Flags[i] != 0) outOfSign[i] = SignOf(shownAt(i)) != ownSign[i];
        const int m = moverOf[i];
        if (m < 0) return;
        shown[static_cast<std::size_t>(m)] = Disp[i] + Shift[i];
        std::uint64_t row = 0;
        for (int n = 0; n < moverCount; ++n) {
            if (n == m) continue;
            const std::uint64_t bit = std::uint64_t{1} << m;
            if (isClose(m, n)) {
                row |= std::uint64_t{1} << n;
                close[static_cast<std::size_t>(n)] |= bit;
            } else {
                close[static_cast<std::size_t>(n)] &= ~bit;
            }
        }
        close[static_cast<std::size_t>(m)] = row;
    };

    // The draws come from the process-wide generator a batch at a time.
    constexpr int Batch = 1000;
    static_assert(RelaxIterations % Batch == 0);
    std::array<std::int32_t, Batch> draws{};
    for (int iteration = 0; iteration < RelaxIterations; ++iteration) {
        if (iteration % Batch == 0) RandomDraws(BodyCount, draws.data(), Batch);
        const int k = draws[static_cast<std::size_t>(iteration % Batch)];
        if (movable[k]) {
            // The first two close neighbours, in index order.
            std::uint64_t near = close[static_cast<std::size_t>(moverOf[k])];
            if (near != 0) {
                const int f = movers[static_cast<std::size_t>(std::countr_zero(near))];
                near &= near - 1;
                if (near == 0) {
                    const double sk = shownAt(k), sf = shownAt(f);
                    move(k, AwaySign(sf, sk) * d);
                    move(f, AwaySign(sk, sf) * d);
                } else {
                    // The one of the three between the other two stays; the others move away from
                    // it.
                    const int s = movers[static_cast<std::size_t>(std::countr_zero(near))];
                    const double sk = shownAt(k), sf = shownAt(f), ss = shownAt(s);
                    if (InArc(sf, sk, ss)) {
                        move(f, AwaySign(sk, sf) * d);
                        move(s, AwaySign(sk, ss) * d);
                    } else if (InArc(sk, sf, ss)) {
                        move(k, AwaySign(sf, sk) * d);
                        move(s, AwaySign(sf, ss) * d);
                    } else if (InArc(sk, ss, sf)) {
                        move(k, AwaySign(ss, sk) * d);
                        move(f, AwaySign(ss, sf) * d);
                    }
                }
            }
        }
        // Sign pull: a glyph pushed out of its object's sign drifts back.
        if (outOfSign[k]) {
            const double where = shownAt(k);
            move(k, AwaySign(where, 30.0 * (ownSign[k] - 1)) * 0.011 * Gap);
        }
    }
}

}  // namespace natal
