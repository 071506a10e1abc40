/*
 * Keeps one seed for all threads; each draw advances it and scales the new value. The mutex is not
 * recursive, so code already holding it must use NextSeed and not the public functions.
 */
#include "rtl/random.h"

#include <chrono>
#include <mutex>

namespace natal {

namespace {

std::mutex seedMutex;
uint32_t seed = 0;

constexpr uint32_t kMultiplier = 134775813u;

// Advances the seed once; the caller holds seedMutex.
uint32_t NextSeed() {
    seed = seed * kMultiplier + 1u;
    return seed;
}

}  // namespace

uint32_t RandSeed() {
    std::lock_guard<std::mutex> lock(seedMutex);
    return seed;
}

void SetRandSeed(uint32_t value) {
    std::lock_guard<std::mutex> lock(seedMutex);
    seed = value;
}

int32_t Random(int32_t n) {
    std::lock_guard<std::mutex> lock(seedMutex);
    // Widening to 64 bits keeps the product whole: a new seed of 0x80000000 with n = 10 gives 5.
    int64_t product = static_cast<int64_t>(NextSeed()) * n;
    return static_cast<int32_t>(product >> 32);
}

void RandomDraws(int32_t n, int32_t* Out, int32_t Count) {
    // Holding the lock throughout keeps other threads' draws out of the batch.
    std::lock_guard<std::mutex> lock(seedMutex);
    for (int32_t i = 0; i < Count; ++i)
        Out[i] = static_cast<int32_t>((static_cast<int64_t>(NextSeed()) * n) >> 32);
}

double RandomReal() {
    std::lock_guard<std::mutex> lock(seedMutex);
    return static_cast<double>(NextSeed()) / 4294967296.0;
}

void Randomize() {
    auto ticks = std::chrono::system_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ticks).count();
    SetRandSeed(static_cast<uint32_t>(ms));
}

}  // namespace natal
