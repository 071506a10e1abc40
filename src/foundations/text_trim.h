#pragma once
// Dropping the last character of a short string.

#include <cstdint>

#include "rtl/short_string.h"

namespace natal {

// S without its last character (an empty or one-character S becomes empty),
// kept to at most MaxLen characters.
void DeleteLastChar(ShortString& S, std::int32_t MaxLen);

}  // namespace natal
