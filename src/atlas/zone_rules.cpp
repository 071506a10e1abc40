/*
 * Reads the atlas's zones, coordinates and dated zone rules into packed numbers, where hours or
 * degrees stand before the point and minutes and seconds behind it. ZoneAtDate drives the rule
 * part: ParseZoneRule splits a rule at commas, ParseZoneCode evaluates each zone with its
 * two-letter code, and ZoneOfEntries picks the entry in force at T. The longitude is passed all
 * the way down because local mean time is computed from it. A single unreadable entry makes the
 * whole rule unreadable.
 */
#include "atlas/zone_rules.h"

#include <algorithm>
#include <cctype>

#include "foundations/calendar.h"
#include "foundations/chart_records.h"
#include "foundations/sexagesimal.h"
#include "foundations/string_helpers.h"
#include "rtl/errors.h"

namespace natal {

namespace {

bool Contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// Leaves value untouched when the text is not a whole number.
bool ReadWhole(const std::string& text, std::int32_t& value) {
    std::int32_t n = 0;
    if (!StrToIntOK(text, n)) return false;
    value = n;
    return true;
}

// The code's kind and the hours it adds to the written zone.
struct ZoneCodeLetters {
    const char* Letters;
    std::int32_t Kind;
    double AddedHours;
};

// "LM" adds nothing here because ParseZoneCode computes its zone from the longitude.
constexpr ZoneCodeLetters ZoneCodes[] = {
    {"ST", ZoneKindStandard, 0.0},  {"SZ", ZoneKindSummer, 1.0},
    {"AR", ZoneKindAdvanced, 1.0},  {"DZ", ZoneKindDoubleSummer, 2.0},
    {"LM", ZoneKindLocalMean, 0.0},
};

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one, so the result is
// never empty.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(separator, begin);
        parts.push_back(
            text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return parts;
        begin = end + 1;
    }
}

const TCharSet Slash = CharSet("/");
const TCharSet EastWest = CharSet("EW");
const TCharSet CoordLetters = CharSet("ENSW");
const TCharSet Blank = CharSet(" ");

// Four digits, blanks after them allowed.
bool IsMinutesAndSeconds(const std::string& text) {
    // For an empty or blank text npos + 1 wraps to 0, so the length test fails before begin() + 4
    // is formed.
    const std::size_t end = text.find_last_not_of(' ') + 1;
    return end == 4 &&
           std::all_of(text.begin(), text.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
}

// Expects month/day/year, as in 3/27/1981, and sets date only after all three numbers were read.
bool ParseRuleDate(const std::string& text, double& date) {
    const TCharSet& slash = Slash;
    std::int32_t month = 0, day = 0, year = 0;
    if (!ReadWhole(ExtractWord(1, text, slash), month) ||
        !ReadWhole(ExtractWord(2, text, slash), day) ||
        !ReadWhole(ExtractWord(3, text, slash), year))
        return false;
    date = CalendarToT(year, month, day, 12.0);
    return true;
}

}  // namespace

bool ParseZone(const std::string& Text, double& Value) {
    Value = 0.0;
    const std::string text = UpperCase(Text);
    // A zone must name its direction; a plain number is refused here, though ParseCoord accepts
    // one.
    if (!Contains(text, 'E') && !Contains(text, 'W')) return false;
    const TCharSet& ew = EastWest;
    std::int32_t hours = 0, minutes = 0, seconds = 0;
    const std::string rest = ExtractWord(2, text, ew);
    if (!ReadWhole(ExtractWord(1, text, ew), hours)) return false;
    if (IsMinutesAndSeconds(rest)) {
        // "12E1912": minutes and seconds, two digits each, as a coordinate writes them.
        if (!ReadWhole(rest.substr(0, 2), minutes) || !ReadWhole(rest.substr(2, 2), seconds))
            return false;
    } else if (!ReadWhole(rest, minutes)) {
        return false;
    }
    // "12E1912" gives 12 + 0.19 + 0.0012 = 12.1912. The sign is applied to the finished sum, so
    // minutes and seconds follow the direction too.
    const double value = hours + minutes / 100.0 + seconds / 10000.0;
    Value = Contains(text, 'W') ? -value : value;
    return true;
}

bool ParseCoord(const std::string& Text, double& Value) {
    Value = 0.0;
    const std::string text = UpperCase(Text);
    const TCharSet& letters = CoordLetters;
    // Without a direction letter the text is taken as a number that already has its sign and
    // packed form.
    if (std::none_of(text.begin(), text.end(), [&](char c) { return InSet(letters, c); })) {
        double plain = 0.0;
        if (!StrToRealOK(text, plain)) return false;
        Value = plain;
        return true;
    }
    std::int32_t degrees = 0, minutes = 0, seconds = 0;
    if (!ReadWhole(ExtractWord(1, text, letters), degrees)) return false;
    const std::string rest = ExtractWord(2, text, letters);
    // The minutes need exactly two digits, or four with seconds: "40N43" gives 40.43 and
    // "074W0030" gives -74.0030, while "40N4" is refused.
    if (rest.size() == 2) {
        if (!ReadWhole(rest, minutes)) return false;
    } else if (rest.size() == 4) {
        if (!ReadWhole(rest.substr(0, 2), minutes) || !ReadWhole(rest.substr(2, 2), seconds))
            return false;
    } else {
        return false;
    }
    const double value = degrees + minutes / 100.0 + seconds / 10000.0;
    Value = Contains(text, 'S') || Contains(text, 'W') ? -value : value;
    return true;
}

bool ParseZoneCode(const std::string& Text, double Longitude, double& Value, std::int32_t& Kind) {
    Value = 0.0;
    const std::string text = UpperCase(Text);
    // The last two characters are the code, so at least one more is needed for the zone.
    if (text.size() <= 2) return false;
    const std::string letters = text.substr(text.size() - 2);
    const ZoneCodeLetters* code = nullptr;
    for (const ZoneCodeLetters& c : ZoneCodes)
        if (letters == c.Letters) code = &c;
    double zone = 0.0;
    // The zone must be readable even for "LM", which does not use its value.
    if (!ParseZone(text.substr(0, text.size() - 2), zone)) return false;
    const std::int32_t kind = code ? code->Kind : ZoneKindStandard;
    if (kind == ZoneKindLocalMean) {
        // A longitude beyond what packing can convert gives no local mean time:
        // the code is unreadable for that town, not a failure of the atlas.
        try {
            // The earth turns 15 degrees an hour, so the longitude is divided in decimal degrees
            // and packed again: 12.30 is 12.5 degrees, which gives 0.8333 hours, packed as 0.50.
            Value = static_cast<double>(DecToPacked(PackedToDec(Longitude) / 15.0));
        } catch (const EMathError&) {
            Value = 0.0;
            return false;
        }
    } else {
        // The written zone is the one before the addition: "03E00DZ" gives 3 + 2 = 5 and "05W00SZ"
        // gives -5 + 1 = -4.
        Value = zone + (code ? code->AddedHours : 0.0);
    }
    Kind = kind;
    return true;
}

// The first part is a zone code alone, in which blanks are ignored; later parts are a date, a
// blank and a code. On False, Entries may still hold the parts read before the bad one.
bool ParseZoneRule(const std::string& Rule, double Longitude, std::vector<ZoneRuleEntry>& Entries) {
    Entries.clear();
    const TCharSet& blank = Blank;
    const std::vector<std::string> parts = SplitAt(Rule, ',');
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ZoneRuleEntry entry;
        if (i == 0) {
            if (!ParseZoneCode(RemoveChar(parts[i], ' '), Longitude, entry.Zone, entry.Kind))
                return false;
        } else {
            if (!ParseRuleDate(ExtractWord(1, parts[i], blank), entry.Date)) return false;
            if (!ParseZoneCode(ExtractWord(2, parts[i], blank), Longitude, entry.Zone, entry.Kind))
                return false;
        }
        Entries.push_back(entry);
    }
    return !Entries.empty();
}

double ZoneOfEntries(const std::vector<ZoneRuleEntry>& Entries, double T) {
    // Entries must not be empty, since size() - 1 would wrap; a True from ParseZoneRule guarantees
    // that. The comparison is strict: with later dates 100 and 200, T = 150 takes the entry of
    // 100, but T = 100 still takes the first entry.
    for (std::size_t i = Entries.size() - 1; i >= 1; --i)
        if (Entries[i].Date < T) return Entries[i].Zone;
    return Entries.front().Zone;
}

double ZoneAtDate(const std::string& Rule, double Longitude, double T) {
    std::vector<ZoneRuleEntry> entries;
    double zone = NoValue;
    if (ParseZoneRule(Rule, Longitude, entries)) zone = ZoneOfEntries(entries, T);
    FreeRuleEntries(entries);
    return zone;
}

void FreeRuleEntries(std::vector<ZoneRuleEntry>& Entries) {
    Entries.clear();
    // clear() alone keeps the capacity; this asks for the memory back.
    Entries.shrink_to_fit();
}

}  // namespace natal
