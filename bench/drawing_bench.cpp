// DrawChart of a 600 x 600 wheel as "Calculate!" draws it: the built-in
// style, the "All" set of points and its aspect list, on the cairo canvas.
// Target: at most 5 ms per picture.

#include <benchmark/benchmark.h>

#include <mutex>

#include "chart/aspect_list.h"
#include "chart/compute_chart.h"
#include "drawing/chart_style.h"
#include "drawing/wheel.h"
#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/settings.h"
#include "platform/bitmap.h"
#include "platform/cairo_canvas.h"

namespace natal {
namespace {

// Returns a chart that is already computed; the caller must hold CalcLock by then, as DrawChart600
// does.
TChartData AllPointsChart() {
    TChartData c;
    c.Header = {2006, 10, 1, 9.00, 3.0, 0, 55.45, 37.37, 0.0};
    c.Name = "No Name 1";
    for (int b = 0; b <= 9; ++b) c.Flags[b] = 1;
    for (int b = 18; b <= 29; ++b) c.Flags[b] = 1;
    for (int b : {30, 35, 36, 38, 39}) c.Flags[b] = 1;
    // Replaces the 1 that the loop over 18 to 29 has set, so it must follow that loop;
    // ComputeChart comes last, once the flags are final.
    for (int b : {19, 20, 22, 23, 25, 26, 28, 29}) c.Flags[b] = 9;
    ComputeChart(c, 0, 1);
    return c;
}

// Everything up to the loop is preparation and stays out of the time; an iteration is the white
// fill and one DrawChart. coordType goes to both FindAspects and DrawChart, so that the list
// belongs to the coordinates drawn.
void DrawChart600(benchmark::State& state, int coordType) {
    std::lock_guard lock(CalcLock);
    InitAstroTables();
    const TChartData chart = AllPointsChart();
    TAsp_List aspects;
    FindAspects(chart, coordType, 1, true, 7, aspects, false, 10, true, false);
    TChartPositions a, b;
    // Both sets of positions come from the same chart: the call is given a second one even though
    // SecondOn is false.
    ChartToPositions(chart, a);
    ChartToPositions(chart, b);
    constexpr int size = 600;
    TRect rect;
    // The last pixel is size - 1, so a side of 600 runs from 0 to 599.
    MapRect({1, 1, 100, 100}, {5, 5, 95, 95}, {0, 0, size - 1, size - 1}, rect);
    platform::Bitmap bitmap(size, size);
    platform::CairoCanvas canvas(bitmap);
    for (auto _ : state) {
        // One canvas serves all iterations, so the brush is set again and the last picture painted
        // over before each drawing.
        canvas.brush.colour = 0xFFFFFF;
        canvas.FillRect(0, 0, size - 1, size - 1);
        // The options carry a bare pointer to the aspect list, which has to stay alive through the
        // call.
        DrawChart(DrawCtx, canvas, rect,
                  {.CoordType = coordType,
                   .Harmonic = 1,
                   .ChartA = a,
                   .FlagsA = chart.Flags,
                   .SpeedsA = chart.Speed,
                   .SecondOn = false,
                   .ChartB = b,
                   .FlagsB = chart.Flags,
                   .SpeedsB = chart.Speed,
                   .Options = {.AspList = &aspects,
                               .GlyphIndexTable = GlyphIndex,
                               .Colours = ZodiacColours,
                               .BackColor = ChartPalette.Color_SkyColor,
                               .Parts = DrawPartBit(dpRings) | DrawPartBit(dpObjects),
                               .ShowBoxes = false,
                               .AutoSide = true,
                               .AspectOwner = nullptr,
                               .AspectMode = 0}});
        benchmark::DoNotOptimize(bitmap.Pixel(300, 300));
    }
    state.counters["aspects"] = aspects.Count();
}

// The two benchmarks differ in the coordinate type alone: 0 for the wheel, 3 for the linear
// picture.
void BM_DrawChartWheel600(benchmark::State& state) { DrawChart600(state, 0); }
void BM_DrawChartLinear600(benchmark::State& state) { DrawChart600(state, 3); }

BENCHMARK(BM_DrawChartWheel600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawChartLinear600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace natal
