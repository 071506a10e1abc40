/*
 * Turns UTF-8 place names into the plain ASCII names the atlas lists. FoldToAscii decodes one code
 * point at a time, keeps printable ASCII, skips combining marks and looks the others up in a fold
 * table; one character without a fold rejects the whole text. TownListName then falls back to the
 * supplied ASCII name and tidies the result, so that it can't clash with the atlas file's own
 * marks.
 */
#include "ascii_names.h"

#include <algorithm>
#include <cctype>

#include "latin_fold_table.h"

namespace natal::atlasgen {

namespace {

// Decodes one UTF-8 sequence at pos; nothing for a malformed one.
std::optional<char32_t> NextCodePoint(const std::string& text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    // The leading bits give the length: 110 means 2 bytes, 1110 means 3, 11110 means 4. A stray
    // continuation byte gives 0 and is refused.
    int length = lead < 0x80         ? 1
                 : (lead >> 5) == 6  ? 2
                 : (lead >> 4) == 14 ? 3
                 : (lead >> 3) == 30 ? 4
                                     : 0;
    if (length == 0 || pos + length > text.size()) return std::nullopt;
    // The shift keeps only the payload bits of the lead byte. For C3 A9 the mask is 1F, leaving 3,
    // and 3 << 6 | 29 gives E9 (hexadecimal).
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return std::nullopt;
        cp = cp << 6 | (byte(pos + i) & 0x3F);
    }
    pos += length;
    return cp;
}

bool IsCombiningMark(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF);
}

// A binary search, so LatinFoldTable must stay sorted by CodePoint; an entry out of order may not
// be found.
const char* FoldOf(char32_t cp) {
    const auto* end = std::end(LatinFoldTable);
    const auto* it =
        std::lower_bound(std::begin(LatinFoldTable), end, cp,
                         [](const LatinFold& f, char32_t c) { return f.CodePoint < c; });
    return it != end && it->CodePoint == cp ? it->Ascii : nullptr;
}

std::string Tidy(std::string text) {
    std::replace(text.begin(), text.end(), '@', ' ');
    // The inserted blank breaks the pair, so each pass removes one "[$" and the loop ends.
    for (size_t at = text.find("[$"); at != std::string::npos; at = text.find("[$"))
        text.replace(at, 2, "[ $");
    std::string tidy;
    for (char c : text) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
        tidy += c;
    }
    while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    return tidy;
}

}  // namespace

bool IsPrintableAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c < 127; });
}

std::optional<std::string> FoldToAscii(const std::string& utf8) {
    std::string ascii;
    // A capital spelled with two letters ("AE" of the ligature) is written "Ae"
    // when a small letter follows it, as English writes such a name.
    size_t capitalPair = std::string::npos;
    // Lowers the rest of a pending pair when the next piece starts with a small letter: "AE" then
    // "r" gives "Aer", while "AE" then "R" stays "AER". The pending mark lasts for one piece only.
    const auto append = [&](const std::string& text) {
        if (capitalPair != std::string::npos && !text.empty() &&
            std::islower(static_cast<unsigned char>(text[0])))
            for (size_t i = capitalPair + 1; i < ascii.size(); ++i)
                ascii[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(ascii[i])));
        capitalPair = std::string::npos;
        ascii += text;
    };
    for (size_t pos = 0; pos < utf8.size();) {
        const auto cp = NextCodePoint(utf8, pos);
        if (!cp) return std::nullopt;
        if (*cp >= 32 && *cp < 127) {
            append(std::string(1, static_cast<char>(*cp)));
        } else if (IsCombiningMark(*cp)) {
            continue;
        } else if (const char* fold = FoldOf(*cp)) {
            const std::string text = fold;
            append(text);
            if (text.size() > 1 &&
                std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                capitalPair = ascii.size() - text.size();
        } else {
            return std::nullopt;
        }
    }
    return ascii;
}

std::optional<std::string> TownListName(const std::string& asciiName, const std::string& name) {
    std::optional<std::string> chosen = FoldToAscii(name);
    // An empty fold, as from a name made only of combining marks, also takes the ASCII name.
    if ((!chosen || chosen->empty()) && !asciiName.empty() && IsPrintableAscii(asciiName))
        chosen = asciiName;
    if (!chosen) return std::nullopt;
    std::string tidy = Tidy(*chosen);
    if (tidy.empty()) return std::nullopt;
    return tidy;
}

}  // namespace natal::atlasgen
