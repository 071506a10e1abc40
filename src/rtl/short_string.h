#pragma once
// Short strings: byte strings in code page 1251 with a declared maximum length.
// Every store into a field of declared length cuts the text to that length.

#include <cstddef>
#include <string>
#include <string_view>

namespace natal {

using ShortString = std::string;

constexpr std::size_t kShortStringMax = 255;

// The first n bytes of s (all of s when it is shorter).
inline std::string CutTo(std::string_view s, std::size_t n = kShortStringMax) {
    return std::string(s.substr(0, n));
}

}  // namespace natal
