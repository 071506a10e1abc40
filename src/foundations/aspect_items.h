#pragma once
// The record of one found aspect and the small operations on aspects: the
// exact point of an aspect, the signed deviation from it, the order of the two
// bodies, the item's readers, the opposite house cusp and the item's text.

#include <cstdint>

#include "foundations/aspect_defs.h"
#include "foundations/chart_records.h"
#include "rtl/short_string.h"

namespace natal {

// Kind of an aspect item.
using TAspKind = std::uint8_t;
inline constexpr TAspKind akOwnerToNatal =
    1;                                      // a body of an owner chart and one of the natal chart
inline constexpr TAspKind akOwnerPair = 2;  // two bodies of an owner chart
inline constexpr TAspKind akBodyPair = 10;  // two bodies of one chart, with motion
inline constexpr TAspKind akBodyPairNoText = 11;    // a body pair without owner and without text
inline constexpr TAspKind akBodyPairNoMotion = 12;  // two bodies of one chart, without motion

// The chart an item of kind 1 or 2 belongs to.
class TAspectOwner {
public:
    virtual ~TAspectOwner() = default;
    // Shown in the item's text (at most 255 characters).
    virtual ShortString Text() const = 0;
    // Orders owners in the aspect list's sort.
    virtual std::uint16_t Rank() const = 0;
};

struct TAspItem {
    TAspKind Kind = 0;
    std::uint8_t Body1 = 0;  // after OrderAspectPair the body with the shorter cycle
    std::uint8_t Body2 = 0;
    const TAspectOwner* Owner = nullptr;  // kinds 1 and 2 only
    TAspectNo Aspect = 0;
    std::int16_t CoordType = 0;
    std::int16_t Harmonic = 1;
    float Pos1 = 0;  // position of the body the search passed first
    float Pos2 = 0;
    float Deviation = 0;  // signed distance of Body1 from the exact aspect
    float Orb = 0;
    std::int8_t Motion = 0;                       // +1 applying, -1 separating, 0 not determined
    std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // ends of the aspect line, set by the drawing
};

// The exact point [0, 360) in aspect to Base, of the two candidates the one nearer to Target.
double AspectPoint(TAspectNo Aspect, double Target, double Base);
// The signed deviation of A from the exact aspect of B.
double AspectDeviation(TAspectNo Aspect, double A, double B);
// Puts the body with the shorter cycle first (kinds 2, 10, 12), negating the deviation.
void OrderAspectPair(TAspItem& Item);
// The item's bodies for kinds 1, 2, 10, 11, 12; -1 for any other kind.
int AspBody1(const TAspItem& Item);
int AspBody2(const TAspItem& Item);
// The owner of kinds 1 and 2; nullptr for any other kind.
const TAspectOwner* AspOwner(const TAspItem& Item);
// The cusp opposite a house cusp (bodies 18..29).
std::uint8_t OppositeCusp(std::uint8_t Body);
// The item's one-line text.
ShortString AspectText(const TAspItem& Item, std::uint8_t Mode);

}  // namespace natal
