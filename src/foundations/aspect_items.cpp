/*
 * Works out where an aspect is exact, how far a pair of bodies is from it, and how a found aspect
 * reads as text. AspectDeviation measures from the point AspectPoint returns, except for the two
 * declination aspects, which it handles itself. The functions on TAspItem go by its Kind, which
 * decides whether the bodies and the owner may be used.
 */
#include "foundations/aspect_items.h"

#include <utility>

#include "foundations/angles.h"
#include "foundations/body_tables.h"
#include "foundations/number_text.h"
#include "foundations/value_helpers.h"

namespace natal {

namespace {

// These are row numbers of AspectDefs and must follow any change in its order.
constexpr TAspectNo Conjunction = 1;
constexpr TAspectNo Opposition = 5;
constexpr TAspectNo Antiscion = 19;
constexpr TAspectNo ContraAntiscion = 20;
constexpr TAspectNo Parallel = 22;
constexpr TAspectNo ContraParallel = 23;

constexpr std::size_t SuffixMax = 25;
constexpr std::size_t BodyPairTextMax = 65;

// Cusps, Arabic parts, East Point and Vertex: named after the body they meet.
bool IsChartPoint(int Body) {
    return IsCuspBody(Body) || Body == bdPartOfFortune || Body == bdPartOfSaturn ||
           Body == bdEastPoint || Body == bdVertex;
}

const ShortString& NameOf(int Body) { return BodyNames.at(static_cast<std::size_t>(Body)); }

// Starts with a space when not empty, so callers append it directly; a Harmonic of 5 adds " 5H",
// while 1 adds nothing.
ShortString Suffix(const TAspItem& Item) {
    ShortString suffix;
    if (Item.CoordType != 0) suffix = " " + CoordTypeName(Item.CoordType);
    if (Item.Harmonic != 1) suffix += " " + IntToShortStr(Item.Harmonic) + "H";
    return CutTo(suffix, SuffixMax);
}

ShortString OwnerText(const TAspItem& Item) {
    return Item.Owner != nullptr ? Item.Owner->Text() : ShortString();
}

}  // namespace

// The longitude at which the aspect to Base is exact, on the side nearer Target. Not for Parallel
// or ContraParallel, whose Angle is a code and not a number of degrees.
double AspectPoint(TAspectNo Aspect, double Target, double Base) {
    switch (Aspect) {
        case Conjunction: return Base;
        case Opposition: return NormMod(360, Base + 180.0);
        // Mirroring across the solstice axis keeps the sum at 180: a Base of 100 gives 80. The
        // next case keeps it at 0, so 10 gives 350.
        case Antiscion: return NormMod(360, 180.0 - Base);
        case ContraAntiscion: return NormMod(360, -Base);
        default: break;
    }
    const double angle = AspectDefs[Aspect].Angle;
    const double plus = NormMod(360, Base + angle);
    const double minus = NormMod(360, Base - angle);
    // With Base 350 and angle 60 the candidates are 50 and 290; a Target of 55 is 5 from the first
    // and 125 from the second, so 50 wins. A tie goes to minus.
    return AngDist(minus - Target) > AngDist(plus - Target) ? plus : minus;
}

// Positive when A is past the exact point. For aspect 4 (120 degrees) with B = 0, A = 125 gives 5
// and A = 118 gives -2. The declination aspects take plain differences or sums, since declinations
// don't wrap at 360.
double AspectDeviation(TAspectNo Aspect, double A, double B) {
    if (Aspect == Parallel) return A - B;
    if (Aspect == ContraParallel) return A + B;
    const double point = AspectPoint(Aspect, A, B);
    const double size = AngDist(A - point);
    return IsAhead(A, point) ? size : -size;
}

// Puts the body with the lower Cycle first; equal cycles keep their order. An akOwnerToNatal item
// is left alone because its two places differ in meaning: Body2 is the natal one.
void OrderAspectPair(TAspItem& Item) {
    if (Item.Kind != akOwnerPair && Item.Kind != akBodyPair && Item.Kind != akBodyPairNoMotion)
        return;
    if (GetBodyInfo(Item.Body2).Cycle < GetBodyInfo(Item.Body1).Cycle) {
        SwapMem(&Item.Body1, &Item.Body2, sizeof Item.Body1);
        Item.Deviation = -Item.Deviation;
    }
}

// The -1 for other kinds is no body number, so check it before using the result as an index.
int AspBody1(const TAspItem& Item) {
    switch (Item.Kind) {
        case akOwnerToNatal:
        case akOwnerPair:
        case akBodyPair:
        case akBodyPairNoText:
        case akBodyPairNoMotion: return Item.Body1;
        default: return -1;
    }
}

int AspBody2(const TAspItem& Item) {
    switch (Item.Kind) {
        case akOwnerToNatal:
        case akOwnerPair:
        case akBodyPair:
        case akBodyPairNoText:
        case akBodyPairNoMotion: return Item.Body2;
        default: return -1;
    }
}

const TAspectOwner* AspOwner(const TAspItem& Item) {
    return Item.Kind == akOwnerToNatal || Item.Kind == akOwnerPair ? Item.Owner : nullptr;
}

// Expects a cusp body. The sum is taken as an int, and one past the last cusp wraps back by 12,
// ending 6 below Body.
std::uint8_t OppositeCusp(std::uint8_t Body) {
    int opposite = Body + 6;
    if (opposite > LastCuspBody) opposite -= 12;
    return static_cast<std::uint8_t>(opposite);
}

// Mode matters only for the two owner kinds: 0 gives the long form with owner and suffix, 1 a
// short form without them. Other modes there, and kinds without a case, give NoText.
ShortString AspectText(const TAspItem& Item, std::uint8_t Mode) {
    constexpr const char* NoText = "****";
    switch (Item.Kind) {
        case akBodyPair: {
            const ShortString& aspect = AspectDefs[Item.Aspect].Name;
            // Copies, so that the swap changes the wording and not the item.
            int first = Item.Body1;
            int second = Item.Body2;
            // A point is named after the body it meets.
            if (IsChartPoint(first) && !IsChartPoint(second)) std::swap(first, second);
            return CutTo(NameOf(first) + " " + aspect + " " + NameOf(second) + Suffix(Item),
                         BodyPairTextMax);
        }
        case akOwnerToNatal: {
            const ShortString& aspect = AspectDefs[Item.Aspect].Name;
            const ShortString& n1 = NameOf(Item.Body1);
            const ShortString& n2 = NameOf(Item.Body2);
            if (Mode == 0)
                return CutTo(OwnerText(Item) + " " + n1 + " " + aspect + " Natal " + n2 +
                             Suffix(Item));
            if (Mode == 1) return CutTo(n1 + " p " + aspect + " nat " + n2);
            return NoText;
        }
        case akOwnerPair: {
            const ShortString& aspect = AspectDefs[Item.Aspect].Name;
            const ShortString& n1 = NameOf(Item.Body1);
            const ShortString& n2 = NameOf(Item.Body2);
            if (Mode == 0) {
                const ShortString owner = OwnerText(Item);
                return CutTo(owner + " " + n1 + " " + aspect + " " + owner + " " + n2 +
                             Suffix(Item));
            }
            if (Mode == 1) return CutTo(n1 + " p " + aspect + " " + n2 + " p");
            return NoText;
        }
        default: return NoText;
    }
}

}  // namespace natal
