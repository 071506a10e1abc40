// Names of the cases of parameterised test suites, made from their rows, so
// that every case shows under a readable name and `ctest -R` can pick one.
// GoogleTest accepts only letters, digits and '_' in such names and refuses
// two cases of one suite with the same name.
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace natal::testing {

namespace param_names_detail {

inline void AppendWord(std::string& name, std::string_view word) {
    if (!name.empty() && name.back() != '_') name += '_';
    name += word;
    name += '_';
}

inline std::string Trimmed(std::string name) {
    while (!name.empty() && name.back() == '_') name.pop_back();
    std::size_t start = 0;
    while (start < name.size() && name[start] == '_') ++start;
    return start == name.size() ? "empty" : name.substr(start);
}

}  // namespace param_names_detail

// A name for a case whose row is described by a label ("style blank before
// key"): letters and digits are kept, every run of anything else becomes '_'.
inline std::string NameFromLabel(std::string_view label) {
    std::string name;
    for (const char c : label) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return param_names_detail::Trimmed(name);
}

// A name for a case whose row is an input text ("R1 =400", "a=%41"): letters,
// digits and '_' are kept, every other character is spelt as a word between
// underscores ("R1_sp_eq_400", "a_eq_pct_41"), bytes that have no word as
// x and their hexadecimal value. The empty text is "empty".
inline std::string NameFromText(std::string_view text) {
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '_') {
            if (c != '_' || (!name.empty() && name.back() != '_')) name += c;
            continue;
        }
        switch (c) {
            case ' ': param_names_detail::AppendWord(name, "sp"); break;
            case '\t': param_names_detail::AppendWord(name, "tab"); break;
            case '\r': param_names_detail::AppendWord(name, "cr"); break;
            case '\n': param_names_detail::AppendWord(name, "lf"); break;
            case '=': param_names_detail::AppendWord(name, "eq"); break;
            case '&': param_names_detail::AppendWord(name, "and"); break;
            case '%': param_names_detail::AppendWord(name, "pct"); break;
            case '/': param_names_detail::AppendWord(name, "slash"); break;
            case '.': param_names_detail::AppendWord(name, "dot"); break;
            case '+': param_names_detail::AppendWord(name, "plus"); break;
            case '-': param_names_detail::AppendWord(name, "minus"); break;
            case '$': param_names_detail::AppendWord(name, "dollar"); break;
            case ';': param_names_detail::AppendWord(name, "semi"); break;
            case ':': param_names_detail::AppendWord(name, "colon"); break;
            case ',': param_names_detail::AppendWord(name, "comma"); break;
            case '"': param_names_detail::AppendWord(name, "quote"); break;
            case '\'': param_names_detail::AppendWord(name, "apos"); break;
            case '[': param_names_detail::AppendWord(name, "lsq"); break;
            case ']': param_names_detail::AppendWord(name, "rsq"); break;
            default: {
                char hex[4];
                std::snprintf(hex, sizeof hex, "x%02X", byte);
                param_names_detail::AppendWord(name, hex);
            }
        }
    }
    return param_names_detail::Trimmed(name);
}

}  // namespace natal::testing
