/*
 * Generates the atlas: selects and names the towns, corrects their zones, groups them into
 * sections by country or division, and turns each zone's history into a rule text. BuildAtlas does
 * all this in memory and returns the lines of the index, the data file and the notice; WriteAtlas
 * then puts them on disk, masking the data file. Input that would give a wrong or unreadable atlas
 * stops the build with an exception, while towns without a usable name and unused zone overrides
 * are only logged. The steps depend on their order, since sections point into the town list and
 * line numbers need the final section count.
 */
#include "atlas_builder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

#include "ascii_names.h"
#include "backzone_check.h"
#include "atlas/multi_file.h"
#include "atlas/zone_rules.h"
#include "foundations/calendar.h"
#include "foundations/sexagesimal.h"
#include "noon_rule.h"
#include "rtl/numbers.h"
#include "zone_check.h"

namespace natal::atlasgen {

namespace {

// Longest allowed part of a town line before its first "@"; BuildAtlas throws on a longer one
// instead of cutting it.
constexpr size_t FirstFieldLimit = 100;
const std::set<std::string> ExcludedFeatures = {"PPLX", "PPLH", "PPLQ", "PPLW", "PPLCH"};
// The continents in this order; each region made of one country stands right
// after the continent listed first for it in regions.tsv.
const std::vector<std::string> ContinentOrder = {
    "Africa", "Antarctica", "Asia", "Europe", "North America", "Oceania", "South America"};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Degrees and minutes of an angle rounded to the whole minute, by the
// system's own packing.
void WholeMinutes(double degrees, int& deg, int& min) {
    // The packed value holds the minutes as two decimals: 48.52 gives deg 48 and min 52. The sign
    // is dropped here, and CoordText writes it as a letter.
    const double packed = std::fabs(PackedToMinutes(DecToPackedRound(degrees)));
    deg = static_cast<int>(std::trunc(packed));
    // Rounded, because the binary fraction times 100 can fall just below the whole minute and
    // truncation would lose one.
    min = static_cast<int>(Round((packed - deg) * 100.0));
}

std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<size_t>(width) ? width - text.size() : 0, '0') +
           text;
}

std::string CoordText(double degrees, int degreeWidth, char positive, char negative) {
    int deg = 0, min = 0;
    WholeMinutes(degrees, deg, min);
    // The sign is decided after rounding, so -0.001 degrees of latitude becomes 00N00 and not
    // 00S00.
    const bool isNegative = degrees < 0 && (deg != 0 || min != 0);
    return Padded(deg, degreeWidth) + (isNegative ? negative : positive) + Padded(min, 2);
}

// Packed hours of a noon zone, as the reader gives them for a standard zone.
double PackedZone(int minutes, int seconds) {
    // Hours stand before the point, then two digits of minutes and two of seconds: 739 minutes and
    // 12 seconds give 12 + 0.19 + 0.0012 = 12.1912. Either part being negative makes the whole
    // negative, so an offset under one minute keeps its sign.
    const int magnitude = std::abs(minutes);
    const double value = magnitude / 60 + (magnitude % 60) / 100.0 + std::abs(seconds) / 10000.0;
    return minutes < 0 || seconds < 0 ? -value : value;
}

bool SameZone(double a, double b) { return std::fabs(a - b) < 1e-9; }

// Rules are compared at noon because the histories they come from give the zone in force at noon
// of each day.
double NoonT(int64_t day) {
    const CivilDate date = CivilFromDays(day);
    return CalendarToT(date.Year, date.Month, date.Day, 12.0);
}

// One block of the data file. Towns points into the town vector of BuildAtlas, which must not
// grow, shrink or be reordered once sections are filled. An empty Key marks a section that was
// just created.
struct Section {
    std::string Key;
    std::string Name;
    std::vector<std::string> Regions;
    std::vector<const GeoNamesTown*> Towns;
    std::vector<std::string> TownNames;
};

// For names that can't be left out; an empty result counts as a failure too.
std::string AsciiOrFail(const std::string& utf8, const std::string& what) {
    const auto ascii = FoldToAscii(utf8);
    if (!ascii || ascii->empty())
        throw std::runtime_error("no ASCII form for " + what + " \"" + utf8 + "\"");
    return *ascii;
}

