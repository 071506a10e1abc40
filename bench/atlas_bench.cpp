// The atlas on the committed data: creation (every new visitor pays it),
// selecting the largest section, and decoding a town's zone.
#include <benchmark/benchmark.h>

#include "atlas/towns.h"
#include "foundations/calendar.h"

#include <cstdlib>
#include <filesystem>

namespace {

// The committed atlas: NATAL_DATA_DIR, or data/ of the source tree this file is in.
const std::string DataDir = [] {
    if (const char* dir = std::getenv("NATAL_DATA_DIR")) return std::string(dir);
    // Two parent_path calls strip the file name and then bench: /src/bench/atlas_bench.cpp gives
    // /src, and so /src/data. A relative __FILE__ gives a path relative to the working directory.
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string();
}();

// Region and country index of the section with the most towns, found once.
struct LargestSection {
    std::int32_t Region = 0, Country = 0;
    std::size_t Towns = 0;
};

// Walks every country of every region on an atlas of its own. The static local runs the search on
// the first call alone, so the benchmarks that need the answer call this before their timed loop.
const LargestSection& Largest() {
    static const LargestSection largest = [] {
        LargestSection best;
        natal::T_Towns atlas(DataDir);
        for (std::size_t r = 0; r < atlas.Regions.size(); ++r) {
            atlas.SelectRegion(static_cast<std::int32_t>(r));
            for (std::size_t c = 0; c < atlas.Countries.size(); ++c) {
                atlas.SelectCountry(static_cast<std::int32_t>(c));
                // The strict comparison keeps the first of equal sections: sizes 40, 70, 70 pick
                // the second. Without any towns the result stays region 0, country 0.
                if (atlas.Towns.size() > best.Towns)
                    best = {static_cast<std::int32_t>(r), static_cast<std::int32_t>(c),
                            atlas.Towns.size()};
            }
        }
        return best;
    }();
    return largest;
}

void BM_TownsCreate(benchmark::State& state) {
    for (auto _ : state) {
        natal::T_Towns atlas(DataDir);
        benchmark::DoNotOptimize(atlas.Regions.data());
    }
}
BENCHMARK(BM_TownsCreate)->Unit(benchmark::kMillisecond);

void BM_SelectCountryLargest(benchmark::State& state) {
    const LargestSection& largest = Largest();
    natal::T_Towns atlas(DataDir);
    // The region is selected once, outside the timing; the loop repeats the selection of one and
    // the same country.
    atlas.SelectRegion(largest.Region);
    for (auto _ : state) {
        atlas.SelectCountry(largest.Country);
        benchmark::DoNotOptimize(atlas.Towns.data());
    }
    state.counters["towns"] = static_cast<double>(atlas.Towns.size());
}
BENCHMARK(BM_SelectCountryLargest)->Unit(benchmark::kMillisecond);

// The section that ends the data file: its reading skips the most lines.
void BM_SelectCountryLastInFile(benchmark::State& state) {
    natal::T_Towns atlas(DataDir);
    const std::string lastEntry = natal::TMultiFile::MaskLine(atlas.MFile->Index.back());
    // The key is the text before the first '@'; an entry without one is taken whole, since substr
    // then gets npos.
    const std::string lastKey = lastEntry.substr(0, lastEntry.find('@'));
    for (std::size_t r = 0; r < atlas.Regions.size(); ++r) {
        atlas.SelectRegion(static_cast<std::int32_t>(r));
        for (std::size_t c = 0; c < atlas.Countries.size(); ++c) {
            if (atlas.Countries[c].Key->GetValue() != lastKey) continue;
            // A State may be iterated only once per run, so the function returns as soon as the
            // matching section has been timed.
            for (auto _ : state) {
                atlas.SelectCountry(static_cast<std::int32_t>(c));
                benchmark::DoNotOptimize(atlas.Towns.data());
            }
            state.counters["towns"] = static_cast<double>(atlas.Towns.size());
            return;
        }
    }
    // Reached only when no key matched, so the timed loop never ran; the error marks the run as
    // failed.
    state.SkipWithError("last section not listed");
}
BENCHMARK(BM_SelectCountryLastInFile)->Unit(benchmark::kMillisecond);

void BM_SelectCountryEveryOne(benchmark::State& state) {
    natal::T_Towns atlas(DataDir);
    std::size_t sections = 0;
    for (auto _ : state) {
        // Reset in each pass, so the counter gives the sections of one sweep and not a sum over
        // passes.
        sections = 0;
        for (std::size_t r = 0; r < atlas.Regions.size(); ++r) {
            atlas.SelectRegion(static_cast<std::int32_t>(r));
            for (std::size_t c = 0; c < atlas.Countries.size(); ++c, ++sections)
                atlas.SelectCountry(static_cast<std::int32_t>(c));
        }
    }
    state.counters["sections"] = static_cast<double>(sections);
}
BENCHMARK(BM_SelectCountryEveryOne)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GetTownData(benchmark::State& state) {
    const LargestSection& largest = Largest();
    natal::T_Towns atlas(DataDir);
    atlas.SelectRegion(largest.Region);
    atlas.SelectCountry(largest.Country);
    const double T = natal::CalendarToT(1990, 6, 1, 12.0);
    std::size_t i = 0;
    for (auto _ : state) {
        std::string name, extra;
        double latitude, longitude, zone;
        // The index wraps round the list, so with three towns it goes 0, 1, 2, 0 and the time is
        // an average over different towns. The two strings are built anew each time, and that cost
        // is included.
        benchmark::DoNotOptimize(atlas.GetTownData(atlas.Towns[i++ % atlas.Towns.size()], T, name,
                                                   extra, latitude, longitude, zone));
    }
}
BENCHMARK(BM_GetTownData)->Unit(benchmark::kMicrosecond);

}  // namespace
