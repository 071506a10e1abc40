/*
 * Measures, places and writes the texts that make up one object on the wheel: its glyph, a label
 * or position, and a mark. The work runs in three stages: a measuring function fills TGlyphTexts
 * with fonts, strings and sizes without drawing, PlaceGlyphTexts turns a wheel place into one
 * point per text, and WriteGlyphTexts draws them. Points and texts are matched by index, so the
 * order in which texts are added is the order in which they must be placed. Because measuring is
 * separate, one measurement can be placed at many angles, and GlyphTextsReach bounds how far the
 * texts move between two of them.
 */
#include "drawing/object_glyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "drawing/picture.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/position_format.h"
#include "foundations/settings.h"
#include "foundations/sexagesimal.h"
#include "foundations/string_helpers.h"
#include "rtl/numbers.h"

namespace natal {

namespace {

constexpr const char* kOrvaFont = "OrvaFont";
constexpr const char* kArial = "Arial";
const ShortString kDegreeSign = "\xB0";

TCanvas& CanvasOf(TDrawContext& Ctx) { return *Ctx.Canvas; }

// The glyph's font; its colour is kept on a two-colour device.
void SetGlyphFont(TDrawContext& Ctx, const TGlyphLook& Glyph) {
    auto& font = CanvasOf(Ctx).font;
    font.name = Glyph.FontName;
    font.height = GlyphFontHeight(Ctx, Glyph.Size);
    if (Ctx.NumColors != 2) font.colour = Glyph.Colour;
    font.style = Glyph.FontStyle;
}

// A text font whose colour is set on every device.
void SetTextFont(TDrawContext& Ctx, const char* Name, TFontStyles Style, TColor Colour,
                 std::int32_t Height) {
    auto& font = CanvasOf(Ctx).font;
    font.name = Name;
    font.style = Style;
    font.colour = Colour;
    font.height = Height;
}

}  // namespace

bool IsHeliocentricType(std::int32_t CoordType) { return CoordType == 4 || CoordType == 10; }

// Keeps the low byte only. A code of 0 still gives a string of one character, so whether there is
// a glyph has to be asked of the code, not of the string.
ShortString GlyphText(std::uint16_t Ch) { return ShortString(1, static_cast<char>(Ch & 0xFF)); }

// The product is formed in 64 bits so it cannot overflow, and the quotient is cut, not rounded:
// size 25 with aspect 3 to 2 gives 37. AspectY must not be 0.
std::int32_t GlyphFontHeight(const TDrawContext& Ctx, std::int32_t Size) {
    const std::int64_t scaled = static_cast<std::int64_t>(Size) * Ctx.AspectX;
    return static_cast<std::int32_t>(TruncInt(static_cast<Extended>(scaled) / Ctx.AspectY));
}

// Brought into one turn, since the tests for left, right, above and below compare the angle with
// 90, 180 and 270.
double PlaceAngle(const TWheelPlace& Place) {
    return NormMod(360, static_cast<double>(ScreenAngle(Place.Lon, Place.Rotation)));
}

void DrawGlyphPolar(TDrawContext& Ctx, const TGlyphLook& Glyph, const TCentre& Centre,
                    const TChartStyle& Style, const TWheelPlace& Place) {
    const TPoint p = WheelPoint(Ctx, Centre, Style, Place.R, Place.Rotation, Place.Lon);
    SetGlyphFont(Ctx, Glyph);
    TCanvas& canvas = CanvasOf(Ctx);
    const ShortString ch = GlyphText(Glyph.Ch);
    const std::int32_t w = canvas.TextWidth(ch), h = canvas.TextHeight(ch);
    const std::int32_t x = p.X - w / 2, y = p.Y - h / 2;
    GlyphTextOut(canvas, x, y, ch);
    // A negative count switches the recording off; once the array is full, further glyphs are
    // drawn but not recorded.
    if (Ctx.RingGlyphCount >= 0 &&
        Ctx.RingGlyphCount < static_cast<std::int32_t>(Ctx.RingGlyphBoxes.size())) {
        Ctx.RingGlyphBoxes[static_cast<std::size_t>(Ctx.RingGlyphCount++)] = {x, y, x + w, y + h};
    }
}

namespace {

// Text in the canvas's current font, measured.
void AddText(TGlyphTexts& Texts, TCanvas& Canvas, const ShortString& Text) {
    Texts.Texts.push_back({Canvas.font, Text, Canvas.TextWidth(Text), Canvas.TextHeight(Text)});
}

}  // namespace

// Adds the texts in the order glyph, label or its parts, mark; PlaceStandardTexts walks them in
// that order. The canvas has its former font again on return, and the font a drawing should leave
// behind is kept in FinalFont.
TGlyphTexts MeasureObjectGlyph(TDrawContext& Ctx, const TGlyphLook& Glyph, const ShortString& Label,
                               const ShortString& RetroMark) {
    TCanvas& canvas = CanvasOf(Ctx);
    const platform::FontState saved = canvas.font;
    TGlyphTexts texts;
    SetGlyphFont(Ctx, Glyph);
    texts.GlyphFontHeight = canvas.font.height;
    texts.HasGlyph = Glyph.Ch != 0;
    if (texts.HasGlyph) AddText(texts, canvas, GlyphText(Glyph.Ch));

    const std::int32_t LS = Ctx.LabelSize;
    texts.LabelSize = LS;
    texts.HasLabel = !Label.empty();
    if (texts.HasLabel) {
        SetTextFont(Ctx, kOrvaFont, LabelStyle, LabelColor, LS);
        texts.LabelInParts = Label.find(LabelSeparator) != ShortString::npos;
        if (!texts.LabelInParts) {
            AddText(texts, canvas, Label);
            texts.LabelParts = 1;
        } else {
            const TCharSet separators = CharSet(std::string_view(&LabelSeparator, 1));
            const std::int32_t parts = WordCountShort(Label, separators);
            // The positive height applies to the parts alone. It is put back afterwards because,
            // when no mark follows, this font becomes FinalFont.
            const std::int32_t savedHeight = canvas.font.height;
            if (parts > 1) canvas.font.height = std::abs(canvas.font.height);
            for (std::int32_t k = 1; k <= parts; ++k)
                AddText(texts, canvas, ExtractWordShort(k, Label, separators));
            canvas.font.height = savedHeight;
            // Has to equal the number of part texts added above, as the placing steps through
            // exactly that many.
            texts.LabelParts = std::max<std::int32_t>(parts, 0);
        }
    }

    texts.HasRetroMark = !RetroMark.empty();
    if (texts.HasRetroMark) {
        SetTextFont(Ctx, kOrvaFont, 0, LabelColor, TruncInt(LS * 1.2L));
        AddText(texts, canvas, RetroMark);
    }
    // Measured in whichever font was set last, so moving this above the label or the mark would
    // change the box.
    if (!texts.HasGlyph) {
        const ShortString sun = GlyphText(ObjectGlyphChars[0]);
        texts.SunBox = {canvas.TextWidth(sun), canvas.TextHeight(sun)};
    }
    texts.FinalFont = canvas.font;
    canvas.font = saved;
    return texts;
}

namespace {

void PlaceStandardTexts(const TDrawContext& Ctx, const TGlyphTexts& Texts, const TCentre& Centre,
                        const TChartStyle& Style, const TWheelPlace& Place, TPoint* At, TPoint& Pos,
                        TGlyphSize& Box, std::uint8_t& Side, std::uint8_t& Below, bool AutoSide,
                        TTextBox& Frame) {
    const double A = PlaceAngle(Place);
    const TPoint p0 = WheelPoint(Ctx, Centre, Style, Place.R, Place.Rotation, Place.Lon);
    if (AutoSide) {
        // The label goes on the outer side of the wheel. At 200 degrees Side is 0 (left) and Below
        // is 1; at exactly 90 or 270 the label is on the left, and at exactly 180 it is not below.
        // Without AutoSide the caller's values are used.
        Side = (A < 90 || A > 270) ? 1 : 0;
        Below = A > 180 ? 1 : 0;
    }

    const std::int32_t h = Texts.GlyphFontHeight;
    std::size_t j = 0;
    if (Texts.HasGlyph) {
        // Centred horizontally by half the font height, not by the measured width.
        const TGlyphText& glyph = Texts.Texts[j];
        Pos = {p0.X - h / 2, p0.Y - glyph.Height / 2};
        At[j++] = Pos;
        Box = {glyph.Width, glyph.Height};
    } else {
        // Without a glyph the label starts at the wheel point itself, against a box of no size.
        Pos = p0;
        Box = {0, 0};
    }

    const std::int32_t LS = Texts.LabelSize;
    if (Texts.HasLabel) {
        // This also changes the caller's Below, whether or not AutoSide chose it.
        if (Side == 1 && Texts.HasRetroMark) Below = 0;  // the mark takes the place below
        if (!Texts.LabelInParts) {
            const TGlyphText& label = Texts.Texts[j];
            const std::int32_t lx = Side == 1 ? Pos.X + Box.Width : Pos.X - label.Width;
            // With the glyph's top at 100, a height of 40 and a label size of 20, the label starts
            // at 100 + 32 - 5 = 127 when below, otherwise at 95.
            const std::int32_t ly =
                Below == 1 ? Pos.Y + Box.Height * 4 / 5 - LS / 4 : Pos.Y - LS / 4;
            At[j++] = {lx, ly};
        } else {
            // The parts are stacked downwards from the glyph's top, each by its own height; Below
            // has no effect on them.
            std::int32_t y = Pos.Y;
            for (std::int32_t k = 0; k < Texts.LabelParts; ++k) {
                const TGlyphText& part = Texts.Texts[j];
                const std::int32_t x = Side == 1 ? Pos.X + Box.Width : Pos.X - part.Width;
                At[j++] = {x, y};
                y += part.Height;
            }
        }
    }

    // One label size under the top of a label that is not below: with the numbers above, 100 + 20
    // - 5 = 115.
    if (Texts.HasRetroMark) At[j++] = {Pos.X + Box.Width, Pos.Y + LS - LS / 4};

    Frame = {Pos.X, Pos.Y, Pos.X + Box.Width, Pos.Y + Box.Height};
    // Must follow the label and the frame, which use the empty box at the wheel point; only the
    // Pos and Box reported to the caller take the Sun's size.
    if (!Texts.HasGlyph) {
        // The box of a glyph that was not drawn: as if the Sun's glyph stood there.
        Box = Texts.SunBox;
        Pos = {Pos.X - h / 2, Pos.Y - Box.Height / 2};
    }
}

void PlaceRadialTexts(const TDrawContext& Ctx, const TGlyphTexts& Texts, const TCentre& Centre,
                      const TChartStyle& Style, const TWheelPlace& Place, TPoint* At, TPoint& Pos,
                      TGlyphSize& Box, TTextBox& Frame) {
    const double A = PlaceAngle(Place);
    const TPoint p0 = WheelPoint(Ctx, Centre, Style, Place.R, Place.Rotation, Place.Lon);
    // Relies on the glyph being the first text, which MeasureObjectGlyphRadial sees to.
    const TGlyphText& glyph = Texts.Texts[0];
    Pos = {p0.X - glyph.Width / 2, p0.Y - glyph.Height / 2};
    At[0] = Pos;
    Box = {glyph.Width, glyph.Height};
    Frame = {Pos.X, Pos.Y, Pos.X + Box.Width, Pos.Y + Box.Height};

    const std::size_t count = Texts.Texts.size();
    if (Texts.Beside) {
        // On the left half the row starts its whole width before the glyph, so it still reads left
        // to right and ends at the glyph: widths 8, 10 and 12 start 30 pixels to the left.
        std::int32_t total = 0;
        for (std::size_t j = 1; j < count; ++j) total += Texts.Texts[j].Width;
        std::int32_t x = (A < 90 || A > 270) ? Pos.X + Box.Width : Pos.X - total;
        for (std::size_t j = 1; j < count; ++j) {
            At[j] = {x, p0.Y - Texts.Texts[j].Height / 2};
            x += Texts.Texts[j].Width;
        }
        return;
    }

    // The label parts step inward from the glyph's centre along the ray,
    // first with the Double sine and cosine, which give the steps of the
    // extended ones unless a step lies next to a half.
    const std::size_t n = Texts.Texts.size();
    if (n > 1 && Ctx.AspectY != 0) {
        const double radians = A * (std::numbers::pi / 180);
        const double cosFast = std::cos(radians), sinFast = std::sin(radians);
        std::int32_t px = p0.X, py = p0.Y;
        bool clear = true;
        // Each step is half the sum of the glyph's size and the part's own, not that of the part
        // before. At angle 0, a glyph 20 wide and two parts 10 wide put the parts' centres 15 and
        // 30 pixels to the left. Vertically half the part's height is used: heights 20 and 16 give
        // (20 + 8) / 2 = 14 at equal aspects.
        for (std::size_t j = 1; j < n && clear; ++j) {
            const std::int32_t tw = Texts.Texts[j].Width;
            const std::int32_t hh = RoundInt(Texts.Texts[j].Height * 0.5L);
            std::int32_t dx = 0, dy = 0;
            clear = RoundClearOfHalves(cosFast * ((Box.Width + tw) * 0.5), dx) &&
                    RoundClearOfHalves(
                        sinFast * ((Box.Height + hh) * 0.5 * Ctx.AspectX / Ctx.AspectY), dy);
            px -= dx;
            py += dy;
            At[j] = {px - tw / 2, py - hh / 2};
        }
        // If a step was too close to a half, the loop below starts again from the glyph's centre
        // and overwrites every point set here, since an error in one step would carry into all
        // later parts.
        if (clear) return;
    }
    const Extended a = A;
    double sinA = 0, cosA = 0;
    SinCosD(static_cast<double>(a), sinA, cosA);
    std::int32_t px = p0.X, py = p0.Y;
    for (std::size_t j = 1; j < n; ++j) {
        const std::int32_t tw = Texts.Texts[j].Width;
        const std::int32_t th = Texts.Texts[j].Height;
        const std::int32_t hh = RoundInt(th * 0.5L);
        px -= RoundInt(cosA * ((Box.Width + tw) * 0.5L));
        py += RoundInt(sinA * ((Box.Height + hh) * 0.5L * Ctx.AspectX / Ctx.AspectY));
        At[j] = {px - tw / 2, py - hh / 2};
    }
}

}  // namespace

// At needs room for as many points as there are texts. Side and Below are read and set for
// standard texts; radial ones leave them unchanged.
void PlaceGlyphTexts(const TDrawContext& Ctx, const TGlyphTexts& Texts, const TCentre& Centre,
                     const TChartStyle& Style, const TWheelPlace& Place, TPoint* At, TPoint& Pos,
                     TGlyphSize& Box, std::uint8_t& Side, std::uint8_t& Below, bool AutoSide,
                     TTextBox& Frame) {
    if (Texts.Radial)
        PlaceRadialTexts(Ctx, Texts, Centre, Style, Place, At, Pos, Box, Frame);
    else
        PlaceStandardTexts(Ctx, Texts, Centre, Style, Place, At, Pos, Box, Side, Below, AutoSide,
                           Frame);
}

namespace {

// The quarter of the wheel (0..3) that decides the side and the level of a
// standard label, or -1 within a hair of its edges.
int SideQuarter(double A) {
    constexpr double kHair = 1e-6;
    const double inQuarter = std::fmod(A, 90.0);
    if (!(A >= 0 && A < 360) || inQuarter < kHair || inQuarter > 90.0 - kHair) return -1;
    return static_cast<int>(A / 90.0);
}

}  // namespace

double GlyphTextsReach(const TDrawContext& Ctx, const TGlyphTexts& Texts, const TCentre& Centre,
                       const TChartStyle& Style, const TWheelPlace& From, const TWheelPlace& To,
                       bool AutoSide) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double degrees = std::fabs(To.Lon - From.Lon);
    // The negated comparison also catches NaN. Under 90 degrees, two places in the same quarter
    // cannot have gone round the wheel between them.
    if (!(degrees < 90) || From.R != To.R || From.Rotation != To.Rotation || Style.RMax == 0 ||
        Ctx.AspectY == 0 || Texts.Texts.empty())
        return kInfinity;
    // The glyph's point moves along a circle of radius r (a chord no longer
    // than the arc), and each rounding adds at most a pixel.
    const double r = std::fabs(static_cast<double>(From.R) * Centre.Radius / Style.RMax);
    const double aspect = std::fabs(static_cast<double>(Ctx.AspectX) / Ctx.AspectY);
    double x = r, y = r * aspect, roundings = 1;
    // A row beside the glyph jumps to the other side at 90 and 270, which no bound proportional to
    // the angle covers.
    if (Texts.Beside) return kInfinity;
    if (Texts.Radial) {
        // Each part steps from the one before by a rounded share of the glyph
        // box and its own size, turned with the ray.
        const TGlyphText& glyph = Texts.Texts[0];
        // The steps turn with the ray, so their lengths add to the radius that the angle is
        // multiplied by, and each brings a rounding of its own.
        for (std::size_t j = 1; j < Texts.Texts.size(); ++j) {
            const std::int32_t hh = RoundInt(Texts.Texts[j].Height * 0.5L);
            x += std::fabs((glyph.Width + Texts.Texts[j].Width) * 0.5);
            y += std::fabs((glyph.Height + hh) * 0.5 * aspect);
            roundings += 1;
        }
    } else if (AutoSide) {
        const int quarter = SideQuarter(PlaceAngle(From));
        if (quarter < 0 || quarter != SideQuarter(PlaceAngle(To))) return kInfinity;
    }
    const double radians = degrees * (std::numbers::pi / 180);
    // A standard text at radius 200 with equal aspects, moved by 3 degrees, gives 200 * 0.05236 +
    // 1, about 11.5 pixels. The tiny additions keep floating-point error from making the bound too
    // small.
    return std::max(x, y) * radians * (1 + 1e-9) + roundings + 1e-6;
}

