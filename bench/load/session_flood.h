#pragma once
// Many sessions opened and left to expire: the host's memory and open
// descriptors must come back to where they started.

#include <chrono>
#include <cstddef>
#include <map>
#include <string>

#include "http_client.h"
#include "load_stats.h"

namespace natal::load {

struct FloodConfig {
    Target target;
    std::string script = "/exe/orva_natal_chart";
    std::size_t sessions = 10000;
    unsigned threads = 16;
    int host_pid = 0;
    std::chrono::seconds wait{120};  // bound on the wait for the sessions to expire
    long fd_slack = 4;               // descriptors above the start that still count as back
    double rss_slack = 0.10;         // share of the starting memory that still counts as back
};

struct FloodReport {
    std::size_t created = 0;
    std::map<int, std::size_t> other_statuses;  // answers other than 303
    double create_seconds = 0;
    ProcessProbe before, peak, after;
    double return_seconds =
        -1;  // from the last creation until both were back; -1: not within the wait
    bool Returned() const { return return_seconds >= 0; }
};

FloodReport RunSessionFlood(const FloodConfig& config);
std::string FormatFloodReport(const FloodConfig& config, const FloodReport& report);

}  // namespace natal::load
