/*
 * Draws the shown objects of one or two charts on a wheel. DrawObjects sets the label size in the
 * context, works out the rings with WheelFrame and bundles it all in one TObjectPass;
 * DrawChartObjects then runs once per chart, and the house numbers come last. Within a chart,
 * positions are warped to display longitudes, spread apart and checked for overlapping texts, and
 * then drawn object by object. Measuring texts is kept apart from placing and writing them, so
 * many places can be tried before anything is drawn. The context is shared state: it carries the
 * radii, glyph boxes, label sides and an optional layout record that the drawing fills.
 */
#include "drawing/chart_objects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/glyph_spreading.h"
#include "drawing/house_layout.h"
#include "drawing/house_warp.h"
#include "drawing/label_layout.h"
#include "drawing/object_glyphs.h"
#include "drawing/object_pass.h"
#include "drawing/wheel_layout.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/position_format.h"
#include "foundations/settings.h"
#include "foundations/string_helpers.h"
#include "rtl/numbers.h"


namespace natal {

namespace {

// Applied again after a suffix is added, so a long label can lose part of its mark but does not
// grow past this length.
constexpr std::size_t kMaxLabelLength = 24;

bool IsAngularCusp(int i) {
    return i == bdAscendant || i == bdIC || i == bdDescendant || i == bdMC;
}

// Both ends of the cusp range are included. The spreading routines take this set to tell the cusps
// from the other objects.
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
    // Both ends share one longitude and rotation and differ in radius alone, so the line runs
    // along a radius of the wheel.
    const TPoint a = WheelPoint(Ctx, Centre, Style, RA, Rotation, Lon);
    const TPoint b = WheelPoint(Ctx, Centre, Style, RB, Rotation, Lon);
    DrawLine(Ctx, a.X, a.Y, b.X, b.Y);
}

void DrawPositionDot(TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                     std::int32_t R, double Rotation, double Lon) {
    if (R <= 5) return;
    // Half the dot's size in pixels. The limits are strict: a radius of 301 gives a 6 pixel box,
    // 300 still gives 4, and 150 gives no dot.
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
    // Chart 1 values are nudged before they are cut to whole units; chart 2 values are formatted
    // as they are.
    const double v = Chart == 1 ? Lon + ZodiacEpsilon : Lon;
    ShortString text, label;
    // Formats 1 to 3 show the place within a sign, so 95.5 is reduced to 5.5 first. Formats 4 to 6
    // need the whole longitude, because the sign is part of the text. Any other format leaves the
    // label empty.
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
            // The number is written with a point between its two parts, which is replaced here:
            // 12.34 ends up as 12, the \xB0 mark, 34 and the apostrophe added above.
            const auto dot = label.find('.');
            if (dot != ShortString::npos) label[dot] = '\xB0';
            break;
        }
        case 4:
        case 5:
        case 6:
            // The nudge can carry a chart 1 value out of the circle, so it is folded back into it;
            // a chart 2 value was not changed and goes in directly.
            FormatZodiacGlyph(static_cast<std::uint8_t>(Format), label,
                              Chart == 1 ? NormMod(360, v) : Lon);
            break;
        default: break;
    }
    return CutTo(label, kMaxLabelLength);
}

