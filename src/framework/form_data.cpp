#include "framework/form_data.h"

#include <algorithm>
#include <cctype>

#include "framework/text_edge.h"

namespace natal::framework {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent- and plus-decoding of one name or value.
bool Decode(std::string_view encoded, std::string& out, std::string* error) {
    out.clear();
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            int high = i + 1 < encoded.size() ? HexDigit(encoded[i + 1]) : -1;
            int low = i + 2 < encoded.size() ? HexDigit(encoded[i + 2]) : -1;
            if (high < 0 || low < 0) {
                if (error) *error = "bad percent-encoding";
                return false;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    if (out.find('\0') != std::string::npos) {
        if (error) *error = "NUL character";
        return false;
    }
    if (!IsValidUtf8(out)) {
        if (error) *error = "invalid UTF-8";
        return false;
    }
    return true;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<FormData> FormData::Parse(std::string_view body, std::string* error) {
    FormData data;
    if (body.empty()) return data;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view segment = body.substr(start, end - start);
        if (segment.empty()) {
            if (error) *error = "empty field";
            return std::nullopt;
        }
        std::size_t equals = segment.find('=');
        FormField field;
        if (!Decode(segment.substr(0, equals), field.name, error)) return std::nullopt;
        if (equals != std::string_view::npos &&
            !Decode(segment.substr(equals + 1), field.value, error))
            return std::nullopt;
        if (field.name.empty()) {
            if (error) *error = "empty field name";
            return std::nullopt;
        }
        if (data.Find(field.name)) {
            if (error) *error = "field given twice";
            return std::nullopt;
        }
        if (data.fields_.size() == kMaxFields) {
            if (error) *error = "too many fields";
            return std::nullopt;
        }
        data.fields_.push_back(std::move(field));
        start = end + 1;
    }
    return data;
}

const std::string* FormData::Find(std::string_view name) const {
    auto found = std::find_if(fields_.begin(), fields_.end(),
                              [name](const FormField& field) { return field.name == name; });
    return found == fields_.end() ? nullptr : &found->value;
}

bool IsFormContentType(std::string_view content_type) {
    std::size_t semicolon = content_type.find(';');
    if (Lower(Trim(content_type.substr(0, semicolon))) != "application/x-www-form-urlencoded")
        return false;
    while (semicolon != std::string_view::npos) {
        std::size_t next = content_type.find(';', semicolon + 1);
        std::string parameter = Lower(Trim(content_type.substr(
            semicolon + 1,
            next == std::string_view::npos ? std::string_view::npos : next - semicolon - 1)));
        if (parameter.rfind("charset=", 0) == 0) {
            std::string charset = parameter.substr(8);
            if (charset.size() >= 2 && charset.front() == '"' && charset.back() == '"')
                charset = charset.substr(1, charset.size() - 2);
            if (charset != "utf-8" && charset != "utf8") return false;
        }
        semicolon = next;
    }
    return true;
}

}  // namespace natal::framework