// Leaves the canvas with FinalFont, not with the font it had before the call.
void WriteGlyphTexts(TDrawContext& Ctx, const TGlyphTexts& Texts, const TPoint* At, bool ShowBox,
                     const TTextBox& Frame) {
    TCanvas& canvas = CanvasOf(Ctx);
    for (std::size_t j = 0; j < Texts.Texts.size(); ++j) {
        canvas.font = Texts.Texts[j].Font;
        GlyphTextOut(canvas, At[j].X, At[j].Y, Texts.Texts[j].Text);
    }
    if (ShowBox) canvas.DrawFocusRect(Frame.Left, Frame.Top, Frame.Right, Frame.Bottom);
    canvas.font = Texts.FinalFont;
}

// Pos and Box return the glyph's place and size, or those of the Sun's glyph when none was drawn.
// Side and Below go in as the caller's choice and come back as used.
void DrawObjectGlyph(TDrawContext& Ctx, const TGlyphLook& Glyph, const TCentre& Centre,
                     const TChartStyle& Style, const TWheelPlace& Place, TPoint& Pos,
                     TGlyphSize& Box, bool ShowBox, const ShortString& Label,
                     const ShortString& RetroMark, std::uint8_t& Side, std::uint8_t& Below,
                     bool AutoSide) {
    const TGlyphTexts texts = MeasureObjectGlyph(Ctx, Glyph, Label, RetroMark);
    std::vector<TPoint> at(texts.Texts.size());
    TTextBox frame;
    PlaceGlyphTexts(Ctx, texts, Centre, Style, Place, at.data(), Pos, Box, Side, Below, AutoSide,
                    frame);
    WriteGlyphTexts(Ctx, texts, at.data(), ShowBox, frame);
}