namespace {

// The label of object i of chart k after the cusp rules.
ShortString ObjectLabel(const TObjectPass& P, int k, int i, double lambda) {
    const TChartStyle& st = P.Style;
    ShortString label = PositionLabel(st.Position_Pointer_Format, k, lambda);
    // Other objects keep the label of the style's format. For cusps the rules below may extend it
    // or replace it, and a Style other than 0 or 1 leaves it alone.
    if (!IsCuspBody(i)) return label;

    // Marks a cusp when the next one lies in the same sign, as cusps at 32 and 58 degrees do. The
    // last cusp is compared with the first, which closes the circle.
    auto sharedSignMark = [&]() {
        const int next = i == LastCuspBody ? FirstCuspBody : i + 1;
        const double here = P.ChartA.Values[i], there = P.ChartA.Values[next];
        // Missing values are ruled out before folding, since NoValue folded into the circle would
        // look like a real longitude.
        if (MarkSharedSignCusps && here != NoValue && there != NoValue &&
            SignOf(NormMod(360, here)) == SignOf(NormMod(360, there))) {
            label = CutTo(label + "(" + "H" + ")", kMaxLabelLength);
        }
    };
    const bool ascOrDsc = (i == bdAscendant || i == bdDescendant) && AscLeft;
    // Style 0 keeps the formatted label, while style 1 writes a new one over it, so
    // Position_Pointer_Format has no effect on cusps there. The shared sign mark is left off while
    // a second chart is on.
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

void DrawObjectTexts(const TObjectPass& P, int k, const TChartObjects& C, int i, double shift,
                     double lift);

}  // namespace

// The house (1..12) that holds the value of object i among the cusps of
// Values, 0 when a cusp has no value.
int HouseOf(const TBodyValues& Values, int i) {
    // All twelve cusps are checked before any house is tried, so a single missing cusp gives 0 and
    // not a house found by chance. The object's own value is not checked: callers pass objects
    // that have one.
    for (int h = 1; h <= 12; ++h)
        if (Values[CuspBody(h)] == NoValue) return 0;
    const double v = NormMod(360, Values[i]);
    for (int h = 1; h <= 12; ++h) {
        const double a = NormMod(360, Values[CuspBody(h)]);
        const double b = NormMod(360, Values[CuspBody(h == 12 ? 1 : h + 1)]);
        // Both distances are measured forward from the house's first cusp, so a house across 0
        // degrees needs no special case. With cusps at 350 and 20, a value of 5 gives 15 < 30 and
        // lies inside. A value on a cusp belongs to the house that starts there, and two equal
        // cusps enclose nothing.
        if (NormMod(360, v - a) < NormMod(360, b - a)) return h;
    }
    // Reached when no arc holds the value, for example when all cusps are equal and each arc is 0.
    return 1;
}

namespace {

// The placed texts as the record keeps them: the glyph first, the label's
// parts, the retrograde mark last; texts that draw nothing left out.
std::vector<TLayoutText> TextsAt(const TGlyphTexts& T, const TPoint* At) {
    std::vector<TLayoutText> out;
    const std::size_t n = T.Texts.size();
    out.reserve(n);
    for (std::size_t j = 0; j < n; ++j) {
        const TGlyphText& t = T.Texts[j];
        // Skipped texts still count in j, so the first and last tests below refer to the full list
        // and not to what has been kept.
        if (t.Width <= 0) continue;
        // The glyph test comes first, so a lone text that is both first and last is recorded as
        // the glyph.
        const TTextPart part = j == 0 && T.HasGlyph           ? TTextPart::Glyph
                               : j + 1 == n && T.HasRetroMark ? TTextPart::Mark
                                                              : TTextPart::Label;
        out.push_back({part, {At[j].X, At[j].Y, At[j].X + t.Width, At[j].Y + t.Height}});
    }
    return out;
}

void DrawOneObject(const TObjectPass& P, int k, const TChartObjects& C, int i, double shift,
                   double lift) {
    TDrawContext& Ctx = P.Ctx;
    const TChartStyle& st = P.Style;
    const double lambda = C.Values[i];
    // Lines, dot and texts use the warped longitude; the unwarped lambda is kept for the layout
    // record.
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
        // A body of the second chart gets two lines in the same colour, one at the radii of each
        // wheel, so its place can be read on the inner wheel too.
        pointer(Ctx.Radix_RM1[i], Ctx.Radix_RM2[i], pal.Color_Planets_Metka_Chart2, 1);
        pointer(Ctx.Trans_RM1[i], Ctx.Trans_RM2[i], pal.Color_Planets_Metka_Chart2, 1);
    }

