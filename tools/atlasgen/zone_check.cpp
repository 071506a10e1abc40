/*
 * Flags towns whose time zone does not fit their country or their first-order division, and puts
 * each finding into one line of text. ReadZoneTables builds the lookup tables, CheckTownZones runs
 * over the towns twice, first to count zones per division and then to judge each town, and
 * DescribeContradiction formats one result. The results point into the town list and the tables
 * instead of copying them, so both must stay alive and unchanged while results are in use.
 */
#include "zone_check.h"

#include <cmath>
#include <sstream>

namespace natal::atlasgen {

namespace {

// The key has the form "US.NY", the same join that DescribeContradiction uses to look up division
// names. Empty means that the town takes no part in the division check.
std::string DivisionKey(const GeoNamesTown& town) {
    if (town.Admin1.empty() || town.Admin1 == "00") return "";
    return town.Country + "." + town.Admin1;
}

// One row of zone1970.tab can name several countries: "CH,DE,LI" gives three codes, an empty list
// none.
std::vector<std::string> Codes(const std::string& list) {
    std::vector<std::string> codes;
    std::stringstream text(list);
    for (std::string code; std::getline(text, code, ',');) codes.push_back(code);
    return codes;
}

}  // namespace

double DistanceKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double Radian = M_PI / 180.0;
    const double c =
        std::sin(lat1 * Radian) * std::sin(lat2 * Radian) +
        std::cos(lat1 * Radian) * std::cos(lat2 * Radian) * std::cos((lon1 - lon2) * Radian);
    // Rounding can push c just past 1 for two equal points, where acos gives NaN; the clamp makes
    // that 0 km.
    return 6371.0 * std::acos(std::fmax(-1.0, std::fmin(1.0, c)));
}

ZoneTables ReadZoneTables(const std::string& zoneinfoDir) {
    ZoneTables tables;
    for (ZoneTabEntry& entry : ReadZoneTab(zoneinfoDir + "/zone.tab")) {
        // The zone is copied into the set before the entry is moved from.
        tables.ZonesOfCountry[entry.Country].insert(entry.Zone);
        tables.PlacesOfCountry[entry.Country].push_back(std::move(entry));
    }
    for (const ZoneTabEntry& entry : ReadZoneTab(zoneinfoDir + "/zone1970.tab"))
        for (const std::string& code : Codes(entry.Country))
            tables.ZonesOfCountry[code].insert(entry.Zone);
    return tables;
}

std::vector<ZoneContradiction> CheckTownZones(const std::vector<GeoNamesTown>& towns,
                                              const ZoneTables& tables) {
    std::map<std::string, std::map<std::string, size_t>> divisionZones;
    for (const GeoNamesTown& town : towns)
        if (const std::string key = DivisionKey(town); !key.empty())
            ++divisionZones[key][town.TimeZone];

    std::vector<ZoneContradiction> found;
    for (const GeoNamesTown& town : towns) {
        ZoneContradiction c;
        c.Town = &town;
        if (const auto places = tables.PlacesOfCountry.find(town.Country);
            places != tables.PlacesOfCountry.end()) {
            // Larger than the greatest distance on Earth (about 20015 km), so the first place is
            // taken; later ones must be strictly nearer.
            double best = 1e9;
            for (const ZoneTabEntry& place : places->second) {
                const double d =
                    DistanceKm(town.Latitude, town.Longitude, place.Latitude, place.Longitude);
                if (d < best) best = d, c.Nearest = &place;
            }
        }
        if (const std::string key = DivisionKey(town); !key.empty()) {
            // The zone of most towns; a tie goes to the first zone by name.
            for (const auto& [zone, count] : divisionZones[key]) {
                // A division with 7 towns in zone A and 3 in zone B gives DivisionTowns 10,
                // DivisionZoneTowns 7 and DivisionZone A.
                c.DivisionTowns += count;
                if (count > c.DivisionZoneTowns) c.DivisionZone = zone, c.DivisionZoneTowns = count;
            }
        }
        const auto zones = tables.ZonesOfCountry.find(town.Country);
        // The country comes first: a town failing here gets one record, even when its division
        // disagrees too. A country without table entries counts as a failure.
        if (zones == tables.ZonesOfCountry.end() || !zones->second.count(town.TimeZone)) {
            c.Kind = ZoneContradiction::NotOfCountry;
            found.push_back(c);
        } else if (!c.DivisionZone.empty() && c.DivisionZone != town.TimeZone) {
            c.Kind = ZoneContradiction::NotOfDivision;
            found.push_back(c);
        }
    }
    return found;
}

std::string DescribeContradiction(const ZoneContradiction& c, const ZoneTables& tables,
                                  const std::map<std::string, std::string>& divisionNames) {
    const GeoNamesTown& town = *c.Town;
    std::ostringstream line;
    const auto division = divisionNames.find(town.Country + "." + town.Admin1);
    line << town.Id << " " << town.Name << " (" << town.Country << ", "
         << (division != divisionNames.end() ? division->second : town.Admin1) << ") on "
         << town.TimeZone;
    if (const auto places = tables.PlacesOfCountry.find(town.Country);
        places != tables.PlacesOfCountry.end())
        for (const ZoneTabEntry& place : places->second)
            if (place.Zone == town.TimeZone && !place.Description.empty())
                line << " (" << place.Description << ")";
    if (c.Kind == ZoneContradiction::NotOfCountry)
        line << ", none of its country's zones";
    else
        line << ", most towns of its division (" << c.DivisionZoneTowns << " of " << c.DivisionTowns
             << ") on " << c.DivisionZone;
    // Null when zone.tab has no place for the country.
    if (c.Nearest)
        line << "; nearest zone.tab location " << c.Nearest->Zone
             << (c.Nearest->Description.empty() ? "" : " (" + c.Nearest->Description + ")");
    return line.str();
}

}  // namespace natal::atlasgen
