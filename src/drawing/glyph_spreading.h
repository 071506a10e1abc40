#pragma once
// Moving crowded glyphs apart before one chart's objects are drawn: for every
// shown object an angular shift (degrees, added to its display longitude) and,
// with the deterministic placement, a lift (pixels, outward). Pointer lines and
// position dots stay at the true places; only glyphs and labels move.
//
// Distances between shown longitudes are plain differences, not reduced
// around the circle: glyphs on the two sides of 0 degrees never count as close.

#include "foundations/chart_records.h"

namespace natal {

// Deterministic placement on three radial levels. Disp: display longitudes in
// [0, 360); Gap: the angular distance two glyphs should keep (a magnitude
// above 1e8 counts as 0); Step: the pixel distance between levels. The
// excluded objects (the cusps) are spread among themselves only and take no
// part in the sign-end clamp, the same-level nudge or the order repair.
// Shift and Lift are written for the shown objects only.
void SpreadGlyphs(const TBodyValues& Disp, const TBodyFlags& Flags, double Gap, double Step,
                  const TBodySet& Excluded, TBodyValues& Shift, TBodyValues& Lift);

// Randomised relaxation that only shifts angles: 25000 draws of an object
// from the process-wide generator; each drawn object and its close
// neighbours move apart by 0.01 Gap, and a glyph pushed out of its sign is
// pulled back. Excluded objects never move. Every Shift is written.
void RelaxGlyphs(const TBodyValues& Disp, const TBodyFlags& Flags, const TBodySet& Excluded,
                 double Gap, TBodyValues& Shift);

// The number of draws one relaxation takes from the generator.
inline constexpr int RelaxIterations = 25000;

}  // namespace natal
