// natal-httpd over HTTP on loopback, with the demonstration library behind it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace natal {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const char* kFirefox = "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0";
const char* kTooMany = "Maximum number of concurrent connections exceeded.  Please try again later";

struct Reply {
    int status = 0;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string Header(const std::string& name) const {
        auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

int Connect(unsigned port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// One request on its own connection; the reply is read to the end.
Reply Http(unsigned port, const std::string& method, const std::string& target,
           const std::string& body = {}, const std::string& agent = kFirefox,
           const std::string& extra_headers = {}) {
    Reply reply;
    int fd = Connect(port);
    if (fd < 0) return reply;
    std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!agent.empty()) request += "User-Agent: " + agent + "\r\n";
    if (method == "POST")
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n";
    request += extra_headers + "\r\n" + body;
    for (std::size_t sent = 0; sent < request.size();) {
        ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string raw;
    char buffer[16384];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 20000) <= 0) break;
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        raw.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    std::size_t head_end = raw.find("\r\n\r\n");
    if (head_end == std::string::npos) return reply;
    std::istringstream head(raw.substr(0, head_end));
    std::string line;
    std::getline(head, line);
    if (line.size() > 12) reply.status = std::stoi(line.substr(9, 3));
    while (std::getline(head, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        reply.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
    }
    reply.body = raw.substr(head_end + 4);
    if (reply.Header("transfer-encoding") == "chunked") {
        std::string decoded, chunked = reply.body;
        std::size_t at = 0;
        while (at < chunked.size()) {
            std::size_t end = chunked.find("\r\n", at);
            std::size_t size = std::stoul(chunked.substr(at, end - at), nullptr, 16);
            if (size == 0) break;
            decoded += chunked.substr(end + 2, size);
            at = end + 2 + size + 2;
        }
        reply.body = decoded;
    }
    return reply;
}

std::string ActionOf(const std::string& html) {
    std::smatch match;
    return std::regex_search(html, match, std::regex("action=\"([^\"]*)\"")) ? match[1].str() : "";
}

// The web server as a child process on a free port.
class Host {
public:
    fs::path folder = fs::temp_directory_path() /
                      ("natal_host_" + std::to_string(getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path pictures = folder / "pictures";
    fs::path log = folder / "stderr.log";
    unsigned port = 0;
    pid_t pid = -1;

    Host() { fs::create_directories(pictures); }
    ~Host() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        fs::remove_all(folder);
    }

    // Starts the server; false when it exited instead (its status in `exit_status`).
    bool Start(std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = {NATAL_HTTPD,          "--library",      NATAL_DEMO_LIBRARY,
                                              "--port",             "0",              "--script-path",
                                              "/exe/demo",          "--picture-dir",  pictures.string(),
                                              "--data-dir",         folder.string(),  "--set",
                                              "demo_hooks=1"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        int out[2];
        if (pipe(out) != 0) return false;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            int error = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(error, 2);
            close(out[0]);
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        std::string line;
        char c;
        pollfd ready{out[0], POLLIN, 0};
        while (poll(&ready, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        std::smatch match;
        if (std::regex_search(line, match, std::regex("^natal-httpd: open http://127\\.0\\.0\\.1:([0-9]+)/exe/demo$"))) {
            port = static_cast<unsigned>(std::stoul(match[1]));
            return true;
        }
        exit_status = Wait();
        return false;
    }
    int Stop() {
        kill(pid, SIGTERM);
        return Wait();
    }
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string Log() const {
        std::ifstream file(log);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    int exit_status = -1;

    // A new session: the post address of its first page.
    std::string OpenSession() const {
        Reply redirect = Http(port, "GET", "/exe/demo");
        Reply page = Http(port, "GET", redirect.Header("location"));
        return ActionOf(page.body);
    }
    int Holding() const { return std::stoi("0" + Http(port, "GET", "/exe/demo/__demo/holding").body); }
    bool WaitForHolding(int count) const {
        for (auto deadline = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < deadline;) {
            if (Holding() >= count) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    void Release() const { Http(port, "GET", "/exe/demo/__demo/release"); }
};

TEST(Host, TheBareAddressSendsTheVisitorToTheSessionsAddress) {
    Host host;
    ASSERT_TRUE(host.Start());
    Reply redirect = Http(host.port, "GET", "/exe/demo");
    EXPECT_EQ(redirect.status, 303);
    std::string location = redirect.Header("location");
    EXPECT_TRUE(std::regex_match(location, std::regex("/exe/demo/EXEC/0/[0-9a-f]{32}"))) << location;
    Reply page = Http(host.port, "GET", location);
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.Header("content-type"), "text/html; charset=utf-8");
    EXPECT_EQ(page.Header("cache-control"), "no-store");
    EXPECT_EQ(page.Header("referrer-policy"), "no-referrer");
    EXPECT_EQ(page.Header("x-content-type-options"), "nosniff");
    EXPECT_NE(page.Header("content-security-policy").find("script-src 'nonce-"), std::string::npos);
    EXPECT_NE(page.body.find("12\xC2\xB0"), std::string::npos);  // code page text arrives as UTF-8
    std::string action = ActionOf(page.body);
    Reply hello = Http(host.port, "POST", action, "Name=Ann%C2%B0&__event=&__button=Hello");
    EXPECT_EQ(hello.status, 200);
    EXPECT_NE(hello.body.find("Hello, Ann\xC2\xB0!"), std::string::npos);
    EXPECT_EQ(Http(host.port, "HEAD", "/exe/demo").status, 200);
    Reply curl = Http(host.port, "GET", "/exe/demo", {}, "curl/7.88.1");
    EXPECT_EQ(curl.status, 200);
    EXPECT_NE(curl.body.find("not supported"), std::string::npos);
    EXPECT_EQ(Http(host.port, "GET", "/elsewhere").status, 404);
    EXPECT_EQ(Http(host.port, "GET", "/exe/demoX").status, 404);
    EXPECT_EQ(host.Stop(), 0);
    // The access log has a line per request and no session id.
    std::string log = host.Log();
    EXPECT_NE(log.find("\"GET /exe/demo\" 303"), std::string::npos) << log;
    EXPECT_EQ(log.find(location.substr(location.rfind('/') + 1)), std::string::npos) << log;
}

TEST(Host, FortyParallelRequestsGet32AnswersAndEightRefusals) {
    Host host;
    ASSERT_TRUE(host.Start());
    std::vector<std::string> sessions;
    for (int i = 0; i < 40; ++i) sessions.push_back(host.OpenSession());
    std::vector<std::future<Reply>> replies;
    for (const std::string& action : sessions)
        replies.push_back(std::async(std::launch::async, [&host, action] {
            return Http(host.port, "POST", action, "HoldMs=20000&__button=Hold");
        }));
    ASSERT_TRUE(host.WaitForHolding(32));
    int refused_ready = 0;
    for (auto deadline = std::chrono::steady_clock::now() + 20s;
         refused_ready < 8 && std::chrono::steady_clock::now() < deadline;) {
        refused_ready = 0;
        for (auto& reply : replies)
            if (reply.wait_for(0ms) == std::future_status::ready) ++refused_ready;
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(host.Holding(), 32);
    host.Release();
    int answered = 0, refused = 0;
    for (auto& future : replies) {
        Reply reply = future.get();
        if (reply.status == 200) ++answered;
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
    ASSERT_TRUE(host.WaitForHolding(1));
    Reply second = Http(host.port, "POST", action, "Name=B&__button=Hello");
    EXPECT_EQ(second.status, 503);
    EXPECT_NE(second.body.find("Session not found. Session may have expired."), std::string::npos);
    host.Release();
    EXPECT_EQ(held.get().status, 200);
}

TEST(Host, PicturesAreServedOnlyByTheirPattern) {
    Host host;
    std::ofstream(host.pictures / "10_1_nat_ch_4711.gif") << "GIF89a picture";
    std::ofstream(host.pictures / "1_2_nat_ch_5.jpg") << "\xFF\xD8 jpeg";
    std::ofstream(host.folder / "secret.txt") << "secret";
    std::ofstream(host.folder / "10_1_nat_ch_7.gif") << "outside";
    fs::create_symlink(host.folder / "10_1_nat_ch_7.gif", host.pictures / "10_1_nat_ch_1.gif");
    fs::create_directories(host.pictures / "10_1_nat_ch_2.gif");
    ASSERT_TRUE(host.Start());
    Reply gif = Http(host.port, "GET", "/exe/Temp/10_1_nat_ch_4711.gif");
    EXPECT_EQ(gif.status, 200);
    EXPECT_EQ(gif.body, "GIF89a picture");
    EXPECT_EQ(gif.Header("content-type"), "image/gif");
    EXPECT_EQ(gif.Header("x-content-type-options"), "nosniff");
    EXPECT_EQ(gif.Header("cache-control"), "no-store");
    EXPECT_EQ(Http(host.port, "GET", "/exe/Temp/1_2_nat_ch_5.jpg").Header("content-type"), "image/jpeg");
    for (const char* target :
         {"/exe/Temp/../secret.txt", "/exe/Temp/%2e%2e/secret.txt", "/exe/Temp/..%2fsecret.txt",
          "/exe/Temp/..%2F10_1_nat_ch_7.gif", "/exe/Temp/10_1_nat_ch_4711.gif/", "/exe/Temp/",
          "/exe/Temp", "/exe/Temp/10_1_nat_ch_1.gif", "/exe/Temp/10_1_nat_ch_2.gif",
          "/exe/Temp/10_1_nat_ch_4711%2egif", "/exe/Temp//10_1_nat_ch_4711.gif",
          "/exe/Temp/x/../10_1_nat_ch_4711.gif", "/exe/Temp/secret.txt", "/exe/Temp/10_1_nat_ch_9.gif",
          "/exe/Temp/%31%30_1_nat_ch_4711.gif"})
        EXPECT_EQ(Http(host.port, "GET", target).status, 404) << target;
    EXPECT_EQ(Http(host.port, "POST", "/exe/Temp/10_1_nat_ch_4711.gif", "x=1").status, 405);
}

TEST(Host, OversizeBodiesAndHeadersAreRefused) {
    Host host;
    ASSERT_TRUE(host.Start());
    std::string action = host.OpenSession();
    EXPECT_EQ(Http(host.port, "POST", action, "Name=" + std::string(20000, 'a') + "&__button=Hello").status, 413);
    Reply huge = Http(host.port, "GET", "/exe/demo", {}, kFirefox, "X-Big: " + std::string(100000, 'b') + "\r\n");
    EXPECT_GE(huge.status, 400);
    EXPECT_LT(huge.status, 500);
    EXPECT_EQ(Http(host.port, "POST", action, "Name=C&__button=Hello").status, 200);
}

TEST(Host, SlowClientsDoNotDelayANormalRequest) {
    rlimit limit;
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max < 1200) GTEST_SKIP() << "needs 1200 open files";
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    Host host;
    ASSERT_TRUE(host.Start({"--connection-limit", "1100", "--per-address-limit", "1100"}));
    std::vector<int> slow;
    for (int i = 0; i < 1000; ++i) {
        int fd = Connect(host.port);
        ASSERT_GE(fd, 0);
        std::string part = "GET /exe/demo HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: slow";
        send(fd, part.data(), part.size(), MSG_NOSIGNAL);
        slow.push_back(fd);
    }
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
    std::vector<std::string> sessions = {host.OpenSession(), host.OpenSession(), host.OpenSession()};
    std::vector<std::future<Reply>> replies;
    for (const std::string& action : sessions)
        replies.push_back(std::async(std::launch::async, [&host, action] {
            return Http(host.port, "POST", action, "HoldMs=1500&__button=Hold");
        }));
    ASSERT_TRUE(host.WaitForHolding(3));
    EXPECT_EQ(host.Stop(), 0);
    for (auto& reply : replies) EXPECT_EQ(reply.get().status, 200);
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
    std::ifstream file(error_file);
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "Refused on request");
    fs::remove(error_file);
}

TEST(Host, BadOptionsAreReported) {
    Host host;
    EXPECT_FALSE(host.Start({"--workers", "32"}));
    EXPECT_EQ(host.exit_status, 2);
    EXPECT_NE(host.Log().find("more than 32"), std::string::npos);
}

}  // namespace
}  // namespace natal
