#pragma once
// Checks every town's zone against the zone files' own tables: the zones of
// its country (zone.tab and zone1970.tab), the nearest zone.tab location of its
// country with that zone's description, and the zone of most towns of its
// first-order division. Each contradiction is reported for a maintainer to
// decide (tables/tz_overrides.tsv, or the list of kept ones in the README).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "inputs.h"

namespace natal::atlasgen {

struct ZoneTables {
    std::map<std::string, std::vector<ZoneTabEntry>> PlacesOfCountry;  // zone.tab
    std::map<std::string, std::set<std::string>> ZonesOfCountry;       // zone.tab and zone1970.tab
};
ZoneTables ReadZoneTables(const std::string& zoneinfoDir);

struct ZoneContradiction {
    enum Kinds { NotOfCountry, NotOfDivision } Kind = NotOfCountry;
    const GeoNamesTown* Town = nullptr;
    std::string DivisionZone;  // zone of most towns of the division
    size_t DivisionZoneTowns = 0;
    size_t DivisionTowns = 0;
    const ZoneTabEntry* Nearest = nullptr;  // nearest zone.tab location of the country; may be none
};

// Contradictions in town order. Divisions coded "00" or empty are no divisions.
std::vector<ZoneContradiction> CheckTownZones(const std::vector<GeoNamesTown>& towns,
                                              const ZoneTables& tables);

// One line: the town, its division, its zone, and what zone.tab and the division give.
std::string DescribeContradiction(const ZoneContradiction& c, const ZoneTables& tables,
                                  const std::map<std::string, std::string>& divisionNames);

// Great-circle distance in kilometres.
double DistanceKm(double lat1, double lon1, double lat2, double lon2);

}  // namespace natal::atlasgen