// Brackets delimit region headings and "@" separates a name from its key, so neither may occur
// inside a name. The test for "EUROPE" is case-sensitive, and the continent "Europe" passes.
void CheckIndexName(const std::string& name) {
    if (name.find_first_of("[]@") != std::string::npos ||
        name.find("EUROPE") != std::string::npos || !IsPrintableAscii(name))
        throw std::runtime_error("name unfit for the index: \"" + name + "\"");
}

}  // namespace

// The excluded features are tested first, so population can't bring such a place back. PPLC and
// PPLA places are kept at any population.
bool IsSelectedTown(const GeoNamesTown& town, int64_t minPopulation) {
    if (ExcludedFeatures.count(town.FeatureCode)) return false;
    return town.Population >= minPopulation || town.FeatureCode == "PPLC" ||
           town.FeatureCode == "PPLA";
}

std::string LatitudeText(double degrees) { return CoordText(degrees, 2, 'N', 'S'); }
std::string LongitudeText(double degrees) { return CoordText(degrees, 3, 'E', 'W'); }

ZoneRule RuleOfZone(const ZoneHistory& history) {
    return {RuleText(NoonHistoryOf(history)), ZoneText(RoundToMinutes(history.StandardOffset))};
}

// Proves a generated rule by parsing it back and comparing it with the noon history it came from,
// so an error in writing or reading stops the build instead of reaching the atlas.
void CheckRule(const std::string& zoneName, const ZoneRule& rule, const ZoneHistory& history) {
    std::vector<ZoneRuleEntry> entries;
    if (!ParseZoneRule(rule.Rule, 0.0, entries))
        throw std::runtime_error(zoneName + ": rule does not read back");
    const NoonHistory noon = NoonHistoryOf(history);
    // The zone in force before the first change has an entry of its own, hence one more entry than
    // changes.
    if (entries.size() != noon.Changes.size() + 1)
        throw std::runtime_error(zoneName + ": rule entry count");
    // Local mean time is expected as 0.0, the value handed to ParseZoneRule above; other zones are
    // compared in packed form.
    const auto expected = [](const NoonZone& zone) {
        return zone.LocalMean ? 0.0 : PackedZone(zone.Minutes, zone.Seconds);
    };
    NoonZone before = noon.First;
    for (const NoonChange& change : noon.Changes) {
        // Samples both sides of each change, the last day of the old zone and the first of the
        // new, so a change written one day early or late is caught.
        if (!SameZone(ZoneOfEntries(entries, NoonT(change.FirstDay - 1)), expected(before)) ||
            !SameZone(ZoneOfEntries(entries, NoonT(change.FirstDay)), expected(change.Zone)))
            throw std::runtime_error(zoneName + ": rule reads back wrong at day " +
                                     std::to_string(change.FirstDay));
        before = change.Zone;
    }
}

// A rule's local mean time is taken as the town's own, from its longitude. That fails when town
// and zone lie on opposite sides of the date line: longitude -176 gives -42240 seconds, and
// against a zone offset of +42000 the gap of 84240 exceeds the 43200 allowed.
void CheckOwnMeanTime(const GeoNamesTown& town, const ZoneHistory& history) {
    // A full turn of 360 degrees takes 86400 seconds, which makes 240 for each degree.
    constexpr double SecondsPerDegree = 240.0;
    for (const ZonePeriod& period : history.Periods) {
        // Mean times across the date line are written as fixed zones and not as the town's own
        // time, so they need no comparison.
        if (!period.LocalMean || MeanTimeAcrossDateLine(period.Offset)) continue;
        if (std::fabs(town.Longitude * SecondsPerDegree - period.Offset) > 12 * 3600)
            throw std::runtime_error(
                std::to_string(town.Id) + " " + town.AsciiName + " (" + town.Country +
                ") lies across the date line from the place of " + town.TimeZone +
                ", whose local mean time is " + ZoneText(RoundToMinutes(period.Offset)) +
                ": its own mean time would be a day off; give it a zone of its side "
                "(tables/tz_overrides.tsv)");
    }
}

