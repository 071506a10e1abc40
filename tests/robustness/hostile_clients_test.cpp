// Clients that try to shut the site out, freeze it or read what they should
// not, against the real server over real sockets: a session flood from one
// address, a FIFO among the pictures, a trickling client, the session ids in
// the log, a flood of calculations from one address, an endless chunked body,
// ambiguous framing, folders the server cannot work with, and "/".
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <thread>
#include <vector>

#include "host_launcher.h"
#include "page_walk.h"
#include "raw_client.h"

namespace natal::robustness {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(HostileClients, ASessionFloodFromOneAddressLeavesRoomForOtherVisitors) {
    HostLauncher host("flood");
    ASSERT_TRUE(host.Start({"--session-limit", "40"})) << host.Log();
    // 200 bare visits from one address on one kept-alive connection.
    std::map<int, int> statuses;
    load::HttpConnection flood({"127.0.0.1", host.port}, 10s);
    for (int i = 0; i < 200; ++i) ++statuses[flood.Send("GET", kScript).status];
    std::printf("200 bare visits from one address: %d x 303, %d x 503\n", statuses[303],
                statuses[503]);
    EXPECT_EQ(statuses[303], 200) << "its own bare sessions make room for its next visits";
    EXPECT_EQ(statuses[503], 0);
    // Another address is served, and its visitor posts.
    const std::string kept = OpenFrom(host.port, "127.0.0.2");
    ASSERT_FALSE(kept.empty()) << "a visitor from another address is served";
    EXPECT_NE(PostFrom(host.port, "127.0.0.2", kept, "IWEdit5=x&__button=IWButton1"), 0);
    // The table fills up with bare visits from more addresses: 16 + 1 + 16 + 7.
    for (int i = 0; i < 16; ++i) ASSERT_FALSE(OpenFrom(host.port, "127.0.0.3").empty()) << i;
    for (int i = 0; i < 7; ++i) ASSERT_FALSE(OpenFrom(host.port, "127.0.0.4").empty()) << i;
    // A full table gives up a session that never got a post, never the visitor's.
    for (int visitor = 5; visitor < 25; ++visitor) {
        int status = 0;
        EXPECT_FALSE(OpenFrom(host.port, "127.0.0." + std::to_string(visitor), &status).empty())
            << "new visitor " << visitor << " got " << status;
    }
    EXPECT_EQ(StatusOf(GetFrom(host.port, "127.0.0.2", kept)), 200)
        << "the visitor who posted keeps the session";
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(HostileClients, BehindATrustedProxyTheLastForwardedAddressCounts) {
    HostLauncher host("forwarded");
    ASSERT_TRUE(host.Start({"--trusted-proxy", "127.0.0.1"})) << host.Log();
    struct Case {
        const char* source;
        const char* forwarded;  // X-Forwarded-For sent
        int served;             // of 20 bare visits, each followed by a post
    };
    // An address holds 16 sessions; once all have a post, the next visit is refused.
    const Case cases[] = {
        {"127.0.0.1", "198.51.100.1, 203.0.113.7", 16},  // one client behind the proxy: its own 16
        {"127.0.0.1", "198.51.100.1, 203.0.113.8",
         16},  // the entry before the last is the client's word only
        {"127.0.0.1", "203.0.113.9", 16},
        {"127.0.0.2", "203.0.113.10", 16},  // not a trusted proxy: its own address counts
        {"127.0.0.2", "203.0.113.11", 0},
    };
    for (const Case& c : cases) {
        const std::string header = std::string("X-Forwarded-For: ") + c.forwarded + "\r\n";
        int served = 0;
        for (int i = 0; i < 20; ++i) {
            std::string session = OpenFrom(host.port, c.source, nullptr, header);
            if (session.empty()) continue;
            ++served;
            PostFrom(host.port, c.source, session, "", header);
        }
        EXPECT_EQ(served, c.served) << c.source << " forwarding " << c.forwarded;
    }
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(HostileClients, AFifoWithAPictureNameFreezesNothing) {
    HostLauncher host("fifo");
    ASSERT_TRUE(host.Start()) << host.Log();
    const fs::path fifo = host.pictures / "1_1_nat_ch_7_0123456789abcdef0123456789abcdef.gif";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0) << std::strerror(errno);
    auto fifo_answer = std::async(std::launch::async, [&] {
        return GetFrom(host.port, "127.0.0.1",
                       "/exe/Temp/1_1_nat_ch_7_0123456789abcdef0123456789abcdef.gif");
    });
    auto asked = std::chrono::steady_clock::now();
    std::string other = GetFrom(host.port, "127.0.0.2", kScript, {}, 1000ms);
    std::printf("FIFO in the picture folder: another visitor answered %d in %.1f ms\n",
                StatusOf(other),
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked)
                    .count());
    EXPECT_EQ(StatusOf(other), 303) << "another visitor is answered within a second";
    // A server that opened the FIFO waits for a writer: give it one, so that the test ends.
    int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    std::string answer = fifo_answer.get();
    if (writer >= 0) close(writer);
    EXPECT_EQ(writer, -1) << "nobody holds the FIFO open for reading";
    EXPECT_EQ(StatusOf(answer), 404) << "only regular files are served";
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(HostileClients, AClientTricklingItsRequestIsCutWithinTheTimeOut) {
    HostLauncher host("trickle");
    ASSERT_TRUE(host.Start({"--timeout", "2"})) << host.Log();
    RawClient slow(host.port);
    ASSERT_TRUE(slow.Connected());
    const std::string request = "GET " + std::string(kScript) +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(200, 'a');
    // One byte, then a quarter of a second of waiting for the server to close;
    // never idle long enough for an idle time-out.
    auto started = std::chrono::steady_clock::now();
    bool closed = false;
    std::size_t sent = 0;
    while (!closed && sent < request.size() && slow.Send(request.substr(sent, 1))) {
        ++sent;
        slow.Read(250ms, &closed);
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("trickling client: cut after %zu bytes in %.2f s (time-out 2 s)\n", sent, seconds);
    EXPECT_TRUE(closed) << "still open after " << sent << " bytes in " << seconds << " s";
    EXPECT_LT(seconds, 2.0 + 1.5) << "the request did not arrive whole within the time-out of 2 s";
    EXPECT_EQ(StatusOf(GetFrom(host.port, "127.0.0.2", kScript)), 303);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

// Every run of 32 or more hex digits in `text` (a session id with or without its tag).
std::vector<std::string> HexRuns(const std::string& text) {
    std::vector<std::string> runs;
    std::regex run("[0-9a-fA-F]{32,}");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), run);
         it != std::sregex_iterator(); ++it)
        runs.push_back(it->str());
    return runs;
}

TEST(HostileClients, NoSessionIdReachesTheAccessLog) {
    HostLauncher host("idlog");
    ASSERT_TRUE(host.Start({"--instance", "2a", "--access-log", "on"})) << host.Log();
    PageWalk walk(host.port);
    ASSERT_TRUE(walk.Open());
    ASSERT_TRUE(walk.PickPlace());
    ASSERT_EQ(walk.Calculate().status, 200);
    const std::string id = walk.location.substr(walk.location.rfind('/') + 1);
    ASSERT_EQ(id.size(), 34u) << walk.location;
    walk.Get(walk.location + "x");  // not a session address, but it holds the id
    walk.Get("/" + id);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
    const std::string log = host.Log();
    EXPECT_NE(log.find("/exe/orva_natal_chart/EXEC/"), std::string::npos)
        << "the session requests are logged\n"
        << log;
    EXPECT_EQ(log.find(id.substr(2)), std::string::npos) << log;
    EXPECT_TRUE(HexRuns(log).empty()) << log;
}

TEST(HostileClients, CalculationsFloodedFromOneAddressLeaveAnotherClientServed) {
    HostLauncher host("slots");
    // Room for the 40 flooding sessions and their connections: the flood is of requests.
    ASSERT_TRUE(host.Start({"--sessions-per-address", "64", "--per-address-limit", "256"}))
        << host.Log();
    constexpr int kFlooders = 40;
    std::atomic<int> posting{0};
    std::atomic<bool> done{false};
    std::atomic<int> refused_at_once{0};
    // Each flooder's session, made one after the other: a place picked, ready to calculate.
    std::vector<std::string> actions;
    for (int i = 0; i < kFlooders; ++i) {
        PageWalk walk(host.port);
        ASSERT_TRUE(walk.Open() && walk.PickPlace()) << i;
        actions.push_back(load::ActionOf(walk.page.body));
    }
    std::vector<std::thread> flooders;
    for (int i = 0; i < kFlooders; ++i)
        flooders.emplace_back([&, i] {
            std::string action = actions[i];
            load::HttpConnection connection({"127.0.0.1", host.port}, 30s);
            // "Calculate!" again and again until the other client is done (at most 5000 times).
            for (int post = 0; post < 5000 && !done.load(); ++post) {
                load::Reply reply = connection.Send("POST", action, "__button=IWButton1");
                if (reply.status == 200) action = load::ActionOf(reply.body);
                if (reply.status == 503) ++refused_at_once;
                if (post == 0) ++posting;
            }
        });
    while (posting.load() < kFlooders) std::this_thread::yield();
    std::map<int, int> opens;
    // The other client is of another network (127.0.0.x are one client group).
    for (int i = 0; i < 40; ++i) ++opens[StatusOf(GetFrom(host.port, "127.0.1.2", kScript))];
    done = true;
    for (std::thread& flooder : flooders) flooder.join();
    std::printf(
        "40 flooding connections: the other client's 40 page opens got %d x 303, %d x 500, %d x "
        "503; "
        "the flood met its share %d times\n",
        opens[303], opens[500], opens[503], refused_at_once.load());
    EXPECT_EQ(opens[303], 40) << "500: " << opens[500] << ", 503: " << opens[503];
    EXPECT_GT(refused_at_once.load(), 0) << "the flooding address met its share";
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

// The answer to a form over the limit: status 413 and a page that shows the
// alert and goes back, its script admitted by the page's own nonce.
void ExpectTooLargePage(const std::string& answer) {
    ASSERT_EQ(StatusOf(answer), 413) << answer.substr(0, 300);
    const std::string body = answer.substr(std::min(answer.size(), answer.find("\r\n\r\n") + 4));
    std::smatch nonce;
    const std::string policy = HeaderOf(answer, "Content-Security-Policy");
    ASSERT_TRUE(std::regex_search(policy, nonce, std::regex("script-src 'nonce-([0-9a-f]{32})'")))
        << answer.substr(0, 600);
    EXPECT_NE(body.find("<script nonce=\"" + nonce[1].str() +
                        "\">alert(\"The form was too large\");history.back();"),
              std::string::npos)
        << body;
    EXPECT_EQ(HeaderOf(answer, "Content-Type"), "text/html; charset=utf-8");
}

TEST(HostileClients, AnEndlessChunkedBodyIsAnswered413AtOnce) {
    HostLauncher host("chunked");
    ASSERT_TRUE(host.Start()) << host.Log();
    PageWalk walk(host.port);
    ASSERT_TRUE(walk.Open());
    RawClient client(host.port);
    ASSERT_TRUE(client.Send(
        "POST " + load::ActionOf(walk.page.body) +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Transfer-Encoding: chunked\r\n\r\n"));
    // Eight chunks of 4 KiB, twice the limit of 16 KiB, and no end: a server
    // that waits for the end of the body never answers.
    const std::string chunk = "1000\r\n" + std::string(4096, 'a') + "\r\n";
    std::size_t sent = 0;
    for (int i = 0; i < 8 && client.Send(chunk); ++i) sent += 4096;
    ASSERT_EQ(sent, 8u * 4096);
    bool closed = false;
    std::string answer = client.Read(5s, &closed);
    std::printf("endless chunked body: %d after %zu bytes sent (limit 16384)\n", StatusOf(answer),
                sent);
    ExpectTooLargePage(answer);
    // Announced beyond the limit: the same page before the body is read.
    RawClient announced(host.port);
    announced.Send(
        "POST " + load::ActionOf(walk.page.body) +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 100000\r\n\r\n");
    ExpectTooLargePage(announced.Read(5s));
    EXPECT_EQ(walk.Get(walk.location).status, 200) << "the visitor's page is still there";
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

struct Framing {
    const char* name;
    std::string request;  // "@" stands for the application's address
};

void PrintTo(const Framing& framing, std::ostream* out) { *out << framing.name; }

class AmbiguousFraming : public ::testing::TestWithParam<Framing> {};

TEST_P(AmbiguousFraming, IsAnswered400AndTheConnectionClosed) {
    HostLauncher host("framing");
    ASSERT_TRUE(host.Start()) << host.Log();
    std::string request = std::regex_replace(GetParam().request, std::regex("@"), kScript);
    RawClient client(host.port);
    ASSERT_TRUE(client.Send(request));
    bool closed = false;
    std::string answer = client.Read(5s, &closed);
    EXPECT_EQ(StatusOf(answer), 400) << answer;
    EXPECT_TRUE(closed) << "the connection is closed after the answer";
    EXPECT_EQ(AnswerCount(answer), 1) << "nothing after the refusal is served:\n" << answer;
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

const std::string kSmuggled =
    "GET @ HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: Mozilla/5.0 Gecko\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    HostileClients, AmbiguousFraming,
    ::testing::Values(
        Framing{"LengthAndChunked",
                "POST @ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\nTransfer-Encoding: "
                "chunked\r\n\r\n"
                "0\r\n\r\n" +
                    kSmuggled},
        Framing{"TwoLengths",
                "POST @ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\nContent-Length: "
                "6\r\n\r\nabcdef" +
                    kSmuggled},
        Framing{"UnknownCoding",
                "POST @ HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: gzip\r\n\r\nabc"},
        Framing{"ChunkedNotLast",
                "POST @ HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked, "
                "gzip\r\n\r\n0\r\n\r\n"},
        Framing{
            "NulInTarget",
            std::string("GET @") + std::string(1, '\0') +
                "/EXEC/0/x HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: Mozilla/5.0 Gecko\r\n\r\n"}),
    [](const ::testing::TestParamInfo<Framing>& info) { return std::string(info.param.name); });

struct Refusal {
    const char* name;
    const char* message;  // in the server's standard error
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class StartUpRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(StartUpRefusal, NamesTheProblemAndExitsWithStatusOne) {
    HostLauncher host(std::string("refuse_") + GetParam().name);
    const std::string name = GetParam().name;
    std::vector<std::string> options;
    bool mounted = false;
    if (name == "NoAtlasIndex") fs::remove(host.data / "towns.ndx");
    if (name == "NoAtlas") fs::remove(host.data / "towns.nd");
    if (name == "NoPictureFolder") fs::remove_all(host.pictures);
    if (name == "PictureFolderIsAFile") {
        fs::remove_all(host.pictures);
        std::ofstream(host.pictures) << "x";
    }
    if (name == "PictureFolderReadOnly") {
        if (mount("tmpfs", host.pictures.c_str(), "tmpfs", MS_RDONLY, "size=1m") != 0)
            GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
        mounted = true;
    }
    EXPECT_FALSE(host.Start(options)) << "the server started";
    int status = host.Stop(SIGTERM);
    if (mounted) umount2(host.pictures.c_str(), MNT_DETACH);
    EXPECT_EQ(status, 1);
    EXPECT_NE(host.Log().find(GetParam().message), std::string::npos) << host.Log();
}

INSTANTIATE_TEST_SUITE_P(
    HostileClients, StartUpRefusal,
    ::testing::Values(Refusal{"NoAtlasIndex", "has no atlas (towns.ndx is missing)"},
                      Refusal{"NoAtlas", "has no atlas (towns.nd is missing)"},
                      Refusal{"NoPictureFolder", "does not exist or is no folder"},
                      Refusal{"PictureFolderIsAFile", "does not exist or is no folder"},
                      Refusal{"PictureFolderReadOnly", "cannot be written"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(HostileClients, TheSiteAddressLeadsToThePage) {
    HostLauncher host("root");
    ASSERT_TRUE(host.Start()) << host.Log();
    std::string answer = GetFrom(host.port, "127.0.0.1", "/");
    EXPECT_EQ(StatusOf(answer), 302) << answer;
    EXPECT_EQ(HeaderOf(answer, "Location"), kScript);
    EXPECT_EQ(StatusOf(GetFrom(host.port, "127.0.0.1", HeaderOf(answer, "Location"))), 303);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

}  // namespace
}  // namespace natal::robustness
