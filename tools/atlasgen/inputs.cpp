/*
 * Reads the generator's text inputs into plain structs and maps. The tab-separated tables share
 * SplitTabs, and the small ones also go through ReadTabTable, which drops comments and empty
 * lines; the two JSON readers scan the whole text for the strings they need. Malformed required
 * data throws InputError, while the tzdata.zi readers fall back to a default value. No state is
 * kept between calls.
 */
#include "inputs.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace natal::atlasgen {

namespace {

// Empty fields are kept so that column numbers stay fixed: a line with n tabs gives n + 1 fields,
// and an empty line gives one empty field.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t begin = 0;
    for (;;) {
        const size_t end = line.find('\t', begin);
        fields.push_back(
            line.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return fields;
        begin = end + 1;
    }
}

std::ifstream OpenInput(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw InputError("cannot open " + path);
    return file;
}

std::string WholeFile(const std::string& path) {
    std::ifstream file = OpenInput(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

template <class Number>
Number ReadNumber(const std::string& text, const char* what) {
    // The whole text must be a number. Empty text, a leading space or plus sign, and trailing
    // characters as in "12a" all throw, as does a value out of range.
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end)
        throw InputError(std::string("bad ") + what + " \"" + text + "\"");
    return value;
}

// ISO 6709 "+DDMM[SS]" or "+DDDMM[SS]" to decimal degrees.
double Iso6709Part(const std::string& text, int degreeDigits) {
    // The sign is taken off first and applied to the finished sum, because a degree field of 00
    // could not carry it: "-0030" with two degree digits is -(0 + 30 / 60.0) = -0.5. It also keeps
    // the plus sign away from ReadNumber, which would refuse it.
    const double sign = text[0] == '-' ? -1.0 : 1.0;
    const std::string digits = text.substr(1);
    const int degrees = ReadNumber<int>(digits.substr(0, degreeDigits), "zone.tab degrees");
    const int minutes = ReadNumber<int>(digits.substr(degreeDigits, 2), "zone.tab minutes");
    const int seconds = digits.size() > static_cast<size_t>(degreeDigits + 2)
                            ? ReadNumber<int>(digits.substr(degreeDigits + 2), "zone.tab seconds")
                            : 0;
    return sign * (degrees + minutes / 60.0 + seconds / 3600.0);
}

// Reads a JSON string starting at the opening quote; returns the UTF-8 text.
std::string JsonString(const std::string& text, size_t& pos) {
    // On success pos is left just behind the closing quote, so a caller can go on scanning from
    // there.
    if (text[pos] != '"') throw InputError("JSON string expected");
    std::string value;
    for (++pos; pos < text.size() && text[pos] != '"'; ++pos) {
        char c = text[pos];
        if (c != '\\') {
            value += c;
            continue;
        }
        c = text[++pos];
        if (c == 'u') {
            // The four hex digits become one to three UTF-8 bytes by size: 00E9 is below 0x800 and
            // gives C3 A9. The loop's own ++pos steps over the last digit.
            const unsigned cp = std::stoul(text.substr(pos + 1, 4), nullptr, 16);
            pos += 4;
            if (cp < 0x80) {
                value += static_cast<char>(cp);
            } else if (cp < 0x800) {
                value += static_cast<char>(0xC0 | cp >> 6);
                value += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                value += static_cast<char>(0xE0 | cp >> 12);
                value += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
                value += static_cast<char>(0x80 | (cp & 0x3F));
            }
        } else {
            value += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        }
    }
    if (pos >= text.size()) throw InputError("unterminated JSON string");
    ++pos;
    return value;
}

}  // namespace

GeoNamesTown ParseGeoNamesRow(const std::string& row) {
    const std::vector<std::string> f = SplitTabs(row);
    // Column 17, the time zone, is the highest one read, so 18 columns are the least that can be
    // indexed; further columns are ignored.
    if (f.size() < 18)
        throw InputError("GeoNames row with " + std::to_string(f.size()) + " columns");
    GeoNamesTown town;
    town.Id = ReadNumber<int64_t>(f[0], "geonameid");
    town.Name = f[1];
    town.AsciiName = f[2];
    town.Latitude = ReadNumber<double>(f[4], "latitude");
    town.Longitude = ReadNumber<double>(f[5], "longitude");
    town.FeatureCode = f[7];
    town.Country = f[8];
    town.Admin1 = f[10];
    // An empty population counts as 0, whereas an empty id or coordinate is an error.
    town.Population = f[14].empty() ? 0 : ReadNumber<int64_t>(f[14], "population");
    town.TimeZone = f[17];
    return town;
}

std::vector<GeoNamesTown> ReadGeoNamesTable(const std::string& path) {
    std::ifstream file = OpenInput(path);
    std::vector<GeoNamesTown> towns;
    std::string row;
    // The number advances on skipped empty rows too, so the error message gives the true line of
    // the file.
    for (size_t number = 1; std::getline(file, row); ++number) {
        if (row.empty()) continue;
        try {
            towns.push_back(ParseGeoNamesRow(row));
        } catch (const InputError& e) {
            throw InputError(path + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return towns;
}

std::vector<std::vector<std::string>> ReadTabTable(const std::string& path) {
    std::ifstream file = OpenInput(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        // The carriage return goes before the empty test, so that a blank line of a CRLF file is
        // skipped and no last field ends in one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        rows.push_back(SplitTabs(line));
    }
    return rows;
}

std::map<std::string, std::string> ReadCountryNames(const std::string& path) {
    std::map<std::string, std::string> names;
    // Rows with fewer than two columns are passed over without an error, and a repeated code takes
    // the later name.
    for (const auto& row : ReadTabTable(path))
        if (row.size() >= 2) names[row[0]] = row[1];
    return names;
}

std::vector<ZoneTabEntry> ReadZoneTab(const std::string& path) {
    std::vector<ZoneTabEntry> zones;
    for (const auto& row : ReadTabTable(path)) {
        if (row.size() < 3) throw InputError(path + ": short row");
        const std::string& coords = row[1];
        // The search starts at 1 to pass the latitude's own sign: "+4852+00220" splits at 5 into
        // "+4852" (two degree digits) and "+00220" (three).
        const size_t split = coords.find_first_of("+-", 1);
        if (split == std::string::npos) throw InputError(path + ": bad coordinates " + coords);
        zones.push_back({row[0], row[2], Iso6709Part(coords.substr(0, split), 2),
                         Iso6709Part(coords.substr(split), 3),
                         row.size() > 3 ? row[3] : std::string()});
    }
    return zones;
}

std::map<std::string, std::vector<std::string>> ReadRegionTable(const std::string& path) {
    std::map<std::string, std::vector<std::string>> regions;
    for (const auto& row : ReadTabTable(path)) {
        if (row.size() < 2) throw InputError(path + ": row without regions");
        // A code that occurs in several rows gathers the regions of all of them, in file order.
        std::vector<std::string>& list = regions[row[0]];
        std::stringstream names(row[1]);
        for (std::string name; std::getline(names, name, ',');) list.push_back(name);
    }
    return regions;
}

std::map<std::string, std::string> ReadDivisionNames(const std::string& path) {
    const std::string text = WholeFile(path);
    std::map<std::string, std::string> names;
    std::string code, name, key;
    // This is a scan for flat objects, not a full JSON parser: braces open and close an entry,
    // strings are read as key and value, and other characters are skipped. JsonString consumes
    // whole strings, so a brace inside a name does not end the entry.
    for (size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        if (c == '{') {
            code.clear();
            name.clear();
            ++pos;
        } else if (c == '}') {
            // The code is the map key and must be present; an entry without a name is stored with
            // an empty one.
            if (code.empty()) throw InputError(path + ": entry without code");
            names[code] = name;
            ++pos;
        } else if (c == '"') {
            key = JsonString(text, pos);
            while (pos < text.size() && (text[pos] == ' ' || text[pos] == ':')) ++pos;
            // A value that is not a string, such as a number, is left to the outer loop, which
            // steps over it.
            if (pos < text.size() && text[pos] == '"') {
                const std::string value = JsonString(text, pos);
                if (key == "code")
                    code = value;
                else if (key == "name")
                    name = value;
            }
        } else {
            ++pos;
        }
    }
    return names;
}

std::string ReadTzdataVersion(const std::string& zoneinfoDir) {
    std::ifstream file(zoneinfoDir + "/tzdata.zi");
    std::string line;
    // The prefix "# version " has 10 characters, so the rest of the line is the version. A missing
    // file also ends in "unknown".
    if (file && std::getline(file, line) && line.rfind("# version ", 0) == 0)
        return line.substr(10);
    return "unknown";
}

std::string ReadTzdataBuild(const std::string& zoneinfoDir) {
    std::ifstream file(zoneinfoDir + "/tzdata.zi");
    // Only the block of comment lines at the top is searched; the loop stops at the first line
    // that does not begin with "# ".
    for (std::string line; std::getline(file, line) && line.rfind("# ", 0) == 0;)
        if (line.rfind("# ddeps ", 0) == 0) return line;
    return "";
}

std::string ReadPackageVersion(const std::string& packageJsonPath) {
    const std::string text = WholeFile(packageJsonPath);
    const size_t key = text.find("\"version\"");
    if (key == std::string::npos) throw InputError(packageJsonPath + ": no version");
    // Searching from the colon passes the quotes of the key itself, so pos lands on the opening
    // quote of the value.
    size_t pos = text.find('"', text.find(':', key));
    return JsonString(text, pos);
}

}  // namespace natal::atlasgen
