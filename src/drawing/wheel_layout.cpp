/*
 * Checks a recorded picture against the rules of a readable chart and writes the record as JSON.
 * Small geometry helpers measure points, segments and boxes; the single rules for sectors, rings
 * and lines are built on them, and LayoutFaults applies these to a whole wheel, or a shorter set
 * to a linear chart. Screen y grows downwards while angles run counter-clockwise, so y is
 * subtracted from the centre wherever an angle is involved. The functions keep no state and only
 * read the layout, so they can be called in any order once it is filled.
 */
#include "drawing/wheel_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace natal {

namespace {

constexpr double kRadians = std::numbers::pi / 180;

// fmod keeps the sign of its argument, so a negative remainder is lifted by a full turn: -30
// becomes 330, and 725 becomes 5.
double Norm360(double a) {
    double r = std::fmod(a, 360.0);
    if (r < 0) r += 360;
    return r;
}

struct Pt {
    double x, y;
};

// Projects p on the line through a and b and clamps the foot to the segment, so beyond an end the
// distance is to that end. A segment of no length takes t = 0 and gives the distance to a.
double SegmentPointDistance(Pt a, Pt b, Pt p) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// The edges count as inside here, whereas Overlap lets boxes share an edge.
bool PointInBox(Pt p, const TTextBox& B) {
    return p.x >= B.Left && p.x <= B.Right && p.y >= B.Top && p.y <= B.Bottom;
}

// On each axis at most one difference is positive, and none when p lies between the two sides, so
// a point inside gives 0.
double PointToBox(Pt p, const TTextBox& B) {
    const double dx = std::max({B.Left - p.x, 0.0, p.x - B.Right});
    const double dy = std::max({B.Top - p.y, 0.0, p.y - B.Bottom});
    return std::sqrt(dx * dx + dy * dy);
}

// The segments cross when the ends of each lie on different sides of the other. A cross product of
// exactly 0 falls on the not-positive side, so a mere touch may not count; SegmentToBox still
// finds it, as a distance of 0.
bool SegmentsCross(Pt a, Pt b, Pt c, Pt d) {
    auto cross = [](Pt o, Pt p, Pt q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// The least distance between the segment a-b and the box (0 when they meet).
double SegmentToBox(Pt a, Pt b, const TTextBox& B) {
    if (PointInBox(a, B) || PointInBox(b, B)) return 0;
    const Pt c[4] = {{static_cast<double>(B.Left), static_cast<double>(B.Top)},
                     {static_cast<double>(B.Right), static_cast<double>(B.Top)},
                     {static_cast<double>(B.Right), static_cast<double>(B.Bottom)},
                     {static_cast<double>(B.Left), static_cast<double>(B.Bottom)}};
    // When segment and box do not meet, the shortest way between them starts at an end of the
    // segment or at a corner of the box, so these six distances are enough. The crossing test
    // catches a segment that passes right through with both ends outside.
    double best = std::min(PointToBox(a, B), PointToBox(b, B));
    for (int k = 0; k < 4; ++k) {
        if (SegmentsCross(a, b, c[k], c[(k + 1) % 4])) return 0;
        best = std::min(best, SegmentPointDistance(a, b, c[k]));
    }
    return best;
}


const char* PartName(TTextPart P) {
    switch (P) {
        case TTextPart::Glyph: return "glyph";
        case TTextPart::Label: return "label";
        case TTextPart::Mark: return "mark";
    }
    return "?";
}

std::string Describe(const TLayoutObject& O, const TLayoutText& T) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "body %d %s [%d,%d,%d,%d]", O.Body, PartName(T.Part), T.Box.Left,
                  T.Box.Top, T.Box.Right, T.Box.Bottom);
    return buf;
}

// The comparisons are strict: [0,0,10,10] and [10,0,20,10] share an edge and do not overlap, since
// 10 < 10 fails.
bool Overlap(const TTextBox& A, const TTextBox& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

}  // namespace

double AngleSeen(const TWheelLayout& L, double X, double Y) {
    return Norm360(std::atan2(L.CY - Y, X - L.CX) / kRadians);
}

// Far takes the larger distance on each axis, which leads to the farthest corner; Near is 0 when
// the box covers the centre. With the centre at (0,0), the box [3,4,6,8] gives Near 5 and Far 10.
void RadialExtent(const TWheelLayout& L, const TTextBox& B, double& Near, double& Far) {
    const Pt c{L.CX, L.CY};
    Near = PointToBox(c, B);
    const double dx = std::max(std::fabs(B.Left - c.x), std::fabs(B.Right - c.x));
    const double dy = std::max(std::fabs(B.Top - c.y), std::fabs(B.Bottom - c.y));
    Far = std::sqrt(dx * dx + dy * dy);
}

std::vector<THouseSector> HouseSectors(const TWheelLayout& L) {
    // Thirteen places let the house number be the index, with 0 unused. If two lines name the same
    // house, the later one counts.
    std::vector<const TLayoutLine*> cusp(13, nullptr);
    for (const TLayoutLine& line : L.Lines)
        if (line.House >= 1 && line.House <= 12) cusp[static_cast<std::size_t>(line.House)] = &line;
    for (int h = 1; h <= 12; ++h)
        if (cusp[static_cast<std::size_t>(h)] == nullptr) return {};
    // The steps from cusp to cusp are summed as if the houses ran counter-clockwise. Twelve steps
    // of 30 make 360; run the other way, each step becomes 330 and the sum 3960, so 540 parts the
    // two cases.
    double ccw = 0;
    for (int h = 1; h <= 12; ++h) {
        const int next = h == 12 ? 1 : h + 1;
        ccw += Norm360(cusp[static_cast<std::size_t>(next)]->Angle -
                       cusp[static_cast<std::size_t>(h)]->Angle);
    }
    const int dir = ccw < 540 ? 1 : -1;  // 360 when the houses run counter-clockwise
    std::vector<THouseSector> sectors(12);
    for (int h = 1; h <= 12; ++h) {
        const int next = h == 12 ? 1 : h + 1;
        const double a = cusp[static_cast<std::size_t>(h)]->Angle;
        const double b = cusp[static_cast<std::size_t>(next)]->Angle;
        // The sweep is measured the way the houses run, so it is not negative even across 0: from
        // 350 to 20 counter-clockwise it is 30. The unit vectors are stored so that
        // SectorClearance needs no trigonometry for each box.
        sectors[static_cast<std::size_t>(h - 1)] = {a,
                                                    dir > 0 ? Norm360(b - a) : Norm360(a - b),
                                                    dir,
                                                    std::cos(a * kRadians),
                                                    std::sin(a * kRadians),
                                                    std::cos(b * kRadians),
                                                    std::sin(b * kRadians)};
    }
    return sectors;
}

double SectorClearance(const TWheelLayout& L, const THouseSector& S, const TTextBox& B) {
    // A box over the centre reaches into every direction, so it belongs to no single house.
    if (PointInBox({L.CX, L.CY}, B)) return -1;
    // Sides of the edges by cross products with their unit vectors: the
    // distances of the corners from the edges' lines, without arc tangents.
    constexpr double kSlack = 1e-9 * kRadians;
    const bool narrow = S.Sweep <= 180;
    double least = std::numeric_limits<double>::infinity();
    for (double x : {B.Left, B.Right})
        for (double y : {B.Top, B.Bottom}) {
            const double px = x - L.CX, py = L.CY - y;
            const double slack = kSlack * std::sqrt(px * px + py * py);
            // The cross product with a unit vector is the corner's distance in pixels from the
            // edge's line, and Direction makes the inner side positive. With edges along (1,0) and
            // (0,1), Direction 1 and a corner at px 50, py 10, the two values are 10 and 50, so
            // the clearance is 10.
            const double afterFirst = S.Direction * (S.FirstX * py - S.FirstY * px) + slack;
            const double beforeLast = S.Direction * (px * S.LastY - py * S.LastX) + slack;
            // Up to a half turn the sector is where both half planes meet, so the smaller value
            // decides. A wider one is the two half planes joined, so being on the inner side of
            // one edge is enough.
            const double clearance =
                narrow ? std::min(afterFirst, beforeLast) : std::max(afterFirst, beforeLast);
            if (clearance < 0) return -1;
            least = std::min(least, clearance);
        }
    return narrow ? least : 0;
}

bool BoxInSector(const TWheelLayout& L, const THouseSector& S, const TTextBox& B) {
    return SectorClearance(L, S, B) >= 0;
}

// The box's distances from the centre run without a gap from near to far, so it meets the ring
// exactly when the two ranges overlap. Touching is allowed: a box reaching out to 100 is off a
// ring that starts at 100.
bool BoxOnRing(const TWheelLayout& L, const TRing& R, const TTextBox& B) {
    double nearD = 0, farD = 0;
    RadialExtent(L, B, nearD, farD);
    return farD > R.Inner && nearD < R.Outer;
}

// Here the limits themselves are allowed, so a box that just touches either radius still counts as
// within.
bool BoxWithinRing(const TWheelLayout& L, const TRing& R, const TTextBox& B) {
    double nearD = 0, farD = 0;
    RadialExtent(L, B, nearD, farD);
    return nearD >= R.Inner && farD <= R.Outer;
}

bool LineThroughBox(const TWheelLayout& L, const TLayoutLine& Line, const TTextBox& B) {
    const double c = std::cos(Line.Angle * kRadians), s = std::sin(Line.Angle * kRadians);
    const Pt a{L.CX + Line.From * c, L.CY - Line.From * s};
    const Pt b{L.CX + Line.To * c, L.CY - Line.To * s};
    // An angle line is taken as two pixels wide and a cusp line as one. The comparison is strict,
    // so a box exactly half a width away is clear of the line.
    const double halfWidth = Line.Kind == TLineKind::Angle ? 1.0 : 0.5;
    return SegmentToBox(a, b, B) < halfWidth;
}

// Not symmetric: A counts by its middle, B by its whole area. A middle inside B gives 0.
double CentreToBoxSquared(const TTextBox& A, const TTextBox& B) {
    const double x = (A.Left + A.Right) * 0.5, y = (A.Top + A.Bottom) * 0.5;
    const double dx = std::max({B.Left - x, 0.0, x - B.Right});
    const double dy = std::max({B.Top - y, 0.0, y - B.Bottom});
    return dx * dx + dy * dy;
}

namespace {

void WheelFaults(const TWheelLayout& L, std::vector<std::string>& faults) {
    const std::vector<THouseSector> sectors = HouseSectors(L);
    for (const TLayoutObject& o : L.Bodies) {
        for (const TLayoutText& t : o.Texts) {
            // The house rule is skipped for a body with no house, and for the whole wheel when
            // HouseSectors found fewer than twelve cusps.
            if (!sectors.empty() && o.House >= 1 && o.House <= 12 &&
                !BoxInSector(L, sectors[static_cast<std::size_t>(o.House - 1)], t.Box))
                faults.push_back(Describe(o, t) + " outside house " + std::to_string(o.House));
            if (L.Band && BoxOnRing(L, *L.Band, t.Box))
                faults.push_back(Describe(o, t) + " on the zodiac band");
            if (L.Houses && BoxOnRing(L, *L.Houses, t.Box))
                faults.push_back(Describe(o, t) + " on the house ring");
            for (const TLayoutLine& line : L.Lines)
                if (LineThroughBox(L, line, t.Box))
                    faults.push_back(Describe(o, t) + " crossed by the line of cusp " +
                                     std::to_string(line.House));
        }
    }
    for (std::size_t i = 0; i < L.Bodies.size(); ++i) {
        const TLayoutObject& a = L.Bodies[i];
        // The inner loop takes every other body, not just the later ones, because the nearness
        // rule works one way: a's label near b's glyph is a different case from b's near a's.
        // Overlap is the same both ways, so it is tested only for j > i and reported once.
        for (std::size_t j = 0; j < L.Bodies.size(); ++j) {
            const TLayoutObject& b = L.Bodies[j];
            if (i == j) continue;
            for (const TLayoutText& ta : a.Texts) {
                if (j > i)
                    for (const TLayoutText& tb : b.Texts)
                        if (Overlap(ta.Box, tb.Box))
                            faults.push_back(Describe(a, ta) + " overlaps " + Describe(b, tb));
                if (ta.Part == TTextPart::Glyph) continue;
                // Squared distances are never negative, so -1 can mean that no glyph was found;
                // then there is nothing to compare with and the text is passed over. With several
                // glyphs the nearest one counts.
                double own = -1;
                for (const TLayoutText& g : a.Texts)
                    if (g.Part == TTextPart::Glyph)
                        own = own < 0 ? CentreToBoxSquared(ta.Box, g.Box)
                                      : std::min(own, CentreToBoxSquared(ta.Box, g.Box));
                if (own < 0) continue;
                // A tie is a fault too: a label as near to the other glyph as to its own could be
                // read with either.
                for (const TLayoutText& g : b.Texts)
                    if (g.Part == TTextPart::Glyph && CentreToBoxSquared(ta.Box, g.Box) <= own)
                        faults.push_back(Describe(a, ta) + " nearer the glyph of body " +
                                         std::to_string(b.Body));
            }
        }
    }
    for (std::size_t i = 0; i < L.Aspects.size(); ++i)
        for (std::size_t j = i + 1; j < L.Aspects.size(); ++j)
            if (Overlap(L.Aspects[i].Box, L.Aspects[j].Box)) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "aspect glyphs %d-%d and %d-%d overlap",
                              L.Aspects[i].Body1, L.Aspects[i].Body2, L.Aspects[j].Body1,
                              L.Aspects[j].Body2);
                faults.push_back(buf);
            }
}