    // Cusps of chart 1 are recorded as lines numbered from 1, with radii turned from style units
    // into pixels: at a radius of 300 and an RMax of 1050, style radius 350 becomes 100. Other
    // objects are recorded in DrawObjectTexts, once their texts are placed.
    if (Ctx.Layout != nullptr && chart1 && IsCuspBody(i)) {
        const double scale = static_cast<double>(P.Centre.Radius) / st.RMax;
        Ctx.Layout->Lines.push_back({IsAngularCusp(i) ? TLineKind::Angle : TLineKind::Cusp,
                                     i - FirstCuspBody + 1, lambda, PlaceAngle({0, P.Rotation, D}),
                                     Ctx.Radix_RM1[i] * scale, Ctx.Radix_RM2[i] * scale});
    }
    // The dot follows the pointer lines so that it lies on top of them, and the texts come after
    // both.
    DrawPositionDot(Ctx, P.Centre, st, chart1 ? Ctx.ObjR1[i] : Ctx.ObjR5[i], P.Rotation, D);
    DrawObjectTexts(P, k, C, i, shift, lift);
}

// Whether object i draws texts: it has a glyph record and the style a label layout.
bool HasTexts(const TObjectPass& P, int i) {
    // Uses the same tests as MeasureObjectTexts. If the two differ, an object could draw texts
    // that KeepTextsApart never looked at.
    const int row = P.GlyphIndexTable[i];
    return row >= 0 && row < BodyCount &&
           (P.Style.Radial_Font_Presentation == 0 || P.Style.Radial_Font_Presentation == 1);
}

}  // namespace