TZodiacParts SplitZodiacPosition(double Value) {
    double v = Value + ZodiacEpsilon;
    // The added epsilon can carry a value at the very end of the circle past 360.
    if (v > 360) v = 360;
    std::int32_t D = 0, M = 0, S = 0, H = 0;
    SplitDMS(NormMod(30, v), D, M, S, H);
    TZodiacParts parts;
    parts.D = D;
    parts.RoundedD = D;
    // Thirty seconds still round down. At 29 degrees 59' 45" the minutes become 60, so RoundedM is
    // 0 and RoundedD 30, while D stays 29 and Sign does not move on; RoundedD can therefore be 30.
    parts.RoundedM = S > 30 ? M + 1 : M;
    if (parts.RoundedM == 60) {
        parts.RoundedM = 0;
        ++parts.RoundedD;
    }
    parts.Sign = SignOf(v);
    return parts;
}

namespace {

ShortString Number(std::int32_t n) { return IntToShortStr(n); }

}  // namespace

TGlyphTexts MeasureObjectGlyphRadial(TDrawContext& Ctx, const TGlyphLook& Glyph,
                                     const TChartStyle& Style, const ShortString& RetroMark,
                                     double Value) {
    TCanvas& canvas = CanvasOf(Ctx);
    const platform::FontState saved = canvas.font;
    TGlyphTexts texts;
    texts.Radial = true;
    texts.HasGlyph = true;
    SetGlyphFont(Ctx, Glyph);
    texts.GlyphFontHeight = canvas.font.height;
    AddText(texts, canvas, GlyphText(Glyph.Ch));

    const TZodiacParts z = SplitZodiacPosition(Value);
    const std::int32_t LS = Ctx.LabelSize;
    texts.LabelSize = LS;
    auto part = [&](const char* FontName, TFontStyles FontStyle, std::int32_t Size, TColor Colour,
                    const ShortString& Text) {
        SetTextFont(Ctx, FontName, FontStyle, Colour, Size);
        AddText(texts, canvas, Text);
    };
    auto number = [&](const ShortString& text) {
        part(kArial, RadialNumberStyle, LS, LabelColor, text);
    };
    auto sign = [&]() {
        const TGlyphRec& g = SignGlyphs[z.Sign];
        part(g.FontName.c_str(), 0, RoundInt(LS * 1.2L), g.Color,
             GlyphText(SignGlyphChars[z.Sign]));
    };
    // Formats without minutes count the degree begun, the others show rounded degrees and minutes.
    // For 14 degrees 20' 45" format 1 gives 15, while format 5 gives 14, the sign and 21. Each
    // piece is a text of its own, so PlaceRadialTexts can set it on the ray; other formats add
    // none.
    switch (Style.Position_Pointer_Format) {
        case 1: number(Number(z.D + 1)); break;
        case 2: number(Number(z.D + 1) + kDegreeSign); break;
        case 3:
            number(Number(z.RoundedD) + kDegreeSign);
            number(Number(z.RoundedM) + "'");
            break;
        case 4:
            number(Number(z.D + 1));
            sign();
            break;
        case 5:
            number(Number(z.RoundedD));
            sign();
            number(Number(z.RoundedM));
            break;
        case 6:
            number(Number(z.RoundedD) + kDegreeSign);
            sign();
            number(Number(z.RoundedM) + "'");
            break;
        default: break;
    }
    texts.HasRetroMark = !RetroMark.empty();
    // RetroMark decides only whether there is a mark; the character written is fixed here.
    if (texts.HasRetroMark) part(kOrvaFont, 0, LS, clBlack, "#");
    texts.FinalFont = canvas.font;
    canvas.font = saved;
    return texts;
}