void LinearFaults(const TWheelLayout& L, std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < L.Bodies.size(); ++i)
        for (std::size_t j = i + 1; j < L.Bodies.size(); ++j)
            for (const TLayoutText& a : L.Bodies[i].Texts)
                for (const TLayoutText& b : L.Bodies[j].Texts)
                    if (Overlap(a.Box, b.Box))
                        faults.push_back(Describe(L.Bodies[i], a) + " overlaps " +
                                         Describe(L.Bodies[j], b));
    std::vector<double> labels;
    for (const TScaleLabel& s : L.ScaleLabels) labels.push_back(s.Value);
    std::sort(labels.begin(), labels.end());
    // These start beyond any value expected on the scale, so the first body replaces both. When
    // all bodies share one value, or there are none, the scale rules are skipped; the overlaps
    // above are already recorded.
    double lo = 1e300, hi = -1e300;
    for (const TLayoutObject& o : L.Bodies) {
        lo = std::min(lo, o.Lon);
        hi = std::max(hi, o.Lon);
    }
    if (L.Bodies.empty() || lo == hi) return;
    if (labels.size() < 2) {
        faults.push_back("the scale has fewer than two labels");
        return;
    }
    // The step is read from the two lowest labels, which is why they are sorted, and stands for
    // the whole scale. Labels -10, 0 and 10 give a step of 10 and a span from -20 to 20, so 15
    // passes and 25 does not; the small factor absorbs rounding at the ends.
    const double step = labels[1] - labels[0];
    for (const TLayoutObject& o : L.Bodies) {
        const double v = o.Lon;
        // A value below 0 needs a negative label, one above 0 a label of 0 or more, and 0 itself
        // needs none. With labels 0 and 10, the value -5 lies within the span but is still
        // reported, as no label is negative.
        const bool sideLabelled =
            v == 0 || std::any_of(labels.begin(), labels.end(),
                                  [&](double x) { return v < 0 ? x < 0 : x >= 0; });
        const bool inSpan =
            v >= labels.front() - step * (1 + 1e-9) && v <= labels.back() + step * (1 + 1e-9);
        if (!sideLabelled || !inSpan) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "body %d at %.4g has no label on the scale near it",
                          o.Body, v);
            faults.push_back(buf);
        }
    }
}

