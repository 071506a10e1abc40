/*
 * Maps true longitudes to the display longitudes used on the wheel, stretching or squeezing each
 * house to 30 degrees. SetHouseWarp has to run first for a chart, because the other functions read
 * the cusps it leaves in the context.
 */
#include "drawing/house_warp.h"

#include "foundations/angles.h"
#include "rtl/errors.h"

namespace natal {

void SetHouseWarp(TDrawContext& Ctx, const TBodyValues& Values, const TChartStyle& Style) {
    if (Style.Equal_House == 0) {
        Ctx.WarpCusps[1] = NoValue;
        return;
    }
    for (int h = 1; h <= 12; ++h) {
        const double cusp = Values[CuspBody(h)];
        if (cusp == NoValue) {
            // Entry 1 doubles as the on/off mark, so cusps already stored from a partial set are
            // ignored.
            Ctx.WarpCusps[1] = NoValue;
            return;
        }
        Ctx.WarpCusps[h] = NormMod(360, cusp);
    }
}

namespace {

// The display longitude of x within the house from cusp From to cusp To,
// whose display span is DispFrom..DispTo.
double InterpolateInHouse(double DispFrom, double DispTo, double From, double To, double x) {
    if (SignedDiff(From, To) == 0.0) {
        throw EZeroDivide("Equal-house display: two house cusps coincide at " +
                          std::to_string(From) + " degrees");
    }
    return static_cast<double>(InterpAngle(DispFrom, DispTo, From, To, x));
}

}  // namespace

double WarpLongitude(const TDrawContext& Ctx, double Lon) {
    const double x = NormMod(360, Lon);
    const auto& cusp = Ctx.WarpCusps;
    if (cusp[1] == NoValue) return x;
    for (int h = 1; h <= 11; ++h) {
        if (InArc(cusp[h], x, cusp[h + 1])) {
            return InterpolateInHouse(30.0 * (h - 1), 30.0 * h, cusp[h], cusp[h + 1], x);
        }
    }
    // House 12 ends at 360 rather than 0, so its display span still rises across the wrap to cusp
    // 1.
    if (InArc(cusp[12], x, cusp[1])) return InterpolateInHouse(330.0, 360.0, cusp[12], cusp[1], x);
    return x;
}

void WarpPositions(const TDrawContext& Ctx, const TBodyValues& Src, TBodyValues& Dst) {
    for (int i = 0; i < BodyCount; ++i) {
        // An unknown entry must bypass the reduction, which would turn the marker into an ordinary
        // longitude.
        Dst[i] = Src[i] == NoValue ? NoValue : WarpLongitude(Ctx, Src[i]);
    }
}

}  // namespace natal
