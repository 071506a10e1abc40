#pragma once
// Conversion of the atlas's town names from code page 866 (DOS Cyrillic) to
// code page 1251 (Windows Cyrillic).

#include <array>
#include <cstdint>

#include "rtl/short_string.h"

namespace natal {

// Indexed by a code page 866 byte, its code page 1251 byte. The box-drawing
// characters 176..223 become blanks; 240..255 follow a list of the system's own.
extern const std::array<std::uint8_t, 256> CyrTable;

// S converted through CyrTable byte by byte (at most 255 characters).
ShortString DosToWinCyr(const ShortString& S);

}  // namespace natal
