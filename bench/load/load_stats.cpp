#include "load_stats.h"

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace natal::load {

Percentiles PercentilesOf(std::vector<double> milliseconds) {
    Percentiles p;
    p.count = milliseconds.size();
    if (milliseconds.empty()) return p;
    std::sort(milliseconds.begin(), milliseconds.end());
    auto at = [&](double fraction) {
        // Nearest rank.
        std::size_t rank =
            static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(p.count)));
        return milliseconds[std::clamp<std::size_t>(rank, 1, p.count) - 1];
    };
    p.p50 = at(0.50);
    p.p95 = at(0.95);
    p.p99 = at(0.99);
    p.max = milliseconds.back();
    return p;
}

void LoadStats::Latency(const std::string& kind, double milliseconds) {
    std::lock_guard lock(mutex_);
    latencies_[kind].push_back(milliseconds);
}

void LoadStats::Error(const std::string& kind) {
    std::lock_guard lock(mutex_);
    ++errors_[kind];
}

void LoadStats::Count(std::size_t& counter) {
    std::lock_guard lock(mutex_);
    ++counter;
}

std::map<std::string, Percentiles> LoadStats::Latencies() const {
    std::lock_guard lock(mutex_);
    std::map<std::string, Percentiles> result;
    for (const auto& [kind, values] : latencies_) result[kind] = PercentilesOf(values);
    return result;
}

std::map<std::string, std::size_t> LoadStats::Errors() const {
    std::lock_guard lock(mutex_);
    return errors_;
}

std::size_t LoadStats::ErrorCount() const {
    std::lock_guard lock(mutex_);
    std::size_t total = 0;
    for (const auto& [kind, count] : errors_) total += count;
    return total;
}

std::size_t LoadStats::Roads() const {
    std::lock_guard lock(mutex_);
    return roads_;
}

std::size_t LoadStats::Charts() const {
    std::lock_guard lock(mutex_);
    return charts_;
}

ProcessProbe Probe(int pid) {
    ProcessProbe probe;
    if (pid <= 0) return probe;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) probe.rss_kib = std::stol(line.substr(6));
    std::string folder = "/proc/" + std::to_string(pid) + "/fd";
    if (DIR* dir = opendir(folder.c_str())) {
        long count = 0;
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') ++count;
        closedir(dir);
        probe.fds = count;
    }
    return probe;
}

}  // namespace natal::load
