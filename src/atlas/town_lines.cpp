/*
 * Decodes a town line, whose fields are separated by "@": place data, time rule and extra text.
 * The place data is read from its end, since a name may have several words: the last two words are
 * the coordinates and the one before them the standard zone. A readable longitude lets the rule
 * field replace that zone for the moment T. References to named rules are looked up in TimeTable,
 * so the table must belong to the town's country.
 */
#include <algorithm>

#include "atlas/towns.h"
#include "foundations/chart_records.h"
#include "foundations/string_helpers.h"

namespace natal {

namespace {

constexpr std::size_t FirstFieldLength = 100;

const TCharSet AtSign = CharSet("@");
const TCharSet Blank = CharSet(" ");

TCharSet ControlsAndBlank() {
    TCharSet set;
    for (int c = 0; c <= 32; ++c) set.set(static_cast<std::size_t>(c));
    return set;
}
const TCharSet WordBreaks = ControlsAndBlank();

std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string TownName(const std::string& Text) {
    const std::int32_t words = WordCount(Text, Blank);
    if (words <= 2) return Text;
    // The text before the latitude is kept: in "Town 01E00 41N54 12E29" the latitude starts at 12,
    // so 11 characters are taken and trimmed to "Town 01E00".
    const std::int32_t latitudeAt = WordPositionShort(words - 1, Text, Blank);
    return WithoutTrailingBlanks(
        Text.substr(0, static_cast<std::size_t>(std::max(latitudeAt - 1, 0))));
}

void T_Towns::LookupTimeRule(const std::string& Text, std::string& Rule) const {
    Rule.clear();
    if (Text.empty()) return;
    const std::string reference = RemoveChar(Text, ' ');
    if (UpperCase(reference).find("TIME") == std::string::npos) {
        Rule = Text;
        return;
    }
    // The "=" keeps "TIME1" from matching a line for "TIME11". The rule ends at a second "=" or at
    // the end of the line.
    const std::string key = reference + "=";
    for (const std::string& line : TimeTable) {
        if (line.find(key) == std::string::npos) continue;
        const std::size_t first = line.find('=');
        const std::size_t second = line.find('=', first + 1);
        Rule = line.substr(first + 1,
                           second == std::string::npos ? std::string::npos : second - first - 1);
        return;
    }
}

bool T_Towns::GetTownData(const std::string& Line, double T, std::string& Name, std::string& Extra,
                          double& Latitude, double& Longitude, double& Zone) const {
    Latitude = NoValue;
    Longitude = NoValue;
    Zone = NoValue;
    const std::string first = CutTo(ExtractWord(1, Line, AtSign), FirstFieldLength);
    Name = TownName(first);
    Extra = ExtractWord(3, Line, AtSign);
    if (Extra == "*") Extra.clear();

    const std::int32_t words = WordCount(first, WordBreaks);
    // Zone, latitude and longitude need three words. Name and Extra are already filled when this
    // fails.
    if (words < 3) return false;
    double latitude = 0.0, longitude = 0.0;
    // Both coordinates are stored or neither, so one unreadable coordinate leaves both at NoValue.
    if (ParseCoord(ExtractWord(words - 1, first, WordBreaks), latitude) &&
        ParseCoord(ExtractWord(words, first, WordBreaks), longitude)) {
        Latitude = latitude;
        Longitude = longitude;
    }
    double standardZone = 0.0;
    if (ParseZone(ExtractWord(words - 2, first, Blank), standardZone)) Zone = standardZone;

    std::string rule;
    LookupTimeRule(ExtractWord(2, Line, AtSign), rule);
    // A rule that cannot be read gives NoValue here, even if the standard zone was readable.
    if (!rule.empty() && Longitude != NoValue) Zone = ZoneAtDate(rule, Longitude, T);
    return Latitude != NoValue;
}

}  // namespace natal
