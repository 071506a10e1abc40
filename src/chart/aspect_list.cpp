// The aspect list: items owned by the list, the cusp rewrite of oppositions,
// and the stable sort by keys.

#include "chart/aspect_list.h"

#include <cmath>

#include "foundations/angles.h"
#include "foundations/settings.h"
#include "rtl/errors.h"

namespace natal {

namespace {

// Positions, orb, motion and Kind do not count, so the same aspect added once with motion and once
// without is still a duplicate.
bool SameAspect(const TAspItem& a, const TAspItem& b) {
    return a.Body1 == b.Body1 && a.Body2 == b.Body2 && a.Aspect == b.Aspect &&
           a.CoordType == b.CoordType && a.Harmonic == b.Harmonic;
}

// An item of two bodies of one chart.
TAspItem BodyPairItem(TAspKind Kind, uint8_t Body1, uint8_t Body2, uint8_t Aspect,
                      int16_t CoordType, int16_t Harmonic, float Pos1, float Pos2, float Deviation,
                      float Orb, int8_t Motion) {
    TAspItem item{};
    item.Kind = Kind;
    item.Body1 = Body1;
    item.Body2 = Body2;
    item.Aspect = Aspect;
    item.CoordType = CoordType;
    item.Harmonic = Harmonic;
    item.Pos1 = Pos1;
    item.Pos2 = Pos2;
    item.Deviation = Deviation;
    item.Orb = Orb;
    item.Motion = Motion;
    return item;
}

// Sun and Moon change places in the pair ranks: the Moon leads.
double Rank(int body) {
    if (body == bdSun) return 1;
    if (body == bdMoon) return 0;
    return body;
}

// The smallest key sorts first. Each criterion is scaled by its own power of ten, so that the
// weightier one decides before the finer ones.
double SortKey(const TAspItem& item, uint8_t Mode) {
    double motionKey = 0;
    // With the setting on, motion 1 gets the lowest key and -1 the next; other items keep 0 and
    // follow them.
    if (SortByApplying != 0) {
        if (item.Motion == 1)
            motionKey = -5e13;
        else if (item.Motion == -1)
            motionKey = -1e13;
    }
    double ownerRank = 0;
    if (item.Kind == akOwnerToNatal || item.Kind == akOwnerPair) {
        const auto* owner = AspOwner(item);
        // An item without an owner ranks like one whose owner has rank 0.
        if (owner) ownerRank = owner->Rank();
    }
    // For ranks 3 and 5 the first form gives 3050000 and, with the bodies exchanged, 5030000. The
    // second form gives 80000 either way, so there the order within the pair does not matter, and
    // pairs of equal sum tie.
    double pairKey = 0;
    if (item.Kind == akOwnerToNatal || item.Kind == akOwnerPair || item.Kind == akBodyPairNoText)
        pairKey = Rank(item.Body1) * 1000000.0 + Rank(item.Body2) * 10000.0;
    else if (item.Kind == akBodyPair || item.Kind == akBodyPairNoMotion)
        pairKey = (Rank(item.Body1) + Rank(item.Body2)) * 10000.0;
    switch (Mode) {
        case 0: return motionKey;
        case 1: return motionKey + (ownerRank + 1) * 1e10 + item.Kind * 1e8 + pairKey;
        case 2: return motionKey + ownerRank * 100 + std::fabs(item.Deviation);
        // Within one owner the smallest deviation comes first: rank 2 with deviation -1.5 gives
        // 201.5.
        case 3:
            return motionKey + (ownerRank + 1) * 1e12 + item.Kind * 1e10 + item.Aspect * 1e8 +
                   pairKey;
        // Equal keys for all items leave the list in its present order.
        default: return 0;
    }
}

}  // namespace

void TAsp_List::GetItem(int Index, TAspItem& Item) const {
    if (Index < 0 || Index >= Count()) throw EListError::IndexOutOfBounds(Index);
    Item = *Items[static_cast<std::size_t>(Index)];
}

// The list keeps ownership of the item. Sorting moves the owning pointers and not the items, so
// the reference survives a Sort although its index may change.
TAspItem* TAsp_List::ItemRef(int Index) {
    if (Index < 0 || Index >= Count()) throw EListError::IndexOutOfBounds(Index);
    return Items[static_cast<std::size_t>(Index)].get();
}

void TAsp_List::Append(TAspItem Item) {
    // Must come before the search, because SameAspect compares Body1 and Body2 place by place and
    // would miss an exchanged pair.
    OrderAspectPair(Item);
    for (const auto& existing : Items) {
        // The item already in the list wins; the new one is dropped with its positions and orb.
        if (SameAspect(*existing, Item)) return;
    }
    Items.push_back(std::make_unique<TAspItem>(Item));
}

void TAsp_List::AddAspect(uint8_t Body1, uint8_t Body2, uint8_t Aspect, int16_t CoordType,
                          int16_t Harmonic, float Pos1, float Pos2, float Deviation, float Orb,
                          int8_t Motion) {
    if (Aspect == 5) {
        const bool cusp1 = IsCuspBody(Body1), cusp2 = IsCuspBody(Body2);
        // Two cusps in opposition (Asc-Dsc, MC-IC) say nothing: left out.
        if (cusp1 && cusp2) return;
        // An opposition to one cusp becomes aspect 1 to the cusp facing it: a cusp at 200 moves to
        // 380 mod 360 = 20. Deviation and Orb are passed on as they came.
        if (cusp1) {
            Body1 = OppositeCusp(Body1);
            Pos1 = static_cast<float>(NormMod(360, Pos1 + 180.0));
            Aspect = 1;
        } else if (cusp2) {
            Body2 = OppositeCusp(Body2);
            Pos2 = static_cast<float>(NormMod(360, Pos2 + 180.0));
            Aspect = 1;
        }
    }
    Append(BodyPairItem(akBodyPair, Body1, Body2, Aspect, CoordType, Harmonic, Pos1, Pos2,
                        Deviation, Orb, Motion));
}

void TAsp_List::AddAspect12(uint8_t Body1, uint8_t Body2, uint8_t Aspect, int16_t CoordType,
                            int16_t Harmonic, float Pos1, float Pos2, float Deviation, float Orb) {
    // Only the pair of two cusps is left out here; an opposition to a single cusp is stored
    // without the rewrite that AddAspect does.
    if (Aspect == 5 && IsCuspBody(Body1) && IsCuspBody(Body2)) return;
    Append(BodyPairItem(akBodyPairNoMotion, Body1, Body2, Aspect, CoordType, Harmonic, Pos1, Pos2,
                        Deviation, Orb, 0));
}

void TAsp_List::Sort(uint8_t Mode) {
    if (Items.empty()) return;
    std::vector<double> keys;
    keys.reserve(Items.size());
    // Keys are computed once and then exchanged together with their items, so keys[j] must keep
    // belonging to Items[j].
    for (const auto& item : Items) keys.push_back(SortKey(*item, Mode));
    const std::size_t n = Items.size();
    for (std::size_t pass = 0; pass + 1 < n; ++pass) {
        for (std::size_t j = 0; j + 1 < n; ++j) {
            // Only a strictly greater key moves back, which keeps items with equal keys in their
            // earlier order; with >= the sort would no longer be stable.
            if (keys[j] > keys[j + 1]) {
                std::swap(keys[j], keys[j + 1]);
                std::swap(Items[j], Items[j + 1]);
            }
        }
    }
}

}  // namespace natal
