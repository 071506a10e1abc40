#include "drawing/object_glyphs.h"

#include <cmath>
#include <cstdlib>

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

ShortString GlyphText(std::uint16_t Ch) { return ShortString(1, static_cast<char>(Ch & 0xFF)); }

std::int32_t GlyphFontHeight(const TDrawContext& Ctx, std::int32_t Size) {
    const std::int64_t scaled = static_cast<std::int64_t>(Size) * Ctx.AspectX;
    return static_cast<std::int32_t>(TruncInt(static_cast<Extended>(scaled) / Ctx.AspectY));
}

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
    if (Ctx.RingGlyphCount >= 0 && Ctx.RingGlyphCount < static_cast<std::int32_t>(Ctx.RingGlyphBoxes.size())) {
        Ctx.RingGlyphBoxes[static_cast<std::size_t>(Ctx.RingGlyphCount++)] = {x, y, x + w, y + h};
    }
}

void DrawObjectGlyph(TDrawContext& Ctx, const TGlyphLook& Glyph, const TCentre& Centre,
                     const TChartStyle& Style, const TWheelPlace& Place, TPoint& Pos,
                     TGlyphSize& Box, bool ShowBox, const ShortString& Label,
                     const ShortString& RetroMark, std::uint8_t& Side, std::uint8_t& Below,
                     bool AutoSide) {
    TCanvas& canvas = CanvasOf(Ctx);
    const double A = PlaceAngle(Place);
    const TPoint p0 = WheelPoint(Ctx, Centre, Style, Place.R, Place.Rotation, Place.Lon);
    if (AutoSide) {
        Side = (A < 90 || A > 270) ? 1 : 0;
        Below = A > 180 ? 1 : 0;
    }

    SetGlyphFont(Ctx, Glyph);
    const std::int32_t h = canvas.font.height;
    if (Glyph.Ch != 0) {
        const ShortString ch = GlyphText(Glyph.Ch);
        // Centred horizontally by half the font height, not by the measured width.
        Pos = {p0.X - h / 2, p0.Y - canvas.TextHeight(ch) / 2};
        GlyphTextOut(canvas, Pos.X, Pos.Y, ch);
        Box = {canvas.TextWidth(ch), canvas.TextHeight(ch)};
    } else {
        Pos = p0;
        Box = {0, 0};
    }

    const std::int32_t LS = Ctx.LabelSize;
    if (!Label.empty()) {
        SetTextFont(Ctx, kOrvaFont, LabelStyle, LabelColor, LS);
        const TCharSet separators = CharSet(std::string_view(&LabelSeparator, 1));
        const bool hasSeparators = Label.find(LabelSeparator) != ShortString::npos;
        if (!hasSeparators) {
            if (Side == 1 && !RetroMark.empty()) Below = 0;  // the mark takes the place below
            const std::int32_t lx = Side == 1 ? Pos.X + Box.Width : Pos.X - canvas.TextWidth(Label);
            const std::int32_t ly =
                Below == 1 ? Pos.Y + Box.Height * 4 / 5 - LS / 4 : Pos.Y - LS / 4;
            GlyphTextOut(canvas, lx, ly, Label);
        } else {
            if (Side == 1 && !RetroMark.empty()) Below = 0;
            const std::int32_t parts = WordCountShort(Label, separators);
            const std::int32_t savedHeight = canvas.font.height;
            if (parts > 1) canvas.font.height = std::abs(canvas.font.height);
            std::int32_t y = Pos.Y;
            for (std::int32_t k = 1; k <= parts; ++k) {
                const ShortString part = ExtractWordShort(k, Label, separators);
                const std::int32_t x = Side == 1 ? Pos.X + Box.Width : Pos.X - canvas.TextWidth(part);
                GlyphTextOut(canvas, x, y, part);
                y += canvas.TextHeight(part);
            }
            canvas.font.height = savedHeight;
        }
    }

    if (!RetroMark.empty()) {
        SetTextFont(Ctx, kOrvaFont, 0, LabelColor, TruncInt(LS * 1.2L));
        GlyphTextOut(canvas, Pos.X + Box.Width, Pos.Y + LS - LS / 4, RetroMark);
    }

    if (ShowBox) canvas.DrawFocusRect(Pos.X, Pos.Y, Pos.X + Box.Width, Pos.Y + Box.Height);

    if (Glyph.Ch == 0) {
        // The box of a glyph that was not drawn: as if the Sun's glyph stood there.
        const ShortString sun = GlyphText(ObjectGlyphChars[0]);
        Box = {canvas.TextWidth(sun), canvas.TextHeight(sun)};
        Pos = {Pos.X - h / 2, Pos.Y - Box.Height / 2};
    }
}

