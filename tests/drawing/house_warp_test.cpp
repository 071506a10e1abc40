/*
 * Checks the mapping of ecliptic longitudes to display longitudes in which each house takes up 30
 * degrees and the first cusp lies at 0. SetHouseWarp first stores the cusps in a drawing context,
 * which WarpLongitude then reads for one longitude and WarpPositions for a whole set of values.
 * Without a full set of cusps, or with the style's setting off, longitudes are only reduced into
 * the circle.
 */
#include "drawing/house_warp.h"

#include <gtest/gtest.h>

#include "drawing_test_support.h"
#include "rtl/errors.h"

namespace natal {
namespace {

using testing::NoValues;
using testing::SetEqualCusps;

TDrawContext WarpedContext(const TBodyValues& values) {
    TDrawContext ctx;
    SetHouseWarp(ctx, values, BuiltInChartStyle);
    return ctx;
}

TEST(WarpLongitude, EqualHousesFromTenDegrees) {
    TBodyValues v = NoValues();
    SetEqualCusps(v, 10);
    const TDrawContext ctx = WarpedContext(v);
    // With cusps at 10, 40 and so on, longitude 5 lies 25 degrees into house 12 (340 to 10), so it
    // shows at 330 + 25 = 355.
    const struct {
        double lon, display;
    } cases[] = {
        {25, 15}, {5, 355}, {10, 0}, {40, 30}, {370, 0}, {-5, 345}, {9.999, 359.999},
    };
    for (const auto& c : cases) EXPECT_NEAR(WarpLongitude(ctx, c.lon), c.display, 1e-9) << c.lon;
}

TEST(WarpLongitude, UnequalHousesSpanThirtyDegreesEach) {
    TBodyValues v = NoValues();
    const double cusps[12] = {100, 120, 160, 190, 215, 250, 280, 300, 340, 10, 35, 70};
    // The cusp of house h is kept at index 17 + h, so the twelve cusps fill 18 to 29.
    for (int h = 1; h <= 12; ++h) v[17 + h] = cusps[h - 1];
    const TDrawContext ctx = WarpedContext(v);
    const struct {
        double lon, display;
    } cases[] = {
        {100, 0},   // the Ascendant at display longitude 0
        {110, 15},  // half-way through house 1
        {120, 30},  // a cusp goes to the end of the earlier house
        {140, 45},  // half-way through house 2 (40 degrees wide)
        {5, 265},   // house 9 from 340 to 10 across 0 Aries: 25 of 30 degrees
        {85, 345},  // house 12 from 70 to 100
    };
    for (const auto& c : cases) EXPECT_NEAR(WarpLongitude(ctx, c.lon), c.display, 1e-9) << c.lon;
}

TEST(WarpLongitude, OffOnlyReducesIntoTheCircle) {
    TBodyValues withCusps = NoValues();
    SetEqualCusps(withCusps, 10);
    TBodyValues oneMissing = withCusps;
    // Index 23 is the cusp of house 6; a single missing cusp turns the warp off for the whole
    // circle.
    oneMissing[23] = NoValue;
    TChartStyle noWarp = BuiltInChartStyle;
    noWarp.Equal_House = 0;

    TDrawContext missing, off;
    SetHouseWarp(missing, oneMissing, BuiltInChartStyle);
    SetHouseWarp(off, withCusps, noWarp);
    for (const TDrawContext* ctx : {&missing, &off}) {
        EXPECT_EQ(ctx->WarpCusps[1], NoValue);
        EXPECT_DOUBLE_EQ(WarpLongitude(*ctx, 25), 25);
        EXPECT_DOUBLE_EQ(WarpLongitude(*ctx, 365.5), 5.5);
        EXPECT_DOUBLE_EQ(WarpLongitude(*ctx, -30), 330);
    }
}

TEST(WarpLongitude, CoincidingCuspsAreAnArithmeticFailureNotANaN) {
    TBodyValues v = NoValues();
    SetEqualCusps(v, 0);
    v[19] = v[18];  // house 1 is empty
    const TDrawContext ctx = WarpedContext(v);
    // Longitude 0 falls to the empty house 1, whose width of 0 is the divisor.
    EXPECT_THROW(WarpLongitude(ctx, 0), EZeroDivide);
    // Longitudes elsewhere still map: house 2 now runs from 0 to 60.
    EXPECT_NEAR(WarpLongitude(ctx, 30), 45, 1e-9);
}

TEST(WarpPositions, LeavesNoValueAlone) {
    TBodyValues v = NoValues();
    SetEqualCusps(v, 10);
    v[0] = 25;
    const TDrawContext ctx = WarpedContext(v);
    // Starts as zeros, so a NoValue found in it later was written by WarpPositions.
    TBodyValues out{};
    WarpPositions(ctx, v, out);
    EXPECT_NEAR(out[0], 15, 1e-9);
    EXPECT_NEAR(out[18], 0, 1e-9);
    EXPECT_EQ(out[1], NoValue);
}

}  // namespace
}  // namespace natal
