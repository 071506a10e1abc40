#pragma once
// What a picture drew, in picture pixels: the rings, the cusp and angle lines
// with the radii they span, every shown body's and point's texts (glyph,
// position label parts, retrograde mark) and the aspect glyphs; and the
// rules a wheel that cannot be misread keeps on it. The object layout checks
// its places with the same rules, so the record and the drawing agree.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/draw_context.h"

namespace natal {

enum class TTextPart : std::uint8_t { Glyph, Label, Mark };

struct TLayoutText {
    TTextPart Part = TTextPart::Glyph;
    TTextBox Box;
};

struct TLayoutObject {
    int Body = 0;
    double Lon = 0;    // the true position (degrees; a linear chart: its value)
    double Angle = 0;  // screen angle of the true display place, ccw from +x
    int House = 0;     // 1..12, 0 when the chart shows no houses
    std::vector<TLayoutText> Texts;
};

enum class TLineKind : std::uint8_t { Angle, Cusp };

struct TLayoutLine {
    TLineKind Kind = TLineKind::Cusp;
    int House = 1;  // the house the cusp begins
    double Lon = 0;
    double Angle = 0;
    double From = 0, To = 0;  // radii in pixels
};

struct TLayoutAspect {
    int Body1 = 0, Body2 = 0;
    TTextBox Box;
};

// A ring from an inner to an outer radius in pixels.
struct TRing {
    double Inner = 0, Outer = 0;
};

// A value label of a linear chart's scale.
struct TScaleLabel {
    double Value = 0;
    TTextBox Box;
};

struct TWheelLayout {
    bool Linear = false;
    std::int32_t Size = 0;
    double CX = 0, CY = 0;
    std::optional<TRing> Objects, Band, Houses;
    std::vector<TLayoutLine> Lines;
    std::vector<TLayoutObject> Bodies;
    std::vector<TLayoutAspect> Aspects;
    std::vector<TScaleLabel> ScaleLabels;  // linear charts
};

// The screen angle (degrees in [0, 360), ccw from +x) of a pixel point seen
// from the centre: atan2(cy - y, x - cx).
double AngleSeen(const TWheelLayout& L, double X, double Y);

// The house sectors of the lines: for house h, the screen angle its cusp
// line stands at and the sweep to the next house's line, in the direction
// the houses run. Empty unless the twelve cusp lines are there.
struct THouseSector {
    double From = 0, Sweep = 0;
    int Direction = 1;  // +1 counter-clockwise on the screen, -1 clockwise
    // Unit vectors (x right, y up) along the first and the last edge.
    double FirstX = 1, FirstY = 0, LastX = 1, LastY = 0;
};
std::vector<THouseSector> HouseSectors(const TWheelLayout& L);

// The single rules, each for one text box.
bool BoxInSector(const TWheelLayout& L, const THouseSector& S, const TTextBox& B);
// How far the box stands inside the sector: negative when it is not inside,
// else the least distance of a corner from the line of either edge (0 for a
// sector wider than a half turn, which says nothing of its edges).
double SectorClearance(const TWheelLayout& L, const THouseSector& S, const TTextBox& B);
bool BoxOnRing(const TWheelLayout& L, const TRing& R, const TTextBox& B);
// The nearest and the farthest distance of the box from the centre, which
// the two ring rules compare with the ring's radii.
void RadialExtent(const TWheelLayout& L, const TTextBox& B, double& Near, double& Far);
bool BoxWithinRing(const TWheelLayout& L, const TRing& R, const TTextBox& B);
bool LineThroughBox(const TWheelLayout& L, const TLayoutLine& Line, const TTextBox& B);
// The square of the distance from the centre of A to the nearest point of B
// (squares compare as the distances do, without a root).
double CentreToBoxSquared(const TTextBox& A, const TTextBox& B);

// Every broken rule of the record, one line each (empty: none): for a wheel,
// each body's texts inside its own house, off the band and the house ring,
// no line through them, no two texts of different bodies overlapping, each
// label part and mark nearer its own glyph than any other, aspect glyphs
// apart; for a linear chart, glyphs apart and every value within the
// labelled span of the scale with a label on its own side of 0.
std::vector<std::string> LayoutFaults(const TWheelLayout& L);

// The record as JSON.
std::string LayoutJson(const TWheelLayout& L);

}  // namespace natal
