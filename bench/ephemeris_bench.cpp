// The work of one chart run for the ephemeris: the Sun, the Moon and the
// eight planets for one moment. Also counts heap allocations inside the
// timed loop (there should be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "ephemeris/body_dispatch.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// The ten bodies at T; returns a sum of their longitudes and right ascensions.
double TenBodies(double T) {
    double sink = 0;
    double helioLat, lon, lat, dist, ra, decl, black;
    natal::CalcSun(T, helioLat, lon, lat, dist, ra, decl);
    sink += lon + ra;
    natal::CalcMoon(T, lon, lat, dist, black, ra, decl);
    sink += lon + ra;
    for (int body = 2; body <= 9; ++body) {
        double hLon, hLat, hDist, gDist;
        natal::CalcPlanet(body, T, hLon, hLat, hDist, lon, lat, gDist, ra, decl);
        sink += lon + ra;
    }
    return sink;
}

void CountAllocations(benchmark::State& state) {
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations.load()),
                                                       benchmark::Counter::kAvgIterations);
}

void TenBodiesForOneMoment(benchmark::State& state) {
    // 2006-07-15 10:30 UT, a moment of the 21st century. The values shared by
    // the bodies of one moment (Delta T, nutation, obliquity, the Sun's motion)
    // stay from one iteration to the next.
    const double T = 1.0653525;
    double sink = 0;
    allocations = 0;
    counting = true;
    for (auto _ : state) {
        sink += TenBodies(T);
        benchmark::DoNotOptimize(sink);
    }
    counting = false;
    CountAllocations(state);
}
BENCHMARK(TenBodiesForOneMoment);

void TenBodiesForANewMoment(benchmark::State& state) {
    // Each iteration a moment one minute later, so the shared values are
    // computed afresh as in a chart run.
    double T = 1.0653525;
    double sink = 0;
    allocations = 0;
    counting = true;
    for (auto _ : state) {
        T += 1.0 / (36525.0 * 1440.0);
        sink += TenBodies(T);
        benchmark::DoNotOptimize(sink);
    }
    counting = false;
    CountAllocations(state);
}
BENCHMARK(TenBodiesForANewMoment);

}  // namespace
