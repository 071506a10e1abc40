#pragma once
// Clamping a whole number and exchanging two memory blocks.

#include <cstdint>

namespace natal {

// X raised to Lo when below it, then lowered to Hi when above it.
std::int32_t ClampInt(std::int32_t Lo, std::int32_t Hi, std::int32_t X);
// Exchanges Size bytes of A and B; the blocks must not overlap.
void SwapMem(void* A, void* B, std::uint16_t Size);

}  // namespace natal
