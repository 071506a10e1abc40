#pragma once
// What the placed texts of a wheel's objects break of the rules of place, and
// how much: the object layout compares the places it tries by these weights,
// read from the same record the rule checker reads.

#include <limits>
#include <span>
#include <vector>

#include "drawing/label_layout.h"
#include "drawing/wheel_layout.h"

namespace natal {

// What a broken rule weighs when places are compared: texts that overlap
// are worst (they cannot be read at all), then a text outside its house or
// under a line (it is read as in another house), then a text on a ring, then
// a part nearer another glyph.
inline constexpr long kOverlap = 1000000;
inline constexpr long kMisplaced = 10000;
inline constexpr long kHardFault = 1000;
inline constexpr long kSoftFault = 10;

// The box that holds every text (an empty box for none).
TTextBox BoundOf(const std::vector<TLayoutText>& T);

// One object's texts where they stand in the layout, with their bound.
struct TPlacedObject {
    int Body = -1;  // -1: not placed
    std::vector<TLayoutText> Texts;
    TTextBox Bound;
};

TPlacedObject Placed(int Body, std::vector<TLayoutText> Texts);

// The glyph's box among the texts, none when they have no glyph.
const TTextBox* GlyphBoxOf(const std::vector<TLayoutText>& Texts);

// What the texts Mine of an object in House break of the rules that need no
// other object: the house sector S (when there are houses), the band, the
// house ring, the lines, and with Strict the objects ring. A text outside
// its house weighs more across the line farther from its true place (Within:
// how far along the house it lies, 0..1). The count stops once it reaches
// Bound.
long OwnFaults(const TWheelLayout& F, const THouseSector* S, int House, double Within,
               const std::vector<TLayoutText>& Mine, bool Strict,
               long Bound = std::numeric_limits<long>::max());

// Overlaps of the texts of two objects (their bounds a and b), and parts of
// either nearer the other's glyph than their own.
long PairFaults(const std::vector<TLayoutText>& A, const TTextBox& a,
                const std::vector<TLayoutText>& B, const TTextBox& b);
long PairFaults(const TPlacedObject& A, const TPlacedObject& B);

// The faults of Mine (of object Body) with the texts of the other placed
// objects and the fixed texts; the count stops once it reaches Bound.
long NeighbourFaults(const std::vector<TLayoutText>& Mine, int Body,
                     std::span<const TPlacedObject> Others, const TTextBoxes* Fixed,
                     long Bound = std::numeric_limits<long>::max());

}  // namespace natal
