#pragma once
// The names of chart pictures: month "_" day "_nat_ch_" running number "_"
// token ".gif" or ".jpg" (1-2, 1-2 and 1-20 digits; the token is 128 random
// bits as 32 lower-case hex digits). The web server serves only such names
// from the picture folder, so a name without its token, or with another, is
// never served; the sweeper removes such names and those of the former form,
// which had no token and a number of 1-4 digits. Header-only, so that the web
// server needs nothing of the framework but its headers.

#include <cstddef>
#include <string_view>

namespace natal::framework {

// The random bytes of a picture's token.
inline constexpr std::size_t PictureTokenBytes = 16;

namespace picture_name_detail {

// Takes 1..most digits from the front of `text`.
inline bool TakeDigits(std::string_view& text, std::size_t most) {
    std::size_t count = 0;
    while (count < text.size() && count <= most && text[count] >= '0' && text[count] <= '9')
        ++count;
    if (count == 0 || count > most) return false;
    text.remove_prefix(count);
    return true;
}

inline bool TakeText(std::string_view& text, std::string_view part) {
    if (text.substr(0, part.size()) != part) return false;
    text.remove_prefix(part.size());
    return true;
}

// Takes exactly `count` lower-case hex digits from the front of `text`.
inline bool TakeLowerHex(std::string_view& text, std::size_t count) {
    if (text.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f')))
            return false;
    text.remove_prefix(count);
    return true;
}

inline bool TakeDate(std::string_view& text) {
    return TakeDigits(text, 2) && TakeText(text, "_") && TakeDigits(text, 2) &&
           TakeText(text, "_nat_ch_");
}

inline bool IsExtension(std::string_view text) { return text == ".gif" || text == ".jpg"; }

}  // namespace picture_name_detail

inline bool IsPictureName(std::string_view name) {
    using namespace picture_name_detail;
    return TakeDate(name) && TakeDigits(name, 20) && TakeText(name, "_") &&
           TakeLowerHex(name, 2 * PictureTokenBytes) && IsExtension(name);
}

// A picture name of the former form, month "_" day "_nat_ch_" number (1-4
// digits) and the extension: never served, removed by the sweeper.
inline bool IsFormerPictureName(std::string_view name) {
    using namespace picture_name_detail;
    return TakeDate(name) && TakeDigits(name, 4) && IsExtension(name);
}

}  // namespace natal::framework
