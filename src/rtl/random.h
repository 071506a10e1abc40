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
// Count draws of Random(n) one after the other into Out, the generator taken
// once for all of them: the same numbers as Count calls of Random(n).
void RandomDraws(int32_t n, int32_t* Out, int32_t Count);
// 0 <= result < 1: the new seed / 2^32.
double RandomReal();
// Seeds the generator from the clock.
void Randomize();

}  // namespace natal
