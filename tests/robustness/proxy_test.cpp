// More than one machine: two instances with their own tags behind Debian's
// nginx on loopback, the pictures on one shared folder. Every visitor's road
// completes through the proxy, and no session answers from the other instance.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <fstream>
#include <regex>
#include <thread>

#include "host_launcher.h"
#include "page_walk.h"
#include "raw_client.h"
#include "visitor_road.h"

namespace natal::robustness {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Tries two fixed paths and does not search PATH. An empty result is the sign on which the tests
// that need nginx skip themselves.
std::string FindNginx() {
    for (const char* path : {"/usr/sbin/nginx", "/usr/bin/nginx"})
        if (access(path, X_OK) == 0) return path;
    return {};
}

// A file that cannot be opened reads as an empty string, so Log() can join files nginx may not
// have written yet.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Replaces each occurrence. The search resumes behind the inserted text, so a `to` that contains
// `from` is not replaced again: "a" to "aa" turns "aba" into "aabaa". `from` must not be empty,
// since an empty one matches everywhere.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Owns one nginx child process: the constructor forks it, Ready() polls it, the destructor stops
// it. Signals go to the pid that fork returned, so the configuration must keep nginx in the
// foreground, as `daemon off;` does in the README test.
class Nginx {
public:
    // `prefix` must already exist and hold a finished nginx.conf. The constructor returns without
    // waiting, so a failed start shows only when Ready() gives up.
    Nginx(const std::string& binary, const fs::path& prefix, unsigned port)
        : prefix_(prefix), port_(port) {
        pid_ = fork();
        if (pid_ == 0) {
            std::string log = (prefix / "nginx.out").string();
            FILE* out = std::fopen(log.c_str(), "w");
            if (out) {
                // Both output streams go to nginx.out, so complaints made before nginx opens its
                // own error log still reach Log().
                dup2(fileno(out), 1);
                dup2(fileno(out), 2);
            }
            std::string conf = (prefix / "nginx.conf").string();
            std::string pre = prefix.string() + "/";
            execl(binary.c_str(), binary.c_str(), "-p", pre.c_str(), "-c", conf.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit ends the child without running the test
            // program's exit handlers or flushing its copied stdio buffers a second time.
            _exit(127);
        }
    }
    ~Nginx() {
        // A failed fork leaves -1 here, and kill(-1, ...) would signal every process this user may
        // signal.
        if (pid_ <= 0) return;
        // SIGQUIT asks nginx for a graceful stop that finishes open requests. The loop polls for
        // the exit at most 500 times, 10 ms apart, about 5 s.
        kill(pid_, SIGQUIT);
        int status = 0;
        for (int i = 0; i < 500 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(10ms);
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    // True once it answers on its port (bounded).
    bool Ready() {
        // Only a 404 for a path that does not exist counts as ready; any other outcome leads to
        // another try. The pauses alone add up to 5 s over 100 tries.
        for (int i = 0; i < 100; ++i) {
            load::HttpConnection probe({"127.0.0.1", port_}, 1s);
            if (probe.Send("GET", "/nothing").status == 404) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    std::string Log() const {
        return ReadFile(prefix_ / "nginx.out") + ReadFile(prefix_ / "error.log");
    }

private:
    fs::path prefix_;
    unsigned port_;
    pid_t pid_ = -1;
};

// Two instances behind nginx with the configuration of the README, as the
// tests run it. Every road driver is 127.0.0.1, also behind the proxy: room
// for every session of a run and all 32 requests at once.
class ProxyRig {
public:
    explicit ProxyRig(const std::string& nginx) : one("proxy1"), two("proxy2"), nginx_(nginx) {}
    // The order matters: both instances start first because their ports go into the configuration,
    // which must be on disk before nginx is forked. On false, `why` holds the logs of the part
    // that failed.
    bool Start(std::string& why) {
        // Instance two is pointed at the picture folder of instance one, so one folder in the
        // nginx configuration serves the pictures of both.
        const fs::path shared = one.pictures;
        const std::vector<std::string> room = {
            "--per-address-limit",    "256",  "--trusted-proxy",        "127.0.0.1",
            "--sessions-per-address", "2000", "--requests-per-address", "32"};
        std::vector<std::string> first = room, second = room;
        first.insert(first.end(), {"--instance", "1"});
        second.insert(second.end(), {"--instance", "2", "--picture-dir", shared.string()});
        // When the first instance fails, the second is not started at all.
        if (!one.Start(first) || !two.Start(second)) {
            why = one.Log() + two.Log();
            return false;
        }
        prefix = one.folder / "nginx";
        fs::create_directories(prefix);
        port = FreeLoopbackPort();
        std::string conf =
            ReadFile(fs::path(NATAL_SOURCE_DIR) / "tests/robustness/nginx_two_instances.conf.in");
        // The closing @ keeps @PORT@ from matching inside @PORT1@ or @PORT2@, so the order of the
        // port replacements does not matter.
        conf = Replace(conf, "@PREFIX@", prefix.string());
        conf = Replace(conf, "@PORT1@", std::to_string(one.port));
        conf = Replace(conf, "@PORT2@", std::to_string(two.port));
        conf = Replace(conf, "@PORT@", std::to_string(port));
        // No symlink on the way to the folder, so that only a symlinked picture is refused.
        conf = Replace(conf, "@PICTURES@", fs::canonical(shared).string());
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before nginx reads it.
        std::ofstream(prefix / "nginx.conf") << conf;
        proxy = std::make_unique<Nginx>(nginx_, prefix, port);
        if (!proxy->Ready()) {
            why = proxy->Log();
            return false;
        }
        return true;
    }
    // Members are destroyed in reverse order, so `proxy` stops before the instances it forwards to
    // and before the folder it writes into goes with `one`.
    HostLauncher one, two;
    fs::path prefix;
    unsigned port = 0;
    std::unique_ptr<Nginx> proxy;

private:
    std::string nginx_;
};

TEST(Proxy, TwoInstancesBehindNginxServeEveryRoadFromTheInstanceOfItsSession) {
    const std::string nginx = FindNginx();
    if (nginx.empty())
        GTEST_SKIP() << "nginx is not installed (Debian package nginx): the proxy test is skipped";
    ProxyRig rig(nginx);
    std::string why;
    ASSERT_TRUE(rig.Start(why)) << why;
    const unsigned port = rig.port;

    // At most 16 x 60 = 960 roads, so one instance could take every session and still stay under
    // its 2000 per address.
    load::RoadConfig config;
    config.target.port = port;
    config.visitors = 16;
    config.duration = 5s;
    config.max_roads_per_visitor = 60;
    load::RoadReport report = load::RunRoads(config);
    EXPECT_EQ(report.ErrorCount(), 0u) << load::FormatReport(config, report) << rig.proxy->Log();
    // Indexing adds a missing tag with a count of zero. These two lines therefore catch an idle
    // instance, and the size check below catches a third tag.
    EXPECT_GT(report.instances["01"], 0u) << load::FormatReport(config, report);
    EXPECT_GT(report.instances["02"], 0u) << load::FormatReport(config, report);
    EXPECT_EQ(report.instances.size(), 2u) << "every session id carries its instance's tag";

    // A session of one instance is unknown to the other: a proxy that sent it
    // there would have failed the road above.
    PageWalk walk(port);
    ASSERT_TRUE(walk.Open());
    const std::string tag = load::InstanceTagOf(walk.location);
    // Goes straight to the port of the instance that did not open the session, past nginx.
    PageWalk wrong(tag == "01" ? rig.two.port : rig.one.port);
    load::Reply answer = wrong.Get(walk.location);
    EXPECT_EQ(answer.status, 404);
    EXPECT_NE(answer.body.find("Session not found. Session may have expired."), std::string::npos);
    // An address whose tag names no instance is turned away by the proxy.
    std::string unknown =
        std::regex_replace(walk.location, std::regex("/[0-9a-f]{2}([0-9a-f]{32})$"), "/7f$1");
    // Only the two tag digits change: /01 and 32 digits become /7f and the same 32 digits.
    EXPECT_EQ(walk.Get(unknown).status, 404);

    EXPECT_EQ(rig.one.Stop(SIGTERM), 0) << rig.one.Log();
    EXPECT_EQ(rig.two.Stop(SIGTERM), 0) << rig.two.Log();
}

TEST(Proxy, NginxRefusesASymlinkedPictureAndLogsNoSessionAddress) {
    const std::string nginx = FindNginx();
    if (nginx.empty())
        GTEST_SKIP() << "nginx is not installed (Debian package nginx): the proxy test is skipped";
    ProxyRig rig(nginx);
    std::string why;
    ASSERT_TRUE(rig.Start(why)) << why;
    // A symlink with a picture name to a file outside the picture folder.
    std::ofstream(rig.one.folder / "secret.txt") << "not a picture";
    // The two picture names differ in one digit, 8 for the symlink and 9 for the plain file. The
    // plain one is the control: its 200 shows that folder and name pattern are served, so a
    // refusal of the other is due to the link.
    fs::create_symlink(rig.one.folder / "secret.txt",
                       rig.one.pictures / "1_1_nat_ch_8_0123456789abcdef0123456789abcdef.gif");
    std::ofstream(rig.one.pictures / "1_1_nat_ch_9_0123456789abcdef0123456789abcdef.gif")
        << "GIF89a";
    PageWalk walk(rig.port);
    EXPECT_EQ(walk.Get("/exe/Temp/1_1_nat_ch_9_0123456789abcdef0123456789abcdef.gif").status, 200)
        << "a picture is served";
    load::Reply linked = walk.Get("/exe/Temp/1_1_nat_ch_8_0123456789abcdef0123456789abcdef.gif");
    std::printf("a symlinked picture through nginx: status %d\n", linked.status);
    // The status is printed above but not pinned to one value; the body check makes sure the
    // linked file's text does not come through under another status.
    EXPECT_NE(linked.status, 200) << linked.body;
    EXPECT_EQ(linked.body.find("not a picture"), std::string::npos);

    // A visitor's road through the proxy; then neither log holds its session id.
    ASSERT_TRUE(walk.Open());
    ASSERT_TRUE(walk.PickPlace());
    ASSERT_EQ(walk.Calculate().status, 200);
    // The last path segment is the session id: 2 tag digits and 32 more, 34 in all.
    const std::string id = walk.location.substr(walk.location.rfind('/') + 1);
    ASSERT_EQ(id.size(), 34u);
    EXPECT_EQ(load::HttpConnection({"127.0.0.1", rig.port}).Send("GET", "/").status, 302)
        << "\"/\" leads to the page";
    EXPECT_EQ(rig.one.Stop(SIGTERM), 0);
    EXPECT_EQ(rig.two.Stop(SIGTERM), 0);
    rig.proxy.reset();  // nginx writes its log out as it stops
    const std::string log = ReadFile(rig.prefix / "access.log");
    // Proves that session requests reach this log with "-" where the id stood. Without it, the two
    // searches below would also pass on an empty file.
    EXPECT_NE(log.find("/exe/orva_natal_chart/EXEC/-"), std::string::npos)
        << "session requests are logged\n"
        << log;
    // The tag is cut off so that the 32 digits are found whatever stands before them.
    EXPECT_EQ(log.find(id.substr(2)), std::string::npos) << log;
    // Wider than the line above: the picture names requested earlier hold 32 hex digits too, so
    // they must not appear in this log either.
    EXPECT_FALSE(std::regex_search(log, std::regex("[0-9a-f]{32}"))) << log;
}

// Checks the README as text only, so it runs without nginx installed.
TEST(Proxy, TheReadmesNginxBlocksRefuseSymlinksAndLogNoSessionAddress) {
    const std::string readme = ReadFile(fs::path(NATAL_SOURCE_DIR) / "README.md");
    // [\s\S] also matches line breaks, which a dot would not, and the lazy *? stops at the first
    // closing fence, so neighbouring blocks are not merged.
    std::regex block("```nginx\n([\\s\\S]*?)```");
    int blocks = 0, picture_blocks = 0;
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), block);
         it != std::sregex_iterator(); ++it) {
        const std::string text = (*it)[1];
        ++blocks;
        // Blocks are sorted by content, and one block may be both a picture block and a server
        // block.
        if (text.find("alias ") != std::string::npos) {
            ++picture_blocks;
            EXPECT_NE(text.find("disable_symlinks on;"), std::string::npos) << text;
        }
        if (text.find("server {") != std::string::npos) {
            EXPECT_TRUE(
                std::regex_search(text, std::regex("access_log [^;]* natal;|access_log off;")))
                << text;
            // Each client address held to its share, idle connections closed, no version told.
            for (const char* directive : {"server_tokens off;", "keepalive_timeout ",
                                          "limit_conn natal_conn ", "limit_req zone=natal_req "})
                EXPECT_NE(text.find(directive), std::string::npos) << directive << "\n" << text;
        }
        // $request_uri is the address as the client sent it, session id included, so no block may
        // mention it, even in a comment.
        EXPECT_EQ(text.find("$request_uri"), std::string::npos) << text;
    }
    // Without these minimums, a README with no matching blocks would pass, as the loop's checks
    // would never run.
    EXPECT_GE(blocks, 2);
    EXPECT_GE(picture_blocks, 1);
    EXPECT_NE(readme.find("limit_conn_zone $binary_remote_addr zone=natal_conn:"),
              std::string::npos);
    // The match is literal, down to the two spaces after limit_req_zone.
    EXPECT_NE(readme.find("limit_req_zone  $binary_remote_addr zone=natal_req:"),
              std::string::npos);
    EXPECT_NE(
        readme.find(
            "log_format natal '$remote_addr [$time_local] \"$request_method $natal_logged_uri\""),
        std::string::npos);
}

// The README's nginx block for one instance, as nginx runs it on loopback: the
// test's port and folders in place of the site's, no TLS.
TEST(Proxy, TheReadmesNginxBlockLimitsEachClientAddressAndNamesNoVersion) {
    const std::string nginx = FindNginx();
    if (nginx.empty())
        GTEST_SKIP() << "nginx is not installed (Debian package nginx): the proxy test is skipped";
    HostLauncher host("readme_nginx");
    ASSERT_TRUE(host.Start({"--trusted-proxy", "127.0.0.1"})) << host.Log();
    const std::string readme = ReadFile(fs::path(NATAL_SOURCE_DIR) / "README.md");
    std::string block;
    std::regex fence("```nginx\n([\\s\\S]*?)```");
    // Takes the first block that proxies to port 8080 and then stops.
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), fence);
         it != std::sregex_iterator() && block.empty(); ++it)
        if ((*it)[1].str().find("proxy_pass http://127.0.0.1:8080") != std::string::npos)
            block = (*it)[1];
    ASSERT_FALSE(block.empty()) << "the README has no nginx block for one instance";
    const fs::path prefix = host.folder / "nginx";
    fs::create_directories(prefix);
    const unsigned port = FreeLoopbackPort();
    // Replace leaves the text alone when the README's wording differs; nginx would then not listen
    // on the test's port and Ready() would fail.
    block = Replace(block, "listen 443 ssl;", "listen 127.0.0.1:" + std::to_string(port) + ";");
    // The pattern also covers ssl_certificate_key, and takes the line break before each directive
    // with it.
    block = std::regex_replace(block, std::regex("\n *ssl_certificate[^\n]*"), "");
    block = Replace(block, "/var/log/nginx/natal.log", (prefix / "access.log").string());
    block = Replace(block, "127.0.0.1:8080", "127.0.0.1:" + std::to_string(host.port));
    block = Replace(block, "/var/lib/natal/pictures", host.pictures.string());
    const std::string at = prefix.string();
    // Pid file, error log and temporary folders all move under the test's folder, so nginx needs
    // no system directories. The README block belongs inside http { }, hence the wrapper.
    std::ofstream(prefix / "nginx.conf")
        << "worker_processes 1;\npid " << at << "/nginx.pid;\nerror_log " << at
        << "/error.log warn;\ndaemon off;\nevents { worker_connections 1024; }\nhttp {\n"
        << "client_body_temp_path " << at << "/body;\nproxy_temp_path " << at
        << "/proxy;\nfastcgi_temp_path " << at << "/fastcgi;\nuwsgi_temp_path " << at
        << "/uwsgi;\nscgi_temp_path " << at << "/scgi;\n"
        << block << "}\n";
    Nginx proxy(nginx, prefix, port);
    ASSERT_TRUE(proxy.Ready()) << proxy.Log();