TZodiacParts SplitZodiacPosition(double Value) {
    double v = Value + ZodiacEpsilon;
    if (v > 360) v = 360;
    std::int32_t D = 0, M = 0, S = 0, H = 0;
    SplitDMS(NormMod(30, v), D, M, S, H);
    TZodiacParts parts;
    parts.D = D;
    parts.RoundedD = D;
    parts.RoundedM = S > 30 ? M + 1 : M;
    if (parts.RoundedM == 60) {
        parts.RoundedM = 0;
        ++parts.RoundedD;
    }
    parts.Sign = SignOf(v);
    return parts;
}

namespace {

// The running state of one radial label: the point that steps inward.
struct RadialRun {
    TDrawContext& Ctx;
    double A;
    TGlyphSize Box;
    std::int32_t PX;
    std::int32_t PY;
};

void DrawRadialLabelPart(RadialRun& Run, const char* FontName, TFontStyles FontStyle,
                         std::int32_t Size, TColor Colour, const ShortString& Text) {
    TDrawContext& Ctx = Run.Ctx;
    TCanvas& canvas = CanvasOf(Ctx);
    SetTextFont(Ctx, FontName, FontStyle, Colour, Size);
    const std::int32_t tw = canvas.TextWidth(Text);
    const std::int32_t th = canvas.TextHeight(Text);
    const std::int32_t hh = RoundInt(th * 0.5L);
    const Extended a = Run.A;
    Run.PX -= RoundInt(CosD(static_cast<double>(a)) * ((Run.Box.Width + tw) * 0.5L));
    Run.PY += RoundInt(SinD(static_cast<double>(a)) *
                       ((Run.Box.Height + hh) * 0.5L * Ctx.AspectX / Ctx.AspectY));
    GlyphTextOut(canvas, Run.PX - tw / 2, Run.PY - hh / 2, Text);
}

ShortString Number(std::int32_t n) { return IntToShortStr(n); }

}  // namespace

void DrawObjectGlyphRadial(TDrawContext& Ctx, const TGlyphLook& Glyph, const TCentre& Centre,
                           const TChartStyle& Style, const TWheelPlace& Place, TPoint& Pos,
                           TGlyphSize& Box, bool ShowBox, const ShortString& RetroMark,
                           double Value) {
    TCanvas& canvas = CanvasOf(Ctx);
    const double A = PlaceAngle(Place);
    const TPoint p0 = WheelPoint(Ctx, Centre, Style, Place.R, Place.Rotation, Place.Lon);

    SetGlyphFont(Ctx, Glyph);
    const ShortString ch = GlyphText(Glyph.Ch);
    Pos = {p0.X - canvas.TextWidth(ch) / 2, p0.Y - canvas.TextHeight(ch) / 2};
    GlyphTextOut(canvas, Pos.X, Pos.Y, ch);
    Box = {canvas.TextWidth(ch), canvas.TextHeight(ch)};

    const TZodiacParts z = SplitZodiacPosition(Value);
    const std::int32_t LS = Ctx.LabelSize;
    RadialRun run{Ctx, A, Box, p0.X, p0.Y};
    auto number = [&](const ShortString& text) {
        DrawRadialLabelPart(run, kArial, RadialNumberStyle, LS, LabelColor, text);
    };
    auto sign = [&]() {
        const TGlyphRec& g = SignGlyphs[z.Sign];
        DrawRadialLabelPart(run, g.FontName.c_str(), 0, RoundInt(LS * 1.2L), g.Color,
                            GlyphText(SignGlyphChars[z.Sign]));
    };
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
    if (!RetroMark.empty()) DrawRadialLabelPart(run, kOrvaFont, 0, LS, clBlack, "#");

    if (ShowBox) canvas.DrawFocusRect(Pos.X, Pos.Y, Pos.X + Box.Width, Pos.Y + Box.Height);
}

void FormatPosGlyph(std::uint8_t Kind, ShortString& Text, double Value) {
    double v = Value + ZodiacEpsilon;
    if (v > 360) v = 360;
    const TZodiacParts z = SplitZodiacPosition(Value);
    const ShortString glyph = GlyphText(SignGlyphChars[SignOf(v)]);
    const ShortString sep(1, LabelSeparator);
    switch (Kind) {
        case 0: case 1: case 2: case 3: {
            ShortString degrees;
            FormatDeg(Kind, degrees, NormMod(30, v));
            Text = CutTo(degrees + " " + glyph);
            break;
        }
        case 4: Text = Number(z.D + 1) + glyph; break;
        case 5: Text = Number(z.RoundedD) + glyph + sep + PadLeft(Number(z.RoundedM), '0', 2); break;
        case 6:
            Text = Number(z.RoundedD) + kDegreeSign + glyph + sep +
                   PadLeft(Number(z.RoundedM), '0', 2) + "'";
            break;
        default: break;
    }
}

void StripBlanks(const ShortString& Source, ShortString& Dest) {
    ShortString out;
    for (char c : Source) {
        if (c != ' ' && out.size() < 20) out.push_back(c);
    }
    Dest = out;
}

}  // namespace natal
