#pragma once
// A chart computed and drawn as the page's "Calculate!" computes and draws
// it, for the tests that look at whole pictures.

#include <string>

#include "chart/aspect_list.h"
#include "chart/compute_chart.h"
#include "drawing/wheel.h"
#include "drawing/wheel_layout.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/settings.h"
#include "platform/canvas.h"

namespace natal::testing {

// Birth data as the page takes them (packed time, zone and degrees) and the
// page's set of points: 0 planets, 1 with the houses, 2 with East Point and
// Vertex, 3 with the two parts, 4 with all of them.
struct PageBirth {
    int Year, Month, Day;
    double Time, Zone, Latitude, Longitude;
    int Set = 1;
};

inline TChartData ComputePageChart(const PageBirth& B) {
    TChartData c;
    c.Header.Year = B.Year;
    c.Header.Month = B.Month;
    c.Header.Day = B.Day;
    c.Header.LocalTime = B.Time;
    c.Header.Zone = B.Zone;
    c.Header.Latitude = B.Latitude;
    c.Header.Longitude = B.Longitude;
    c.Flags.fill(0);
    for (int b = bdSun; b <= bdPluto; ++b) c.Flags[b] = 1;
    c.Flags[bdNorthNode] = 1;
    if (B.Set >= 1) {
        for (int b = FirstCuspBody; b <= LastCuspBody; ++b) c.Flags[b] = 1;
        for (int h : {2, 3, 5, 6, 8, 9, 11, 12}) c.Flags[CuspBody(h)] = bfNoAspects;
    }
    if (B.Set == 2 || B.Set == 4) c.Flags[bdEastPoint] = c.Flags[bdVertex] = 1;
    if (B.Set == 3 || B.Set == 4) c.Flags[bdPartOfFortune] = c.Flags[bdPartOfSaturn] = 1;
    HouseSystem = hsPlacidus;
    ComputeChart(c, 0, 1);
    return c;
}

// The page's aspects of the chart: 3 degrees of orb.
inline void PageAspects(const TChartData& Chart, int CoordType, TAsp_List& Aspects) {
    Aspects.Clear();
    if (CoordType != 3)
        FindAspects(Chart, CoordType, 1, true, 3.0, Aspects, false, 10, true, false);
}

// Draws the chart into the middle 90 % of a Size square as the page does;
// with Layout, the record of what was drawn goes there.
inline void DrawPageChart(platform::Canvas& Canvas, const TChartData& Chart, TAsp_List* Aspects,
                          int CoordType, int Size, TWheelLayout* Layout = nullptr) {
    TChartPositions a;
    ChartToPositions(Chart, a);
    TRect rect;
    MapRect({1, 1, 100, 100}, {5, 5, 95, 95}, {0, 0, Size - 1, Size - 1}, rect);
    if (Layout != nullptr) Layout->Size = Size;
    struct ForgetLayout {
        ~ForgetLayout() { DrawCtx.Layout = nullptr; }  // also when the drawing throws
    } forget;
    DrawCtx.Layout = Layout;
    DrawChart(DrawCtx, Canvas, rect,
              {.CoordType = CoordType,
               .Harmonic = 1,
               .ChartA = a,
               .FlagsA = Chart.Flags,
               .SpeedsA = Chart.Speed,
               .SecondOn = false,
               .ChartB = a,
               .FlagsB = Chart.Flags,
               .SpeedsB = Chart.Speed,
               .Options = {.AspList = Aspects,
                           .GlyphIndexTable = GlyphIndex,
                           .Colours = ZodiacColours,
                           .BackColor = ChartPalette.Color_SkyColor,
                           .Parts = DrawPartBit(dpRings) | DrawPartBit(dpObjects),
                           .ShowBoxes = false,
                           .AutoSide = true,
                           .AspectOwner = nullptr,
                           .AspectMode = 0}});
}

}  // namespace natal::testing
