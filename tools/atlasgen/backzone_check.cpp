/*
 * Compares pairs of zone files by their offset periods before 1970 and rejects a zone folder in
 * which any pair agrees. RequireBackzone walks the fixed pair list, reads both files of each pair
 * and gathers the matches, so that one exception reports all of them.
 */
#include "backzone_check.h"

#include <stdexcept>

#include "zone_history.h"

namespace natal::atlasgen {

namespace {

// The offsets in force before 1970 (instant 0), as one comparable list.
std::vector<ZonePeriod> HistoryBefore1970(const std::string& path) {
    std::vector<ZonePeriod> periods;
    // Only the start is tested: a period that begins before 1970 and runs past it is kept, while
    // one that starts at instant 0 or later cannot make a pair differ.
    for (const ZonePeriod& period : ReadZoneFile(path, 1970).Periods)
        if (period.Start < 0) periods.push_back(period);
    return periods;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& BackzonePairs() {
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"Europe/Oslo", "Europe/Berlin"},
        {"Europe/Amsterdam", "Europe/Brussels"},
        {"Africa/Kinshasa", "Africa/Lagos"},
    };
    return pairs;
}

void RequireBackzone(const std::string& zoneinfoDir) {
    std::string merged;
    for (const auto& [own, other] : BackzonePairs())
        if (HistoryBefore1970(zoneinfoDir + "/" + own) ==
            HistoryBefore1970(zoneinfoDir + "/" + other))
            merged += (merged.empty() ? "" : ", ") + own + " has the history of " + other;
    // The message text doubles as the result: it stays empty unless some pair matched.
    if (merged.empty()) return;
    throw std::runtime_error(
        "the tz data in " + zoneinfoDir + " was built without backzone: before 1970 " + merged +
        ". The atlas needs tzdata built with backzone for every zone.tab zone (Debian's "
        "tzdata is: its tzdata.zi begins with \"# ddeps backzone zone.tab\"); without it "
        "the towns of such zones would take another country's clocks before 1970. Install "
        "such a tzdata or build one (make PACKRATDATA=backzone PACKRATLIST=zone.tab) and "
        "give its folder with --zoneinfo.");
}

}  // namespace natal::atlasgen
