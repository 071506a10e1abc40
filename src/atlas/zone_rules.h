#pragma once
// The value formats of the atlas: zones ("05W00", or with seconds "12E1912"),
// coordinates ("40N43", "074W0030"), zone codes ("03E00ST") and zone rules
// ("03E00ST, 3/27/1981 04E00SZ, ..."), all read into packed sexagesimal values
// (D.MMSS).

#include <cstdint>
#include <string>
#include <vector>

namespace natal {

// Kinds of zone code, by their two letters.
enum TZoneKind : std::int32_t {
    ZoneKindStandard = 0,      // "ST" and any unknown letters
    ZoneKindSummer = 1,        // "SZ": one hour added
    ZoneKindAdvanced = 2,      // "AR": one hour added
    ZoneKindDoubleSummer = 3,  // "DZ": two hours added
    ZoneKindLocalMean = 4,     // "LM": the town's local mean time
};

// One entry of a zone rule while it is evaluated.
struct ZoneRuleEntry {
    double Date = 0.0;  // T of noon of the entry's date; unused for the first entry
    double Zone = 0.0;  // packed hours
    std::int32_t Kind = ZoneKindStandard;
};

// The parse functions return False and leave Value 0 when the text cannot be read.
bool ParseZone(const std::string& Text, double& Value);
bool ParseCoord(const std::string& Text, double& Value);
bool ParseZoneCode(const std::string& Text, double Longitude, double& Value, std::int32_t& Kind);

// The entries of a rule, or False when an entry cannot be read or there is none.
bool ParseZoneRule(const std::string& Rule, double Longitude, std::vector<ZoneRuleEntry>& Entries);
// The zone of parsed entries at T: of the entries after the first, the one
// furthest down the list whose date lies before T; else the first entry.
double ZoneOfEntries(const std::vector<ZoneRuleEntry>& Entries, double T);
// The zone of a rule at T, NoValue when the rule cannot be read.
double ZoneAtDate(const std::string& Rule, double Longitude, double T);
void FreeRuleEntries(std::vector<ZoneRuleEntry>& Entries);

}  // namespace natal
