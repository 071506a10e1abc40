#pragma once
// Short-string helpers: padding and trimming, words separated by a set of
// delimiters, removing and replacing characters, shortening with "..", the
// folder separator. Short strings hold at most 255 characters; a longer result
// is cut. None of these routines raises a failure.
//
// The number helpers of the same family live in number_parsing.h,
// number_text.h and value_helpers.h and are included here.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundations/char_set.h"
#include "foundations/number_parsing.h"
#include "foundations/number_text.h"
#include "foundations/value_helpers.h"
#include "rtl/short_string.h"

namespace natal {

// Width - Length(S) copies of Ch before S when S is shorter than Width.
ShortString PadLeft(std::string_view S, char Ch, std::uint8_t Width);
// Characters below 33 removed at both ends.
ShortString TrimShort(std::string_view S);

// Words: maximal runs of characters outside Delims, counted from 1.
std::int32_t WordCount(std::string_view S, const TCharSet& Delims);
std::int32_t WordCountShort(std::string_view S, const TCharSet& Delims);
// The N-th word; empty when there is none.
std::string ExtractWord(std::int32_t N, std::string_view S, const TCharSet& Delims);
ShortString ExtractWordShort(std::int32_t N, std::string_view S, const TCharSet& Delims);
// The 1-based position of the N-th word's first character; 0 when there is none.
std::uint8_t WordPositionShort(std::int32_t N, std::string_view S, const TCharSet& Delims);

// S + "/" unless S is empty or ends in "/", "\", ":" or the character 0.
ShortString AddBackslash(std::string_view S);

// S without every occurrence of Ch, or of the characters in Chars.
std::string RemoveChar(std::string_view S, char Ch);
std::string RemoveChars(std::string_view S, const TCharSet& Chars);
ShortString RemoveCharsShort(std::string_view S, const TCharSet& Chars);
// The first occurrence of OldText in S replaced by NewText.
std::string ReplaceFirst(std::string_view OldText, std::string_view NewText, std::string_view S);
// S when at most Max long; otherwise its first Max - 2 characters and "..".
ShortString ShortenDots(std::string_view S, std::int32_t Max);
// S with the letters a..z upper-cased; every other byte (the code page's own
// letters too) as it is.
std::string UpperCase(std::string S);

}  // namespace natal
