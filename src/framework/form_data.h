#pragma once
// The body of a form post (application/x-www-form-urlencoded, UTF-8), read
// strictly: a post that is not exactly what a browser sends is refused whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace natal::framework {

struct FormField {
    std::string name;
    std::string value;  // UTF-8
};

class FormData {
public:
    // Reads a body; on failure returns nothing and says why in `error`.
    // Refused: a "%" not followed by two hex digits, invalid UTF-8, a NUL,
    // an empty name or segment, a name given twice, more than kMaxFields fields.
    static std::optional<FormData> Parse(std::string_view body, std::string* error = nullptr);

    static constexpr std::size_t kMaxFields = 256;

    // The value of a field, or nothing when the post has no such field.
    const std::string* Find(std::string_view name) const;
    const std::vector<FormField>& Fields() const { return fields_; }

private:
    std::vector<FormField> fields_;
};

// True when a Content-Type header names a form post in UTF-8 (or no charset).
bool IsFormContentType(std::string_view content_type);

}  // namespace natal::framework
