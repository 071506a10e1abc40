#pragma once
// The built-in table of aspects (84 slots, 24 defined) and its companions: how
// many numbers the aspect search tries, which aspects it looks for, which are
// usable on longitudes, and the optional per-body orb table. The companions are
// process-wide settings that keep their built-in values.

#include <array>
#include <bitset>
#include <cstdint>

#include "foundations/chart_records.h"
#include "foundations/offset_array.h"
#include "rtl/short_string.h"

namespace natal {

// Aspect number 1..84: the row of AspectDefs, of AspectGlyphs and of AspectPenStyles.
using TAspectNo = std::uint8_t;
inline constexpr int AspectDefCount = 84;

// An aspect's angle is in degrees below AngleCodesFrom; from there up it is
// one of these codes, each tested its own way.
inline constexpr double AngleCodesFrom = 500;
inline constexpr double AngleAntiscion =
    1000;  // mirrored across the solstice axis (0 Cancer / 0 Capricorn)
inline constexpr double AngleContraAntiscion = 2000;  // mirrored across the equinox axis
inline constexpr double AngleParallel = 3000;         // equal declinations
inline constexpr double AngleContraParallel = 4000;   // declinations equal and opposite

struct TAspectDef {
    ShortString Name;  // at most 10 characters, spacing as stored
    double Angle;      // degrees, or one of the codes above
    std::uint8_t Family;
    double OrbFactor;
};

extern const OffsetArray<TAspectDef, 1, AspectDefCount> AspectDefs;

// A set of aspect numbers.
using TAspectSet = std::bitset<AspectDefCount + 1>;

// Orbs in units of 0.05 degree by aspect number and body.
using TAspectOrbTable = OffsetArray<std::array<std::uint8_t, BodyCount>, 1, AspectDefCount>;

extern std::uint8_t AspectCount;           // 24: the search tries 1..AspectCount
extern TAspectSet EnabledAspects;          // 1..5
extern TAspectSet LongitudeAspects;        // every number but 22 and 23
extern const TAspectOrbTable* AspectOrbs;  // none built in

}  // namespace natal