// Builds the glyph look and label of one object and measures them without choosing a place.
// KeepTextsApart tries places with the result, and DrawObjectTexts measures again for the final
// drawing. Callers must test Shown before they use the texts.
TObjectTexts MeasureObjectTexts(const TObjectPass& P, int k, const TChartObjects& C, int i) {
    TDrawContext& Ctx = P.Ctx;
    const TChartStyle& st = P.Style;
    const double lambda = C.Values[i];
    const bool chart1 = k == 1;

    // The index test must come first, because Speeds holds the main bodies alone. A missing speed
    // means no retrograde mark.
    const ShortString retro =
        (i < MainBodyCount && C.Speeds[i] != NoValue && C.Speeds[i] < 0) ? "#" : "";

    TObjectTexts texts;
    const int row = P.GlyphIndexTable[i];
    if (row < 0 || row >= BodyCount) return texts;  // no glyph record for this object
    const TGlyphRec& g = ObjectGlyphs[row];
    const std::int32_t percent = k == 1 ? P.Percent[i] : 100;
    // The size is scaled by the style and cut to a whole number before it becomes pixels: a
    // nominal 34 at scale 78 is 26.52 and goes in as 26. The object's own percentage is applied to
    // the pixels afterwards.
    TGlyphLook glyph{
        ObjectGlyphChars[row], g.FontName,
        GlyphPixelSize(Ctx,
                       TruncInt(static_cast<Extended>(g.Size) * st.Scale_For_Planets_Size / 100),
                       P.Centre.Radius) *
            percent / 100,
        g.Color, g.Style};
    // The label size the glyph routines read, for this object's texts only.
    const std::int32_t labelSize = Ctx.LabelSize;
    // Shrinks the shared label size in step with the glyph, so 15 at 80 percent becomes 12. The
    // guard below puts the old size back on each way out, exceptions included; otherwise later
    // objects would shrink further.
    Ctx.LabelSize = labelSize * percent / 100;
    struct Restore {
        std::int32_t& Size;
        std::int32_t Was;
        ~Restore() { Size = Was; }
    } restore{Ctx.LabelSize, labelSize};
    // In a heliocentric chart the Sun's slot shows the Earth's glyph.
    if (i == bdSun && IsHeliocentricType(Ctx.CoordType)) glyph.Ch = EarthGlyphChar;

    const bool cusp = IsCuspBody(i);
    // The label, which only the glyph beside its texts shows (a radial glyph
    // writes its own position parts).
    const auto label = [&] { return ObjectLabel(P, k, i, lambda); };
    // Case 0 sets the label beside the glyph for all objects; case 1 does so for cusps alone and
    // writes the rest along the radius. Underlining marks the cusps of the second chart in both.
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
                    // With the house coil on, DrawHouseNumbers already writes the cusp glyphs as
                    // house numbers, so they are not repeated here.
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

namespace {

// The place of object i's glyph: shift degrees from its display place D and
// lift pixels outward.
TWheelPlace GlyphPlaceAt(const TObjectPass& P, int k, int i, double D, double shift, double lift) {
    const TDrawContext& Ctx = P.Ctx;
    // Lift is in pixels but the place needs style units: with an RMax of 1050 and a radius of 300,
    // a lift of 10 adds 35. The sum is made in 64 bits before it is narrowed.
    const std::int32_t R = static_cast<std::int32_t>(
        RoundInt(static_cast<Extended>(P.Style.RMax) * lift / P.Centre.Radius) +
        static_cast<std::int64_t>(k == 1 ? Ctx.Radix_R[i] : Ctx.Trans_R[i]));
    return {R, P.Rotation, D + shift};
}

TWheelPlace GlyphPlace(const TObjectPass& P, int k, const TChartObjects& C, int i, double shift,
                       double lift) {
    return GlyphPlaceAt(P, k, i, WarpLongitude(P.Ctx, C.Values[i]), shift, lift);
}

}  // namespace

// The texts of object i, at display longitude D, placed with its glyph Shift
// degrees along and Lift pixels out, as the record keeps them.
std::vector<TLayoutText> PlacedTexts(const TObjectPass& P, int k, int i, double D,
                                     const TObjectTexts& T, double Shift, double Lift) {
    if (!T.Shown) return {};
    // The measured texts are shared between tries and must not change, so the flag is set on a
    // copy. The second call finds Beside set and goes straight on, so this recurses once at most.
    if (P.Beside[i] && T.Texts.Radial && !T.Texts.Beside) {
        TObjectTexts beside = T;
        beside.Texts.Beside = true;
        return PlacedTexts(P, k, i, D, beside, Shift, Lift);
    }
    // The corners of a few texts on the stack: this runs for every place tried.
    std::array<TPoint, 16> few;
    // Used when an object has more than 16 texts; at then points here instead of to the stack
    // array.
    std::vector<TPoint> many;
    TPoint* at = few.data();
    if (T.Texts.Texts.size() > few.size()) {
        many.resize(T.Texts.Texts.size());
        at = many.data();
    }
    TPoint pos;
    TGlyphSize box;
    // Local copies, so that a place merely tried does not alter the label side the context keeps
    // for the drawing.
    std::uint8_t side = P.Ctx.LabelSide[k][i], below = P.Ctx.LabelBelow[k][i];
    TTextBox frame;
    PlaceGlyphTexts(P.Ctx, T.Texts, P.Centre, P.Style, GlyphPlaceAt(P, k, i, D, Shift, Lift), at,
                    pos, box, side, below, P.AutoSide, frame);
    return TextsAt(T.Texts, at);
}

namespace {

// Draws the texts of object i of chart k, its glyph at Place; the glyph's
// corner, box and label placement go to the context.
void DrawObjectTexts(const TObjectPass& P, int k, const TChartObjects& C, int i, double shift,
                     double lift) {
    TDrawContext& Ctx = P.Ctx;
    TObjectTexts texts = MeasureObjectTexts(P, k, C, i);
    if (!texts.Shown) return;
    // The flag counts for radial texts alone; the other layout has its label beside the glyph
    // anyway.
    texts.Texts.Beside = texts.Texts.Radial && P.Beside[i];
    std::vector<TPoint> at(texts.Texts.Texts.size());
    TTextBox frame;
    // Here the context's own entries are passed, not copies, so the final corner, box and label
    // side of the glyph stay there after the drawing.
    PlaceGlyphTexts(Ctx, texts.Texts, P.Centre, P.Style, GlyphPlace(P, k, C, i, shift, lift),
                    at.data(), Ctx.GlyphPos[k][i], Ctx.GlyphSize[k][i], Ctx.LabelSide[k][i],
                    Ctx.LabelBelow[k][i], P.AutoSide, frame);
    WriteGlyphTexts(Ctx, texts.Texts, at.data(), P.ShowBoxes, frame);
    // Lon keeps the unwarped value while Angle comes from the warped one, so the record holds both
    // the position and where it is seen on the wheel.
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

void DrawHouseNumbers(const TObjectPass& P);

// The context draws on a measuring canvas for the lifetime of this object.
class MeasuringScope {
public:
    // The measuring canvas is built from the real one before the context is switched over. It
    // keeps a pointer to Metrics, which therefore has to outlive this object.
    MeasuringScope(TDrawContext& Ctx, TTextMetrics& Metrics)
        : ctx_(Ctx), real_(Ctx.Canvas), canvas_(*Ctx.Canvas, &Metrics) {
        ctx_.Canvas = &canvas_;
    }
    // Also runs when drawing throws, so the context is not left pointing at a canvas that is gone.
    ~MeasuringScope() { ctx_.Canvas = real_; }
    MeasuringScope(const MeasuringScope&) = delete;
    MeasuringScope& operator=(const MeasuringScope&) = delete;
    // The reference dies with this object, so a caller that needs the boxes later has to copy
    // them.
    const TTextBoxes& Boxes() const { return canvas_.Boxes; }

private:
    TDrawContext& ctx_;
    TCanvas* real_;
    TMeasuringCanvas canvas_;
};

// Moves the glyphs of objects whose texts overlap further apart: first the
// bodies and points among themselves, then the cusps, each against the house
// numbers and the texts of the other class; then keeps the texts of chart 1
// in their houses.
void KeepTextsApart(const TObjectPass& P, int k, const TChartObjects& C, const TBodyValues& disp,
                    TBodyValues& lift, TBodyValues& shift) {
    TDrawContext& Ctx = P.Ctx;
    std::vector<int> others, cusps;
    // Takes the objects DrawChartObjects will draw, less those without texts, and splits them into
    // cusps and the rest.
    for (int i = 0; i < BodyCount; ++i) {
        if (C.Flags[i] == 0 || C.Values[i] == NoValue || !HasTexts(P, i)) continue;
        (IsCuspBody(i) ? cusps : others).push_back(i);
    }

    // Each object's texts and their sizes are worked out once; a place tried
    // only places them again. The context's glyph boxes and label placement
    // are read, not changed, so the drawing finds them as they were.
    std::array<TObjectTexts, BodyCount> texts{};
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
    // Fills boxes with the rectangles the texts of object i take at a shift of s degrees. The
    // corners go through a buffer per object that the next try overwrites, so a try needs no new
    // corner storage.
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
    // The house numbers are drawn on the measuring canvas to learn their boxes. The condition has
    // to match the one in DrawObjects, or room would be kept for numbers that never appear. Chart
    // 2 skips this.
    if (k == 1 && P.Style.Draw_House_Coil == 1 && ArrayHasCusps(P.ChartA.Values)) {
        MeasuringScope m(Ctx, metrics);
        DrawHouseNumbers(P);
        fixedTexts = m.Boxes();
    }
    for (std::int32_t g = 0; g < Ctx.RingGlyphCount; ++g) {
        fixedTexts.push_back(Ctx.RingGlyphBoxes[static_cast<std::size_t>(g)]);
    }
    // Gives the obstacles for one group: the fixed texts plus the texts of the other group at
    // their shifts at the time of the call.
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
    // The order matters. The bodies move first, around the cusps as spread; the cusps then move
    // around the bodies' new places, because fixedWith reads the shifts again for the second call.
    SeparateTexts(disp, others, fixedWith(cusps), measure, shift, reach);
    SeparateTexts(disp, cusps, fixedWith(others), measure, shift, reach);
    // Runs last, with the cusps measured once more at their final shifts. The places in base hold
    // the lift from the start of this method, so a lift changed here would not be seen by measure.
    if (k == 1) KeepTextsInHouses(P, k, C, disp, texts, others, fixedWith(cusps), shift, lift);
}

void DrawChartObjects(const TObjectPass& P, int k, const TChartObjects& C, std::int32_t gsize) {
    TDrawContext& Ctx = P.Ctx;
    const TChartStyle& st = P.Style;
    const std::int32_t radius = P.Centre.Radius;

    // The glyph arc W: the angle a planet glyph spans at the planet glyph radius.
    const std::int32_t planetR = k == 1 ? st.Radix_R_PLanets : st.Trans_R_PLanets;
    double W = 0.0;
    // A glyph radius of 0 would divide by zero, so the arc stays 0 then.
    if (planetR != 0) {
        const Extended factor =
            27.0L / 34.0L * GlyphArcFactor * 180.0L / std::numbers::pi_v<Extended>;
        // The glyph's width over its radius, in degrees. With a glyph of 30 pixels, scale 78,
        // radius 300, RMax 1050 and planet radius 645 this gives about 4.91 degrees; the spreading
        // gets 0.8 of it, about 3.93.
        const Extended w =
            gsize * factor * st.Scale_For_Planets_Size / radius * st.RMax / planetR / 100;
        // An infinite, undefined or huge arc counts as 0, so it cannot reach the spreading
        // routines.
        W = std::isfinite(static_cast<double>(w)) && std::fabs(static_cast<double>(w)) <= 1e7
                ? static_cast<double>(w)
                : 0.0;
    }
    // The step between glyph levels in pixels: a glyph of 30 at scale 78 gives about 20.1.
    const double S = static_cast<double>(
        gsize * (st.Scale_For_Planets_Size * static_cast<Extended>(LevelStepFactor) / 100));

    // Starting from zero matters: radial glyphs are spread along the circle alone and keep a lift
    // of 0 here, and other presentations get neither shift nor lift.
    TBodyValues disp{}, shift{}, lift{};
    const TBodySet cusps = CuspSet();
    WarpPositions(Ctx, C.Values, disp);
    switch (st.Radial_Font_Presentation) {
        case 0: SpreadGlyphs(disp, C.Flags, 0.8 * W, S, cusps, shift, lift); break;
        case 1: RelaxGlyphs(disp, C.Flags, cusps, 0.8 * W, shift); break;
        default: break;
    }

    // Has to come after the spreading, whose shifts it refines, and before the loop below, which
    // draws with them.
    KeepTextsApart(P, k, C, disp, lift, shift);

    for (int i = 0; i < BodyCount; ++i) {
        if (C.Flags[i] == 0 || C.Values[i] == NoValue) continue;
        DrawOneObject(P, k, C, i, shift[i], lift[i]);
    }
}

void DrawHouseNumbers(const TObjectPass& P) {
    TDrawContext& Ctx = P.Ctx;
    const TChartStyle& st = P.Style;
    const TBodyValues& values = P.ChartA.Values;
    TCanvas& canvas = *Ctx.Canvas;
    canvas.pen.colour = clBlack;
    if (st.House_Coil_R1 != 0) {
        // The radius in pixels. The vertical one is corrected by the device's aspect, so the ring
        // looks round where pixels are not square.
        const Extended r = static_cast<Extended>(st.House_Coil_R1) * P.Centre.Radius / st.RMax;
        DrawEllipseOutline(Ctx, P.Centre.CX, P.Centre.CY, RoundInt(r),
                           RoundInt(r * Ctx.AspectX / Ctx.AspectY));
    }
    // The numbers stand halfway between the coil and R1: 370 and 305 give 337, the half being
    // dropped. The sum is made in 64 bits so that it cannot overflow.
    const std::int32_t R =
        static_cast<std::int32_t>((static_cast<std::int64_t>(st.House_Coil_R1) + st.R1) / 2);
    for (int h = 1; h <= 12; ++h) {
        const int next = h == 12 ? 1 : h + 1;
        const TGlyphRec& g = ObjectGlyphs[CuspBody(h)];
        const TGlyphLook glyph{g.CharCode, g.FontName, Ctx.LabelSize, g.Color, g.Style};
        // The middle of the house is taken between the true cusps and warped afterwards, in the
        // same way as the objects' longitudes. House 12 ends at cusp 1.
        const double lon =
            WarpLongitude(Ctx, MidPoint(values[CuspBody(h)], values[CuspBody(next)]));
        TPoint pos;
        TGlyphSize box;
        std::uint8_t side = 0, below = 0;
        // The results go into locals and are dropped, so the numbers leave the glyph corners and
        // label sides of the objects in the context alone.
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
    // Filling the houses is enough for a ring, even when no coil is drawn, but without cusps there
    // are no houses to show.
    const bool houseRing = cusps && Style.House_Coil_R1 > Style.R1 &&
                           (Style.Draw_House_Coil == 1 || Style.Fill_House == 1);
    if (houseRing) f.Houses = TRing{Style.R1 * scale, Style.House_Coil_R1 * scale};
    // The objects' ring starts at the outermost circle inside it. With R1 305, R2 496 and a coil
    // at 370, style 0 starts at 496, while style 1 ignores R2 and starts at 370.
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
    // The scaling further down divides by the radius, so an empty wheel ends here.
    if (Centre.Radius == 0) return;
    const std::int32_t gsize = GlyphPixelSize(Ctx, ObjectGlyphs[0].Size, Centre.Radius);
    // Must be set before either chart is drawn, since measuring the texts and writing the house
    // numbers both read it from the context.
    Ctx.LabelSize =
        TruncInt(static_cast<Extended>(gsize) * Style.Scale_For_Planets_Size *
                 static_cast<Extended>(LabelSizeFactor) * Ctx.AspectX / Ctx.AspectY / 100);
    // Charts are numbered from 1. Clearing both keeps corners of an earlier drawing from staying
    // behind for objects not drawn this time.
    for (int k = 1; k <= 2; ++k) Ctx.GlyphPos[k].fill(TPoint{});
    Ctx.Canvas->backgroundMode = bkTransparent;

    const TWheelLayout frame = WheelFrame(Ctx, Centre, Style, Rotation, ChartA);
    // The cusp lines in frame are not copied, because DrawOneObject adds them to the record as it
    // draws them; copying would list them twice.
    if (Ctx.Layout != nullptr) {
        Ctx.Layout->Linear = false;
        Ctx.Layout->CX = frame.CX;
        Ctx.Layout->CY = frame.CY;
        Ctx.Layout->Objects = frame.Objects;
        Ctx.Layout->Band = frame.Band;
        Ctx.Layout->Houses = frame.Houses;
    }
    // Neutral settings: no radial glyph has its label beside it, and each object is drawn at full
    // size.
    std::array<bool, BodyCount> beside{};
    std::array<std::int32_t, BodyCount> percent{};
    percent.fill(100);
    const TObjectPass pass{Ctx,      Centre,   Style,  Rotation, GlyphIndexTable, ShowBoxes,
                           AutoSide, SecondOn, ChartA, frame,    beside,          percent};
    if (FirstOn) DrawChartObjects(pass, 1, ChartA, gsize);
    if (SecondOn) DrawChartObjects(pass, 2, ChartB, gsize);

    if (Style.Draw_House_Coil == 1 && ArrayHasCusps(ChartA.Values)) DrawHouseNumbers(pass);
}

}  // namespace natal
