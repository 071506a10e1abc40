#pragma once
// What chart_bits and picture_bits share: a generator of their own, so that
// nothing else changes their sequence of cases, and the 64-bit FNV-1a digest
// they print.
#include <cstdint>

namespace natal::bench {

struct Lcg {
    std::uint64_t state;
    std::uint32_t Next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    }
    double Unit() { return Next() / 2147483648.0; }  // [0, 1)
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Unit() * n); }
};

struct Fnv1a {
    std::uint64_t hash = 14695981039346656037ULL;
    void Add(unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
};

}  // namespace natal::bench
