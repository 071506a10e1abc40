// More than one machine: two instances with their own tags behind Debian's
// nginx on loopback, the pictures on one shared folder. Every visitor's road
// completes through the proxy, and no session answers from the other instance.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "host_launcher.h"
#include "page_walk.h"
#include "visitor_road.h"

namespace natal::robustness {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string FindNginx() {
    for (const char* path : {"/usr/sbin/nginx", "/usr/bin/nginx"})
        if (access(path, X_OK) == 0) return path;
    return {};
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class Nginx {
public:
    Nginx(const std::string& binary, const fs::path& prefix, unsigned port) : prefix_(prefix), port_(port) {
        pid_ = fork();
        if (pid_ == 0) {
            std::string log = (prefix / "nginx.out").string();
            FILE* out = std::fopen(log.c_str(), "w");
            if (out) {
                dup2(fileno(out), 1);
                dup2(fileno(out), 2);
            }
            std::string conf = (prefix / "nginx.conf").string();
            std::string pre = prefix.string() + "/";
            execl(binary.c_str(), binary.c_str(), "-p", pre.c_str(), "-c", conf.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Nginx() {
        if (pid_ <= 0) return;
        kill(pid_, SIGQUIT);
        int status = 0;
        for (int i = 0; i < 500 && waitpid(pid_, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(10ms);
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    // True once it answers on its port (bounded).
    bool Ready() {
        for (int i = 0; i < 100; ++i) {
            load::HttpConnection probe({"127.0.0.1", port_}, 1s);
            if (probe.Send("GET", "/nothing").status == 404) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    std::string Log() const { return ReadFile(prefix_ / "nginx.out") + ReadFile(prefix_ / "error.log"); }

private:
    fs::path prefix_;
    unsigned port_;
    pid_t pid_ = -1;
};

TEST(Proxy, TwoInstancesBehindNginxServeEveryRoadFromTheInstanceOfItsSession) {
    const std::string nginx = FindNginx();
    if (nginx.empty()) GTEST_SKIP() << "nginx is not installed (Debian package nginx): the proxy test is skipped";
    HostLauncher one("proxy1"), two("proxy2");
    const fs::path shared = one.pictures;
    ASSERT_TRUE(one.Start({"--instance", "1", "--per-address-limit", "256"})) << one.Log();
    ASSERT_TRUE(two.Start({"--instance", "2", "--per-address-limit", "256", "--picture-dir", shared.string()}))
        << two.Log();

    const fs::path prefix = one.folder / "nginx";
    fs::create_directories(prefix);
    const unsigned port = FreeLoopbackPort();
    std::string conf = ReadFile(fs::path(NATAL_SOURCE_DIR) / "tests/robustness/nginx_two_instances.conf.in");
    conf = Replace(conf, "@PREFIX@", prefix.string());
    conf = Replace(conf, "@PORT1@", std::to_string(one.port));
    conf = Replace(conf, "@PORT2@", std::to_string(two.port));
    conf = Replace(conf, "@PORT@", std::to_string(port));
    conf = Replace(conf, "@PICTURES@", shared.string());
    std::ofstream(prefix / "nginx.conf") << conf;
    Nginx proxy(nginx, prefix, port);
    ASSERT_TRUE(proxy.Ready()) << proxy.Log();

    load::RoadConfig config;
    config.target.port = port;
    config.visitors = 16;
    config.duration = 5s;
    config.max_roads_per_visitor = 2000;
    load::RoadReport report = load::RunRoads(config);
    EXPECT_EQ(report.ErrorCount(), 0u) << load::FormatReport(config, report) << proxy.Log();
    EXPECT_GT(report.instances["01"], 0u) << load::FormatReport(config, report);
    EXPECT_GT(report.instances["02"], 0u) << load::FormatReport(config, report);
    EXPECT_EQ(report.instances.size(), 2u) << "every session id carries its instance's tag";

    // A session of one instance is unknown to the other: a proxy that sent it
    // there would have failed the road above.
    PageWalk walk(port);
    ASSERT_TRUE(walk.Open());
    const std::string tag = load::InstanceTagOf(walk.location);
    PageWalk wrong(tag == "01" ? two.port : one.port);
    load::Reply answer = wrong.Get(walk.location);
    EXPECT_EQ(answer.status, 404);
    EXPECT_NE(answer.body.find("Session not found. Session may have expired."), std::string::npos);
    // An address whose tag names no instance is turned away by the proxy.
    std::string unknown = std::regex_replace(walk.location, std::regex("/[0-9a-f]{2}([0-9a-f]{32})$"), "/7f$1");
    EXPECT_EQ(walk.Get(unknown).status, 404);

    EXPECT_EQ(one.Stop(SIGTERM), 0) << one.Log();
    EXPECT_EQ(two.Stop(SIGTERM), 0) << two.Log();
}

}  // namespace
}  // namespace natal::robustness
