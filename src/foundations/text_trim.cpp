/*
 * Shortens the string in place by one character, then cuts it to MaxLen, a negative MaxLen
 * counting as 0.
 */
#include "foundations/text_trim.h"

namespace natal {

void DeleteLastChar(ShortString& S, std::int32_t MaxLen) {
    if (!S.empty()) S.pop_back();
    const auto limit = static_cast<std::size_t>(MaxLen < 0 ? 0 : MaxLen);
    if (S.size() > limit) S.resize(limit);
}

}  // namespace natal