    // Each check uses its own loopback address, because nginx counts per client address and one
    // check must not use up another's share.
    const std::string site = GetFrom(port, "127.0.0.2", "/");
    EXPECT_EQ(StatusOf(site), 302) << site;
    EXPECT_EQ(HeaderOf(site, "Server"), "nginx") << "no version is named";
    EXPECT_FALSE(OpenFrom(port, "127.0.0.2").empty()) << "a visitor gets a session through nginx";
    // One address asking far faster than its rate (for an address that goes to
    // natal-httpd, which answers 404): the burst passes, then 503.
    std::map<int, int> statuses;
    // The requests go out one after another, each on its own connection. An answer without a
    // status is counted under 0.
    for (int i = 0; i < 300; ++i) ++statuses[StatusOf(GetFrom(port, "127.0.0.3", "/exe/none"))];
    std::printf("300 requests at once from one address through nginx: %d x 404, %d x 503\n",
                statuses[404], statuses[503]);
    // A lower bound, since the allowance refills while the loop runs and more than 41 may pass.
    EXPECT_GE(statuses[404], 41) << "the burst of 40 and the first";
    EXPECT_GT(statuses[503], 0) << "limit_req holds the address to its rate";
    EXPECT_EQ(StatusOf(GetFrom(port, "127.0.0.4", "/exe/none")), 404)
        << "another address is served";
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

}  // namespace
}  // namespace natal::robustness