void DrawObjectGlyphRadial(TDrawContext& Ctx, const TGlyphLook& Glyph, const TCentre& Centre,
                           const TChartStyle& Style, const TWheelPlace& Place, TPoint& Pos,
                           TGlyphSize& Box, bool ShowBox, const ShortString& RetroMark,
                           double Value) {
    const TGlyphTexts texts = MeasureObjectGlyphRadial(Ctx, Glyph, Style, RetroMark, Value);
    std::vector<TPoint> at(texts.Texts.size());
    TTextBox frame;
    // Radial placing does not use the side and level, so these merely fill the parameters.
    std::uint8_t side = 0, below = 0;
    PlaceGlyphTexts(Ctx, texts, Centre, Style, Place, at.data(), Pos, Box, side, below, false,
                    frame);
    WriteGlyphTexts(Ctx, texts, at.data(), ShowBox, frame);
}

void FormatPosGlyph(std::uint8_t Kind, ShortString& Text, double Value) {
    // The same steps as in SplitZodiacPosition, so the sign shown and the degrees beside it come
    // from the same value.
    double v = Value + ZodiacEpsilon;
    if (v > 360) v = 360;
    const TZodiacParts z = SplitZodiacPosition(Value);
    const ShortString glyph = GlyphText(SignGlyphChars[SignOf(v)]);
    const ShortString sep(1, LabelSeparator);
    switch (Kind) {
        case 0:
        case 1:
        case 2:
        case 3: {
            ShortString degrees;
            FormatDeg(Kind, degrees, NormMod(30, v));
            Text = CutTo(degrees + " " + glyph);
            break;
        }
        case 4: Text = Number(z.D + 1) + glyph; break;
        case 5:
            // The separator makes MeasureObjectGlyph split the label, so the minutes stand under
            // the degrees. Minutes are padded to two digits: 4 becomes 04. A Kind outside 0..6
            // leaves Text as it was.
            Text = Number(z.RoundedD) + glyph + sep + PadLeft(Number(z.RoundedM), '0', 2);
            break;
        case 6:
            Text = Number(z.RoundedD) + kDegreeSign + glyph + sep +
                   PadLeft(Number(z.RoundedM), '0', 2) + "'";
            break;
        default: break;
    }
}

void StripBlanks(const ShortString& Source, ShortString& Dest) {
    // Collected in a separate string so that Source and Dest may be the same object. Blanks do not
    // count towards the 20 characters kept; anything after those is dropped.
    ShortString out;
    for (char c : Source) {
        if (c != ' ' && out.size() < 20) out.push_back(c);
    }
    Dest = out;
}

}  // namespace natal
