/*
 * Holds the start values of the shared settings as plain global variables without any locking of
 * their own. The house-system names and the pen-style table need construction, so static
 * initialisers in other source files must not rely on them being ready.
 */
#include "foundations/settings.h"

namespace natal {

// The hs codes index this array, so the order is fixed: hsKoch, 4, picks KOCH.
const std::array<ShortString, HouseSystemCount> HouseSystemNames = {
    "TOPOCENTR",       "PLACIDUS", "REGIMONT", "CAMPANUS",      "KOCH",    "EQUAL HOUSES ASC",
    "EQUAL HOUSES MC", "SOLAR",    "30-EP",    "1 DAY - 12 EP", "MORINUS", "WHOLE HOUSE",
};

THouseSystem HouseSystem = hsPlacidus;
std::uint8_t PolarHouseMode = 1;
bool Topocentric = false;
std::int32_t AyanamsaIndex = 1;
bool MeanNode = false;
bool ApparentPositions = true;
std::uint8_t PartsDayNight = 1;
std::uint8_t HelioCuspMode = 1;
std::uint8_t WhiteMoonMode = 0;
bool EclipseAnywhere = true;
std::uint8_t EclipseThreshold = 50;
std::uint8_t DeltaTMode = 1;
std::uint8_t HouseOfMode = 0;

std::uint8_t SortMode = 0;
std::uint8_t SortByApplying = 1;
double ParallelOrb = 1.0 / 6.0;
TBodyValues MeanMotions = {1, 12, 2, 1.5, 0.5, 0.3, 0.2, 0.1, 0.07, 0.05};

// One hundredth of a second of arc (3600 * 100 = 360000), the finest unit the degree styles show.
double ZodiacEpsilon = 1.0 / 360000.0;
std::uint8_t DateOrder = 1;
std::uint8_t Clock12 = 1;

bool AscLeft = true;
bool ZodiacColours = true;
bool MarkIntercepted = true;
bool MarkSharedSignCusps = false;
std::uint8_t DirIndex = 1;
std::array<float, 2> DirSign = {-1.0f, 1.0f};
double LabelSizeFactor = 0.52;
TColor LabelColor = clBlack;
TFontStyles LabelStyle = 0;

namespace {
OffsetArray<TPenStyle, 1, 84> BuiltInPenStyles() {
    OffsetArray<TPenStyle, 1, 84> styles{};
    // Covers exactly the table's own range; an index of 0 or 85 would throw.
    for (int aspect = 1; aspect <= 84; ++aspect) styles[aspect] = aspect <= 5 ? psSolid : psDash;
    return styles;
}
}  // namespace

OffsetArray<TPenStyle, 1, 84> AspectPenStyles = BuiltInPenStyles();
std::int32_t ApplyingLineWidth = 3;
std::int32_t SeparatingLineWidth = 1;

}  // namespace natal
