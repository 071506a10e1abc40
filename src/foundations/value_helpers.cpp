/*
 * Small value helpers: a range clamp, and a block exchange through a temporary copy.
 */
#include "foundations/value_helpers.h"

#include <cstring>
#include <vector>

namespace natal {

std::int32_t ClampInt(std::int32_t Lo, std::int32_t Hi, std::int32_t X) {
    if (X < Lo) X = Lo;
    // Hi is tested last and wins over a larger Lo: ClampInt(5, 3, 4) gives 3.
    if (X > Hi) X = Hi;
    return X;
}

void SwapMem(void* A, void* B, std::uint16_t Size) {
    if (Size == 0) return;
    std::vector<unsigned char> temporary(Size);
    std::memcpy(temporary.data(), A, Size);
    std::memcpy(A, B, Size);
    std::memcpy(B, temporary.data(), Size);
}

}  // namespace natal
