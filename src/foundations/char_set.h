#pragma once
// A set of one-byte characters, as the word and removal routines take it.

#include <bitset>
#include <string_view>

namespace natal {

using TCharSet = std::bitset<256>;

// The set of the characters of the text.
inline TCharSet CharSet(std::string_view chars) {
    TCharSet set;
    for (char c : chars) set.set(static_cast<unsigned char>(c));
    return set;
}

inline bool InSet(const TCharSet& set, char c) { return set.test(static_cast<unsigned char>(c)); }

}  // namespace natal
