#pragma once
// The names of chart pictures: month "_" day "_nat_ch_" number ".gif" or
// ".jpg" (1-2, 1-2 and 1-4 digits). The web server serves only such names from
// the picture folder, and the sweeper removes only such names. Header-only,
// so that the web server needs nothing of the framework but its headers.

#include <cstddef>
#include <string_view>

namespace natal::framework {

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

}  // namespace picture_name_detail

inline bool IsPictureName(std::string_view name) {
    using namespace picture_name_detail;
    return TakeDigits(name, 2) && TakeText(name, "_") && TakeDigits(name, 2) &&
           TakeText(name, "_nat_ch_") && TakeDigits(name, 4) && (name == ".gif" || name == ".jpg");
}

}  // namespace natal::framework
