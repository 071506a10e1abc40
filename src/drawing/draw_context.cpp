/*
 * Turns style units into canvas pixels and issues the pen, line and ellipse calls that draw with
 * them. A longitude becomes a screen angle, and that angle with a style radius becomes a pixel
 * point; sizes and pen widths scale with the wheel's pixel radius. SetObjectRadii prepares the
 * context: it loads the device caps, puts each body in a class and copies that class's radii into
 * the per-body tables. The point calculation reads the aspects from the context and SetPen reads
 * NumColors, so the caps have to be loaded before either is used.
 */
#include "drawing/draw_context.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundations/settings.h"
#include "foundations/units.h"
#include "rtl/numbers.h"

namespace natal {

TDrawContext DrawCtx;

namespace {

constexpr long double kRadPerDeg = DegToRadExt;

// Saturates at the 32-bit limits, so an oversized value keeps its sign instead of wrapping:
// 3000000000 becomes 2147483647.
std::int32_t NarrowToInt32(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}

enum class ObjectClass { Planet, AngularCusp, OtherCusp, Point };

ObjectClass ClassOf(int body) {
    if (body <= bdPluto) return ObjectClass::Planet;
    // The four angles are tested before the general cusp check, so they get their own class
    // whatever IsCuspBody answers for them.
    if (body == bdAscendant || body == bdIC || body == bdDescendant || body == bdMC)
        return ObjectClass::AngularCusp;
    if (IsCuspBody(body)) return ObjectClass::OtherCusp;
    return ObjectClass::Point;
}

// RadiiFor fills these fields by position, so reordering them would silently send radii to the
// wrong tables.
struct ObjectRadii {
    std::int32_t radixR, radixRM1, radixRM2, transR, transRM1, transRM2, objR1, objR5;
};

ObjectRadii RadiiFor(ObjectClass cls, const TChartStyle& s) {
    // In layout 1 the cusps take some limits from the ring radii R1 and R4 instead of their own
    // style keys.
    const bool layout1 = s.Style == 1;
    switch (cls) {
        case ObjectClass::Planet:
            return {s.Radix_R_PLanets,
                    s.Radix_RM1_Planets,
                    s.Radix_RM2_Planets,
                    s.Trans_R_PLanets,
                    s.Trans_RM1_Planets,
                    s.Trans_RM2_Planets,
                    s.R1,
                    s.R5};
        case ObjectClass::AngularCusp:
            return {s.Radix_R_Coord_Cuspids,
                    layout1 ? s.R1 : s.Radix_RM1_Coord_Cuspids,
                    s.Radix_RM2_Coord_Cuspids,
                    s.Trans_R_Coord_Cuspids,
                    s.Trans_RM1_Coord_Cuspids,
                    s.Trans_RM2_Coord_Cuspids,
                    -1,
                    -1};
        case ObjectClass::OtherCusp:
            return {s.Radix_R_Other_Cuspids,
                    layout1 ? s.R1 : s.Radix_RM1_Other_Cuspids,
                    layout1 ? s.R4 : s.Radix_RM2_Other_Cuspids,
                    s.Trans_R_Other_Cuspids,
                    s.Trans_RM1_Other_Cuspids,
                    s.Trans_RM2_Other_Cuspids,
                    -1,
                    -1};
        // Leaves the switch for the return below, which also gives every path a result.
        case ObjectClass::Point: break;
    }
    return {s.Radix_R_Points,
            s.Radix_RM1_Points,
            s.Radix_RM2_Points,
            s.Trans_R_Points,
            s.Trans_RM1_Points,
            s.Trans_RM2_Points,
            s.R1,
            s.R5};
}

void StoreObjectRadii(TDrawContext& Ctx, int body, const ObjectRadii& r) {
    Ctx.Radix_R[body] = r.radixR;
    Ctx.Radix_RM1[body] = r.radixRM1;
    Ctx.Radix_RM2[body] = r.radixRM2;
    Ctx.Trans_R[body] = r.transR;
    Ctx.Trans_RM1[body] = r.transRM1;
    Ctx.Trans_RM2[body] = r.transRM2;
    Ctx.ObjR1[body] = r.objR1;
    Ctx.ObjR5[body] = r.objR5;
}

}  // namespace

long double ScreenAngle(long double Lon, long double Rotation) {
    // The angle is not reduced to 0..360. With Lon 30 and Rotation 10, a sign of 1 gives 200 and a
    // sign of -1 gives 140.
    return static_cast<long double>(DirSign.at(DirIndex)) * Lon + 180.0L - Rotation;
}

bool WheelGeometryUsable(const TDrawContext& Ctx, const TChartStyle& Style) {
    return Style.RMax != 0 && Ctx.AspectX != 0 && Ctx.AspectY != 0;
}

bool RoundClearOfHalves(double X, std::int32_t& Whole) {
    constexpr double kMargin = 1e-6;
    // Written as a negated "less than" so that NaN is refused too; the bound also keeps the cast
    // below within range.
    if (!(std::fabs(X) < 1e6)) return false;
    const double below = std::floor(X);
    const double fraction = X - below;  // exact
    if (std::fabs(fraction - 0.5) <= kMargin) return false;
    // Counting up from the floor works for negatives as well: -2.7 has floor -3 and fraction 0.3,
    // giving -3.
    Whole = static_cast<std::int32_t>(below) + (fraction > 0.5 ? 1 : 0);
    return true;
}

TPoint WheelPointAtAngle(const TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                         std::int32_t R, long double A) {
    const std::int64_t scaled = static_cast<std::int64_t>(R) * Centre.Radius;
    const long double r = CheckedDiv(static_cast<long double>(scaled), Style.RMax);
    const long double rad = A * kRadPerDeg;
    // The point from Doubles, which come within far less than a millionth of
    // a pixel of the extended values below: it is theirs unless a coordinate
    // lies next to a half.
    if (Ctx.AspectY != 0 && std::fabs(A) < 1e4L && std::fabs(r) < 1e5L) {
        const double radians = static_cast<double>(rad), radius = static_cast<double>(r);
        const double x = Centre.CX + std::cos(radians) * radius;
        const double y = Centre.CY - std::sin(radians) * radius * Ctx.AspectX / Ctx.AspectY;
        // Both coordinates must pass; if either fails, p is dropped and the point is computed
        // again in extended precision.
        TPoint p;
        if (RoundClearOfHalves(x, p.X) && RoundClearOfHalves(y, p.Y)) return p;
    }
    const long double x = Centre.CX + std::cos(rad) * r;
    // An AspectY of 0 skips the quick path and arrives here, where CheckedDiv throws. Subtracting
    // makes positive angles go up the canvas: A 90, r 100, CY 300 and equal aspects give y 200.
    const long double y = Centre.CY - CheckedDiv(std::sin(rad) * r * Ctx.AspectX,
                                                 static_cast<long double>(Ctx.AspectY));
    return {RoundInt(x), RoundInt(y)};
}

TPoint WheelPoint(const TDrawContext& Ctx, const TCentre& Centre, const TChartStyle& Style,
                  std::int32_t R, long double Rotation, long double Lon) {
    return WheelPointAtAngle(Ctx, Centre, Style, R, ScreenAngle(Lon, Rotation));
}

std::int32_t GlyphPixelSize(const TDrawContext& /*Ctx*/, std::int32_t Size, std::int32_t RadiusPx) {
    // Size 20 at radius 300 gives 24; size 3 at radius 100 gives 1, which the minimum raises to 4.
    const std::int64_t size = static_cast<std::int64_t>(Size) * RadiusPx / 250;
    return NarrowToInt32(std::max<std::int64_t>(4, size));
}

std::int32_t PenPixelWidth(const TDrawContext& /*Ctx*/, std::int32_t Width, std::int32_t RMax,
                           std::int32_t RadiusPx) {
    // Checked by hand because an integer division by zero is undefined behaviour, not an
    // exception.
    if (RMax == 0) throw EZeroDivide();
    const std::int64_t width = static_cast<std::int64_t>(Width) * RadiusPx / RMax;
    // Only the upper end is limited. With RMax 1000 and radius 400, width 30 gives 12 and is cut
    // to 8, while width 2 gives 0.
    return NarrowToInt32(std::min<std::int64_t>(8, width));
}

void InitDeviceCaps(TDrawContext& Ctx) {
    // Without a canvas the earlier caps stay; in a fresh context they are 0, which
    // WheelGeometryUsable rejects.
    if (Ctx.Canvas == nullptr) return;
    Ctx.AspectY = Ctx.Canvas->DeviceCaps(platform::DeviceCap::AspectY);
    Ctx.AspectX = Ctx.Canvas->DeviceCaps(platform::DeviceCap::AspectX);
    Ctx.NumColors = Ctx.Canvas->DeviceCaps(platform::DeviceCap::NumColors);
}

void SetObjectRadii(TDrawContext& Ctx, const TChartStyle& Style) {
    InitDeviceCaps(Ctx);
    if (Style.Style != 0 && Style.Style != 1) return;
    // The tables hold 40 entries, so BodyCount must not exceed that.
    for (int body = 0; body < BodyCount; ++body) {
        StoreObjectRadii(Ctx, body, RadiiFor(ClassOf(body), Style));
    }
}

void SetPen(TDrawContext& Ctx, TPenStyle Style, std::int32_t Width, TColor Colour) {
    TCanvas& canvas = *Ctx.Canvas;
    canvas.pen.style = Style;
    canvas.pen.width = Width;
    if (Ctx.NumColors != 2) canvas.pen.colour = Colour;
}

void DrawLine(TDrawContext& Ctx, std::int32_t X1, std::int32_t Y1, std::int32_t X2,
              std::int32_t Y2) {
    Ctx.Canvas->MoveTo(X1, Y1);
    Ctx.Canvas->LineTo(X2, Y2);
}

void DrawLineWithPen(TDrawContext& Ctx, std::int32_t X1, std::int32_t Y1, std::int32_t X2,
                     std::int32_t Y2, TPenStyle Style, std::int32_t Width, TColor Colour) {
    // The pen is not restored afterwards, so later DrawLine calls keep using these settings.
    SetPen(Ctx, Style, Width, Colour);
    DrawLine(Ctx, X1, Y1, X2, Y2);
}

void DrawEllipseOutline(TDrawContext& Ctx, std::int32_t X, std::int32_t Y, std::int32_t RX,
                        std::int32_t RY) {
    // The corners are formed in 64 bits because a 32-bit sum could overflow before it is clamped.
    const std::int32_t left = NarrowToInt32(static_cast<std::int64_t>(X) - RX);
    const std::int32_t top = NarrowToInt32(static_cast<std::int64_t>(Y) - RY);
    const std::int32_t right = NarrowToInt32(static_cast<std::int64_t>(X) + RX);
    const std::int32_t bottom = NarrowToInt32(static_cast<std::int64_t>(Y) + RY);
    // Start and end are the same point, which makes the arc run all the way round.
    Ctx.Canvas->Arc(left, top, right, bottom, right, bottom, right, bottom);
}

}  // namespace natal
