#include "chart/aspect_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/aspect_defs.h"
#include "foundations/settings.h"
#include "process_state.h"
#include "rtl/errors.h"

namespace natal {
namespace {

struct AspectCase {
    double angle, orb, p1, p2;
    bool expected;
};

TEST(IsAspect, Cases) {
    const AspectCase cases[] = {
        {60, 5, 64.9, 0, true},       {60, 5, 65, 0, false},       // the orb is strict
        {0, 7, 1, 359, true},                                      // the difference wraps
        {1000, 10, 30, 150.5, true},  {1000, 10, 30, 152, false},  // antiscion, orb always 1
        {2000, 10, 30, 330.5, true},  {2000, 10, 30, 332, false},
        {3000, 0, 10.1, 10.2, true},  {3000, 0, 10.1, 10.3, false},
        {4000, 0, 10.1, -10.2, true}, {4000, 0, 10.1, 10.2, false},
        {90, 5, NoValue, 0, false},   {90, 5, 0, NoValue, false},
        {700, 5, 10, 10, false},  // unknown code
        {180, 7, 1e9, 0, false},  // failure inside: no aspect
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAspect(c.angle, c.orb, c.p1, c.p2), c.expected)
            << c.angle << " " << c.orb << " " << c.p1 << " " << c.p2;
}

TAspItem ItemOf(TAsp_List& list, int i) {
    TAspItem item;
    list.GetItem(i, item);
    return item;
}

TEST(AspectList, OppositionToOneCuspBecomesConjunctionWithTheOppositeCusp) {
    TAsp_List list;
    // The Sun at 100 opposite the Ascendant at 280.5.
    list.AddAspect(18, 0, 5, 0, 1, 280.5f, 100.0f, 0.5f, 7.0f, 1);
    ASSERT_EQ(list.Count(), 1);
    const TAspItem item = ItemOf(list, 0);
    EXPECT_EQ(item.Kind, 10);
    EXPECT_EQ(item.Aspect, 1);
    EXPECT_EQ(item.Body1, 24);  // the Descendant: its cycle is one day
    EXPECT_EQ(item.Body2, 0);
    EXPECT_FLOAT_EQ(item.Pos1, 100.5f);
    EXPECT_FLOAT_EQ(item.Pos2, 100.0f);
}

TEST(AspectList, OppositionsBetweenCuspsAreLeftOut) {
    TAsp_List list;
    list.AddAspect(24, 18, 5, 0, 1, 10.0f, 190.0f, 0, 7, -1);   // Asc-Dsc
    list.AddAspect(27, 21, 5, 0, 1, 100.0f, 280.0f, 0, 7, -1);  // MC-IC
    list.AddAspect(25, 19, 5, 0, 1, 40.0f, 222.0f, 2, 7, -1);   // two other cusps within orb
    list.AddAspect12(27, 21, 5, 0, 1, 100.0f, 280.0f, 0, 7);
    EXPECT_EQ(list.Count(), 0);
    list.AddAspect(27, 18, 3, 0, 1, 100.0f, 190.0f, 0, 7, -1);  // a square of two cusps stays
    EXPECT_EQ(list.Count(), 1);
}

TEST(AspectList, EqualItemsAreListedOnce) {
    TAsp_List list;
    // A planet conjunct the Descendant and opposite the Ascendant: the rewrite
    // would make the same item twice.
    list.AddAspect(24, 3, 1, 0, 1, 190.2f, 190.0f, 0.2f, 7, 1);
    list.AddAspect(18, 3, 5, 0, 1, 10.2f, 190.0f, 0.2f, 7, 1);
    EXPECT_EQ(list.Count(), 1);
    list.AddAspect(24, 3, 1, 5, 1, 190.2f, 190.0f, 0.2f, 7, 1);  // another coordinate type
    list.AddAspect(24, 3, 1, 0, 2, 190.2f, 190.0f, 0.2f, 7, 1);  // another harmonic
    EXPECT_EQ(list.Count(), 3);
}

TEST(AspectList, AddAspect12HasNoMotionAndNoRewrite) {
    TAsp_List list;
    list.AddAspect12(18, 0, 5, 0, 1, 280.5f, 100.0f, 0.5f, 7);
    const TAspItem item = ItemOf(list, 0);
    EXPECT_EQ(item.Kind, 12);
    EXPECT_EQ(item.Aspect, 5);
    EXPECT_EQ(item.Body1, 18);
    EXPECT_EQ(item.Motion, 0);
}

TEST(AspectList, IndexOutOfBounds) {
    TAsp_List list;
    TAspItem item;
    EXPECT_THROW(list.GetItem(0, item), EListError);
    list.AddAspect(1, 0, 1, 0, 1, 1, 2, 1, 7, 1);
    EXPECT_NO_THROW(list.GetItem(0, item));
    try {
        list.ItemRef(1);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (1)");
    }
    EXPECT_THROW(list.ItemRef(-1), EListError);
    list.ItemRef(0)->X1 = 17;
    EXPECT_EQ(ItemOf(list, 0).X1, 17);
}

std::vector<int> Motions(TAsp_List& list) {
    std::vector<int> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(ItemOf(list, i).Motion);
    return out;
}

TEST(AspectList, SortPutsApplyingFirstAndKeepsOrderOtherwise) {
    TAsp_List list;
    list.AddAspect(2, 0, 1, 0, 1, 1, 2, 1, 7, 0);
    list.AddAspect(3, 0, 1, 0, 1, 1, 2, 1, 7, -1);
    list.AddAspect(4, 0, 1, 0, 1, 1, 2, 1, 7, 1);
    list.AddAspect(5, 0, 1, 0, 1, 1, 2, 1, 7, 1);
    list.Sort(0);
    EXPECT_THAT(Motions(list), ::testing::ElementsAre(1, 1, -1, 0));
    EXPECT_EQ(ItemOf(list, 0).Body1, 0);  // the Sun's cycle is shorter: it leads
    EXPECT_EQ(ItemOf(list, 0).Body2, 4);  // stable: Mars before Jupiter
    EXPECT_EQ(ItemOf(list, 1).Body2, 5);

    testing::ScopedState state;
    SortByApplying = 0;
    TAsp_List plain;
    plain.AddAspect(2, 0, 1, 0, 1, 1, 2, 1, 7, 0);
    plain.AddAspect(3, 0, 1, 0, 1, 1, 2, 1, 7, -1);
    plain.AddAspect(4, 0, 1, 0, 1, 1, 2, 1, 7, 1);
    plain.Sort(0);
    EXPECT_THAT(Motions(plain), ::testing::ElementsAre(0, -1, 1));

    TAsp_List one;
    one.AddAspect(4, 0, 1, 0, 1, 1, 2, 1, 7, -1);
    one.Sort(1);
    EXPECT_EQ(ItemOf(one, 0).Body2, 4);
}

TEST(AspectList, SortModeOneRanksTheMoonBeforeTheSun) {
    TAsp_List list;
    list.AddAspect(2, 0, 1, 0, 1, 1, 2, 1, 7, 1);  // Sun-Mercury
    list.AddAspect(2, 1, 1, 0, 1, 1, 2, 1, 7, 1);  // Moon-Mercury
    list.Sort(1);
    EXPECT_EQ(ItemOf(list, 0).Body1, 1);
    EXPECT_EQ(ItemOf(list, 1).Body2, 0);  // Sun and Mercury share a cycle: found order
    list.Sort(9);                         // unknown mode: the order stays
    EXPECT_EQ(ItemOf(list, 0).Body1, 1);
}

// A chart with given longitudes for the fixed-orb search.
TChartData ChartWith(std::initializer_list<std::pair<int, double>> bodies) {
    TChartData c{};
    c.GeoLon.fill(NoValue);
    c.GeoLonLater.fill(NoValue);
    c.Decl.fill(NoValue);
    c.DeclLater.fill(NoValue);
    c.GeoLat.fill(NoValue);
    for (auto [b, lon] : bodies) {
        c.GeoLon[b] = lon;
        c.Flags[b] = 1;
    }
    return c;
}

TEST(FindAspects, PageSearchOfAChart) {
    TChartData c = ChartWith({{0, 100}, {18, 280.5}, {1, 160.5}, {4, 191}, {19, 190}});
    c.Flags[19] = 9;  // an intermediate cusp: shown, never in an aspect
    // Later: the Moon moves away from its sextile with the Sun, Mars towards its square.
    c.GeoLonLater = c.GeoLon;
    c.GeoLonLater[1] = 160.6;
    c.GeoLonLater[4] = 190.9;
    TAsp_List list;
    FindAspects(c, 0, 1, true, 7, list, false, 10, true, false);
    std::vector<std::tuple<int, int, int, int>> found;
    for (int i = 0; i < list.Count(); ++i) {
        const TAspItem it = ItemOf(list, i);
        EXPECT_NE(it.Body1, 19);
        EXPECT_NE(it.Body2, 19);
        found.emplace_back(it.Body1, it.Body2, it.Aspect, it.Motion);
    }
    EXPECT_THAT(found, ::testing::UnorderedElementsAre(
                           std::make_tuple(1, 0, 2, -1),     // Moon-Sun sextile, separating
                           std::make_tuple(24, 0, 1, -1),    // Sun opposite Asc = conjunct Dsc
                           std::make_tuple(0, 4, 3, 1),      // Sun-Mars square, applying
                           std::make_tuple(18, 4, 3, 1),     // Asc-Mars square
                           std::make_tuple(18, 1, 4, -1)));  // Asc-Moon trine
    // Applying items come first after the sort.
    EXPECT_EQ(ItemOf(list, 0).Motion, 1);
}

TEST(FindAspects, LatitudeTypesFindOnlyConjunctionsWithoutMotion) {
    TChartData c = ChartWith({{0, 0}, {1, 0}, {2, 0}});
    c.GeoLat[0] = 0.0;
    c.GeoLat[1] = 0.5;
    c.GeoLat[2] = 180.4;  // would be an opposition on a longitude
    c.GeoLonLater = c.GeoLon;
    TAsp_List list;
    FindAspects(c, 1, 1, true, 7, list, true, 10, false, false);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(ItemOf(list, 0).Aspect, 1);
    EXPECT_EQ(ItemOf(list, 0).Motion, 0);
    EXPECT_EQ(ItemOf(list, 0).CoordType, 1);
}

TEST(FindAspects, OtherTypesAndHarmonicsHaveNoMotion) {
    TChartData c = ChartWith({{0, 10}, {3, 70}});
    c.SiderealLon = c.GeoLon;
    c.GeoLonLater = c.GeoLon;
    TAsp_List list;
    FindAspects(c, 5, 1, true, 7, list, true, 10, false, false);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(ItemOf(list, 0).Motion, 0);
    FindAspects(c, 0, 2, true, 7, list, true, 10, false, false);  // 20 and 140: a trine
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(ItemOf(list, 0).Aspect, 4);
    EXPECT_EQ(ItemOf(list, 0).Motion, 0);
    FindAspects(c, 0, 1, true, 7, list, true, 11, false, false);  // a kind nobody adds
    EXPECT_EQ(list.Count(), 0);
}

TEST(FindAspects, VariableOrbSearchWithoutOrbTableFindsNothing) {
    TChartData c = ChartWith({{0, 10}, {3, 10}});
    c.GeoLonLater = c.GeoLon;
    TAsp_List list;
    FindAspects(c, 0, 1, false, 7, list, true, 10, false, false);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace natal
