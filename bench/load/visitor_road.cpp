#include "visitor_road.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <sstream>
#include <thread>

#include "page_reading.h"

namespace natal::load {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

class Visitor {
public:
    Visitor(const RoadConfig& config, LoadStats& stats, std::uint64_t seed,
            std::map<std::string, std::size_t>& instances, std::mutex& instances_mutex)
        : config_(config),
          stats_(stats),
          random_(seed),
          connection_(config.target, config.request_wait),
          instances_(instances),
          instances_mutex_(instances_mutex) {}

    // One road; false (the error counted) when a step failed.
    bool Road() {
        if (!Open()) return false;
        if (!Pick("region", "IWComboBox2", "IWComboBox3")) return false;
        if (!Pick("country", "IWComboBox3", "IWComboBox4")) return false;
        if (!Pick("town", "IWComboBox4", "")) return false;
        if (!Post("calculate", "__button=IWButton1")) return false;
        stats_.Chart();
        if (!Picture("gif", ".gif", "image/gif", "GIF8")) return false;
        for (int step = 0; step < config_.steps; ++step) {
            if (!Post("step", "__button=IWButton2")) return false;
            stats_.Chart();
            if (!Picture("jpeg", ".jpg", "image/jpeg", "\xFF\xD8\xFF")) return false;
        }
        stats_.Road();
        return true;
    }

private:
    Reply Timed(const std::string& kind, const std::string& method, const std::string& target,
                const std::string& body = {}) {
        auto start = Clock::now();
        Reply reply = connection_.Send(method, target, body);
        stats_.Latency(kind, Milliseconds(Clock::now() - start));
        return reply;
    }

    bool Fail(const std::string& kind, const std::string& what) {
        stats_.Error(kind + ": " + what);
        connection_.Close();
        return false;
    }

    bool Refused(const std::string& kind, const Reply& reply) {
        if (reply.status == 0) return Fail(kind, reply.failure);
        if (reply.status == 500 && reply.body == kLimitText) return Fail(kind, "500 request limit");
        std::string what = "status " + std::to_string(reply.status);
        if (reply.body.find("Session not found") != std::string::npos) what += " session not found";
        return Fail(kind, what);
    }

    bool Open() {
        Reply redirect = Timed("open", "GET", config_.script);
        if (redirect.status != 303) return Refused("open", redirect);
        std::string location = PathOf(redirect.Header("location"));
        {
            std::lock_guard lock(instances_mutex_);
            ++instances_[InstanceTagOf(location)];
        }
        page_ = Timed("page", "GET", location);
        if (page_.status != 200) return Refused("page", page_);
        return true;
    }

    bool Post(const std::string& kind, const std::string& body) {
        std::string action = ActionOf(page_.body);
        if (action.empty()) return Fail(kind, "no form on the page");
        page_ = Timed(kind, "POST", action, body);
        if (page_.status != 200) return Refused(kind, page_);
        if (std::optional<std::string> alert = AlertOf(page_.body))
            return Fail(kind, "alert " + *alert);
        return true;
    }

    // Chooses one of the list's real items and posts it; `next` must then offer items.
    bool Pick(const std::string& kind, const std::string& list, const std::string& next) {
        std::vector<Option> options = OptionsOf(page_.body, list);
        std::vector<int> values;
        for (const Option& option : options)
            if (option.value >= 0) values.push_back(option.value);
        if (values.empty()) return Fail(kind, "no items in " + list);
        for (int attempt = 0; attempt < 8; ++attempt) {
            int value =
                values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random_)];
            if (!Post(kind, list + "=" + std::to_string(value) + "&__event=" + list)) return false;
            if (next.empty()) return true;
            for (const Option& option : OptionsOf(page_.body, next))
                if (option.value >= 0) return true;
        }
        return Fail(kind, "no items in " + next);
    }

    bool Picture(const std::string& kind, const std::string& extension, const std::string& type,
                 const std::string& magic) {
        std::optional<std::string> src = AttributeOf(page_.body, "IWImageFile1", "src");
        if (!src || src->size() < extension.size() ||
            src->compare(src->size() - extension.size(), extension.size(), extension) != 0)
            return Fail(kind, "no " + extension + " picture on the page");
        std::string path = PathOf(Unescape(*src));
        Reply picture = Timed(kind, "GET", path);
        if (picture.status != 200) return Refused(kind, picture);
        if (picture.Header("content-type") != type ||
            picture.body.compare(0, magic.size(), magic) != 0)
            return Fail(kind, "not a whole picture");
        if (!config_.remove_pictures_from.empty()) {
            std::string name = path.substr(path.rfind('/') + 1);
            if (name.find("_nat_ch_") != std::string::npos && name.find('/') == std::string::npos)
                unlink((config_.remove_pictures_from + "/" + name).c_str());
        }
        return true;
    }

    const RoadConfig& config_;
    LoadStats& stats_;
    std::mt19937_64 random_;
    HttpConnection connection_;
    Reply page_;
    std::map<std::string, std::size_t>& instances_;
    std::mutex& instances_mutex_;
};

}  // namespace

