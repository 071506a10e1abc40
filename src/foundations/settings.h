#pragma once
// The process-wide settings that steer the computation and the drawing, with
// their built-in values, and the house-system names. Only HouseSystem,
// Topocentric and AyanamsaIndex are ever changed (by the page, at each
// calculation, under its calculation lock); every other setting keeps its
// built-in value for the life of the process.

#include <array>
#include <cstdint>

#include "foundations/chart_records.h"
#include "foundations/colors.h"
#include "foundations/graphics_styles.h"
#include "foundations/offset_array.h"
#include "rtl/short_string.h"

namespace natal {

// Days of the tropical year.
inline constexpr double TropicalYearDays = 365.24219879;

// House system 0..11 in the order of the page's house-system list.
using THouseSystem = std::uint8_t;
inline constexpr int HouseSystemCount = 12;
extern const std::array<ShortString, HouseSystemCount> HouseSystemNames;

// The house systems by name, each beside its entry of HouseSystemNames.
inline constexpr THouseSystem hsTopocentric = 0;    // "TOPOCENTR", first of the quadrant systems
inline constexpr THouseSystem hsPlacidus = 1;       // "PLACIDUS"
inline constexpr THouseSystem hsRegiomontanus = 2;  // "REGIMONT"
inline constexpr THouseSystem hsCampanus = 3;       // "CAMPANUS"
inline constexpr THouseSystem hsKoch = 4;           // "KOCH", last of the quadrant systems
inline constexpr THouseSystem hsEqualAsc = 5;       // "EQUAL HOUSES ASC"
inline constexpr THouseSystem hsEqualMC = 6;        // "EQUAL HOUSES MC"
inline constexpr THouseSystem hsSolar = 7;          // "SOLAR"
inline constexpr THouseSystem hsThirtyEP = 8;       // "30-EP"
inline constexpr THouseSystem hsTwelveEP = 9;       // "1 DAY - 12 EP"
inline constexpr THouseSystem hsMorinus = 10;       // "MORINUS"
inline constexpr THouseSystem hsWholeSign = 11;     // "WHOLE HOUSE"

// The quadrant systems, hsTopocentric to hsKoch: those that break down near
// the polar circles.
inline constexpr bool IsQuadrantSystem(int S) { return S >= hsTopocentric && S <= hsKoch; }

// Computation.
extern THouseSystem HouseSystem;  // hsPlacidus
extern std::uint8_t
    PolarHouseMode;       // 1: quadrant systems above 66 degrees fall back to "1 DAY - 12 EP"
extern bool Topocentric;  // False
extern std::int32_t AyanamsaIndex;     // 1 "Lahiri"
extern bool MeanNode;                  // False
extern bool ApparentPositions;         // True
extern std::uint8_t PartsDayNight;     // 1: night formula of the Arabic parts for night charts
extern std::uint8_t HelioCuspMode;     // 1: heliocentric cusps (i - 18) * 30
extern std::uint8_t WhiteMoonMode;     // 0: White Moon = Black Moon + 180
extern bool EclipseAnywhere;           // True
extern std::uint8_t EclipseThreshold;  // 50 percent of the Sun's disc
extern std::uint8_t DeltaTMode;        // 1: dynamical time = T + Delta T
extern std::uint8_t HouseOfMode;       // 0: house by cusp arcs; 1: by the sign of the cusps

// Aspect list.
extern std::uint8_t SortMode;        // 0
extern std::uint8_t SortByApplying;  // 1
extern double ParallelOrb;           // 1/6 degree
extern TBodyValues MeanMotions;      // degrees per day; bodies 0..9, 0 for the others

// Text.
extern double
    ZodiacEpsilon;  // 1/360000, added before a longitude is split into sign, degrees, minutes
extern std::uint8_t DateOrder;  // 1
extern std::uint8_t Clock12;    // 1

// Drawing.
extern bool AscLeft;                                   // True
extern bool ZodiacColours;                             // True
extern bool MarkIntercepted;                           // True
extern bool MarkSharedSignCusps;                       // False
extern std::uint8_t DirIndex;                          // 1
extern std::array<float, 2> DirSign;                   // -1, +1
extern double LabelSizeFactor;                         // 0.52
extern TColor LabelColor;                              // black
extern TFontStyles LabelStyle;                         // empty
extern OffsetArray<TPenStyle, 1, 84> AspectPenStyles;  // solid for 1..5, dashed for 6..84
extern std::int32_t ApplyingLineWidth;                 // 3
extern std::int32_t SeparatingLineWidth;               // 1

}  // namespace natal
