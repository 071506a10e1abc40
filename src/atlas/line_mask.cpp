/*
 * XORs a line with a position-dependent mask, so the same call masks and unmasks it.
 */
#include "atlas/multi_file.h"

namespace natal {

std::uint8_t TMultiFile::MaskByte(std::size_t Position) {
    // Position 1 gives 1 + 20 % 31 = 21.
    return static_cast<std::uint8_t>(1 + (13 * (Position % 31) + 7) % 31);
}

std::string TMultiFile::MaskLine(const std::string& Text) {
    std::string masked(Text);
    for (std::size_t i = 0; i < masked.size(); ++i)
        masked[i] = static_cast<char>(static_cast<std::uint8_t>(masked[i]) ^ MaskByte(i + 1));
    return masked;
}

}  // namespace natal
