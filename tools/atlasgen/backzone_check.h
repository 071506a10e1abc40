#pragma once
// The atlas needs the tz database built with its backzone file, which keeps
// the pre-1970 history of zones that the main data merges into another
// country's zone (Europe/Oslo into Europe/Berlin, Africa/Kinshasa into
// Africa/Lagos). Without it thousands of towns would silently take another
// country's clocks before 1970.
#include <string>
#include <utility>
#include <vector>

namespace natal::atlasgen {

// Zone pairs that only backzone keeps apart before 1970: the first of each is
// a link to the second in a build without it.
const std::vector<std::pair<std::string, std::string>>& BackzonePairs();

// Throws std::runtime_error, naming every pair found equal before 1970 and
// saying what build is needed, when the zone folder lacks backzone.
void RequireBackzone(const std::string& zoneinfoDir);

}  // namespace natal::atlasgen
