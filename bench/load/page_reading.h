#pragma once
// What the driver reads from the page's HTML: the post address of the copy,
// the options of a list, an element's attribute or text, the alert.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace natal::load {

struct Option {
    int value = 0;
    std::string text;
};

// The form's action: the address to post the next step to ("" when none).
std::string ActionOf(std::string_view html);
// The options of the list with this id, in order.
std::vector<Option> OptionsOf(std::string_view html, std::string_view id);
// The value of an attribute of the element with this id; empty when absent.
std::optional<std::string> AttributeOf(std::string_view html, std::string_view id,
                                       std::string_view attribute);
// The text right after the opening tag of the element with this id.
std::optional<std::string> TextOf(std::string_view html, std::string_view id);
// The alert the page shows when it loads, as written in its script (JSON string).
std::optional<std::string> AlertOf(std::string_view html);

// Replaces HTML character references of the five escaped characters.
std::string Unescape(std::string_view text);

}  // namespace natal::load
