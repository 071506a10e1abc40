/*
 * Works on text byte by byte. Counting, extracting and locating words all run through ForEachWord,
 * so they agree on what a word is. The short variants cut their input to kShortStringMax before
 * working, so nothing beyond that limit is counted or found.
 */
#include "foundations/string_helpers.h"

namespace natal {

namespace {

// Calls visit(start, length) for every word of S, in order, until it returns false.
template <typename Visit>
void ForEachWord(std::string_view S, const TCharSet& Delims, Visit visit) {
    // A run of delimiters separates only once, and those at the ends are skipped: with a comma as
    // delimiter, ",a,,b," holds two words and no empty ones.
    std::size_t i = 0;
    while (i < S.size()) {
        while (i < S.size() && InSet(Delims, S[i])) ++i;
        if (i >= S.size()) return;
        std::size_t start = i;
        while (i < S.size() && !InSet(Delims, S[i])) ++i;
        if (!visit(start, i - start)) return;
    }
}

// 0-based start and length of the N-th word; false when there is none.
bool FindWord(std::int32_t N, std::string_view S, const TCharSet& Delims, std::size_t& start,
              std::size_t& length) {
    if (N < 1) return false;
    std::int32_t count = 0;
    bool found = false;
    ForEachWord(S, Delims, [&](std::size_t wordStart, std::size_t wordLength) {
        // Returning true moves on to the next word. start and length are written only for the
        // N-th, so they stay as they were when there are too few words.
        if (++count < N) return true;
        start = wordStart;
        length = wordLength;
        found = true;
        return false;
    });
    return found;
}

}  // namespace

ShortString PadLeft(std::string_view S, char Ch, std::uint8_t Width) {
    std::string text = CutTo(S);
    // Width is a minimum: "7" padded with zeros to 2 gives "07", while "123" stays whole.
    if (text.size() < Width) text.insert(0, Width - text.size(), Ch);
    return text;
}

ShortString TrimShort(std::string_view S) {
    std::string_view text = S.substr(0, kShortStringMax);
    // Trims blanks and all control characters. Without the unsigned cast, bytes from 0x80 up would
    // be negative where char is signed, and letters of the code page would be trimmed as well.
    auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) < 33; };
    while (!text.empty() && isTrimmed(text.front())) text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::int32_t WordCount(std::string_view S, const TCharSet& Delims) {
    std::int32_t count = 0;
    ForEachWord(S, Delims, [&](std::size_t, std::size_t) {
        ++count;
        return true;
    });
    return count;
}

std::int32_t WordCountShort(std::string_view S, const TCharSet& Delims) {
    // A word crossing the limit still counts, by the part that remains.
    return WordCount(S.substr(0, kShortStringMax), Delims);
}

std::string ExtractWord(std::int32_t N, std::string_view S, const TCharSet& Delims) {
    std::size_t start = 0, length = 0;
    if (!FindWord(N, S, Delims, start, length)) return {};
    return std::string(S.substr(start, length));
}

ShortString ExtractWordShort(std::int32_t N, std::string_view S, const TCharSet& Delims) {
    return ExtractWord(N, S.substr(0, kShortStringMax), Delims);
}

std::uint8_t WordPositionShort(std::int32_t N, std::string_view S, const TCharSet& Delims) {
    std::size_t start = 0, length = 0;
    if (!FindWord(N, S.substr(0, kShortStringMax), Delims, start, length)) return 0;
    // Positions count from 1, which leaves 0 free to mean that there is no such word.
    return static_cast<std::uint8_t>(start + 1);
}

ShortString AddBackslash(std::string_view S) {
    std::string text = CutTo(S);
    if (text.empty()) return text;
    char last = text.back();
    // A text already ending in a separator, a drive colon or a zero byte stays as it is, and so
    // does an empty one, which would otherwise turn into the root path.
    if (last == '/' || last == '\\' || last == ':' || last == '\0') return text;
    return CutTo(text + "/");
}

std::string RemoveChar(std::string_view S, char Ch) {
    std::string result;
    result.reserve(S.size());
    for (char c : S)
        if (c != Ch) result.push_back(c);
    return result;
}

std::string RemoveChars(std::string_view S, const TCharSet& Chars) {
    std::string result;
    result.reserve(S.size());
    for (char c : S)
        if (!InSet(Chars, c)) result.push_back(c);
    return result;
}

ShortString RemoveCharsShort(std::string_view S, const TCharSet& Chars) {
    // The cut comes before the removal, so removed characters make no room for later ones.
    return RemoveChars(S.substr(0, kShortStringMax), Chars);
}

std::string ReplaceFirst(std::string_view OldText, std::string_view NewText, std::string_view S) {
    std::string result(S);
    // find reports an empty text at position 0, so without this test NewText would be inserted at
    // the front.
    if (OldText.empty()) return result;
    std::size_t at = result.find(OldText);
    if (at != std::string::npos) result.replace(at, OldText.size(), NewText);
    return result;
}

ShortString ShortenDots(std::string_view S, std::int32_t Max) {
    std::string_view text = S.substr(0, kShortStringMax);
    // Compared as signed numbers, because a negative Max would become huge as a size. Text that
    // fits returns unchanged; otherwise the two dots count towards Max: "Jupiter" with 5 gives
    // "Jup..". A Max below 2 still gives both dots.
    if (static_cast<std::int64_t>(text.size()) <= Max) return std::string(text);
    if (Max < 2) return "..";
    return std::string(text.substr(0, static_cast<std::size_t>(Max - 2))) + "..";
}

// Changes only a to z, whatever the locale; bytes of other alphabets pass through unchanged.
std::string UpperCase(std::string S) {
    for (char& c : S)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return S;
}

}  // namespace natal
