#include "framework/html_escape.h"

#include <cstdio>

namespace natal::framework {

std::string EscapeHtml(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    for (char c : utf8) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    auto unicode = [&out](unsigned code) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
        out += buffer;
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c == '"')
            out += "\\\"";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20 || c == 0x7F || c == '<' || c == '>' || c == '&')
            unicode(c);
        else if (c == 0xE2 && i + 2 < utf8.size() &&
                 static_cast<unsigned char>(utf8[i + 1]) == 0x80 &&
                 (static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ||
                  static_cast<unsigned char>(utf8[i + 2]) == 0xA9)) {
            unicode(static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ? 0x2028 : 0x2029);
            i += 2;
        } else
            out += static_cast<char>(c);
    }
    out += '"';
    return out;
}

}  // namespace natal::framework
