#pragma once
// N visitors on the whole road of the page, each with a session of its own:
// open the page, pick a region, a country and a town, "Calculate!", fetch the
// GIF, then two steps "+ dT", each with its JPEG.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "http_client.h"
#include "load_stats.h"

namespace natal::load {

inline constexpr const char* kScript = "/exe/orva_natal_chart";
inline constexpr const char* kLimitText =
    "Maximum number of concurrent connections exceeded.  Please try again later";

struct RoadConfig {
    Target target;
    std::string script = kScript;
    unsigned visitors = 1;
    std::chrono::seconds duration{60};
    std::size_t max_roads_per_visitor = 1000000;  // a bound besides the time
    int steps = 2;
    std::uint64_t seed = 1;
    int host_pid = 0;  // sampled for memory and descriptors when set
    std::chrono::milliseconds request_wait{30000};
    // When set, each picture is removed from this folder once it has been
    // fetched and checked, so that long runs do not use up the day's 9000
    // picture names of each kind.
    std::string remove_pictures_from;
    // When set: runs once, on the visitor that ends the run's
    // midway_after_roads-th road (passed or failed), while the others go on;
    // a fault put in at a count of roads, not at a moment.
    std::function<void()> midway;
    std::size_t midway_after_roads = 0;
};

struct MemorySample {
    double seconds = 0;
    ProcessProbe probe;
};

struct RoadReport {
    double seconds = 0;                            // from the first request to the last answer
    std::size_t roads = 0;                         // roads completed without an error
    std::size_t charts = 0;                        // calculations answered (Calculate! and steps)
    std::map<std::string, Percentiles> latencies;  // per kind of request
    std::map<std::string, std::size_t> errors;     // by kind
    std::map<std::string, std::size_t> instances;  // sessions per instance tag ("" = none)
    ProcessProbe before, peak, after;
    std::vector<MemorySample> samples;
    double ChartsPerSecond() const { return seconds > 0 ? charts / seconds : 0; }
    std::size_t ErrorCount() const;
    // Errors other than the request layer's 500 with its exact text.
    std::size_t ErrorsBesidesLimit() const;
};

RoadReport RunRoads(const RoadConfig& config);

// The report as text, one figure a line.
std::string FormatReport(const RoadConfig& config, const RoadReport& report);

// The path of an address ("http://host:port/path" or "/path").
std::string PathOf(const std::string& address);
// The instance tag of a session address (the two digits before a 32-digit id), "" when none.
std::string InstanceTagOf(const std::string& session_path);

}  // namespace natal::load
