/*
 * Pins the built-in settings to literal values, so that a changed default fails here before it
 * shifts results elsewhere. The first three tests read settings for computation, aspect list and
 * drawing, and they write none of them. The last two check the house systems from two sides: the
 * names by position in the list, then each named constant against its list entry and its quadrant
 * flag. Together they catch a reordered name list as well as a renumbered constant.
 */
#include "foundations/settings.h"

#include <gtest/gtest.h>

#include "foundations/aspect_defs.h"

namespace natal {
namespace {

TEST(SettingsTest, BuiltInComputationSettings) {
    EXPECT_EQ(HouseSystem, hsPlacidus);
    EXPECT_EQ(HouseSystemNames[HouseSystem], "PLACIDUS");
    EXPECT_EQ(PolarHouseMode, 1);
    EXPECT_FALSE(Topocentric);
    EXPECT_EQ(AyanamsaIndex, 1);
    EXPECT_FALSE(MeanNode);
    EXPECT_TRUE(ApparentPositions);
    EXPECT_EQ(PartsDayNight, 1);
    EXPECT_EQ(HelioCuspMode, 1);
    EXPECT_EQ(WhiteMoonMode, 0);
    EXPECT_TRUE(EclipseAnywhere);
    EXPECT_EQ(EclipseThreshold, 50);
    EXPECT_EQ(DeltaTMode, 1);
    EXPECT_EQ(HouseOfMode, 0);
    EXPECT_EQ(TropicalYearDays, 365.24219879);
}

TEST(SettingsTest, BuiltInAspectListAndTextSettings) {
    EXPECT_EQ(SortMode, 0);
    EXPECT_EQ(SortByApplying, 1);
    EXPECT_DOUBLE_EQ(ParallelOrb, 1.0 / 6.0);
    const double motions[10] = {1, 12, 2, 1.5, 0.5, 0.3, 0.2, 0.1, 0.07, 0.05};
    for (int b = 0; b < BodyCount; ++b) {
        // Ten bodies have a mean motion and the others must hold 0.0. The test on b also keeps
        // motions from being read past its end.
        EXPECT_EQ(MeanMotions[static_cast<std::size_t>(b)], b < 10 ? motions[b] : 0.0) << b;
    }
    EXPECT_DOUBLE_EQ(ZodiacEpsilon, 1.0 / 360000.0);
    EXPECT_EQ(DateOrder, 1);
    EXPECT_EQ(Clock12, 1);
}

TEST(SettingsTest, BuiltInDrawingSettings) {
    EXPECT_TRUE(AscLeft);
    EXPECT_TRUE(ZodiacColours);
    EXPECT_TRUE(MarkIntercepted);
    EXPECT_FALSE(MarkSharedSignCusps);
    EXPECT_EQ(DirIndex, 1);
    EXPECT_EQ(DirSign[0], -1.0f);
    EXPECT_EQ(DirSign[1], 1.0f);
    EXPECT_EQ(LabelSizeFactor, 0.52);
    EXPECT_EQ(LabelColor, clBlack);
    EXPECT_EQ(LabelStyle, 0);
    // Aspects count from 1 here, and slot 0 of AspectPenStyles is not looked at. Aspects 1 to 5
    // are drawn solid, 6 and up dashed.
    for (int aspect = 1; aspect <= AspectDefCount; ++aspect) {
        EXPECT_EQ(AspectPenStyles[aspect], aspect <= 5 ? psSolid : psDash) << aspect;
    }
    EXPECT_EQ(ApplyingLineWidth, 3);
    EXPECT_EQ(SeparatingLineWidth, 1);
}

TEST(SettingsTest, HouseSystemNamesInListOrder) {
    const char* const names[HouseSystemCount] = {
        "TOPOCENTR",       "PLACIDUS", "REGIMONT", "CAMPANUS",      "KOCH",    "EQUAL HOUSES ASC",
        "EQUAL HOUSES MC", "SOLAR",    "30-EP",    "1 DAY - 12 EP", "MORINUS", "WHOLE HOUSE",
    };
    for (int s = 0; s < HouseSystemCount; ++s)
        EXPECT_EQ(HouseSystemNames[static_cast<std::size_t>(s)], names[s]);
}

TEST(SettingsTest, EachNamedHouseSystemIsItsListEntry) {
    const struct {
        THouseSystem system;
        const char* name;
        bool quadrant;
    } rows[] = {
        {hsTopocentric, "TOPOCENTR", true},
        {hsPlacidus, "PLACIDUS", true},
        {hsRegiomontanus, "REGIMONT", true},
        {hsCampanus, "CAMPANUS", true},
        {hsKoch, "KOCH", true},
        {hsEqualAsc, "EQUAL HOUSES ASC", false},
        {hsEqualMC, "EQUAL HOUSES MC", false},
        {hsSolar, "SOLAR", false},
        {hsThirtyEP, "30-EP", false},
        {hsTwelveEP, "1 DAY - 12 EP", false},
        {hsMorinus, "MORINUS", false},
        {hsWholeSign, "WHOLE HOUSE", false},
    };
    // Ties the table to the number of systems: a system added without a row here stops the build.
    static_assert(std::size(rows) == HouseSystemCount);
    for (const auto& row : rows) {
        EXPECT_EQ(HouseSystemNames[row.system], row.name);
        EXPECT_EQ(IsQuadrantSystem(row.system), row.quadrant) << row.name;
    }
    // An index below the list is answered with false, not looked up.
    EXPECT_FALSE(IsQuadrantSystem(-1));
}

}  // namespace
}  // namespace natal