std::string PathOf(const std::string& address) {
    std::size_t scheme = address.find("://");
    if (scheme == std::string::npos) return address;
    std::size_t path = address.find('/', scheme + 3);
    return path == std::string::npos ? "/" : address.substr(path);
}

std::string InstanceTagOf(const std::string& session_path) {
    std::size_t slash = session_path.rfind('/');
    std::string id = slash == std::string::npos ? session_path : session_path.substr(slash + 1);
    return id.size() == 34 ? id.substr(0, 2) : std::string();
}

std::size_t RoadReport::ErrorCount() const {
    std::size_t total = 0;
    for (const auto& [kind, count] : errors) total += count;
    return total;
}

std::size_t RoadReport::ErrorsBesidesLimit() const {
    std::size_t total = 0;
    for (const auto& [kind, count] : errors)
        if (kind.find(": 500 request limit") == std::string::npos) total += count;
    return total;
}

RoadReport RunRoads(const RoadConfig& config) {
    LoadStats stats;
    RoadReport report;
    std::mutex instances_mutex;
    report.before = Probe(config.host_pid);
    report.peak = report.before;

    std::atomic<bool> done{false};
    const auto start = Clock::now();
    const auto deadline = start + config.duration;
    std::thread sampler([&] {
        // Four samples a second, until the visitors are done.
        while (!done.load()) {
            ProcessProbe probe = Probe(config.host_pid);
            if (probe.rss_kib > report.peak.rss_kib) report.peak.rss_kib = probe.rss_kib;
            if (probe.fds > report.peak.fds) report.peak.fds = probe.fds;
            report.samples.push_back(
                {std::chrono::duration<double>(Clock::now() - start).count(), probe});
            for (int i = 0; i < 25 && !done.load(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    std::atomic<std::size_t> ended{0};
    std::vector<std::thread> visitors;
    for (unsigned v = 0; v < config.visitors; ++v) {
        visitors.emplace_back([&, v] {
            Visitor visitor(config, stats, config.seed * 1000003u + v, report.instances,
                            instances_mutex);
            for (std::size_t road = 0;
                 road < config.max_roads_per_visitor && Clock::now() < deadline; ++road) {
                if (!visitor.Road())
                    std::this_thread::sleep_for(
                        std::chrono::milliseconds(20));  // as a person would
                if (++ended == config.midway_after_roads && config.midway) config.midway();
            }
        });
    }
    for (std::thread& visitor : visitors) visitor.join();
    report.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    done = true;
    sampler.join();
    report.after = Probe(config.host_pid);
    report.roads = stats.Roads();
    report.charts = stats.Charts();
    report.latencies = stats.Latencies();
    report.errors = stats.Errors();
    return report;
}

std::string FormatReport(const RoadConfig& config, const RoadReport& report) {
    std::ostringstream out;
    char line[256];
    std::snprintf(line, sizeof line,
                  "visitors %u, %.1f s: %zu roads, %zu charts, %.1f charts/s, %zu errors\n",
                  config.visitors, report.seconds, report.roads, report.charts,
                  report.ChartsPerSecond(), report.ErrorCount());
    out << line;
    out << "latency (ms)          count      p50      p95      p99      max\n";
    for (const auto& [kind, p] : report.latencies) {
        std::snprintf(line, sizeof line, "  %-16s %9zu %8.1f %8.1f %8.1f %8.1f\n", kind.c_str(),
                      p.count, p.p50, p.p95, p.p99, p.max);
        out << line;
    }
    for (const auto& [kind, count] : report.errors)
        out << "error " << kind << ": " << count << "\n";
    for (const auto& [tag, count] : report.instances)
        out << "sessions of instance " << (tag.empty() ? "(no tag)" : tag) << ": " << count << "\n";
    if (config.host_pid > 0) {
        std::snprintf(line, sizeof line,
                      "host RSS KiB before %ld, peak %ld, after %ld; descriptors before %ld, peak "
                      "%ld, after %ld\n",
                      report.before.rss_kib, report.peak.rss_kib, report.after.rss_kib,
                      report.before.fds, report.peak.fds, report.after.fds);
        out << line;
    }
    return out.str();
}

}  // namespace natal::load
