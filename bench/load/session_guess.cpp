#include "session_guess.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "visitor_road.h"

namespace natal::load {
namespace {

std::string RandomHexDigits(std::mt19937_64& random, std::size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    while (text.size() < digits) {
        std::uint64_t bits = random();
        for (int i = 0; i < 16 && text.size() < digits; ++i, bits >>= 4) text += kHex[bits & 15];
    }
    return text;
}

// Ids close to the live one: each digit changed, upper case, one digit more or less.
std::vector<std::string> NearMisses(const std::string& id) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::vector<std::string> misses;
    for (std::size_t i = 0; i < id.size(); ++i)
        for (char c : std::string(kHex)) {
            if (c == id[i]) continue;
            std::string miss = id;
            miss[i] = c;
            misses.push_back(miss);
        }
    std::string upper = id;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    misses.push_back(upper);
    misses.push_back(id.substr(1));
    misses.push_back(id + "0");
    misses.push_back(id.substr(0, id.size() - 1));
    misses.push_back("0" + id);
    misses.push_back(id + "/");
    misses.push_back(id + "%00");
    misses.push_back(id.substr(0, 16));
    return misses;
}

}  // namespace

GuessReport RunSessionGuess(const GuessConfig& config) {
    using Clock = std::chrono::steady_clock;
    GuessReport report;
    HttpConnection victim(config.target);
    Reply opened = victim.Send("GET", config.script);
    if (opened.status != 303) {
        report.other_statuses[opened.status]++;
        return report;
    }
    const std::string location = PathOf(opened.Header("location"));
    const std::string victim_id = location.substr(location.rfind('/') + 1);
    report.victim_tag = InstanceTagOf(location);
    const std::string prefix = config.script + "/EXEC/1/";
    if (victim.Send("GET", location).status != 200) report.other_statuses[-1]++;

    std::mutex mutex;
    auto count = [&](const Reply& reply) {
        std::lock_guard lock(mutex);
        if (reply.status == 404 && reply.body.find("Session not found") != std::string::npos)
            return;
        if (reply.status == 404) return;  // not even a session address
        if (reply.status == 200)
            ++report.found;
        else
            ++report.other_statuses[reply.status];
    };
    HttpConnection misses(config.target);
    for (const std::string& miss : NearMisses(victim_id)) {
        count(misses.Send("GET", prefix + miss));
        ++report.near_misses;
    }

    const auto start = Clock::now();
    const auto deadline = start + config.duration;
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < config.threads; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937_64 random(config.seed * 7919 + t);
            HttpConnection connection(config.target);
            while (next.fetch_add(1) < config.tries && Clock::now() < deadline) {
                std::string guess = report.victim_tag + RandomHexDigits(random, 32);
                count(connection.Send("GET", prefix + guess));
            }
        });
    }
    // The live visitor keeps using the session meanwhile, so that it never expires.
    std::atomic<bool> done{false};
    std::atomic<std::size_t> victim_failures{0};
    std::thread keeper([&] {
        while (!done.load()) {
            for (int i = 0; i < 200 && !done.load(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (victim.Send("GET", location).status != 200) ++victim_failures;
        }
    });
    for (std::thread& thread : threads) thread.join();
    done = true;
    keeper.join();
    if (victim_failures.load() > 0) report.other_statuses[-2] += victim_failures.load();
    report.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    report.tries = std::min<std::size_t>(next.load(), config.tries);
    Reply after = victim.Send("GET", location);
    report.victim_still_served = after.status == 200;
    return report;
}

std::string FormatGuessReport(const GuessConfig& config, const GuessReport& report) {
    std::ostringstream out;
    char line[256];
    std::snprintf(line, sizeof line,
                  "guessed %zu random session addresses in %.1f s (%.0f/s, %u connections) and %zu "
                  "near misses\n",
                  report.tries, report.seconds,
                  report.seconds > 0 ? report.tries / report.seconds : 0.0, config.threads,
                  report.near_misses);
    out << line;
    out << "sessions reached: " << report.found << "\n";
    for (const auto& [status, n] : report.other_statuses)
        out << "answer " << status << ": " << n << "\n";
    out << "the live session still served: " << (report.victim_still_served ? "yes" : "NO") << "\n";
    return out.str();
}

}  // namespace natal::load
