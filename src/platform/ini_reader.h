#pragma once
// A small reader of INI text in the two dialects the style and palette files
// are written in.
//
// Style dialect (wheel-style files): lines end at LF, CR LF or a lone CR; a
// line that starts with "[" and ends with "]" opens the section named between
// them; every other line of a section is key "=" value, split at the first
// "=", with nothing trimmed; lines before the first section and a line that is
// the single character 26 are ignored.
//
// Profile dialect (palette files): the same lines, but the section header, the
// key and the value are trimmed of blanks and tabs, text after the closing "]"
// is ignored, and one matching pair of quotes around a value is removed.
//
// In both, section and key names compare without regard to ASCII case, and
// the first occurrence of a key (in the first section of that name that holds
// it) wins. Neither dialect knows inline comments or a byte-order mark.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace natal::platform {

enum class IniDialect { Style, Profile };

class IniText {
public:
    explicit IniText(std::string_view text, IniDialect dialect);

    // Reads a whole file. No regular file of that name gives nullopt; a file
    // that exists but cannot be read throws EInOutError naming the file (not
    // its folder).
    static std::optional<IniText> Load(const std::string& path, IniDialect dialect);

    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;

    // The key's value as a whole number (ParseIniInteger), or Default when the
    // key or section is missing or the value is not a number.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t Default) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    std::vector<Section> sections_;
};

// The number syntax of both dialects: spaces before the number are skipped;
// then an optional sign and either decimal digits (the value must fit 32 bits)
// or "$", "0x" or "0X" followed by 1 to 8 significant hex digits, read as a
// 32-bit two's-complement value ("$FFFFFFFF" is -1; a sign negates it).
// Nothing may follow. False when the text is not such a number.
bool ParseIniInteger(std::string_view text, std::int32_t& value);

}  // namespace natal::platform