// Warnings and totals go to the log; the returned files have not been written anywhere yet.
AtlasFiles BuildAtlas(const GeneratorOptions& options, std::ostream& log) {
    // Comes first, so that an unsuitable zone directory stops the run before any table is read.
    RequireBackzone(options.ZoneinfoDir);
    const std::string tables = options.TablesDir + "/";
    const auto regionTable = ReadRegionTable(tables + "regions.tsv");
    std::map<std::string, std::string> countryNames =
        ReadCountryNames(options.ZoneinfoDir + "/iso3166.tab");
    // Assignment replaces the names read from iso3166.tab, so this table wins for a country found
    // in both. Rows with fewer than two columns are skipped.
    for (const auto& row : ReadTabTable(tables + "country_names.tsv"))
        if (row.size() >= 2) countryNames[row[0]] = row[1];
    std::map<int64_t, std::string> zoneOverrides, divisionOverrides;
    for (const auto& row : ReadTabTable(tables + "tz_overrides.tsv"))
        if (row.size() >= 2) zoneOverrides[std::stoll(row[0])] = row[1];
    for (const auto& row : ReadTabTable(tables + "division_overrides.tsv"))
        if (row.size() >= 2) divisionOverrides[std::stoll(row[0])] = row[1];
    const ZoneTables zoneTables = ReadZoneTables(options.ZoneinfoDir);
    const auto divisionNames = ReadDivisionNames(options.DivisionsPath);

    // Towns.
    std::vector<GeoNamesTown> all = ReadGeoNamesTable(options.GeoNamesPath);
    std::vector<GeoNamesTown> towns;
    size_t dropped = 0;
    for (GeoNamesTown& town : all) {
        if (!IsSelectedTown(town, options.MinPopulation)) continue;
        // The division must be corrected before the sections are formed, because it becomes part
        // of the section key of a split country.
        if (const auto o = divisionOverrides.find(town.Id); o != divisionOverrides.end())
            town.Admin1 = o->second;
        const auto name = TownListName(town.AsciiName, town.Name);
        if (!name) {
            ++dropped;
            log << "warning: " << town.Id << " dropped: no ASCII name for \"" << town.Name
                << "\"\n";
            continue;
        }
        // From here on AsciiName holds the tidied list name, which the zone check, the sorting and
        // the town lines use.
        town.AsciiName = *name;
        towns.push_back(std::move(town));
    }
    // The check sees GeoNames' zones; each line says what the override table makes of it.
    const std::vector<ZoneContradiction> contradictions = CheckTownZones(towns, zoneTables);
    for (const ZoneContradiction& c : contradictions) {
        const auto o = zoneOverrides.find(c.Town->Id);
        log << "zone check: " << DescribeContradiction(c, zoneTables, divisionNames)
            << (o == zoneOverrides.end() ? std::string(" -> kept") : " -> " + o->second) << "\n";
    }
    // Starts with the ids of all overrides and strikes out those of kept towns. What remains
    // matches no kept town, which only earns a warning.
    std::set<int64_t> unused;
    for (const auto& [id, zone] : zoneOverrides) unused.insert(id);
    for (const GeoNamesTown& town : towns) unused.erase(town.Id);
    for (int64_t id : unused)
        log << "warning: tz_overrides.tsv names " << id << ", no town of the atlas\n";
    for (GeoNamesTown& town : towns) {
        const auto o = zoneOverrides.find(town.Id);
        if (o == zoneOverrides.end()) continue;
        // An override must name a zone of the town's own country, so a mistyped zone or a wrong id
        // fails here.
        const auto zones = zoneTables.ZonesOfCountry.find(town.Country);
        if (zones == zoneTables.ZonesOfCountry.end() || !zones->second.count(o->second))
            throw std::runtime_error("override of " + std::to_string(town.Id) + " to " + o->second +
                                     ", none of its country's zones");
        town.TimeZone = o->second;
    }

    // Sections: one per country, or one per first-order division of a big country.
    std::map<std::string, size_t> perCountry;
    // Counted in full beforehand, because whether a country is split depends on its total and must
    // be the same for each of its towns.
    for (const auto& town : towns) ++perCountry[town.Country];
    std::map<std::string, Section> sections;
    std::map<std::string, std::string> countryRegionContinent;  // country region -> its continent
    for (const auto& town : towns) {
        const auto countryName = countryNames.find(town.Country);
        if (countryName == countryNames.end())
            throw std::runtime_error("no name for country " + town.Country);
        const std::string country = AsciiOrFail(countryName->second, "country " + town.Country);
        std::string key = town.Country;
        Section* section = nullptr;
        // The comparison is strict: a country with exactly SplitOver towns stays in one section.
        if (perCountry[town.Country] > options.SplitOver) {
            // Towns without a division share the code "00", so they get a section of their own in
            // a split country.
            const std::string admin =
                town.Admin1.empty() || town.Admin1 == "00" ? "00" : town.Admin1;
            key += "." + admin;
            section = &sections[key];
            // Indexing the map creates the section on its first town; name and regions are filled
            // in only then.
            if (section->Key.empty()) {
                const auto division = divisionNames.find(town.Country + "." + admin);
                const auto ascii =
                    division == divisionNames.end() ? std::nullopt : FoldToAscii(division->second);
                // Also covers division names that have no ASCII form.
                section->Name = ascii && !ascii->empty() ? *ascii : "Other places";
                // The divisions are listed under a region named after the country, while an
                // unsplit country is listed under its continents.
                section->Regions = {country};
                const auto regions = regionTable.find(town.Country);
                if (regions == regionTable.end())
                    throw std::runtime_error("no region for country " + town.Country);
                // The first region in the table decides which continent the country's own region
                // follows.
                countryRegionContinent[country] = regions->second.front();
            }
        } else {
            section = &sections[key];
            if (section->Key.empty()) {
                section->Name = country;
                const auto regions = regionTable.find(town.Country);
                if (regions == regionTable.end())
                    throw std::runtime_error("no region for country " + town.Country);
                section->Regions = regions->second;
            }
        }
        section->Key = key;
        // The town vector is complete by now, so the address stays valid until the sections are
        // written out.
        section->Towns.push_back(&town);
    }

    // Zone rules, once per zone.
    std::map<std::string, ZoneRule> rules;
    std::map<std::string, ZoneHistory> histories;
    for (const auto& town : towns) {
        // Many towns share a zone, so its file is read and its rule checked only for the first of
        // them.
        if (rules.count(town.TimeZone)) continue;
        const ZoneHistory history =
            ReadZoneFile(options.ZoneinfoDir + "/" + town.TimeZone, options.HorizonYear);
        ZoneRule rule = RuleOfZone(history);
        CheckRule(town.TimeZone, rule, history);
        rules.emplace(town.TimeZone, std::move(rule));
        // Kept for the mean time check below, which depends on each town's longitude and so can't
        // be done once per zone.
        histories.emplace(town.TimeZone, history);
    }
    for (const auto& town : towns) CheckOwnMeanTime(town, histories.at(town.TimeZone));

    // Region lists of the index.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>>
        regionLines;  // region -> (name, key)
    for (const auto& [key, section] : sections) {
        CheckIndexName(section.Name);
        // A country with several regions appears in each of them, with the same key, so its towns
        // are stored once.
        for (const std::string& region : section.Regions)
            regionLines[region].push_back({section.Name, key});
    }
    std::vector<std::string> regionOrder;
    for (const std::string& continent : ContinentOrder) {
        if (regionLines.count(continent)) regionOrder.push_back(continent);
        // Countries following the same continent come in alphabetical order, the order of the map.
        for (const auto& [country, itsContinent] : countryRegionContinent)
            if (itsContinent == continent) regionOrder.push_back(country);
    }
    // The index is written from regionOrder alone. Without this check a region spelled differently
    // in regions.tsv would drop out of it silently.
    for (const auto& [region, lines] : regionLines)
        if (std::find(regionOrder.begin(), regionOrder.end(), region) == regionOrder.end())
            throw std::runtime_error("region " + region + " has no place in the region order");

    AtlasFiles files;
    files.Index.push_back(
        "Atlas data: towns from GeoNames (geonames.org, CC BY 4.0, selected and reformatted), "
        "time zones from the IANA tz database; see NOTICE.");
    for (const std::string& region : regionOrder) {
        CheckIndexName(region);
        files.Index.push_back("[" + region + "]");
        auto lines = regionLines[region];
        // Sorted without regard to case; the key separates equal names, such as the "Other places"
        // of two countries.
        std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
            return std::make_pair(Lower(a.first), a.second) <
                   std::make_pair(Lower(b.first), b.second);
        });
        for (const auto& [name, key] : lines) files.Index.push_back(name + "@" + key);
    }

    // Sections of the data file, in key order, after the directory.
    std::vector<std::string> directory, body;
    // Walks the map in key order, so directory and body get their sections in the same order.
    for (auto& [key, section] : sections) {
        auto& list = section.Towns;
        // The id as the last criterion makes the order complete: towns equal in name and position
        // come out the same way whatever the input order.
        std::sort(list.begin(), list.end(), [](const GeoNamesTown* a, const GeoNamesTown* b) {
            return std::make_tuple(Lower(a->AsciiName), a->Latitude, a->Longitude, a->Id) <
                   std::make_tuple(Lower(b->AsciiName), b->Latitude, b->Longitude, b->Id);
        });
        std::vector<std::string> zones;
        for (const auto* town : list) zones.push_back(town->TimeZone);
        std::sort(zones.begin(), zones.end());
        // unique removes only neighbouring duplicates, which is why the list is sorted first. The
        // position in this list becomes the TIME number.
        zones.erase(std::unique(zones.begin(), zones.end()), zones.end());

        const size_t start = sections.size() + body.size();
        body.push_back("[$COUNTRY=" + key + "]");
        for (const auto* town : list) {
            // References count from 1 within the section, matching the TIME lines written below.
            // The search can't fail, since the list was made from these same towns.
            const size_t reference =
                std::find(zones.begin(), zones.end(), town->TimeZone) - zones.begin() + 1;
            const std::string first =
                town->AsciiName + " " + rules.at(town->TimeZone).StandardZone + " " +
                LatitudeText(town->Latitude) + " " + LongitudeText(town->Longitude);
            if (first.size() > FirstFieldLimit)
                throw std::runtime_error("town field over 100 characters: " + first);
            body.push_back(first + "@TIME" + std::to_string(reference) + "@*");
        }
        body.push_back("[$TIME]");
        // Each line carries the rule and then the zone's name, as in TIME1=rule=zone.
        for (size_t i = 0; i < zones.size(); ++i)
            body.push_back("TIME" + std::to_string(i + 1) + "=" + rules.at(zones[i]).Rule + "=" +
                           zones[i]);
        // One past the section's last line. Two towns in one zone make 5 lines with the two
        // headings, so a section starting at 3 ends at 8, where the next one starts.
        const size_t end = sections.size() + body.size();
        directory.push_back(key + "@" + std::to_string(start) + "@" + std::to_string(end));
        files.TownCount += list.size();
        // Strictly greater, so among sections of equal size the first key is reported.
        if (list.size() > files.LargestSection) {
            files.LargestSection = list.size();
            files.LargestSectionKey = key;
        }
    }
    files.SectionCount = sections.size();
    files.Data = std::move(directory);
    files.Data.insert(files.Data.end(), body.begin(), body.end());
    // Run on the plain lines, before WriteAtlas masks them. It also covers the zone names and
    // rules, which don't pass through the name folding.
    for (const std::string& line : files.Data)
        if (!IsPrintableAscii(line))
            throw std::runtime_error("data line with a byte outside 32..126: " + line);

    const std::string tzVersion = ReadTzdataVersion(options.ZoneinfoDir);
    const std::string tzBuild = ReadTzdataBuild(options.ZoneinfoDir);
    // Built last, because the text quotes the counts of towns, sections and zones found above.
    files.Notice = {
        "Atlas data: data/towns.ndx and data/towns.nd",
        "",
        "Generated by tools/atlasgen of this repository from:",
        "",
        "- GeoNames (https://www.geonames.org/), the cities500 table as shipped in the npm package",
        "  " + options.GeoNamesPackage + " " + options.GeoNamesVersion +
            ", and the first-order division names as shipped in the npm",
        "  package " + options.DivisionsPackage + " " + options.DivisionsVersion +
            ". GeoNames data is licensed under the Creative Commons",
        "  Attribution 4.0 International licence (CC BY 4.0,",
        "  https://creativecommons.org/licenses/by/4.0/).",
        "  Changes made: towns selected (" + std::to_string(options.MinPopulation) +
            " inhabitants or more, capitals and first-order",
        "  seats; historical, abandoned and destroyed places left out); names folded to ASCII",
        "  by dropping diacritics; coordinates rounded to whole minutes of arc; the countries",
        "  with more than " + std::to_string(options.SplitOver) +
            " such towns split by first-order division; a few time-zone and",
        "  division assignments corrected after the zone files' own tables",
        "  (tools/atlasgen/tables/tz_overrides.tsv, division_overrides.tsv); everything",
        "  reformatted into the atlas format.",
        "- The IANA time zone database (public domain), tzdata version " + tzVersion +
            ", built with backzone",
        "  (its tzdata.zi: \"" + tzBuild + "\"), read from the compiled zone files.",
        "  The atlas needs a tzdata built with backzone for every zone.tab zone, as Debian",
        "  builds it: without backzone, zones such as Europe/Oslo, Europe/Amsterdam and",
        "  Africa/Kinshasa take another country's history before 1970, and atlasgen refuses",
        "  to run (tools/atlasgen/README.md says how to check a tzdata).",
        "  Each zone's history is written as the zone in force at noon of each day, offsets",
        "  rounded to the whole minute, local mean time as the town's own, except where tz",
        "  gives a zone's mean time across the date line from its place (Alaska until 1867,",
        "  Tonga until 1945, the Philippines until 1844 ...): that offset is written as a fixed",
        "  zone, to the second (12E1912 is +12:19:12). The zone's current rule continues it up",
        "  to " + std::to_string(options.HorizonYear) + ".",
        "- The continent of each country after the npm package countries-list (MIT licence),",
        "  curated (tools/atlasgen/tables/regions.tsv).",
        "",
        "The tz database does not claim completeness before 1970, and one zone stands for every",
        "town assigned to it: local practice that differed inside a zone is not recorded.",
        "",
        "Every line of towns.nd is masked by exclusive or with the byte 1 + (13 * p + 7) mod 31",
        "of its 1-based position p (src/atlas/line_mask.cpp); atlasgen --plain writes the same",
        "file unmasked.",
        "",
        "Towns: " + std::to_string(files.TownCount) + "; sections: " +
            std::to_string(files.SectionCount) + "; zones: " + std::to_string(rules.size()) + ".",
    };
    log << "towns " << files.TownCount << ", sections " << files.SectionCount << ", zones "
        << rules.size() << ", largest section " << files.LargestSectionKey << " ("
        << files.LargestSection << "), zone contradictions " << contradictions.size()
        << ", dropped " << dropped << "\n";
    return files;
}

namespace {

void WriteLines(const std::string& path, const std::vector<std::string>& lines, bool masked) {
    // Binary mode keeps each line end a single byte on any platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + path);
    // The mask is applied to each line separately and the line end stays unmasked, so the file can
    // still be split into lines before unmasking.
    for (const std::string& line : lines)
        file << (masked ? TMultiFile::MaskLine(line) : line) << '\n';
    // Output is buffered, so an error such as a full disk may show only at the flush.
    if (!file.flush()) throw std::runtime_error("write failed: " + path);
}

}  // namespace

// Overwrites the files one after another; if one fails, the exception leaves those before it
// already replaced. The unmasked copy is made only when PlainPath is set.
void WriteAtlas(const GeneratorOptions& options, const AtlasFiles& files) {
    WriteLines(options.OutputDir + "/towns.ndx", files.Index, false);
    WriteLines(options.OutputDir + "/towns.nd", files.Data, true);
    WriteLines(options.OutputDir + "/NOTICE", files.Notice, false);
    if (!options.PlainPath.empty()) WriteLines(options.PlainPath, files.Data, false);
}

}  // namespace natal::atlasgen
