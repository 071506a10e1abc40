#include "rtl/random.h"

#include <atomic>
#include <chrono>

namespace natal {

namespace {

// One atomic word: a draw advances it once by compare-and-swap, so draws from
// several threads never tear it or take the same step twice, without a lock
// (the chart drawing draws tens of thousands of times per picture).
std::atomic<uint32_t> seed{0};

constexpr uint32_t kMultiplier = 134775813u;

uint32_t NextSeed() {
    uint32_t current = seed.load(std::memory_order_relaxed);
    uint32_t next;
    do {
        next = current * kMultiplier + 1u;
    } while (!seed.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return next;
}

}  // namespace

uint32_t RandSeed() { return seed.load(std::memory_order_relaxed); }

void SetRandSeed(uint32_t value) { seed.store(value, std::memory_order_relaxed); }

int32_t Random(int32_t n) {
    int64_t product = static_cast<int64_t>(NextSeed()) * n;
    return static_cast<int32_t>(product >> 32);
}

double RandomReal() { return static_cast<double>(NextSeed()) / 4294967296.0; }

void Randomize() {
    auto ticks = std::chrono::system_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ticks).count();
    SetRandSeed(static_cast<uint32_t>(ms));
}

}  // namespace natal
