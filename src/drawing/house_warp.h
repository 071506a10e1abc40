#pragma once
// The equal-house display warp: when the style asks for it and all twelve
// cusps are known, every longitude on the wheel is drawn in house space, so
// that each house spans exactly 30 degrees and the Ascendant lies at display
// longitude 0.

#include "drawing/chart_style.h"
#include "drawing/draw_context.h"
#include "foundations/chart_records.h"

namespace natal {

// Switches the warp on (the style's Equal_House is 1 and Values[18..29] are
// all known: the cusps reduced into [0, 360) go into Ctx.WarpCusps) or off
// (NoValue in WarpCusps[1]).
void SetHouseWarp(TDrawContext& Ctx, const TBodyValues& Values, const TChartStyle& Style);

// The display longitude of a longitude: reduced into [0, 360) and, with the
// warp on, interpolated within the house that holds it (the first house that
// holds it wins, so a cusp goes to the end of the earlier house).
// Two equal cusps around the longitude make an empty house whose span cannot
// be divided: that throws EZeroDivide.
double WarpLongitude(const TDrawContext& Ctx, double Lon);

// Dst := Src with every known entry replaced by its display longitude.
void WarpPositions(const TDrawContext& Ctx, const TBodyValues& Src, TBodyValues& Dst);

}  // namespace natal
