// Fuzz target for the atlas's line readers: a town line (first line of the
// input) decoded against a rule table (the further lines), and the value
// parsers on the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "atlas/towns.h"
#include "foundations/calendar.h"

namespace {

// Feeds arbitrary text to the atlas's line readers, which must get through it without a crash.
// Atlas() builds a minimal atlas once and keeps it for the whole run; the entry point replaces its
// rule table for each input, decodes the first line as a town at three dates and hands the same
// text to the value parsers.
natal::T_Towns* Atlas() {
    static std::unique_ptr<natal::T_Towns> atlas = [] {
        // The process id keeps fuzzers running side by side out of each other's folder.
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("natal-fuzz-atlas-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // The temporary streams close at the end of their statements, so both files are complete
        // before Create reads them.
        std::ofstream(folder / "towns.ndx") << "[Fuzz]\nFuzz@FZ\n";
        std::ofstream(folder / "towns.nd") << natal::TMultiFile::MaskLine("[$COUNTRY=FZ]") << "\n";
        auto made = natal::T_Towns::Create(folder.string());
        std::filesystem::remove_all(folder);
        return made;
    }();
    return atlas.get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    natal::T_Towns& atlas = *Atlas();
    const std::size_t firstBreak = input.find('\n');
    const std::string townLine = input.substr(0, firstBreak);
    // The atlas outlives the input; rules left from an earlier one would make a finding impossible
    // to repeat alone.
    atlas.TimeTable.clear();
    if (firstBreak != std::string::npos) {
        std::size_t begin = firstBreak + 1;
        for (std::size_t end; (end = input.find('\n', begin)) != std::string::npos; begin = end + 1)
            atlas.TimeTable.push_back(input.substr(begin, end - begin));
        // The rest after the last break is a rule too, even when empty: "a\n" gives one empty
        // rule.
        atlas.TimeTable.push_back(input.substr(begin));
    }

    std::string name, extra;
    double latitude = 0, longitude = 0, zone = 0;
    for (double T : {-50.0, 0.9, 1.06})
        atlas.GetTownData(townLine, T, name, extra, latitude, longitude, zone);

    double value = 0;
    std::int32_t kind = 0;
    natal::ParseZone(townLine, value);
    natal::ParseCoord(townLine, value);
    natal::ParseZoneCode(townLine, 37.35, value, kind);
    natal::ZoneAtDate(townLine, 37.35, 1.0);
    natal::TownName(townLine);
    std::string rule;
    atlas.LookupTimeRule(townLine, rule);
    // Masking twice must give the input back for any bytes, line breaks included.
    if (natal::TMultiFile::MaskLine(natal::TMultiFile::MaskLine(input)) != input) std::abort();
    return 0;
}
