// A handful of addresses, or one visitor's own tabs, against everyone else,
// over real sockets against the real server: sessions, request places and
// connections are shared between client groups (an IPv4 /24, an IPv6 /64),
// answers that the client does not take are cut, and every option and
// header the server cannot take is refused. Every loop is bounded by a count.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host_launcher.h"
#include "page_walk.h"
#include "raw_client.h"

namespace natal::robustness {
namespace {

using namespace std::chrono_literals;

// An address of network `network` (127.N.0.1, or 127.N.M.1 beyond 255).
std::string Network(int network) {
    return "127." + std::to_string(network % 256) + "." + std::to_string(network / 256) + ".1";
}

// Opens a session from `source` and posts an empty form into it; its address.
std::string OpenAndPost(unsigned port, const std::string& source,
                        const std::string& extra_headers = {}) {
    std::string session = OpenFrom(port, source, nullptr, extra_headers);
    if (!session.empty()) PostFrom(port, source, session, "", extra_headers);
    return session;
}

TEST(FairShares, SessionsWithPostsFrom63NetworksLeaveRoomForNewVisitors) {
    HostLauncher host("fill63");
    ASSERT_TRUE(host.Start()) << host.Log();
    // A real visitor, then 63 networks with 16 posted sessions each: 1008 for a table of 1000.
    const std::string visitor = OpenAndPost(host.port, "127.250.0.1");
    ASSERT_FALSE(visitor.empty());
    int flood_opened = 0;
    for (int network = 1; network <= 63; ++network)
        for (int i = 0; i < 16; ++i)
            flood_opened += !OpenAndPost(host.port, Network(network)).empty();
    std::map<int, int> newcomers;
    for (int i = 0; i < 10; ++i) {
        int status = 0;
        OpenFrom(host.port, Network(100 + i), &status);
        ++newcomers[status];
    }
    std::printf(
        "63 networks x 16 posted sessions: %d opened; 10 new visitors: %d x 303, %d x 503\n",
        flood_opened, newcomers[303], newcomers[503]);
    EXPECT_EQ(newcomers[303], 10) << "new visitors are served";
    EXPECT_EQ(StatusOf(GetFrom(host.port, "127.250.0.1", visitor)), 200)
        << "the visitor of a small group keeps the session";
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(FairShares, AVisitorWithManyTabsFromOneAddressIsNeverRefused) {
    HostLauncher host("tabs");
    ASSERT_TRUE(host.Start()) << host.Log();
    // The first tab gets a post; then 39 more tabs are opened (the share is 16).
    const std::string first = OpenAndPost(host.port, "127.0.0.1");
    ASSERT_FALSE(first.empty());
    std::vector<std::string> tabs;
    int refused = 0;
    for (int i = 0; i < 39; ++i) {
        int status = 0;
        tabs.push_back(OpenFrom(host.port, "127.0.0.1", &status));
        refused += status != 303;
    }
    int alive = 0;
    for (const std::string& tab : tabs)
        alive += StatusOf(GetFrom(host.port, "127.0.0.1", tab)) == 200;
    std::printf("40 tabs from one address: %d refused, %d of the 39 bare tabs alive\n", refused,
                alive);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(alive, 15) << "the newest tabs, beside the posted one";
    EXPECT_EQ(StatusOf(GetFrom(host.port, "127.0.0.1", first)), 200)
        << "the tab with the post stays";
    EXPECT_EQ(StatusOf(GetFrom(host.port, "127.0.0.1", tabs.back())), 200);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(FairShares, SessionsOpenedInALoopFrom63AddressesCostNoRealVisitorTheirs) {
    HostLauncher host("loop63");
    ASSERT_TRUE(host.Start()) << host.Log();
    // Six real visitors open their page, each from a network of its own ...
    std::vector<std::string> visitors;
    for (int v = 0; v < 6; ++v) visitors.push_back(OpenFrom(host.port, Network(200 + v)));
    // ... then 63 addresses open 20 sessions each without posting, 8 at a time: 1260 for 1000.
    std::atomic<int> next{0}, opened{0};
    std::vector<std::thread> flooders;
    for (int t = 0; t < 8; ++t)
        flooders.emplace_back([&] {
            for (int job = next++; job < 63 * 20; job = next++)
                opened += !OpenFrom(host.port, Network(1 + job % 63)).empty();
        });
    for (std::thread& flooder : flooders) flooder.join();
    int kept = 0;
    for (int v = 0; v < 6; ++v)
        kept +=
            !visitors[v].empty() && PostFrom(host.port, Network(200 + v), visitors[v], "") != 404;
    std::printf("63 addresses opened %d sessions in a loop; %d of 6 real visitors kept theirs\n",
                opened.load(), kept);
    EXPECT_EQ(kept, 6);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(FairShares, FourAddressesPressingCalculateLeaveAnotherVisitorServed) {
    HostLauncher host("calc4x8");
    ASSERT_TRUE(host.Start()) << host.Log();
    // Four networks, eight connections each, every one with a session ready to calculate.
    constexpr int kAddresses = 4, kConnections = 8;
    struct Flooder {
        std::unique_ptr<PageWalk> walk;
        std::string source;
    };
    std::vector<Flooder> flood;
    for (int a = 1; a <= kAddresses; ++a)
        for (int c = 0; c < kConnections; ++c) {
            auto walk = std::make_unique<PageWalk>(host.port, Network(a));
            ASSERT_TRUE(walk->Open() && walk->PickPlace()) << a << "/" << c;
            flood.push_back({std::move(walk), Network(a)});
        }
    std::atomic<bool> done{false};
    std::atomic<int> posting{0}, share_met{0}, refused_500{0};
    std::vector<std::thread> threads;
    for (Flooder& flooder : flood)
        threads.emplace_back([&, walk = flooder.walk.get()] {
            // "Calculate!" again and again until the other visitor is done (at most 5000 times).
            for (int post = 0; post < 5000 && !done.load(); ++post) {
                load::Reply& reply = walk->Calculate();
                if (post == 0) ++posting;
                if (reply.status != 200) {
                    share_met += reply.status == 503;
                    refused_500 += reply.status == 500;
                    walk->page = walk->Get(walk->location);  // back to a current copy
                }
            }
        });
    while (posting.load() < kAddresses * kConnections) std::this_thread::yield();
    PageWalk other(host.port, Network(9));
    const bool ready = other.Open() && other.PickPlace();
    std::map<int, int> reads, calculations;
    for (int i = 0; ready && i < 40; ++i)
        ++reads[StatusOf(GetFrom(host.port, Network(9), kScript))];
    for (int i = 0; ready && i < 20; ++i) {
        int status = other.Calculate().status;
        ++calculations[status];
        if (status != 200) other.page = other.Get(other.location);
    }
    done = true;
    for (std::thread& thread : threads) thread.join();
    std::printf(
        "4 addresses x 8 connections pressing Calculate: the other visitor's 40 opens got %d x "
        "303, its 20 calculations %d x 200; the flood met its share %d times, 500 %d times\n",
        reads[303], calculations[200], share_met.load(), refused_500.load());
    ASSERT_TRUE(ready) << "the other visitor could not open the page: " << other.page.status;
    EXPECT_EQ(reads[303], 40) << "500: " << reads[500] << ", 503: " << reads[503];
    EXPECT_EQ(calculations[200], 20)
        << "500: " << calculations[500] << ", 503: " << calculations[503];
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

// A HEAD of the bare address on a connection kept open; true when it was answered 200.
bool HeadOn(RawClient& client) {
    if (!client.Send("HEAD " + std::string(kScript) +
                     " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: Mozilla/5.0 (X11; Linux x86_64; "
                     "rv:128.0) Gecko/20100101 Firefox/128.0\r\n\r\n"))
        return false;
    // Reads up to the end of the answer's header (a HEAD answer has no body).
    std::string answer;
    char buffer[4096];
    pollfd ready{client.fd(), POLLIN, 0};
    while (answer.find("\r\n\r\n") == std::string::npos && poll(&ready, 1, 10000) > 0) {
        ssize_t n = recv(client.fd(), buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    return StatusOf(answer) == 200;
}

TEST(FairShares, KeepAliveConnectionsOf17AddressesLeaveRoomForNewVisitors) {
    HostLauncher host("keepalive");
    ASSERT_TRUE(host.Start({"--connection-limit", "128", "--per-address-limit", "16"}))
        << host.Log();
    // 17 addresses of 17 networks, 16 kept-alive connections each: 272 for 128.
    std::vector<std::unique_ptr<RawClient>> flood;
    int flood_answered = 0;
    for (int a = 1; a <= 17; ++a)
        for (int c = 0; c < 16; ++c) {
            flood.push_back(std::make_unique<RawClient>(host.port, Network(a)));
            flood_answered += flood.back()->Connected() && HeadOn(*flood.back());
        }
    int served = 0;
    for (int v = 0; v < 24; ++v) {
        RawClient visitor(host.port, Network(100 + v));
        served += visitor.Connected() && HeadOn(visitor);
    }
    std::printf(
        "17 addresses x 16 kept-alive connections (limit 128): %d of 272 answered; %d of 24 new "
        "visitors served\n",
        flood_answered, served);
    EXPECT_EQ(served, 24);
    EXPECT_EQ(flood_answered, 272) << "each new connection of the flood closed an idle one";
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(FairShares, AClientThatNeverReadsItsAnswersIsCutAfterTheTimeOut) {
    HostLauncher host("noread");
    ASSERT_TRUE(host.Start({"--timeout", "1"})) << host.Log();
    const std::string session = OpenFrom(host.port, "127.0.0.1");
    ASSERT_FALSE(session.empty());
    // A small receive buffer and 100 page reads at once: far more than the sockets hold.
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int small = 1024;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(host.port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    std::string requests;
    for (int i = 0; i < 100; ++i)
        requests += "GET " + session + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ASSERT_EQ(send(fd, requests.data(), requests.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(requests.size()));
    char two[2];
    ASSERT_EQ(recv(fd, two, sizeof two, MSG_WAITALL), 2);
    // Waits for the end of the connection only (no reading): an error or hang-up.
    pollfd end{fd, 0, 0};
    auto asked = std::chrono::steady_clock::now();
    int ready = poll(&end, 1, 60000);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    std::printf("a client that never reads: connection ended %s after %.1f s (time-out 1 s)\n",
                ready > 0 ? "by the server" : "never", seconds);
    EXPECT_EQ(ready, 1) << "the connection still stood after 60 s";
    EXPECT_NE(end.revents & (POLLERR | POLLHUP), 0);
    close(fd);
    EXPECT_EQ(StatusOf(GetFrom(host.port, "127.0.0.2", kScript)), 303);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(FairShares, BehindTheTrustedProxyAnIpv6Slash64IsOneGroup) {
    HostLauncher host("ipv6");
    ASSERT_TRUE(host.Start({"--trusted-proxy", "127.0.0.1", "--session-limit", "40"}))
        << host.Log();
    auto from = [](const std::string& address) { return "X-Forwarded-For: " + address + "\r\n"; };
    // A visitor of another /64 posts; then one /64 opens and posts 60 sessions from 60 addresses.
    const std::string visitor = OpenAndPost(host.port, "127.0.0.1", from("2001:db8:1:3::1"));
    ASSERT_FALSE(visitor.empty());
    char address[64];
    for (int i = 1; i <= 60; ++i) {
        std::snprintf(address, sizeof address, "2001:db8:1:2:%x::%x", i, i);
        OpenAndPost(host.port, "127.0.0.1", from(address));
    }
    std::map<int, int> newcomers;
    for (int i = 0; i < 10; ++i) {
        int status = 0;
        OpenFrom(host.port, "127.0.0.1", &status,
                 from("2001:db8:" + std::to_string(10 + i) + "::1"));
        ++newcomers[status];
    }
    std::printf("one IPv6 /64 behind the proxy, 60 posted sessions: 10 new visitors got %d x 303\n",
                newcomers[303]);
    EXPECT_EQ(newcomers[303], 10);
    EXPECT_EQ(StatusOf(GetFrom(host.port, "127.0.0.1", visitor, from("2001:db8:1:3::1"))), 200);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(FairShares, OptionsOutOfTheirRangeAreRefusedAtStartUp) {
    const std::vector<std::vector<std::string>> cases = {
        {"--picture-max-age", "0"},  {"--picture-max-age", "4294967296"},
        {"--timeout", "4294967296"}, {"--timeout", "0"},
        {"--session-limit", "0"},    {"--per-address-limit", "0"},
        {"--workers", "4294967329"}, {"--connection-limit", "4294967297"},
    };
    for (const auto& options : cases) {
        HostLauncher host("range");
        EXPECT_FALSE(host.Start(options)) << options[0] << " " << options[1] << " started";
        EXPECT_NE(host.Log().find(options[0] + " must be a whole number from"), std::string::npos)
            << host.Log();
    }
}

TEST(FairShares, EveryHeaderTooLargeToTakeIsAnswered431) {
    HostLauncher host("header");
    ASSERT_TRUE(host.Start()) << host.Log();
    for (const char* target : {"/", kScript})
        for (std::size_t size : {8000, 33000, 60000, 65000, 65500, 100000}) {
            std::string answer = GetFrom(host.port, "127.0.0.1", target,
                                         "X-Pad: " + std::string(size, 'a') + "\r\n");
            int expected = size < 32000 ? (target == std::string("/") ? 302 : 303) : 431;
            EXPECT_EQ(StatusOf(answer), expected) << target << " with a " << size << "-byte header";
        }
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

}  // namespace
}  // namespace natal::robustness
