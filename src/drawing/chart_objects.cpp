#include "drawing/chart_objects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <tuple>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

#include "drawing/glyph_spreading.h"
#include "drawing/house_warp.h"
#include "drawing/label_layout.h"
#include "drawing/object_glyphs.h"
#include "drawing/wheel_layout.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/position_format.h"
#include "foundations/settings.h"
#include "foundations/string_helpers.h"
#include "rtl/numbers.h"


namespace natal {

namespace {

constexpr std::size_t kMaxLabelLength = 24;

bool IsAngularCusp(int i) {
    return i == bdAscendant || i == bdIC || i == bdDescendant || i == bdMC;
}

TBodySet CuspSet() {
    TBodySet s;
    for (int i = FirstCuspBody; i <= LastCuspBody; ++i) s.set(i);
    return s;
}

}  // namespace

void DrawPointer(TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                 std::int32_t RA, std::int32_t RB, double Rotation, double Lon, TColor Colour,
                 std::int32_t Width) {
    SetPen(Ctx, psSolid, Width, Colour);
    const TPoint a = WheelPoint(Ctx, Centre, Style, RA, Rotation, Lon);
    const TPoint b = WheelPoint(Ctx, Centre, Style, RB, Rotation, Lon);
    DrawLine(Ctx, a.X, a.Y, b.X, b.Y);
}

void DrawPositionDot(TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                     std::int32_t R, double Rotation, double Lon) {
    if (R <= 5) return;
    std::int32_t h = 0;
    if (Centre.Radius > 300)
        h = 3;
    else if (Centre.Radius > 150)
        h = 2;
    else
        return;
    const TPoint p = WheelPoint(Ctx, Centre, Style, R, Rotation, Lon);
    TCanvas& canvas = *Ctx.Canvas;
    canvas.brush.colour = 0x00FFFF;  // yellow, red rim, on every device
    canvas.pen.colour = 0x0000FF;
    canvas.Ellipse(p.X - h, p.Y - h, p.X + h, p.Y + h);
    canvas.backgroundMode = bkTransparent;
}

ShortString PositionLabel(std::int32_t Format, int Chart, double Lon) {
    const double v = Chart == 1 ? Lon + ZodiacEpsilon : Lon;
    ShortString text, label;
    switch (Format) {
        case 1:
            FormatPackedNumber(0, text, NormMod(30, v));
            StripBlanks(text, label);
            break;
        case 2:
            FormatPackedNumber(0, text, NormMod(30, v));
            StripBlanks(text + "\xB0", label);
            break;
        case 3: {
            FormatPackedNumber(2, text, NormMod(30, v));
            StripBlanks(text + "'", label);
            const auto dot = label.find('.');
            if (dot != ShortString::npos) label[dot] = '\xB0';
            break;
        }
        case 4:
        case 5:
        case 6:
            FormatZodiacGlyph(static_cast<std::uint8_t>(Format), label,
                              Chart == 1 ? NormMod(360, v) : Lon);
            break;
        default: break;
    }
    return CutTo(label, kMaxLabelLength);
}

namespace {

// Everything one chart's objects share within a DrawObjects call.
struct ObjectPass {
    TDrawContext& Ctx;
    const TCentre& Centre;
    const TChartStyle& Style;
    double Rotation;
    const TGlyphIndexTable& GlyphIndexTable;
    bool ShowBoxes;
    bool AutoSide;
    bool SecondOn;
    const TChartObjects& ChartA;  // chart 1, whose cusps the cusp labels compare
    const TWheelLayout& Frame;    // rings and cusp lines of chart 1, in pixels
    // Objects whose radial labels stand in a row beside the glyph.
    std::array<bool, BodyCount>& Beside;
    // The size of each object's texts in percent of the style's: smaller only
    // in a house too full for them at full size.
    std::array<std::int32_t, BodyCount>& Percent;
};

// The label of object i of chart k after the cusp rules.
ShortString ObjectLabel(const ObjectPass& P, int k, int i, double lambda) {
    const TChartStyle& st = P.Style;
    ShortString label = PositionLabel(st.Position_Pointer_Format, k, lambda);
    if (!IsCuspBody(i)) return label;

    auto sharedSignMark = [&]() {
        const int next = i == LastCuspBody ? FirstCuspBody : i + 1;
        const double here = P.ChartA.Values[i], there = P.ChartA.Values[next];
        if (MarkSharedSignCusps && here != NoValue && there != NoValue &&
            SignOf(NormMod(360, here)) == SignOf(NormMod(360, there))) {
            label = CutTo(label + "(" + "H" + ")", kMaxLabelLength);
        }
    };
    const bool ascOrDsc = (i == bdAscendant || i == bdDescendant) && AscLeft;
    if (st.Style == 0) {
        if (k == 1 && !P.SecondOn) sharedSignMark();
    } else if (st.Style == 1) {
        if (k == 1) {
            if (ascOrDsc)
                FormatPosGlyph(P.SecondOn ? 5 : 6, label, lambda);
            else
                FormatZodiacGlyph(5, label, lambda);
            label = CutTo(label, kMaxLabelLength);
            if (!P.SecondOn) sharedSignMark();
        } else {
            FormatZodiacGlyph(4, label, lambda);
        }
    }
    return label;
}

void DrawObjectTexts(const ObjectPass& P, int k, const TChartObjects& C, int i, double shift,
                     double lift);

// The house (1..12) that holds the value of object i among the cusps of
// Values, 0 when a cusp has no value.
int HouseOf(const TBodyValues& Values, int i) {
    for (int h = 1; h <= 12; ++h)
        if (Values[CuspBody(h)] == NoValue) return 0;
    const double v = NormMod(360, Values[i]);
    for (int h = 1; h <= 12; ++h) {
        const double a = NormMod(360, Values[CuspBody(h)]);
        const double b = NormMod(360, Values[CuspBody(h == 12 ? 1 : h + 1)]);
        if (NormMod(360, v - a) < NormMod(360, b - a)) return h;
    }
    return 1;
}

// The placed texts as the record keeps them: the glyph first, the label's
// parts, the retrograde mark last; texts that draw nothing left out.
std::vector<TLayoutText> TextsAt(const TGlyphTexts& T, const TPoint* At) {
    std::vector<TLayoutText> out;
    const std::size_t n = T.Texts.size();
    out.reserve(n);
    for (std::size_t j = 0; j < n; ++j) {
        const TGlyphText& t = T.Texts[j];
        if (t.Width <= 0) continue;
        const TTextPart part = j == 0 && T.HasGlyph           ? TTextPart::Glyph
                               : j + 1 == n && T.HasRetroMark ? TTextPart::Mark
                                                              : TTextPart::Label;
        out.push_back({part, {At[j].X, At[j].Y, At[j].X + t.Width, At[j].Y + t.Height}});
    }
    return out;
}

void DrawOneObject(const ObjectPass& P, int k, const TChartObjects& C, int i, double shift,
                   double lift) {
    TDrawContext& Ctx = P.Ctx;
    const TChartStyle& st = P.Style;
    const double lambda = C.Values[i];
    const double D = WarpLongitude(Ctx, lambda);
    const bool chart1 = k == 1;

    // Pointer lines at the true display place.
    auto pointer = [&](std::int32_t ra, std::int32_t rb, TColor colour, std::int32_t width) {
        DrawPointer(Ctx, P.Centre, st, ra, rb, P.Rotation, D, colour, width);
    };
    const TChartPalette& pal = ChartPalette;
    if (IsAngularCusp(i)) {
        if (chart1)
            pointer(Ctx.Radix_RM1[i], Ctx.Radix_RM2[i], pal.Color_Card_Cusp_Chart1, 2);
        else
            pointer(Ctx.Trans_RM1[i], Ctx.Trans_RM2[i], pal.Color_Planets_Metka_Chart2, 2);
    } else if (IsCuspBody(i) || chart1) {
        if (chart1)
            pointer(Ctx.Radix_RM1[i], Ctx.Radix_RM2[i], pal.Color_Planets_Metka_Chart1, 1);
        else
            pointer(Ctx.Trans_RM1[i], Ctx.Trans_RM2[i], pal.Color_Planets_Metka_Chart2, 1);
    } else {
        pointer(Ctx.Radix_RM1[i], Ctx.Radix_RM2[i], pal.Color_Planets_Metka_Chart2, 1);
        pointer(Ctx.Trans_RM1[i], Ctx.Trans_RM2[i], pal.Color_Planets_Metka_Chart2, 1);
    }

    if (Ctx.Layout != nullptr && chart1 && IsCuspBody(i)) {
        const double scale = static_cast<double>(P.Centre.Radius) / st.RMax;
        Ctx.Layout->Lines.push_back({IsAngularCusp(i) ? TLineKind::Angle : TLineKind::Cusp,
                                     i - FirstCuspBody + 1, lambda, PlaceAngle({0, P.Rotation, D}),
                                     Ctx.Radix_RM1[i] * scale, Ctx.Radix_RM2[i] * scale});
    }
    DrawPositionDot(Ctx, P.Centre, st, chart1 ? Ctx.ObjR1[i] : Ctx.ObjR5[i], P.Rotation, D);
    DrawObjectTexts(P, k, C, i, shift, lift);
}

// Whether object i draws texts: it has a glyph record and the style a label layout.
bool HasTexts(const ObjectPass& P, int i) {
    const int row = P.GlyphIndexTable[i];
    return row >= 0 && row < BodyCount &&
           (P.Style.Radial_Font_Presentation == 0 || P.Style.Radial_Font_Presentation == 1);
}

// The texts of object i of chart k (glyph, label, retrograde mark) as its
// glyph routine writes them, measured on the context's canvas; none when the
// object has no glyph record or the style no label layout.
struct ObjectTexts {
    bool Shown = false;
    TGlyphTexts Texts;
};

ObjectTexts MeasureObjectTexts(const ObjectPass& P, int k, const TChartObjects& C, int i) {
    TDrawContext& Ctx = P.Ctx;
    const TChartStyle& st = P.Style;
    const double lambda = C.Values[i];
    const bool chart1 = k == 1;

    const ShortString retro =
        (i < MainBodyCount && C.Speeds[i] != NoValue && C.Speeds[i] < 0) ? "#" : "";

    ObjectTexts texts;
    const int row = P.GlyphIndexTable[i];
    if (row < 0 || row >= BodyCount) return texts;  // no glyph record for this object
    const TGlyphRec& g = ObjectGlyphs[row];
    const std::int32_t percent = k == 1 ? P.Percent[i] : 100;
    TGlyphLook glyph{
        ObjectGlyphChars[row], g.FontName,
        GlyphPixelSize(Ctx,
                       TruncInt(static_cast<Extended>(g.Size) * st.Scale_For_Planets_Size / 100),
                       P.Centre.Radius) *
            percent / 100,
        g.Color, g.Style};
    // The label size the glyph routines read, for this object's texts only.
    const std::int32_t labelSize = Ctx.LabelSize;
    Ctx.LabelSize = labelSize * percent / 100;
    struct Restore {
        std::int32_t& Size;
        std::int32_t Was;
        ~Restore() { Size = Was; }
    } restore{Ctx.LabelSize, labelSize};
    if (i == bdSun && IsHeliocentricType(Ctx.CoordType)) glyph.Ch = EarthGlyphChar;

    const bool cusp = IsCuspBody(i);
    // The label, which only the glyph beside its texts shows (a radial glyph
    // writes its own position parts).
    const auto label = [&] { return ObjectLabel(P, k, i, lambda); };
    switch (st.Radial_Font_Presentation) {
        case 0:
            if (!chart1 && cusp) glyph.FontStyle |= fsUnderline;
            texts = {true, MeasureObjectGlyph(Ctx, glyph, label(), retro)};
            break;
        case 1:
            if (!cusp) {
                texts = {true, MeasureObjectGlyphRadial(Ctx, glyph, st, retro, lambda)};
            } else {
                if (chart1) {
                    if (st.Draw_House_Coil == 1) glyph.Ch = 0;  // only the label shows
                } else {
                    glyph.FontStyle |= fsUnderline;
                }
                texts = {true, MeasureObjectGlyph(Ctx, glyph, label(), retro)};
            }
            break;
        default: break;  // pointers and dots only
    }
    return texts;
}

// The place of object i's glyph: shift degrees from its display place D and
// lift pixels outward.
TWheelPlace GlyphPlaceAt(const ObjectPass& P, int k, int i, double D, double shift, double lift) {
    const TDrawContext& Ctx = P.Ctx;
    const std::int32_t R = static_cast<std::int32_t>(
        RoundInt(static_cast<Extended>(P.Style.RMax) * lift / P.Centre.Radius) +
        static_cast<std::int64_t>(k == 1 ? Ctx.Radix_R[i] : Ctx.Trans_R[i]));
    return {R, P.Rotation, D + shift};
}

TWheelPlace GlyphPlace(const ObjectPass& P, int k, const TChartObjects& C, int i, double shift,
                       double lift) {
    return GlyphPlaceAt(P, k, i, WarpLongitude(P.Ctx, C.Values[i]), shift, lift);
}

// The texts of object i, at display longitude D, placed with its glyph Shift
// degrees along and Lift pixels out, as the record keeps them.
std::vector<TLayoutText> PlacedTexts(const ObjectPass& P, int k, int i, double D,
                                     const ObjectTexts& T, double Shift, double Lift) {
    if (!T.Shown) return {};
    if (P.Beside[i] && T.Texts.Radial && !T.Texts.Beside) {
        ObjectTexts beside = T;
        beside.Texts.Beside = true;
        return PlacedTexts(P, k, i, D, beside, Shift, Lift);
    }
    // The corners of a few texts on the stack: this runs for every place tried.
    std::array<TPoint, 16> few;
    std::vector<TPoint> many;
    TPoint* at = few.data();
    if (T.Texts.Texts.size() > few.size()) {
        many.resize(T.Texts.Texts.size());
        at = many.data();
    }
    TPoint pos;
    TGlyphSize box;
    std::uint8_t side = P.Ctx.LabelSide[k][i], below = P.Ctx.LabelBelow[k][i];
    TTextBox frame;
    PlaceGlyphTexts(P.Ctx, T.Texts, P.Centre, P.Style, GlyphPlaceAt(P, k, i, D, Shift, Lift), at,
                    pos, box, side, below, P.AutoSide, frame);
    return TextsAt(T.Texts, at);
}

// Draws the texts of object i of chart k, its glyph at Place; the glyph's
// corner, box and label placement go to the context.
void DrawObjectTexts(const ObjectPass& P, int k, const TChartObjects& C, int i, double shift,
                     double lift) {
    TDrawContext& Ctx = P.Ctx;
    ObjectTexts texts = MeasureObjectTexts(P, k, C, i);
    if (!texts.Shown) return;
    texts.Texts.Beside = texts.Texts.Radial && P.Beside[i];
    std::vector<TPoint> at(texts.Texts.Texts.size());
    TTextBox frame;
    PlaceGlyphTexts(Ctx, texts.Texts, P.Centre, P.Style, GlyphPlace(P, k, C, i, shift, lift),
                    at.data(), Ctx.GlyphPos[k][i], Ctx.GlyphSize[k][i], Ctx.LabelSide[k][i],
                    Ctx.LabelBelow[k][i], P.AutoSide, frame);
    WriteGlyphTexts(Ctx, texts.Texts, at.data(), P.ShowBoxes, frame);
    if (Ctx.Layout != nullptr && k == 1 && !IsCuspBody(i)) {
        TLayoutObject o;
        o.Body = i;
        o.Lon = C.Values[i];
        o.Angle = PlaceAngle({0, P.Rotation, WarpLongitude(Ctx, C.Values[i])});
        o.House = HouseOf(C.Values, i);
        o.Texts = TextsAt(texts.Texts, at.data());
        Ctx.Layout->Bodies.push_back(std::move(o));
    }
}

void DrawHouseNumbers(const ObjectPass& P);

// The context draws on a measuring canvas for the lifetime of this object.
class MeasuringScope {
public:
    MeasuringScope(TDrawContext& Ctx, TTextMetrics& Metrics)
        : ctx_(Ctx), real_(Ctx.Canvas), canvas_(*Ctx.Canvas, &Metrics) {
        ctx_.Canvas = &canvas_;
    }
    ~MeasuringScope() { ctx_.Canvas = real_; }
    MeasuringScope(const MeasuringScope&) = delete;
    MeasuringScope& operator=(const MeasuringScope&) = delete;
    const TTextBoxes& Boxes() const { return canvas_.Boxes; }

private:
    TDrawContext& ctx_;
    TCanvas* real_;
    TMeasuringCanvas canvas_;
};

// Moves the glyphs of objects whose texts overlap further apart: first the
// bodies and points among themselves, then the cusps, each against the house
// numbers and the texts of the other class.
void KeepTextsInHouses(const ObjectPass& P, int k, const TChartObjects& C, const TBodyValues& disp,
                       const std::array<ObjectTexts, BodyCount>& texts,
                       const std::vector<int>& others, const TTextBoxes& fixed, TBodyValues& shift,
                       TBodyValues& lift);

void KeepTextsApart(const ObjectPass& P, int k, const TChartObjects& C, const TBodyValues& disp,
                    TBodyValues& lift, TBodyValues& shift) {
    TDrawContext& Ctx = P.Ctx;
    std::vector<int> others, cusps;
    for (int i = 0; i < BodyCount; ++i) {
        if (C.Flags[i] == 0 || C.Values[i] == NoValue || !HasTexts(P, i)) continue;
        (IsCuspBody(i) ? cusps : others).push_back(i);
    }

    // Each object's texts and their sizes are worked out once; a place tried
    // only places them again. The context's glyph boxes and label placement
    // are read, not changed, so the drawing finds them as they were.
    std::array<ObjectTexts, BodyCount> texts{};
    std::array<std::vector<TPoint>, BodyCount> at{};
    for (const std::vector<int>* group : {&others, &cusps}) {
        for (int i : *group) {
            texts[i] = MeasureObjectTexts(P, k, C, i);
            at[i].resize(texts[i].Texts.Texts.size());
        }
    }
    // The glyph's place without its shift, which only the shift changes.
    std::array<TWheelPlace, BodyCount> base{};
    for (const std::vector<int>* group : {&others, &cusps})
        for (int i : *group) base[i] = GlyphPlace(P, k, C, i, 0.0, lift[i]);
    const auto measure = [&](int i, double s, TTextBoxes& boxes) {
        boxes.clear();
        if (!texts[i].Shown) return;
        const TGlyphTexts& t = texts[i].Texts;
        TWheelPlace place = base[i];
        place.Lon += s;
        TPoint pos;
        TGlyphSize box;
        std::uint8_t side = Ctx.LabelSide[k][i], below = Ctx.LabelBelow[k][i];
        TTextBox frame;
        PlaceGlyphTexts(Ctx, t, P.Centre, P.Style, place, at[i].data(), pos, box, side, below,
                        P.AutoSide, frame);
        for (std::size_t j = 0; j < t.Texts.size(); ++j) {
            const TGlyphText& text = t.Texts[j];
            if (text.Width <= 0) continue;  // separators and empty texts draw nothing
            const TPoint& p = at[i][j];
            boxes.push_back({p.X, p.Y, p.X + text.Width, p.Y + text.Height});
        }
    };
    TTextMetrics metrics;
    TTextBoxes fixedTexts;  // house numbers and sign glyphs
    if (k == 1 && P.Style.Draw_House_Coil == 1 && ArrayHasCusps(P.ChartA.Values)) {
        MeasuringScope m(Ctx, metrics);
        DrawHouseNumbers(P);
        fixedTexts = m.Boxes();
    }
    for (std::int32_t g = 0; g < Ctx.RingGlyphCount; ++g) {
        fixedTexts.push_back(Ctx.RingGlyphBoxes[static_cast<std::size_t>(g)]);
    }
    const auto fixedWith = [&](const std::vector<int>& group) {
        TTextBoxes fixed = fixedTexts, b;
        for (int i : group) {
            measure(i, shift[i], b);
            fixed.insert(fixed.end(), b.begin(), b.end());
        }
        return fixed;
    };
    const auto reach = [&](int i, double from, double to) {
        if (!texts[i].Shown) return 0.0;  // no texts, no overlaps
        TWheelPlace a = base[i], b = base[i];
        a.Lon += from;
        b.Lon += to;
        return GlyphTextsReach(Ctx, texts[i].Texts, P.Centre, P.Style, a, b, P.AutoSide);
    };
    SeparateTexts(disp, others, fixedWith(cusps), measure, shift, reach);
    SeparateTexts(disp, cusps, fixedWith(others), measure, shift, reach);
    if (k == 1) KeepTextsInHouses(P, k, C, disp, texts, others, fixedWith(cusps), shift, lift);
}

// The box that holds every text (an empty box for none).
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

// One object's texts where they stand in the layout, with their bound.
struct PlacedObject {
    int Body = -1;
    std::vector<TLayoutText> Texts;
    TTextBox Bound;
};

PlacedObject Placed(int Body, std::vector<TLayoutText> Texts) {
    const TTextBox bound = BoundOf(Texts);
    return {Body, std::move(Texts), bound};
}

const TTextBox* GlyphBoxOf(const std::vector<TLayoutText>& Texts) {
    for (const TLayoutText& t : Texts)
        if (t.Part == TTextPart::Glyph) return &t.Box;
    return nullptr;
}

// What a broken rule weighs when places are compared: texts that overlap
// are worst (they cannot be read at all), then a text outside its house or
// under a line (it is read as in another house), then a text on a ring, then
// a part nearer another glyph.
constexpr long kOverlap = 1000000;
constexpr long kMisplaced = 10000;
constexpr long kHardFault = 1000;
constexpr long kSoftFault = 10;

// Whether the box, outside the sector S, lies beyond the end of the sector
// (past the next house's line) rather than before its start.
bool BeyondSectorEnd(const TWheelLayout& F, const THouseSector& S, const TTextBox& B) {
    const double a = AngleSeen(F, (B.Left + B.Right) * 0.5, (B.Top + B.Bottom) * 0.5);
    const double d = S.Direction > 0 ? NormMod(360, a - S.From) : NormMod(360, S.From - a);
    return d <= S.Sweep + (360 - S.Sweep) / 2;
}

// What object texts Mine break of the rules that need no other object: the
// house sector S (when there are houses), the band, the house ring, the
// lines, and with Strict the objects ring. A text outside its house weighs
// more across the line farther from its true place (Within: how far along
// the house it lies, 0..1), where it would be read as in a house it is not
// even near.
constexpr double kWidestLineHalf = 1.0;  // pixels: half the width of an angle line

long OwnFaults(const TWheelLayout& F, const THouseSector* S, int House, double Within,
               const std::vector<TLayoutText>& Mine, bool Strict,
               long Bound = std::numeric_limits<long>::max()) {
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

// Whether the label parts and mark of A stand nearer the glyph box G than
// their own glyph.
bool PartsNearer(const std::vector<TLayoutText>& A, const TTextBox& G) {
    const TTextBox* own = GlyphBoxOf(A);
    if (own == nullptr) return false;
    for (const TLayoutText& t : A)
        if (t.Part != TTextPart::Glyph && CentreToBox(t.Box, G) <= CentreToBox(t.Box, *own))
            return true;
    return false;
}

// Overlaps of the texts of two objects (their bounds a and b), and parts of
// either nearer the other's glyph than their own.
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

long PairFaults(const PlacedObject& A, const PlacedObject& B) {
    return PairFaults(A.Texts, A.Bound, B.Texts, B.Bound);
}

// The faults of Mine with the texts of the other objects and the fixed texts
// (the count stops once it reaches Bound).
long NeighbourFaults(const std::vector<TLayoutText>& Mine, int Body,
                     std::span<const PlacedObject> Others, const TTextBoxes* Fixed,
                     long Bound = std::numeric_limits<long>::max()) {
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
    for (const PlacedObject& o : Others) {
        if (o.Body == Body || o.Body < 0) continue;
        cost += PairFaults(Mine, mine, o.Texts, o.Bound);
        if (cost >= Bound) return cost;
    }
    return cost;
}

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
void KeepTextsInHouses(const ObjectPass& P, int k, const TChartObjects& C, const TBodyValues& disp,
                       const std::array<ObjectTexts, BodyCount>& fullSize,
                       const std::vector<int>& others, const TTextBoxes& fixed, TBodyValues& shift,
                       TBodyValues& lift) {
    TDrawContext& Ctx = P.Ctx;
    const TWheelLayout& F = P.Frame;
    const std::vector<THouseSector> sectors = HouseSectors(F);
    std::array<ObjectTexts, BodyCount> texts = fullSize;  // smaller in an over-full house
    std::array<int, BodyCount> house{};
    std::array<PlacedObject, BodyCount> placedAt{};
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
        std::vector<PlacedObject> list;
        for (int i : others)
            if (placedAt[i].Body >= 0) list.push_back(placedAt[i]);
        return list;
    };
    auto faultsAt = [&](int i, const std::vector<TLayoutText>& t, bool strict,
                        std::span<const PlacedObject> placed, const TTextBoxes* obstacles,
                        long bound) {
        const long own = OwnFaults(F, sectorOf(i), house[i], within[i], t, strict, bound);
        return own >= bound ? own : own + NeighbourFaults(t, i, placed, obstacles, bound - own);
    };
    constexpr long kUnbounded = std::numeric_limits<long>::max();

    // The houses (0: the whole wheel, without houses) whose objects break a rule.
    std::vector<bool> bad(13, false);
    bool any = false;
    {
        const std::vector<PlacedObject> all = placedList();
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
    constexpr double kRowStep = 1.0;        // degrees between the places tried along a row
    constexpr long kSearchBudget = 100000;  // pairs of places compared at most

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
    const std::array<PlacedObject, BodyCount> standingAll = placedAt;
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

        std::array<PlacedObject, BodyCount> standingAt = placedAt;
        for (int i : group) standingAt[i] = standingAll[i];
        const TBodyValues standingShift = shift, standingLift = lift;
        for (int i : group) placedAt[i].Body = -1;

        // The places where each object on its own breaks nothing, then a
        // choice of one for each that keeps them clear of one another:
        // forward checking, the object with the fewest places left first.
        struct Option {
            Place At;
            PlacedObject Texts;
        };
        const std::vector<PlacedObject> outside = placedList();
        const std::size_t count = group.size();
        // What the group breaks with its texts as in At, each pair of its
        // objects counted once, weighed as the places tried are.
        auto groupFaults = [&](const std::array<PlacedObject, BodyCount>& At) {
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
                    const std::span<const PlacedObject> placed{placedAt};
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
        auto choose = [&] {
            for (std::size_t upTo : kOptionSteps) {
                bool more = false;
                for (std::size_t n = 0; n < count; ++n) {
                    const std::size_t had = options[n].size();
                    grow(n, upTo);
                    more = more || options[n].size() > had;
                }
                if (!more) break;  // no place left to add: a larger set finds nothing new
                allowed = restart(0);
                budget = kSearchBudget;
                if (search(0)) return true;
            }
            return false;
        };
        // At full size, then smaller: a choice among the places, else rows.
        bool found = false;   // a choice among the places kept
        bool packed = false;  // placed in rows, committed already
        for (std::int32_t percent : kPercents) {
            if (percent != 100) sizeTexts(percent);
            if ((found = choose())) break;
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
                std::vector<Candidate> order = candidates[n];
                if (depthFirst != 0)
                    std::stable_sort(
                        order.begin(), order.end(), [&](const Candidate& a, const Candidate& b) {
                            return depthFirst == 1 ? a.At.Lift > b.At.Lift : a.At.Lift < b.At.Lift;
                        });
                order.insert(order.begin(), {{standingShift[i], standingLift[i], false}, 0});
                const std::span<const PlacedObject> placed{placedAt};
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

void DrawChartObjects(const ObjectPass& P, int k, const TChartObjects& C, std::int32_t gsize) {
    TDrawContext& Ctx = P.Ctx;
    const TChartStyle& st = P.Style;
    const std::int32_t radius = P.Centre.Radius;

    // The glyph arc W: the angle a planet glyph spans at the planet glyph radius.
    const std::int32_t planetR = k == 1 ? st.Radix_R_PLanets : st.Trans_R_PLanets;
    double W = 0.0;
    if (planetR != 0) {
        const Extended factor =
            27.0L / 34.0L * GlyphArcFactor * 180.0L / std::numbers::pi_v<Extended>;
        const Extended w =
            gsize * factor * st.Scale_For_Planets_Size / radius * st.RMax / planetR / 100;
        W = std::isfinite(static_cast<double>(w)) && std::fabs(static_cast<double>(w)) <= 1e7
                ? static_cast<double>(w)
                : 0.0;
    }
    const double S = static_cast<double>(
        gsize * (st.Scale_For_Planets_Size * static_cast<Extended>(LevelStepFactor) / 100));

    TBodyValues disp{}, shift{}, lift{};
    const TBodySet cusps = CuspSet();
    WarpPositions(Ctx, C.Values, disp);
    switch (st.Radial_Font_Presentation) {
        case 0: SpreadGlyphs(disp, C.Flags, 0.8 * W, S, cusps, shift, lift); break;
        case 1: RelaxGlyphs(disp, C.Flags, cusps, 0.8 * W, shift); break;
        default: break;
    }

    KeepTextsApart(P, k, C, disp, lift, shift);

    for (int i = 0; i < BodyCount; ++i) {
        if (C.Flags[i] == 0 || C.Values[i] == NoValue) continue;
        DrawOneObject(P, k, C, i, shift[i], lift[i]);
    }
}

void DrawHouseNumbers(const ObjectPass& P) {
    TDrawContext& Ctx = P.Ctx;
    const TChartStyle& st = P.Style;
    const TBodyValues& values = P.ChartA.Values;
    TCanvas& canvas = *Ctx.Canvas;
    canvas.pen.colour = clBlack;
    if (st.House_Coil_R1 != 0) {
        const Extended r = static_cast<Extended>(st.House_Coil_R1) * P.Centre.Radius / st.RMax;
        DrawEllipseOutline(Ctx, P.Centre.CX, P.Centre.CY, RoundInt(r),
                           RoundInt(r * Ctx.AspectX / Ctx.AspectY));
    }
    const std::int32_t R =
        static_cast<std::int32_t>((static_cast<std::int64_t>(st.House_Coil_R1) + st.R1) / 2);
    for (int h = 1; h <= 12; ++h) {
        const int next = h == 12 ? 1 : h + 1;
        const TGlyphRec& g = ObjectGlyphs[CuspBody(h)];
        const TGlyphLook glyph{g.CharCode, g.FontName, Ctx.LabelSize, g.Color, g.Style};
        const double lon =
            WarpLongitude(Ctx, MidPoint(values[CuspBody(h)], values[CuspBody(next)]));
        TPoint pos;
        TGlyphSize box;
        std::uint8_t side = 0, below = 0;
        DrawObjectGlyph(Ctx, glyph, P.Centre, st, {R, P.Rotation, lon}, pos, box, false, "", "",
                        side, below, false);
    }
}

// The rings of the wheel and the cusp lines chart 1 draws, in pixels.
TWheelLayout WheelFrame(const TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                        double Rotation, const TChartObjects& ChartA) {
    TWheelLayout f;
    f.CX = Centre.CX + 0.5;  // pixel centres
    f.CY = Centre.CY + 0.5;
    const double scale = static_cast<double>(Centre.Radius) / Style.RMax;
    const bool cusps = ArrayHasCusps(ChartA.Values);
    if (Style.R3 > 0 && Style.R4 > Style.R3) f.Band = TRing{Style.R3 * scale, Style.R4 * scale};
    const bool houseRing = cusps && Style.House_Coil_R1 > Style.R1 &&
                           (Style.Draw_House_Coil == 1 || Style.Fill_House == 1);
    if (houseRing) f.Houses = TRing{Style.R1 * scale, Style.House_Coil_R1 * scale};
    std::int32_t inner = Style.R1;
    if (Style.Style == 0) inner = std::max(inner, Style.R2);
    if (houseRing) inner = std::max(inner, Style.House_Coil_R1);
    if (Style.R3 > inner) f.Objects = TRing{inner * scale, Style.R3 * scale};
    for (int i = FirstCuspBody; i <= LastCuspBody; ++i) {
        if (ChartA.Flags[i] == 0 || ChartA.Values[i] == NoValue) continue;
        const double D = WarpLongitude(Ctx, ChartA.Values[i]);
        f.Lines.push_back({IsAngularCusp(i) ? TLineKind::Angle : TLineKind::Cusp,
                           i - FirstCuspBody + 1, ChartA.Values[i], PlaceAngle({0, Rotation, D}),
                           Ctx.Radix_RM1[i] * scale, Ctx.Radix_RM2[i] * scale});
    }
    return f;
}

}  // namespace

void DrawObjects(TDrawContext& Ctx, bool FirstOn, const TChartObjects& ChartA, bool SecondOn,
                 const TChartObjects& ChartB, const TCentre& Centre, const TChartStyle& Style,
                 double Rotation, const TGlyphIndexTable& GlyphIndexTable, bool ShowBoxes,
                 bool AutoSide) {
    if (Centre.Radius == 0) return;
    const std::int32_t gsize = GlyphPixelSize(Ctx, ObjectGlyphs[0].Size, Centre.Radius);
    Ctx.LabelSize =
        TruncInt(static_cast<Extended>(gsize) * Style.Scale_For_Planets_Size *
                 static_cast<Extended>(LabelSizeFactor) * Ctx.AspectX / Ctx.AspectY / 100);
    for (int k = 1; k <= 2; ++k) Ctx.GlyphPos[k].fill(TPoint{});
    Ctx.Canvas->backgroundMode = bkTransparent;

    const TWheelLayout frame = WheelFrame(Ctx, Centre, Style, Rotation, ChartA);
    if (Ctx.Layout != nullptr) {
        Ctx.Layout->Linear = false;
        Ctx.Layout->CX = frame.CX;
        Ctx.Layout->CY = frame.CY;
        Ctx.Layout->Objects = frame.Objects;
        Ctx.Layout->Band = frame.Band;
        Ctx.Layout->Houses = frame.Houses;
    }
    std::array<bool, BodyCount> beside{};
    std::array<std::int32_t, BodyCount> percent{};
    percent.fill(100);
    const ObjectPass pass{Ctx,      Centre,   Style,  Rotation, GlyphIndexTable, ShowBoxes,
                          AutoSide, SecondOn, ChartA, frame,    beside,          percent};
    if (FirstOn) DrawChartObjects(pass, 1, ChartA, gsize);
    if (SecondOn) DrawChartObjects(pass, 2, ChartB, gsize);

    if (Style.Draw_House_Coil == 1 && ArrayHasCusps(ChartA.Values)) DrawHouseNumbers(pass);
}

}  // namespace natal
