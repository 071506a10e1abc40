#pragma once
// The built-in body tables: names, cycles, retrograde ability and kind of every
// body, and the body index of each house cusp.

#include <array>
#include <cstdint>

#include "foundations/chart_records.h"
#include "foundations/offset_array.h"
#include "rtl/short_string.h"

namespace natal {

enum TBodyKind : std::uint8_t {
    bkMainBody = 0,   // Sun to Pluto
    bkMinorBody = 1,  // Chiron, Ceres, Juno, Pallas, Vesta, Eclipse
    bkCusp = 2,
    bkPoint = 3,
    bkProserpine = 4,
    bkPart = 5,
};

struct TBodyInfo {
    double Cycle;           // period in Julian centuries
    std::uint8_t CanRetro;  // 1 when the body can move backwards
    std::uint8_t Kind;      // TBodyKind
};

// Names as stored, blanks included (at most 14 characters).
extern const std::array<ShortString, BodyCount> BodyNames;
extern const std::array<TBodyInfo, BodyCount> BodyInfo;
// Houses 1..12 to their cusp bodies 18..29.
extern const OffsetArray<std::uint8_t, 1, 12> HouseCuspBody;

// The body's row of BodyInfo; the Picture point's row is derived from the
// bodies of its formula.
TBodyInfo GetBodyInfo(TBodyIndex Body);

}  // namespace natal
