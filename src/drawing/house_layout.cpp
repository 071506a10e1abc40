#include "drawing/house_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>
#include <set>
#include <span>
#include <tuple>

#include "drawing/house_warp.h"
#include "drawing/text_faults.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"

namespace natal {

void KeepTextsInHouses(const TObjectPass& P, int k, const TChartObjects& C, const TBodyValues& disp,
                       const std::array<TObjectTexts, BodyCount>& fullSize,
                       const std::vector<int>& others, const TTextBoxes& fixed, TBodyValues& shift,
                       TBodyValues& lift) {
    TDrawContext& Ctx = P.Ctx;
    const TWheelLayout& F = P.Frame;
    const std::vector<THouseSector> sectors = HouseSectors(F);
    std::array<TObjectTexts, BodyCount> texts = fullSize;  // smaller in an over-full house
    std::array<int, BodyCount> house{};
    std::array<TPlacedObject, BodyCount> placedAt{};
    for (int i : others) {
        house[i] = sectors.empty() ? 0 : HouseOf(C.Values, i);
        placedAt[i] = Placed(i, PlacedTexts(P, k, i, disp[i], texts[i], shift[i], lift[i]));
    }
    auto sectorOf = [&](int i) -> const THouseSector* {
        return house[i] > 0 ? &sectors[static_cast<std::size_t>(house[i] - 1)] : nullptr;
    };
    std::array<double, BodyCount> within{};  // how far along its house each object lies
    for (int i : others) {
        const THouseSector* S = sectorOf(i);
        if (S == nullptr || S->Sweep <= 0) continue;
        const double a = PlaceAngle({0, P.Rotation, disp[i]});
        within[i] =
            (S->Direction > 0 ? NormMod(360, a - S->From) : NormMod(360, S->From - a)) / S->Sweep;
    }
    auto placedList = [&] {
        std::vector<TPlacedObject> list;
        for (int i : others)
            if (placedAt[i].Body >= 0) list.push_back(placedAt[i]);
        return list;
    };
    auto faultsAt = [&](int i, const std::vector<TLayoutText>& t, bool strict,
                        std::span<const TPlacedObject> placed, const TTextBoxes* obstacles,
                        long bound) {
        const long own = OwnFaults(F, sectorOf(i), house[i], within[i], t, strict, bound);
        return own >= bound ? own : own + NeighbourFaults(t, i, placed, obstacles, bound - own);
    };
    constexpr long kUnbounded = std::numeric_limits<long>::max();

    // The houses (0: the whole wheel, without houses) whose objects break a rule.
    std::vector<bool> bad(13, false);
    bool any = false;
    {
        const std::vector<TPlacedObject> all = placedList();
        for (int i : others)
            if (faultsAt(i, placedAt[i].Texts, false, all, nullptr, kUnbounded) > 0)
                any = bad[static_cast<std::size_t>(house[i])] = true;
    }
    if (!any) return;

    const double glyphRadius =
        static_cast<double>(Ctx.Radix_R[bdSun]) * P.Centre.Radius / P.Style.RMax;
    const double pxPerDegree = std::max(1.0, glyphRadius * std::numbers::pi / 180);
    const std::int32_t gsize = GlyphPixelSize(Ctx, ObjectGlyphs[0].Size, P.Centre.Radius);
    const double liftStep = std::max(2.0, gsize / 4.0);
    constexpr double kAngleStep = 1.0;  // degrees between the places tried
    constexpr double kRowPenalty = 60;  // pixels of moving a column rather than a row
    // Places kept for each object, in growing sets until a choice is found.
    constexpr std::array<std::size_t, 3> kOptionSteps{12, 48, 200};
    constexpr double kOptionCell = 1.5;  // degrees: one place kept in each
    // Text sizes, in percent, a house tries until its texts fit.
    constexpr std::array<std::int32_t, 5> kPercents{100, 85, 72, 60, 50};
    constexpr double kRowStep = 1.0;              // degrees between the places tried along a row
    constexpr long kSearchBudget = 100000;        // pairs of places compared at most in one search
    constexpr long kHouseSearchBudget = 200000;   // and in all the choices of one house
    constexpr std::size_t kLeastBadPlaces = 600;  // places tried for the least bad one

    struct Place {
        double Shift = 0, Lift = 0;
        bool Row = false;
    };
    struct Candidate {
        Place At;
        double Cost = 0;  // how far from where the object belongs
    };
    // The places of object i, nearest its true place first, for shifts from
    // Lo to Hi (those that keep its glyph's place within its house).
    auto candidatesFor = [&](int i, double Lo, double Hi) {
        std::vector<Candidate> list;
        const bool radial = texts[i].Shown && texts[i].Texts.Radial;
        // Lifts that reach across the whole objects ring, so that the bodies
        // of a narrow house can stack at every depth between its rings.
        int jLo = -8, jHi = 6;
        if (F.Objects) {
            const double r = static_cast<double>(Ctx.Radix_R[i]) * P.Centre.Radius / P.Style.RMax;
            jLo = std::min(jLo, static_cast<int>(std::floor((F.Objects->Inner - r) / liftStep)));
            jHi = std::max(jHi, static_cast<int>(std::ceil((F.Objects->Outer - r) / liftStep)));
        }
        for (bool row : {false, true}) {
            if (row && !radial) continue;
            for (int j = jLo; j <= jHi; ++j)
                for (double s = std::ceil(Lo / kAngleStep) * kAngleStep; s <= Hi; s += kAngleStep)
                    list.push_back({{s, j * liftStep, row},
                                    std::fabs(s) * pxPerDegree + 1.5 * std::fabs(j * liftStep) +
                                        (row ? kRowPenalty : 0)});
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const Candidate& a, const Candidate& b) { return a.Cost < b.Cost; });
        return list;
    };
    auto textsAt = [&](int i, const Place& at) {
        P.Beside[i] = at.Row;
        return PlacedTexts(P, k, i, disp[i], texts[i], at.Shift, at.Lift);
    };