void Box(std::string& out, const TTextBox& B) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "[%d,%d,%d,%d]", B.Left, B.Top, B.Right, B.Bottom);
    out += buf;
}

// Ten significant digits without trailing zeros: 123.5 stays 123.5, and very large or small values
// take an exponent, which JSON allows.
void Number(std::string& out, double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    out += buf;
}

void Texts(std::string& out, const std::vector<TLayoutText>& texts) {
    out += "\"texts\":[";
    for (std::size_t j = 0; j < texts.size(); ++j) {
        if (j) out += ',';
        out += "{\"part\":\"";
        out += PartName(texts[j].Part);
        out += "\",\"box\":";
        Box(out, texts[j].Box);
        out += '}';
    }
    out += ']';
}

}  // namespace

std::vector<std::string> LayoutFaults(const TWheelLayout& L) {
    std::vector<std::string> faults;
    if (L.Linear)
        LinearFaults(L, faults);
    else
        WheelFaults(L, faults);
    return faults;
}

// The text is put together by hand, with commas written before every element but the first. All
// names in it are fixed words, so nothing needs escaping. A linear chart returns early with its
// values and scale; a wheel goes on to its centre, rings, lines, objects and aspects.
std::string LayoutJson(const TWheelLayout& L) {
    std::string out = "{\"size\":" + std::to_string(L.Size);
    if (L.Linear) {
        out += ",\"kind\":\"linear\",\"objects\":[";
        for (std::size_t i = 0; i < L.Bodies.size(); ++i) {
            const TLayoutObject& o = L.Bodies[i];
            if (i) out += ',';
            out += "{\"body\":" + std::to_string(o.Body) + ",\"value\":";
            Number(out, o.Lon);
            out += ',';
            Texts(out, o.Texts);
            out += '}';
        }
        out += "],\"scale\":[";
        for (std::size_t i = 0; i < L.ScaleLabels.size(); ++i) {
            if (i) out += ',';
            out += "{\"value\":";
            Number(out, L.ScaleLabels[i].Value);
            out += ",\"box\":";
            Box(out, L.ScaleLabels[i].Box);
            out += '}';
        }
        return out + "]}";
    }
    out += ",\"centre\":[";
    Number(out, L.CX);
    out += ',';
    Number(out, L.CY);
    out += "],\"rings\":{";
    // A missing ring is left out altogether, so the loop's position cannot tell whether a comma is
    // due; this flag does.
    bool first = true;
    for (const auto& [name, ring] : {std::pair{"objects", &L.Objects}, std::pair{"band", &L.Band},
                                     std::pair{"houses", &L.Houses}}) {
        if (!*ring) continue;
        if (!first) out += ',';
        first = false;
        out += "\"";
        out += name;
        out += "\":[";
        Number(out, (*ring)->Inner);
        out += ',';
        Number(out, (*ring)->Outer);
        out += ']';
    }
    out += "},\"lines\":[";
    for (std::size_t i = 0; i < L.Lines.size(); ++i) {
        const TLayoutLine& l = L.Lines[i];
        if (i) out += ',';
        out += "{\"kind\":\"";
        out += l.Kind == TLineKind::Angle ? "angle" : "cusp";
        out += "\",\"house\":" + std::to_string(l.House) + ",\"lon\":";
        Number(out, l.Lon);
        out += ",\"angle\":";
        Number(out, l.Angle);
        out += ",\"from\":";
        Number(out, l.From);
        out += ",\"to\":";
        Number(out, l.To);
        out += '}';
    }
    out += "],\"objects\":[";
    for (std::size_t i = 0; i < L.Bodies.size(); ++i) {
        const TLayoutObject& o = L.Bodies[i];
        if (i) out += ',';
        out += "{\"body\":" + std::to_string(o.Body) + ",\"lon\":";
        Number(out, o.Lon);
        out += ",\"angle\":";
        Number(out, o.Angle);
        out += ",\"house\":";
        // A body without a house is written as null rather than 0, so a reader cannot take 0 for a
        // house number.
        out += o.House > 0 ? std::to_string(o.House) : "null";
        out += ',';
        Texts(out, o.Texts);
        out += '}';
    }
    out += "],\"aspects\":[";
    for (std::size_t i = 0; i < L.Aspects.size(); ++i) {
        if (i) out += ',';
        out += "{\"body1\":" + std::to_string(L.Aspects[i].Body1) +
               ",\"body2\":" + std::to_string(L.Aspects[i].Body2) + ",\"box\":";
        Box(out, L.Aspects[i].Box);
        out += '}';
    }
    return out + "]}";
}

}  // namespace natal
