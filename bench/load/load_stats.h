#pragma once
// Figures of a load run: latencies per kind of request, errors by kind,
// completed roads and charts, the host's memory and descriptors over time.

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace natal::load {

struct Percentiles {
    std::size_t count = 0;
    double p50 = 0, p95 = 0, p99 = 0, max = 0;  // milliseconds
};

Percentiles PercentilesOf(std::vector<double> milliseconds);

class LoadStats {
public:
    void Latency(const std::string& kind, double milliseconds);
    void Error(const std::string& kind);
    void Road() { Count(roads_); }
    void Chart() { Count(charts_); }

    std::map<std::string, Percentiles> Latencies() const;
    std::map<std::string, std::size_t> Errors() const;
    std::size_t ErrorCount() const;
    std::size_t Roads() const;
    std::size_t Charts() const;

private:
    void Count(std::size_t& counter);

    mutable std::mutex mutex_;
    std::map<std::string, std::vector<double>> latencies_;
    std::map<std::string, std::size_t> errors_;
    std::size_t roads_ = 0;
    std::size_t charts_ = 0;
};

// The host process seen from outside: resident memory and open descriptors.
struct ProcessProbe {
    long rss_kib = -1;
    long fds = -1;
};
ProcessProbe Probe(int pid);

}  // namespace natal::load
