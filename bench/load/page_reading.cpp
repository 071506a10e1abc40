#include "page_reading.h"

#include <cstdlib>

namespace natal::load {
namespace {

// The opening tag of the element whose id is `id`.
std::optional<std::string_view> TagOf(std::string_view html, std::string_view id) {
    std::string needle = "id=\"" + std::string(id) + "\"";
    std::size_t at = html.find(needle);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t open = html.rfind('<', at);
    std::size_t close = html.find('>', at);
    if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
    return html.substr(open, close - open + 1);
}

}  // namespace

std::string Unescape(std::string_view text) {
    static const std::pair<std::string_view, char> kReferences[] = {
        {"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
        {"&quot;", '"'}, {"&#39;", '\''}, {"&#x27;", '\''}};
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [reference, c] : kReferences) {
                if (text.substr(i, reference.size()) == reference) {
                    plain += c;
                    i += reference.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) plain += text[i++];
    }
    return plain;
}

std::string ActionOf(std::string_view html) {
    std::optional<std::string> action = AttributeOf(html, "IWForm", "action");
    return action ? Unescape(*action) : std::string();
}

std::optional<std::string> AttributeOf(std::string_view html, std::string_view id,
                                       std::string_view attribute) {
    std::optional<std::string_view> tag = TagOf(html, id);
    if (!tag) return std::nullopt;
    std::string needle = " " + std::string(attribute) + "=\"";
    std::size_t at = tag->find(needle);
    if (at == std::string_view::npos) return std::nullopt;
    at += needle.size();
    std::size_t end = tag->find('"', at);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(tag->substr(at, end - at));
}

std::optional<std::string> TextOf(std::string_view html, std::string_view id) {
    std::optional<std::string_view> tag = TagOf(html, id);
    if (!tag) return std::nullopt;
    std::size_t start = static_cast<std::size_t>(tag->data() + tag->size() - html.data());
    std::size_t end = html.find('<', start);
    if (end == std::string_view::npos) return std::nullopt;
    return Unescape(html.substr(start, end - start));
}

std::vector<Option> OptionsOf(std::string_view html, std::string_view id) {
    std::vector<Option> options;
    std::optional<std::string_view> tag = TagOf(html, id);
    if (!tag || tag->substr(0, 7) != "<select") return options;
    std::size_t at = static_cast<std::size_t>(tag->data() + tag->size() - html.data());
    std::size_t end = html.find("</select>", at);
    if (end == std::string_view::npos) return options;
    std::string_view inner = html.substr(at, end - at);
    for (std::size_t pos = inner.find("<option value=\""); pos != std::string_view::npos;
         pos = inner.find("<option value=\"", pos + 1)) {
        std::size_t value = pos + 15;
        std::size_t text = inner.find('>', value);
        std::size_t text_end = inner.find('<', text);
        if (text == std::string_view::npos || text_end == std::string_view::npos) break;
        Option option;
        option.value = std::atoi(std::string(inner.substr(value, 12)).c_str());
        option.text = Unescape(inner.substr(text + 1, text_end - text - 1));
        options.push_back(std::move(option));
    }
    return options;
}

std::optional<std::string> AlertOf(std::string_view html) {
    std::size_t at = html.find("alert(\"");
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t start = at + 7;
    std::size_t end = start;
    while (end < html.size() && html[end] != '"') end += html[end] == '\\' ? 2 : 1;
    return std::string(html.substr(start, end - start));
}

}  // namespace natal::load
