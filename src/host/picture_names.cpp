/*
 * Checks a file name by cutting the expected pieces off the front of a view, one after another,
 * until just the extension is left to compare.
 */
#include "host/picture_names.h"

namespace natal::host {
namespace {

bool TakeDigits(std::string_view& text, std::size_t most) {
    std::size_t count = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9') ++count;
    // On failure the view stays as it was; "123" with a most of 2 is refused, not cut to "12".
    if (count == 0 || count > most) return false;
    text.remove_prefix(count);
    return true;
}

bool TakeText(std::string_view& text, std::string_view part) {
    if (text.substr(0, part.size()) != part) return false;
    text.remove_prefix(part.size());
    return true;
}

}  // namespace

bool IsServedPictureName(std::string_view name) {
    return TakeDigits(name, 2) && TakeText(name, "_") && TakeDigits(name, 2) &&
           TakeText(name, "_nat_ch_") && TakeDigits(name, 4) && (name == ".gif" || name == ".jpg");
}

}  // namespace natal::host
