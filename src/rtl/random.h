#pragma once
// The process-wide pseudo-random generator: a 32-bit linear congruential
// generator, seed := seed * 134775813 + 1 (mod 2^32) per draw. One generator
// for the whole process, guarded by a mutex so that draws from several threads
// never tear the seed.

#include <cstdint>

namespace natal {

uint32_t RandSeed();
void SetRandSeed(uint32_t seed);

// 0 <= result < n for n > 0: the high 32 bits of the new seed times n.
int32_t Random(int32_t n);
// 0 <= result < 1: the new seed / 2^32.
double RandomReal();
// Seeds the generator from the clock.
void Randomize();

}  // namespace natal