    // The texts of a house still to be placed again do not stand in the way
    // of the houses placed before it.
    const std::array<TPlacedObject, BodyCount> standingAll = placedAt;
    for (int i : others)
        if (bad[static_cast<std::size_t>(house[i])]) placedAt[i].Body = -1;

    for (int h = 0; h <= 12; ++h) {
        if (!bad[static_cast<std::size_t>(h)]) continue;
        // The sector of the house in display longitudes, and its objects in
        // the order of their places within it.
        double from = 0, sweep = 360;
        if (h > 0) {
            from = WarpLongitude(Ctx, C.Values[CuspBody(h)]);
            sweep =
                NormMod(360, WarpLongitude(Ctx, C.Values[CuspBody(h == 12 ? 1 : h + 1)]) - from);
        }
        std::vector<int> group;
        for (int i : others)
            if (house[i] == h) group.push_back(i);
        auto within = [&](int i) { return h > 0 ? NormMod(360, disp[i] - from) : 0.0; };
        std::stable_sort(group.begin(), group.end(),
                         [&](int a, int b) { return within(a) < within(b); });
        auto shiftRange = [&](int i, double& lo, double& hi) {
            lo = h > 0 ? -within(i) : -30.0;
            hi = h > 0 ? sweep - within(i) : 30.0;
        };
        auto commit = [&](int i, const Place& at, std::vector<TLayoutText> t) {
            shift[i] = at.Shift;
            lift[i] = at.Lift;
            P.Beside[i] = at.Row;
            placedAt[i] = Placed(i, std::move(t));
        };

        std::array<TPlacedObject, BodyCount> standingAt = placedAt;
        for (int i : group) standingAt[i] = standingAll[i];
        const TBodyValues standingShift = shift, standingLift = lift;
        for (int i : group) placedAt[i].Body = -1;

        // The places where each object on its own breaks nothing, then a
        // choice of one for each that keeps them clear of one another:
        // forward checking, the object with the fewest places left first.
        struct Option {
            Place At;
            TPlacedObject Texts;
        };
        const std::vector<TPlacedObject> outside = placedList();
        const std::size_t count = group.size();
        // What the group breaks with its texts as in At, each pair of its
        // objects counted once, weighed as the places tried are.
        auto groupFaults = [&](const std::array<TPlacedObject, BodyCount>& At) {
            long sum = 0;
            for (std::size_t n = 0; n < count; ++n) {
                const int i = group[n];
                sum += faultsAt(i, At[i].Texts, true, outside, &fixed, kUnbounded);
                for (std::size_t m = 0; m < n; ++m) sum += PairFaults(At[i], At[group[m]]);
            }
            return sum;
        };
        const long standing = groupFaults(standingAt);
        // Each object's places, nearest its true place first, worked out once.
        std::vector<std::vector<Candidate>> candidates(count);
        for (std::size_t n = 0; n < count; ++n) {
            double lo = 0, hi = 0;
            shiftRange(group[n], lo, hi);
            candidates[n] = candidatesFor(group[n], lo, hi);
        }
        // The places kept for each object grow only as far as a choice needs:
        // most houses find one among the few places nearest the true ones.
        std::vector<std::vector<Option>> options(count);
        std::vector<std::size_t> tried(count, 0);
        std::vector<std::set<std::tuple<bool, long, long>>> cells(count);
        auto grow = [&](std::size_t n, std::size_t upTo) {
            const int i = group[n];
            // One place kept in each cell of a coarse grid of shifts and
            // lifts, so that the places kept spread over the whole house.
            while (options[n].size() < upTo && tried[n] < candidates[n].size()) {
                const Candidate& c = candidates[n][tried[n]++];
                const std::tuple<bool, long, long> cell{
                    c.At.Row, std::lround(c.At.Lift / liftStep),
                    std::lround(std::floor(c.At.Shift / kOptionCell))};
                if (cells[n].contains(cell)) continue;
                std::vector<TLayoutText> t = textsAt(i, c.At);
                if (faultsAt(i, t, true, outside, &fixed, 1) != 0) continue;
                cells[n].insert(cell);
                options[n].push_back({c.At, Placed(i, std::move(t))});
            }
        };
        std::vector<std::size_t> pick(count, 0);
        std::vector<bool> assigned(count, false);
        std::vector<std::vector<std::size_t>> domain(count);
        auto restart = [&](long allowedPairs) {
            std::fill(assigned.begin(), assigned.end(), false);
            for (std::size_t n = 0; n < count; ++n) {
                domain[n].resize(options[n].size());
                std::iota(domain[n].begin(), domain[n].end(), std::size_t{0});
            }
            return allowedPairs;
        };
        long budget = kSearchBudget;
        long allowed = 0;  // what two places may break together
        long houseBudget = kHouseSearchBudget;
        std::function<bool(std::size_t)> search = [&](std::size_t done) {
            if (done == count) return true;
            std::size_t v = count;
            for (std::size_t n = 0; n < count; ++n)
                if (!assigned[n] && (v == count || domain[n].size() < domain[v].size())) v = n;
            const std::vector<std::size_t> mine = domain[v];
            for (std::size_t o : mine) {
                std::vector<std::vector<std::size_t>> saved = domain;
                bool possible = true;
                for (std::size_t u = 0; u < count && possible; ++u) {
                    if (assigned[u] || u == v) continue;
                    std::vector<std::size_t> left;
                    for (std::size_t x : domain[u]) {
                        if (--budget < 0) return false;
                        if (PairFaults(options[v][o].Texts, options[u][x].Texts) <= allowed)
                            left.push_back(x);
                    }
                    domain[u] = std::move(left);
                    possible = !domain[u].empty();
                }
                if (possible) {
                    assigned[v] = true;
                    pick[v] = o;
                    if (search(done + 1)) return true;
                    assigned[v] = false;
                }
                domain = std::move(saved);
                if (budget < 0) return false;
            }
            return false;
        };
        // An over-full house, its texts at Percent of their size: rows at
        // evenly spaced depths across the objects ring, and each object in
        // turn along the house in the outermost row with a place for it at
        // or beyond the last one there (or, Anywhere, at the row's first
        // free place) that breaks nothing; a row more until all fit.
        auto packInRows = [&](std::int32_t percent) {
            if (h == 0 || !F.Objects) return false;
            const double inner = F.Objects->Inner, outer = F.Objects->Outer;
            const double scale = static_cast<double>(P.Centre.Radius) / P.Style.RMax;
            const int maxRows =
                std::max(1, static_cast<int>((outer - inner) * 100 / (gsize * percent)));
            bool radial = false;
            for (int i : group) radial = radial || (texts[i].Shown && texts[i].Texts.Radial);
            // One packing in Rows rows, radial labels in a row beside the
            // glyph with Row, the objects taken from the house's start or,
            // FromEnd, from its end.
            const auto packOnce = [&](int rows, bool row, bool fromEnd, bool anywhere) {
                for (int i : group) placedAt[i].Body = -1;
                const double start = fromEnd ? sweep : 0, step = fromEnd ? -kRowStep : kRowStep;
                const double pitch = (outer - inner) / rows;
                std::vector<double> next(static_cast<std::size_t>(rows), start);
                // Object i in row r, its glyph at the depths of the row's
                // band, the middle first.
                const auto placeInRow = [&](int i, std::size_t r) {
                    const double middle = outer - pitch * (static_cast<double>(r) + 0.5);
                    std::vector<double> depths{middle};
                    for (double d = liftStep; d < pitch / 2; d += liftStep) {
                        depths.push_back(middle + d);
                        depths.push_back(middle - d);
                    }
                    const std::span<const TPlacedObject> placed{placedAt};
                    for (double w = anywhere ? start : next[r]; w >= 0 && w <= sweep; w += step)
                        for (double depth : depths) {
                            const Place at{w - within(i), depth - Ctx.Radix_R[i] * scale,
                                           row && texts[i].Texts.Radial};
                            std::vector<TLayoutText> t = textsAt(i, at);
                            if (faultsAt(i, t, true, placed, &fixed, 1) != 0) continue;
                            commit(i, at, std::move(t));
                            next[r] = w + step;
                            return true;
                        }
                    return false;
                };
                for (std::size_t m = 0; m < count; ++m) {
                    const int i = group[fromEnd ? count - 1 - m : m];
                    bool fits = false;
                    for (std::size_t r = 0; r < next.size() && !fits; ++r) fits = placeInRow(i, r);
                    if (!fits) return false;
                }
                return true;
            };
            for (int rows = percent == 100 ? 2 : 1;
                 rows <= std::min<int>(maxRows, static_cast<int>(count)); ++rows)
                for (bool row : {false, true})
                    for (bool fromEnd : {false, true})
                        for (bool anywhere : {false, true})
                            if ((!row || radial) && packOnce(rows, row, fromEnd, anywhere))
                                return true;
            return false;
        };
        // The group's texts at Percent of their size, the places kept for
        // them forgotten.
        auto sizeTexts = [&](std::int32_t percent) {
            for (std::size_t n = 0; n < count; ++n) {
                const int i = group[n];
                P.Percent[i] = percent;
                texts[i] = percent == 100 ? fullSize[i] : MeasureObjectTexts(P, k, C, i);
                options[n].clear();
                cells[n].clear();
                tried[n] = 0;
            }
        };
        // A choice among the places kept, which grow as far as it needs.
        auto choose = [&](std::size_t most) {
            for (std::size_t upTo : kOptionSteps) {
                if (upTo > most) break;
                bool more = false;
                for (std::size_t n = 0; n < count; ++n) {
                    const std::size_t had = options[n].size();
                    grow(n, upTo);
                    more = more || options[n].size() > had;
                }
                if (!more) break;  // no place left to add: a larger set finds nothing new
                allowed = restart(0);
                budget = std::min(kSearchBudget, houseBudget);
                const bool chosen = search(0);
                houseBudget -= std::min(kSearchBudget, houseBudget) - std::max(budget, 0L);
                if (chosen) return true;
            }
            return false;
        };
        // At full size, then smaller: a choice among the places, else rows.
        bool found = false;   // a choice among the places kept
        bool packed = false;  // placed in rows, committed already
        for (std::int32_t percent : kPercents) {
            if (percent != 100) sizeTexts(percent);
            if ((found = choose(percent == 100 ? kOptionSteps.back() : kOptionSteps[1]))) break;
            if ((packed = packInRows(percent))) break;
        }
        if (found)
            for (std::size_t n = 0; n < count; ++n)
                commit(group[n], options[n][pick[n]].At, options[n][pick[n]].Texts.Texts);
        if (found || packed) continue;
        sizeTexts(100);
        for (std::size_t n = 0; n < count; ++n) grow(n, kOptionSteps.back());
        // Too full for that: parts may stand nearer a neighbour's glyph, every
        // text still inside the house and off the rings and lines.
        allowed = restart(2 * kSoftFault);
        budget = kSearchBudget;
        long total = kUnbounded;
        std::array<Place, BodyCount> chosen{}, bestChosen{};
        if (search(0)) {
            for (std::size_t n = 0; n < count; ++n) {
                commit(group[n], options[n][pick[n]].At, options[n][pick[n]].Texts.Texts);
                bestChosen[group[n]] = options[n][pick[n]].At;
            }
            total = groupFaults(placedAt);
        }

        // No such choice (nor with parts nearer a neighbour): each object in
        // turn, along the house, at its least bad place (where it stands
        // tried first). The house is packed three times: the places nearest
        // the true place first, the outermost depth first, the innermost
        // depth first (so the texts stack radially from one ring inward or
        // outward); the packing that breaks least is kept, only when it
        // breaks less than the texts where they stood.
        for (int depthFirst = 0; depthFirst < 3; ++depthFirst) {  // none, outermost, innermost
            for (int i : group) placedAt[i].Body = -1;
            long sum = 0;
            for (std::size_t n = 0; n < count; ++n) {
                const int i = group[n];
                // The places nearest the true one, as many as a house is worth.
                std::vector<Candidate> order(
                    candidates[n].begin(),
                    candidates[n].begin() + static_cast<std::ptrdiff_t>(
                                                std::min(candidates[n].size(), kLeastBadPlaces)));
                if (depthFirst != 0)
                    std::stable_sort(
                        order.begin(), order.end(), [&](const Candidate& a, const Candidate& b) {
                            return depthFirst == 1 ? a.At.Lift > b.At.Lift : a.At.Lift < b.At.Lift;
                        });
                order.insert(order.begin(), {{standingShift[i], standingLift[i], false}, 0});
                const std::span<const TPlacedObject> placed{placedAt};
                long best = kUnbounded;
                for (const Candidate& c : order) {
                    const long cost = faultsAt(i, textsAt(i, c.At), true, placed, &fixed, best);
                    if (cost < best) {
                        best = cost;
                        chosen[i] = c.At;
                        if (cost == 0) break;
                    }
                }
                sum += best;
                if (sum >= total) break;
                commit(i, chosen[i], textsAt(i, chosen[i]));
            }
            if (sum < total) {
                total = sum;
                bestChosen = chosen;
            }
        }
        for (int i : group) commit(i, bestChosen[i], textsAt(i, bestChosen[i]));
        if (standing <= total) {
            for (int i : group) {
                placedAt[i] = standingAt[i];
                shift[i] = standingShift[i];
                lift[i] = standingLift[i];
                P.Beside[i] = false;
            }
        }
    }
}

}  // namespace natal
