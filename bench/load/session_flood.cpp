#include "session_flood.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace natal::load {

FloodReport RunSessionFlood(const FloodConfig& config) {
    using Clock = std::chrono::steady_clock;
    FloodReport report;
    report.before = Probe(config.host_pid);
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    auto start = Clock::now();
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < config.threads; ++t) {
        threads.emplace_back([&] {
            HttpConnection connection(config.target);
            while (next.fetch_add(1) < config.sessions) {
                Reply reply = connection.Send("GET", config.script);
                std::lock_guard lock(mutex);
                if (reply.status == 303)
                    ++report.created;
                else
                    ++report.other_statuses[reply.status];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    auto created = Clock::now();
    report.create_seconds = std::chrono::duration<double>(created - start).count();
    report.peak = Probe(config.host_pid);
    const auto deadline = created + config.wait;
    while (Clock::now() < deadline) {
        ProcessProbe now = Probe(config.host_pid);
        if (now.rss_kib > report.peak.rss_kib) report.peak.rss_kib = now.rss_kib;
        report.after = now;
        bool fds_back = now.fds <= report.before.fds + config.fd_slack;
        bool rss_back = now.rss_kib <= report.before.rss_kib * (1.0 + config.rss_slack);
        if (fds_back && rss_back) {
            report.return_seconds = std::chrono::duration<double>(Clock::now() - created).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return report;
}

std::string FormatFloodReport(const FloodConfig& config, const FloodReport& report) {
    std::ostringstream out;
    char line[256];
    std::snprintf(line, sizeof line, "sessions asked %zu, created %zu in %.1f s\n", config.sessions,
                  report.created, report.create_seconds);
    out << line;
    for (const auto& [status, count] : report.other_statuses)
        out << "answer " << status << " instead of 303: " << count << "\n";
    std::snprintf(line, sizeof line,
                  "host RSS KiB before %ld, peak %ld, after %ld; descriptors before %ld, peak %ld, "
                  "after %ld\n",
                  report.before.rss_kib, report.peak.rss_kib, report.after.rss_kib,
                  report.before.fds, report.peak.fds, report.after.fds);
    out << line;
    if (report.Returned())
        std::snprintf(line, sizeof line,
                      "back to the starting level %.1f s after the last session was opened\n",
                      report.return_seconds);
    else
        std::snprintf(line, sizeof line, "NOT back to the starting level within %lld s\n",
                      static_cast<long long>(config.wait.count()));
    out << line;
    return out.str();
}

}  // namespace natal::load
