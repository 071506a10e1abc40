// The whole system under load on loopback, in a shortened form of the runs
// recorded in docs/robustness.md: 32 visitors without an error, 64 meeting
// only the request layer's limit, sessions left to expire, SIGTERM under load.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <thread>

#include "host_launcher.h"
#include "session_flood.h"
#include "visitor_road.h"

namespace natal::robustness {
namespace {

using namespace std::chrono_literals;

// At most `roads` roads per visitor (each a session), whatever the machine's
// speed; `duration` only bounds a slow machine's run.
load::RoadConfig Road(const HostLauncher& host, unsigned visitors, std::chrono::seconds duration,
                      std::size_t roads) {
    load::RoadConfig config;
    config.target.port = host.port;
    config.visitors = visitors;
    config.duration = duration;
    config.max_roads_per_visitor = roads;
    config.host_pid = host.pid();
    config.request_wait = 20s;
    return config;
}

std::string Describe(const load::RoadConfig& config, const load::RoadReport& report) {
    return load::FormatReport(config, report);
}

TEST(Load, ThirtyTwoVisitorsCompleteEveryRoadWithoutAnError) {
    HostLauncher host("load32");
    // Every visitor is 127.0.0.1: room for all 32 x 40 sessions and all 32 requests at once.
    ASSERT_TRUE(
        host.Start({"--session-timeout", "30", "--per-address-limit", "256", "--session-limit",
                    "2000", "--sessions-per-address", "2000", "--requests-per-address", "32"}))
        << host.Log();
    load::RoadConfig config = Road(host, 32, 8s, 40);
    load::RoadReport report = load::RunRoads(config);
    EXPECT_EQ(report.ErrorCount(), 0u) << Describe(config, report);
    EXPECT_GE(report.roads, 32u) << Describe(config, report);
    EXPECT_EQ(report.charts, 3 * report.roads) << "a calculation and two steps on every road";
    // The figure of record is 500 ms (docs/robustness.md); CI machines share their cores.
    EXPECT_LT(report.latencies["calculate"].p95, 2000.0) << Describe(config, report);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(Load, SixtyFourVisitorsMeetOnlyTheRequestLimit) {
    HostLauncher host("load64");
    // Roads cut short by the limit leave their sessions behind: room for them all.
    ASSERT_TRUE(
        host.Start({"--session-timeout", "30", "--session-limit", "8000", "--per-address-limit",
                    "256", "--sessions-per-address", "8000", "--requests-per-address", "32"}))
        << host.Log();
    load::RoadConfig config = Road(host, 64, 6s, 100);
    load::RoadReport report = load::RunRoads(config);
    EXPECT_EQ(report.ErrorsBesidesLimit(), 0u) << Describe(config, report);
    EXPECT_GT(report.ErrorCount(), 0u) << "more than 32 requests at once meet the limit\n"
                                       << Describe(config, report);
    EXPECT_GT(report.roads, 0u);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(Load, SessionsLeftToExpireReturnDescriptorsAndMemory) {
    HostLauncher host("expire");
    ASSERT_TRUE(
        host.Start({"--session-timeout", "2", "--session-limit", "3000", "--per-address-limit",
                    "256", "--sessions-per-address", "3000", "--requests-per-address", "32"}))
        << host.Log();
    // The first sessions load what every later one shares; the level is taken after them.
    load::RoadConfig warm = Road(host, 4, 2s, 25);
    ASSERT_EQ(load::RunRoads(warm).ErrorCount(), 0u);
    std::this_thread::sleep_for(3s);
    load::FloodConfig config;
    config.target.port = host.port;
    config.sessions = 2000;
    config.host_pid = host.pid();
    config.wait = 40s;  // time-out 2 s and a sweep every 15 s
    config.rss_slack = 0.25;
    load::FloodReport report = load::RunSessionFlood(config);
    EXPECT_EQ(report.created, 2000u) << load::FormatFloodReport(config, report);
    EXPECT_TRUE(report.Returned()) << load::FormatFloodReport(config, report);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(Load, SigtermUnderLoadAnswersTheRequestsInFlightAndExitsZero) {
    HostLauncher host("sigterm");
    ASSERT_TRUE(host.Start({"--per-address-limit", "256", "--session-limit", "2000",
                            "--sessions-per-address", "2000", "--requests-per-address", "32"}))
        << host.Log();
    // Stopped once 200 of the 1600 roads have ended, while the other visitors calculate.
    load::RoadConfig config = Road(host, 16, 60s, 100);
    config.host_pid = 0;
    int status = -1;
    std::chrono::steady_clock::duration stopping{};
    config.midway = [&] {
        auto started = std::chrono::steady_clock::now();
        status = host.Stop(SIGTERM);
        stopping = std::chrono::steady_clock::now() - started;
    };
    config.midway_after_roads = 200;
    load::RoadReport report = load::RunRoads(config);
    std::printf("stopped %.3f s after SIGTERM with status %d; %zu roads before\n",
                std::chrono::duration<double>(stopping).count(), status, report.roads);
    EXPECT_EQ(status, 0) << host.Log();
    EXPECT_LT(stopping, 10s) << "in-flight requests finish; new ones are turned away";
    EXPECT_GT(report.roads, 0u);
    // After the stop began: refused connections and the stopping answer, nothing cut off.
    for (const auto& [kind, count] : report.errors) {
        bool turned_away = kind.find("connect:") != std::string::npos ||
                           kind.find("status 503") != std::string::npos;
        EXPECT_TRUE(turned_away) << kind << " x" << count << "\n" << Describe(config, report);
    }
}

}  // namespace
}  // namespace natal::robustness
