/*
 * Parses INI text into a list of sections, each with its key and value pairs in file order, and
 * answers lookups by scanning that list. Load reads the whole file and passes the text to the
 * constructor, which splits it into lines and sorts them into headers and entries by dialect.
 * ReadInteger builds on ReadString and ParseIniInteger. Duplicates are stored as they come, and
 * the scan order alone decides which one counts.
 */
#include "platform/ini_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "rtl/errors.h"

namespace natal::platform {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The length check keeps a lone quote character from serving as both ends. Quotes that differ, as
// in "a', stay. Since trimming comes first, blanks inside the quotes survive.
std::string_view StripQuotes(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

// Splits text into lines at LF, CR LF or a lone CR.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.substr(start, i - start));
            // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    // Keeps a last line that has no line end. Text that ends with a line end adds no empty line:
    // "a\n" gives one line, "a\n\nb" gives three.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The section name of a header line, or nullopt when the line is no header.
std::optional<std::string_view> SectionHeader(std::string_view line, IniDialect dialect) {
    // No trimming here: a blank before "[" or after "]" makes the line an ordinary one.
    if (dialect == IniDialect::Style) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            return line.substr(1, line.size() - 2);
        }
        return std::nullopt;
    }
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // "[ Main ] note" has its "]" at 7, so six characters after the "[" are taken and trimmed to
    // "Main".
    return TrimBlanks(line.substr(1, close - 1));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Writes value only on success, so a caller's variable keeps its content when the text is
// rejected. Blanks after the number count as a failure: "12 " is refused.
bool ParseIniInteger(std::string_view s, std::int32_t& value) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;

    if (s.front() == '$' || (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))) {
        s.remove_prefix(s.front() == '$' ? 1 : 2);
        if (s.empty()) return false;
        std::uint64_t v = 0;
        for (char c : s) {
            const int d = HexDigit(c);
            if (d < 0) return false;
            v = v * 16 + static_cast<unsigned>(d);
            // Checked after every digit, so v cannot overflow its 64 bits however long the text
            // is, while leading zeros remain free.
            if (v > 0xFFFFFFFFull) return false;
        }
        std::uint32_t bits = static_cast<std::uint32_t>(v);
        // Unsigned negation wraps around without undefined behaviour: "-$1" becomes 0xFFFFFFFF,
        // which is -1.
        if (negative) bits = 0u - bits;
        value = static_cast<std::int32_t>(bits);
        return true;
    }

    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Lets 2147483648 through because "-2147483648" is valid. Without a minus sign that same
        // value is turned down by the check after the loop.
        if (v > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1)
            return false;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

// current points into sections_, which may move its elements when it grows. That does no harm
// because the pointer is set anew after each push_back, and entries go only to the newest section.
IniText::IniText(std::string_view text, IniDialect dialect) {
    Section* current = nullptr;
    for (std::string_view line : SplitLines(text)) {
        if (auto name = SectionHeader(line, dialect)) {
            sections_.push_back({std::string(*name), {}});
            current = &sections_.back();
            continue;
        }
        if (current == nullptr) continue;
        if (line == "\x1A") continue;
        // "a=b=c" gives the key "a" and the value "b=c". A line without "=" is dropped.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = line.substr(0, eq);
        std::string_view val = line.substr(eq + 1);
        if (dialect == IniDialect::Profile) {
            key = TrimBlanks(key);
            val = StripQuotes(TrimBlanks(val));
        }
        // The line views point into the caller's text, so the strings are copied here. Load
        // depends on this, as its buffer ends with the call.
        current->entries.emplace_back(std::string(key), std::string(val));
    }
}

std::optional<IniText> IniText::Load(const std::string& path, IniDialect dialect) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file is accepted. Any failure of stat
    // counts as no file, not as an error.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;

    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved at once, since building the message or closing the file may change it.
        const int err = errno;
        throw EInOutError("Cannot open file \"" + name + "\": " + std::strerror(err), err);
    }
    std::string text;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A read interrupted by a signal is simply repeated.
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            throw EInOutError("Cannot read file \"" + name + "\": " + std::strerror(err), err);
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return IniText(text, dialect);
}

// When a section name occurs twice, a key missing from the first is still looked for in the
// second. A key with an empty value is found and gives an empty string, not nullopt.
std::optional<std::string> IniText::ReadString(std::string_view section,
                                               std::string_view key) const {
    for (const Section& s : sections_) {
        if (!SameNameIgnoringCase(s.name, section)) continue;
        for (const auto& [k, v] : s.entries) {
            if (SameNameIgnoringCase(k, key)) return v;
        }
    }
    return std::nullopt;
}

std::int32_t IniText::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t Default) const {
    const auto text = ReadString(section, key);
    std::int32_t value = 0;
    // An empty value is no number either, so it also yields Default.
    if (text && ParseIniInteger(*text, value)) return value;
    return Default;
}

}  // namespace natal::platform
