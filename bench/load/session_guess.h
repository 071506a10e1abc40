#pragma once
// Guessing another visitor's session address: random ids and near misses of
// a live session's id must all be refused; the live session keeps working.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "http_client.h"

namespace natal::load {

struct GuessConfig {
    Target target;
    std::string script = "/exe/orva_natal_chart";
    std::size_t tries = 1000000;  // random ids
    unsigned threads = 16;
    std::chrono::seconds duration{900};  // bound besides the count
    std::uint64_t seed = 1;
};

struct GuessReport {
    std::string victim_tag;       // instance tag of the live session ("" = none)
    std::size_t tries = 0;        // random ids sent
    std::size_t near_misses = 0;  // ids one digit or one change away from the live one
    std::size_t found = 0;        // answers other than "Session not found" (a session reached)
    std::map<int, std::size_t> other_statuses;  // statuses other than 404 (e.g. failures)
    double seconds = 0;
    bool victim_still_served = false;
};

GuessReport RunSessionGuess(const GuessConfig& config);
std::string FormatGuessReport(const GuessConfig& config, const GuessReport& report);

}  // namespace natal::load
