#pragma once
// Keeping each body's and point's texts in its own house, for the object
// drawing of a wheel.

#include <array>
#include <vector>

#include "drawing/label_layout.h"
#include "drawing/object_pass.h"

namespace natal {

// Keeps every body's and point's texts inside its own house, off the band,
// the house ring and the lines, apart from the others' and nearer its own
// glyph than any other. Where the texts as laid out already keep this,
// nothing changes. Otherwise the objects of each house that breaks it are
// placed again inside the house, in turn:
//  - among the places where each on its own breaks nothing (nearest its true
//    place first: beside one another, lifted or lowered, the radial labels
//    also in a row beside the glyph), a choice that keeps them clear of one
//    another, from a few places each to more;
//  - stacked in rows at several depths of the objects ring;
//  - where they do not fit at their size, the same with the house's texts
//    smaller, step by step;
//  - then with parts let stand nearer a neighbour's glyph;
//  - else each in turn at its least bad place, the house keeping its texts
//    where they stood when that is no better.
// The houses are taken one after another; the texts of a house still to be
// placed again do not stand in the way of those before it.
// disp: display longitudes; fullSize: each object's texts at the style's
// size; others: the bodies and points with texts (not the cusps); fixed: the
// texts that stay (the cusps', house numbers, sign glyphs); shift and lift:
// the glyph places, changed only for the objects placed again.
void KeepTextsInHouses(const TObjectPass& P, int k, const TChartObjects& C, const TBodyValues& disp,
                       const std::array<TObjectTexts, BodyCount>& fullSize,
                       const std::vector<int>& others, const TTextBoxes& fixed, TBodyValues& shift,
                       TBodyValues& lift);

}  // namespace natal
