// natal-httpd over HTTP on loopback, with the demonstration library behind it.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/http_client.h"
#include "support/server_process.h"

namespace natal {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test_support::Connect;
using test_support::Http;
using test_support::Reply;

// Compared with the whole body of a refusal, so the two spaces before "Please" count.
const char* kTooMany = "Maximum number of concurrent connections exceeded.  Please try again later";

// Gives the text between the quotes of the first action attribute, exactly as it stands in the
// page, or an empty string when the page has none.
std::string ActionOf(const std::string& html) {
    std::smatch match;
    return std::regex_search(html, match, std::regex("action=\"([^\"]*)\"")) ? match[1].str() : "";
}

// The web server as a child process on a free port.
class Host {
public:
    // The process id keeps parallel test processes apart and the test name keeps tests apart.
    // current_test_info() is null outside a running test, so a Host has to be made inside a test
    // body. The next two paths are built from this one and must stay declared after it.
    fs::path folder = fs::temp_directory_path() /
                      ("natal_host_" + std::to_string(getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path pictures = folder / "pictures";
    fs::path log = folder / "stderr.log";
    // Stays 0 until Start has read the real number from the server's line, so requests make sense
    // only after a successful Start.
    unsigned port = 0;
    test_support::ServerProcess server;

    // Folders exist as soon as the object does, which lets a test put pictures in place before it
    // calls Start.
    Host() {
        fs::create_directories(pictures);
        // The server starts only on a data folder with an atlas; the demo never reads it.
        for (const char* atlas : {"towns.ndx", "towns.nd"}) std::ofstream(folder / atlas).put('\0');
    }
    // Also runs when an ASSERT leaves the test early. The process is ended first so that it is not
    // still using the folder while that is deleted.
    ~Host() {
        server.Kill();
        fs::remove_all(folder);
    }

    // Starts the server; false when it exited instead (its status in `exit_status`).
    bool Start(std::vector<std::string> extra = {}) {
        // Port 0 asks the system for a free port, so the number has to be read back from the
        // server's own line below.
        std::vector<std::string> arguments = {
            NATAL_HTTPD, "--library", NATAL_DEMO_LIBRARY, "--port", "0", "--script-path",
            "/exe/demo", "--picture-dir", pictures.string(), "--data-dir", folder.string(), "--set",
            "demo_hooks=1",
            // Every client here is 127.0.0.1: the whole layer is theirs.
            "--sessions-per-address", "1000", "--requests-per-address", "32"};
        // Extra arguments go last because a later value of an option such as --port replaces an
        // earlier one.
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::string line = server.Start(std::move(arguments), log, std::chrono::seconds(10));
        std::smatch match;
        if (std::regex_search(
                line, match,
                std::regex("^natal-httpd: open http://127\\.0\\.0\\.1:([0-9]+)/exe/demo$"))) {
            port = static_cast<unsigned>(std::stoul(match[1]));
            return true;
        }
        // No matching line is taken to mean that the process has ended, and its status is
        // collected here for the test to check.
        exit_status = server.Wait();
        return false;
    }
    int Stop() { return server.Stop(); }
    // Reads the file afresh on each call, so the text holds what has been written up to then. A
    // file that cannot be opened gives an empty string.
    std::string Log() const {
        std::ifstream file(log);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    int exit_status = -1;

    // A new session: the post address of its first page.
    std::string OpenSession() const {
        // The first reply only redirects to the new session's address; the second request fetches
        // the page whose form holds the post address. Nothing is asserted here, so a page without
        // a form shows up as an empty address.
        Reply redirect = Http(port, "GET", "/exe/demo");
        Reply page = Http(port, "GET", redirect.Header("location"));
        return ActionOf(page.body);
    }
    int Holding() const {
        // The leading zero lets an empty body count as 0 where std::stoi would throw. A body of
        // "32" becomes "032", which is still 32 because stoi reads base 10 by default.
        return std::stoi("0" + Http(port, "GET", "/exe/demo/__demo/holding").body);
    }
    // Asks every 5 ms for up to 20 seconds and returns at the first count that is high enough. The
    // holding requests must already be running on other threads.
    bool WaitForHolding(int count) const {
        for (auto deadline = std::chrono::steady_clock::now() + 20s;
             std::chrono::steady_clock::now() < deadline;) {
            if (Holding() >= count) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    // Lets held requests answer before their HoldMs has run out; the reply itself is not looked
    // at.
    void Release() const { Http(port, "GET", "/exe/demo/__demo/release"); }
};

TEST(Host, TheBareAddressSendsTheVisitorToTheSessionsAddress) {
    Host host;
    ASSERT_TRUE(host.Start());
    Reply redirect = Http(host.port, "GET", "/exe/demo");
    EXPECT_EQ(redirect.status, 303);
    std::string location = redirect.Header("location");
    EXPECT_TRUE(std::regex_match(location, std::regex("/exe/demo/EXEC/0/[0-9a-f]{32}")))
        << location;
    Reply page = Http(host.port, "GET", location);
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.Header("content-type"), "text/html; charset=utf-8");
    EXPECT_EQ(page.Header("cache-control"), "no-store");
    EXPECT_EQ(page.Header("referrer-policy"), "no-referrer");
    EXPECT_EQ(page.Header("x-content-type-options"), "nosniff");
    EXPECT_NE(page.Header("content-security-policy").find("script-src 'nonce-"), std::string::npos);
    EXPECT_NE(page.body.find("12\xC2\xB0"), std::string::npos);  // code page text arrives as UTF-8
    std::string action = ActionOf(page.body);
    // %C2%B0 is the degree sign in UTF-8, percent-encoded. The greeting must bring back the same
    // two bytes, which covers the way into the library and out again.
    Reply hello = Http(host.port, "POST", action, "Name=Ann%C2%B0&__event=&__button=Hello");
    EXPECT_EQ(hello.status, 200);
    EXPECT_NE(hello.body.find("Hello, Ann\xC2\xB0!"), std::string::npos);
    EXPECT_EQ(Http(host.port, "HEAD", "/exe/demo").status, 200);
    // The same address answers this client with a 200 page instead of the 303 redirect.
    Reply curl = Http(host.port, "GET", "/exe/demo", {}, "curl/7.88.1");
    EXPECT_EQ(curl.status, 200);
    EXPECT_NE(curl.body.find("not supported"), std::string::npos);
    EXPECT_EQ(Http(host.port, "GET", "/elsewhere").status, 404);
    // Beginning with the script path is not enough: the X directly after it makes this another
    // address.
    EXPECT_EQ(Http(host.port, "GET", "/exe/demoX").status, 404);
    // The server has ended before its log is read, so no line is still on its way.
    EXPECT_EQ(host.Stop(), 0);
    // The access log has a line per request and no session id.
    std::string log = host.Log();
    EXPECT_NE(log.find("\"GET /exe/demo\" 303"), std::string::npos) << log;
    // The part after the last slash is the 32-digit session id, which must not turn up anywhere in
    // the log.
    EXPECT_EQ(log.find(location.substr(location.rfind('/') + 1)), std::string::npos) << log;
}

TEST(Host, FortyParallelRequestsGet32AnswersAndEightRefusals) {
    Host host;
    ASSERT_TRUE(host.Start());
    std::vector<std::string> sessions;
    // Each request gets a session of its own, because a second post to a busy session is refused
    // for a different reason, with 503.
    for (int i = 0; i < 40; ++i) sessions.push_back(host.OpenSession());
    std::vector<std::future<Reply>> replies;
    // std::launch::async starts a thread per request at once; a deferred call would not run until
    // get(). The futures are declared after host, so they are waited for and destroyed before the
    // server goes away.
    for (const std::string& action : sessions)
        replies.push_back(std::async(std::launch::async, [&host, action] {
            return Http(host.port, "POST", action, "HoldMs=20000&__button=Hold");
        }));
    ASSERT_TRUE(host.WaitForHolding(32));
    int refused_ready = 0;
    for (auto deadline = std::chrono::steady_clock::now() + 20s;
         refused_ready < 8 && std::chrono::steady_clock::now() < deadline;) {
        // Ready futures stay ready, so each pass counts from zero; carrying the total over would
        // count one refusal several times.
        refused_ready = 0;
        for (auto& reply : replies)
            if (reply.wait_for(0ms) == std::future_status::ready) ++refused_ready;
        std::this_thread::sleep_for(5ms);
    }
    // Still 32 after the refusals, so none of the eight took over a place. This request itself is
    // answered while all 32 are held.
    EXPECT_EQ(host.Holding(), 32);
    // Without this the get() calls below would wait for the 20-second hold to run out.
    host.Release();
    int answered = 0, refused = 0;
    for (auto& future : replies) {
        Reply reply = future.get();
        if (reply.status == 200) ++answered;
        // Both status and exact text must match, so a 500 for another reason is counted in neither
        // total.
        if (reply.status == 500 && reply.body == kTooMany) ++refused;
    }
    EXPECT_EQ(answered, 32);
    EXPECT_EQ(refused, 8);
}

TEST(Host, TwoParallelPostsOfOneSessionGiveOneRefusal) {
    Host host;
    ASSERT_TRUE(host.Start());
    std::string action = host.OpenSession();
    auto held = std::async(std::launch::async, [&] {
        return Http(host.port, "POST", action, "HoldMs=20000&__button=Hold");
    });
    // Makes sure that the first post is inside the library before the second is sent; otherwise
    // the two could simply run one after the other.
    ASSERT_TRUE(host.WaitForHolding(1));
    Reply second = Http(host.port, "POST", action, "Name=B&__button=Hello");
    EXPECT_EQ(second.status, 503);
    EXPECT_NE(second.body.find("Session not found. Session may have expired."), std::string::npos);
    host.Release();
    // The refused second post must leave the first one undisturbed.
    EXPECT_EQ(held.get().status, 200);
}

TEST(Host, PicturesAreServedOnlyByTheirPattern) {
    Host host;
    // A picture's name ends in its token; the former form without one is not served.
    const std::string t = "_0123456789abcdef0123456789abcdef";
    std::ofstream(host.pictures / ("10_1_nat_ch_4711" + t + ".gif")) << "GIF89a picture";
    std::ofstream(host.pictures / ("1_2_nat_ch_5" + t + ".jpg")) << "\xFF\xD8 jpeg";
    std::ofstream(host.pictures / "10_1_nat_ch_4711.gif") << "GIF89a without its token";
    std::ofstream(host.folder / "secret.txt") << "secret";
    // This file lies outside the picture folder but has a well-formed name, so the link to it made
    // next can be refused only for what it is, not for its name.
    std::ofstream(host.folder / ("10_1_nat_ch_7" + t + ".gif")) << "outside";
    fs::create_symlink(host.folder / ("10_1_nat_ch_7" + t + ".gif"),
                       host.pictures / ("10_1_nat_ch_1" + t + ".gif"));
    // A folder with a well-formed picture name must be answered like a missing picture.
    fs::create_directories(host.pictures / ("10_1_nat_ch_2" + t + ".gif"));
    ASSERT_TRUE(host.Start());
    Reply gif = Http(host.port, "GET", "/exe/Temp/10_1_nat_ch_4711" + t + ".gif");
    EXPECT_EQ(gif.status, 200);
    EXPECT_EQ(gif.body, "GIF89a picture");
    EXPECT_EQ(gif.Header("content-type"), "image/gif");
    EXPECT_EQ(gif.Header("x-content-type-options"), "nosniff");
    EXPECT_EQ(gif.Header("cache-control"), "no-store");
    EXPECT_EQ(Http(host.port, "GET", "/exe/Temp/1_2_nat_ch_5" + t + ".jpg").Header("content-type"),
              "image/jpeg");
    // Covers steps to the parent folder, plain and encoded, the folder itself, the link, the
    // directory, a missing picture and the name without a token. Several targets spell an existing
    // picture differently, as with %2e for the dot or %31%30 for "10", and those get 404 too.
    for (const std::string& target : std::vector<std::string>{
             "/exe/Temp/../secret.txt", "/exe/Temp/%2e%2e/secret.txt", "/exe/Temp/..%2fsecret.txt",
             "/exe/Temp/..%2F10_1_nat_ch_7" + t + ".gif",
             "/exe/Temp/10_1_nat_ch_4711" + t + ".gif/", "/exe/Temp/", "/exe/Temp",
             "/exe/Temp/10_1_nat_ch_1" + t + ".gif", "/exe/Temp/10_1_nat_ch_2" + t + ".gif",
             "/exe/Temp/10_1_nat_ch_4711" + t + "%2egif",
             "/exe/Temp//10_1_nat_ch_4711" + t + ".gif",
             "/exe/Temp/x/../10_1_nat_ch_4711" + t + ".gif", "/exe/Temp/secret.txt",
             "/exe/Temp/10_1_nat_ch_9" + t + ".gif", "/exe/Temp/%31%30_1_nat_ch_4711" + t + ".gif",
             "/exe/Temp/10_1_nat_ch_4711.gif"})
        EXPECT_EQ(Http(host.port, "GET", target).status, 404) << target;
    // The picture exists, so here the method is refused with 405 instead of the address with 404.
    EXPECT_EQ(Http(host.port, "POST", "/exe/Temp/10_1_nat_ch_4711" + t + ".gif", "x=1").status,
              405);
}

TEST(Host, OversizeBodiesAndHeadersAreRefused) {
    Host host;
    ASSERT_TRUE(host.Start());
    std::string action = host.OpenSession();
    // The body is 5 + 20000 + 15 = 20020 bytes long.
    EXPECT_EQ(Http(host.port, "POST", action, "Name=" + std::string(20000, 'a') + "&__button=Hello")
                  .status,
              413);
    Reply huge = Http(host.port, "GET", "/exe/demo", {}, test_support::Firefox,
                      "X-Big: " + std::string(100000, 'b') + "\r\n");
    // Whichever 4xx status the server picks for the header will do.
    EXPECT_GE(huge.status, 400);
    EXPECT_LT(huge.status, 500);
    // The session whose oversize post was refused must still take a normal one.
    EXPECT_EQ(Http(host.port, "POST", action, "Name=C&__button=Hello").status, 200);
}

TEST(Host, SlowClientsDoNotDelayANormalRequest) {
    // Each slow client costs this process a descriptor. Raising the soft limit up to the hard one
    // needs no privilege, and doing it before Start lets the child process inherit it.
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max < 1200) GTEST_SKIP() << "needs 1200 open files";
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    Host host;
    // All clients share one address, so the limit per address has to rise together with the total.
    ASSERT_TRUE(host.Start({"--connection-limit", "1100", "--per-address-limit", "1100"}));
    std::vector<int> slow;
    for (int i = 0; i < 1000; ++i) {
        int fd = Connect(host.port);
        ASSERT_GE(fd, 0);
        // The blank line that ends a header block is missing, so the server has to go on waiting
        // for the rest. MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE
        // that would end the test.
        std::string part = "GET /exe/demo HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: slow";
        send(fd, part.data(), part.size(), MSG_NOSIGNAL);
        slow.push_back(fd);
    }
    // Timing starts after the thousand connections are made and covers just the one normal
    // request.
    auto start = std::chrono::steady_clock::now();
    Reply reply = Http(host.port, "GET", "/exe/demo");
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(reply.status, 303);
    EXPECT_LT(elapsed, 5s);  // far below the 30-s time-out that would free a slow client
    for (int fd : slow) close(fd);
}

TEST(Host, SigtermLetsRequestsInFlightFinish) {
    Host host;
    ASSERT_TRUE(host.Start());
    std::vector<std::string> sessions = {host.OpenSession(), host.OpenSession(),
                                         host.OpenSession()};
    std::vector<std::future<Reply>> replies;
    for (const std::string& action : sessions)
        replies.push_back(std::async(std::launch::async, [&host, action] {
            // Nothing calls Release here: the requests end by themselves after 1.5 seconds, while
            // the server is already stopping.
            return Http(host.port, "POST", action, "HoldMs=1500&__button=Hold");
        }));
    ASSERT_TRUE(host.WaitForHolding(3));
    EXPECT_EQ(host.Stop(), 0);
    for (auto& reply : replies) EXPECT_EQ(reply.get().status, 200);
    // A negative result means that the port no longer accepts connections.
    EXPECT_LT(Connect(host.port), 0);
    EXPECT_NE(host.Log().find("natal-httpd: stopped"), std::string::npos);
}

TEST(Host, ALibraryThatRefusesToStartEndsTheServer) {
    Host host;
    EXPECT_FALSE(host.Start({"--set", "demo_refuse=1"}));
    EXPECT_EQ(host.exit_status, 1);
    EXPECT_NE(host.Log().find("Refused on request"), std::string::npos) << host.Log();
    // The failure is also written beside the server's executable, named like it with ".err".
    std::string error_file = std::string(NATAL_HTTPD) + ".err";
    // This file lies outside the Host's folder, so the destructor does not delete it and the test
    // has to. If it is missing, line stays empty and the comparison fails.
    std::ifstream file(error_file);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "Refused on request");
    fs::remove(error_file);
}

TEST(Host, BadOptionsAreReported) {
    Host host;
    EXPECT_FALSE(host.Start({"--workers", "32"}));
    // Status 2 marks bad options, apart from the 1 of a library that refuses to start.
    EXPECT_EQ(host.exit_status, 2);
    EXPECT_NE(host.Log().find("more than 32"), std::string::npos);
}

}  // namespace
}  // namespace natal
