// One chart as "Calculate!" computes it: ComputeChart(chart, 0, 1) with the
// page's set "All" and PLACIDUS; and the same with the eclipse and new-moon
// points flagged.

#include <benchmark/benchmark.h>

#include <mutex>

#include "chart/aspect_list.h"
#include "chart/compute_chart.h"
#include "chart/house_systems.h"
#include "foundations/settings.h"

namespace {

using namespace natal;

// Flags not set here stay 0 from the value-initialisation, among them 15 to 17, which the eclipse
// benchmark turns on itself. The chart is returned uncomputed.
TChartData PageChart() {
    TChartData c{};
    c.Header.Year = 2006;
    c.Header.Month = 10;
    c.Header.Day = 1;
    c.Header.LocalTime = 9.0;
    c.Header.Zone = 4.0;
    // Degrees and minutes packed as D.MM: 55.45 is 55 + 45/60 = 55.75 degrees, the Phi that
    // BM_PlacidusHouses gives as a plain decimal.
    c.Header.Latitude = 55.45;
    c.Header.Longitude = 37.37;
    for (int b = 0; b <= 9; ++b) c.Flags[b] = 1;
    c.Flags[30] = 1;
    for (int b = 18; b <= 29; ++b) c.Flags[b] = 1;
    for (int b : {35, 36, 38, 39}) c.Flags[b] = 1;
    // Must come after the loop over 18 to 29, whose 1 it replaces; 18, 21, 24 and 27 keep the 1.
    for (int b : {19, 20, 22, 23, 25, 26, 28, 29}) c.Flags[b] = 9;
    return c;
}

void BM_ComputeChartAllPlacidus(benchmark::State& state) {
    // HouseSystem is a global and not part of the chart, so the lock is taken before it is written
    // and held until the run ends.
    std::lock_guard lock(CalcLock);
    HouseSystem = hsPlacidus;
    TChartData chart = PageChart();
    for (auto _ : state) {
        ComputeChart(chart, 0, 1);
        benchmark::DoNotOptimize(chart.Speed);
    }
}
BENCHMARK(BM_ComputeChartAllPlacidus);

void BM_ComputeChartWithEclipsesAndNewMoon(benchmark::State& state) {
    std::lock_guard lock(CalcLock);
    HouseSystem = hsPlacidus;
    TChartData chart = PageChart();
    for (int b : {15, 16, 17}) chart.Flags[b] = 1;
    for (auto _ : state) {
        ComputeChart(chart, 0, 1);
        benchmark::DoNotOptimize(chart.NextEclipseT);
    }
}
BENCHMARK(BM_ComputeChartWithEclipsesAndNewMoon)->Unit(benchmark::kMillisecond);

void BM_FindAspectsAll(benchmark::State& state) {
    std::lock_guard lock(CalcLock);
    HouseSystem = hsPlacidus;
    TChartData chart = PageChart();
    ComputeChart(chart, 0, 1);
    TAsp_List list;
    for (auto _ : state) {
        // Emptied each time, so that no pass starts with the aspects of the one before.
        list.Clear();
        FindAspects(chart, 0, 1, true, 7, list, false, 10, true, false);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_FindAspectsAll);

void BM_PlacidusHouses(benchmark::State& state) {
    THouseFrame f;
    f.RAMC = 100;
    f.Phi = 55.75;
    f.Eps = 23.44;
    // The system and the frame are passed as arguments, so this benchmark sets no global and takes
    // no lock.
    for (auto _ : state) benchmark::DoNotOptimize(HouseCuspsFor(1, f));
}
BENCHMARK(BM_PlacidusHouses);

}  // namespace
