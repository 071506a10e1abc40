#pragma once
// The page over HTTP as a browser posts it: one session of the page, the
// lists, fields, tables and alert of its last copy.

#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host_process.h"

namespace natal::e2e {

// The alerts of the place fields.
inline constexpr const char* LatitudeAlert =
    "Latitude: type degrees.minutes (D.MM or D.MMSS) up to 90.00 without a sign, for example "
    "40.43, and choose N or S (minutes and seconds 00 to 59)";
inline constexpr const char* LongitudeAlert =
    "Longitude: type degrees.minutes (D.MM or D.MMSS) up to 180.00 without a sign, for example "
    "74.00, and choose E or W (minutes and seconds 00 to 59)";
inline constexpr const char* ZoneAlert =
    "Time Zone: type hours.minutes (H.MM or H.MMSS) with hours 0 to 15 without a sign, for "
    "example 5 or 5.30, and choose E or W (minutes and seconds 00 to 59)";

// The page copy's post address.
inline std::string ActionOf(const std::string& html) {
    std::smatch match;
    return std::regex_search(html, match, std::regex("action=\"([^\"]*)\"")) ? match[1].str() : "";
}

// The inner HTML of a list (found without a regular expression: town lists are long).
inline std::string ListOf(const std::string& html, const std::string& list) {
    const std::size_t start = html.find("<select id=\"" + list + "\"");
    if (start == std::string::npos) return {};
    const std::size_t inner = html.find('>', start);
    const std::size_t end = html.find("</select>", start);
    return inner == std::string::npos || end == std::string::npos
               ? std::string()
               : html.substr(inner + 1, end - inner - 1);
}

// The options of a list: value and text.
inline std::vector<std::pair<int, std::string>> OptionsOf(const std::string& html,
                                                          const std::string& list) {
    std::vector<std::pair<int, std::string>> options;
    const std::string inner = ListOf(html, list);
    std::regex option("<option value=\"(-?[0-9]+)\"[^>]*>([^<]*)</option>");
    for (auto it = std::sregex_iterator(inner.begin(), inner.end(), option);
         it != std::sregex_iterator(); ++it)
        options.emplace_back(std::stoi((*it)[1]), (*it)[2]);
    return options;
}

inline int IndexOf(const std::string& html, const std::string& list, const std::string& prefix) {
    for (const auto& [value, text] : OptionsOf(html, list))
        if (text.rfind(prefix, 0) == 0) return value;
    return -2;
}

inline std::string AttributeOf(const std::string& html, const std::string& id,
                               const std::string& attribute) {
    std::smatch element;
    if (!std::regex_search(html, element, std::regex("<[a-z]+ [^>]*id=\"" + id + "\"[^>]*>")))
        return "<none>";
    const std::string tag = element[0];
    std::smatch value;
    if (!std::regex_search(tag, value, std::regex(" " + attribute + "=\"([^\"]*)\"")))
        return "<none>";
    return value[1];
}

inline std::string TextOf(const std::string& html, const std::string& id) {
    std::smatch match;
    if (!std::regex_search(html, match, std::regex("id=\"" + id + "\"[^>]*>([^<]*)<")))
        return "<none>";
    return match[1];
}

// The content of an element up to its closing tag (a table's rows and cells).
inline std::string ElementOf(const std::string& html, const std::string& id,
                             const std::string& tag) {
    std::size_t start = html.find("id=\"" + id + "\"");
    if (start == std::string::npos) return "<none>";
    std::size_t end = html.find("</" + tag + ">", start);
    return end == std::string::npos ? "<none>" : html.substr(start, end - start);
}

// The text of the alert a page shows, or "<none>".
inline std::string AlertOf(const std::string& html) {
    std::smatch match;
    if (!std::regex_search(html, match, std::regex(R"re(alert\("((?:[^"\\]|\\.)*)"\))re")))
        return "<none>";
    return match[1];
}

// The selected option's text of a list.
inline std::string SelectedOf(const std::string& html, const std::string& list) {
    const std::string inner = ListOf(html, list);
    std::smatch option;
    if (!std::regex_search(inner, option,
                           std::regex("<option value=\"-?[0-9]+\" selected>([^<]*)</option>")))
        return "<none>";
    return option[1];
}

class PageSession {
public:
    explicit PageSession(const HostProcess& host) : host_(host) {}

    bool Open() {
        Reply redirect = Http(host_.port, "GET", Script);
        if (redirect.status != 303) return false;
        page = Http(host_.port, "GET", redirect.Header("location"));
        return page.status == 200;
    }
    Reply& Post(const std::string& body) {
        page = Http(host_.port, "POST", ActionOf(page.body), body);
        return page;
    }
    // Picks a town through the three lists with the date fields as given.
    bool PickTown(const std::string& Region, const std::string& Country, const std::string& Town,
                  const std::string& DateFields) {
        const int region = IndexOf(page.body, "IWComboBox2", Region);
        if (region < 0) return false;
        Post("IWComboBox2=" + std::to_string(region) + "&__event=IWComboBox2");
        const int country = IndexOf(page.body, "IWComboBox3", Country);
        if (country < 0) return false;
        Post("IWComboBox3=" + std::to_string(country) + "&__event=IWComboBox3");
        const int town = IndexOf(page.body, "IWComboBox4", Town);
        if (town < 0) return false;
        Post(DateFields + "&IWComboBox4=" + std::to_string(town) + "&__event=IWComboBox4");
        return page.status == 200;
    }
    // The chart's date line, positions and aspects as the page shows them.
    std::string Chart() const {
        return TextOf(page.body, "IWRectangle1") + "\n" + ElementOf(page.body, "IWGrid1", "table") +
               "\n" + ElementOf(page.body, "IWGrid2", "table");
    }
    Reply page;

private:
    const HostProcess& host_;
};

// Every field of the birth data as a browser posts it, with the fields of
// `changes` ("name=value&...") in place of the defaults.
inline std::string BirthFields(const std::string& changes) {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"IWEdit4", "2006"},   {"IWComboBox1", "9"}, {"IWEdit2", "1"},      {"IWEdit3", "9%3A00"},
        {"IWComboBox8", "0"},  {"IWEdit1", "40.43"}, {"IWComboBox12", "0"}, {"IWEdit6", "74.00"},
        {"IWComboBox13", "1"}, {"IWEdit7", "5"},     {"IWComboBox14", "1"},
    };
    std::stringstream given(changes);
    for (std::string pair; std::getline(given, pair, '&');) {
        const std::size_t equals = pair.find('=');
        for (auto& field : fields)
            if (field.first == pair.substr(0, equals)) field.second = pair.substr(equals + 1);
    }
    std::string body;
    for (const auto& [name, value] : fields) body += name + "=" + value + "&";
    return body;
}


}  // namespace natal::e2e
