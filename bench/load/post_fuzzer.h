#pragma once
// Random and mutated form posts against the running web server: hostile texts
// in every edit, out-of-range list values, huge numbers, wrong content types,
// broken encodings, unknown events, stale copies and other methods. Every
// answer is checked: a documented status, no failure page, and none of the
// posted markup unescaped in any page.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "http_client.h"

namespace natal::load {

struct FuzzConfig {
    Target target;
    std::string script = "/exe/orva_natal_chart";
    std::size_t posts = 20000;
    unsigned threads = 8;
    std::chrono::seconds duration{600};
    std::uint64_t seed = 1;
};

struct FuzzReport {
    std::size_t posts = 0;
    std::map<int, std::size_t> statuses;          // every answer's status
    std::map<std::string, std::size_t> failures;  // what broke the rules, by kind
    std::vector<std::string> examples;            // a few failing posts, for the record
    std::size_t alerts = 0;                       // pages that carried an alert
    double seconds = 0;
    bool host_alive_after = false;
    bool Clean() const { return failures.empty() && host_alive_after; }
};

FuzzReport RunPostFuzz(const FuzzConfig& config);
std::string FormatFuzzReport(const FuzzConfig& config, const FuzzReport& report);

// The checks on one answer; the failure kind, or "" when it keeps the rules.
std::string JudgeAnswer(int status, const std::string& body);

}  // namespace natal::load
