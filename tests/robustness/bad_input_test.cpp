// Bad input against the running server: the post fuzzer (no crash, no
// undocumented 5xx, nothing posted rendered unescaped) and a brute-force
// search for another visitor's session address (never found); every fuzz
// target of the tests has a committed seed corpus.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <set>

#include "host_launcher.h"
#include "post_fuzzer.h"
#include "session_guess.h"

namespace natal::robustness {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(BadInput, JudgeCatchesWhatTheFuzzerLooksFor) {
    struct Case {
        int status;
        std::string body;
        bool kept;
    };
    const Case cases[] = {
        {200, "<input value=\"&lt;x-fuzz&gt;\">", true},
        {200, "<input value=\"<x-fuzz>\">", false},
        {200, "<input value=\"\" x-fuzz-attr=\"1\">", false},
        {200, "<input value='' x-fuzz-sq='1'>", false},
        {400, "The post could not be read", true},
        {500, "Maximum number of concurrent connections exceeded.  Please try again later", true},
        {500, "The request failed: boom", false},
        {502, "", false},
        {0, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(load::JudgeAnswer(c.status, c.body).empty(), c.kept) << c.status << " " << c.body;
}

TEST(BadInput, PostFuzzerFindsNoCrashNoFailureAndNoUnescapedText) {
    HostLauncher host("postfuzz");
    // The fuzzer is 127.0.0.1: room for every session its 4000 posts may open.
    ASSERT_TRUE(host.Start({"--session-limit", "5000", "--sessions-per-address", "5000",
                            "--requests-per-address", "32"}))
        << host.Log();
    load::FuzzConfig config;
    config.target.port = host.port;
    config.posts = 4000;
    config.duration = 60s;
    load::FuzzReport report = load::RunPostFuzz(config);
    EXPECT_TRUE(report.Clean()) << load::FormatFuzzReport(config, report);
    EXPECT_GT(report.statuses[200], 0u);
    EXPECT_GT(report.statuses[400], 0u) << "bad posts are refused";
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(BadInput, GuessedSessionAddressesNeverReachAnotherVisitorsSession) {
    HostLauncher host("guess");
    ASSERT_TRUE(host.Start({"--instance", "2a", "--requests-per-address", "32"})) << host.Log();
    load::GuessConfig config;
    config.target.port = host.port;
    config.tries = 50000;  // 10^6 in the recorded run
    config.duration = 60s;
    load::GuessReport report = load::RunSessionGuess(config);
    EXPECT_EQ(report.victim_tag, "2a");
    EXPECT_EQ(report.found, 0u) << load::FormatGuessReport(config, report);
    EXPECT_TRUE(report.other_statuses.empty()) << load::FormatGuessReport(config, report);
    EXPECT_GT(report.near_misses, 500u);
    EXPECT_TRUE(report.victim_still_served);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

TEST(BadInput, EveryFuzzTargetHasACommittedSeedCorpus) {
    const fs::path top(NATAL_SOURCE_DIR);
    std::set<std::string> targets;
    for (const auto& entry : fs::recursive_directory_iterator(top / "tests")) {
        std::string name = entry.path().filename().string();
        if (name.rfind("fuzz_", 0) == 0 && entry.path().extension() == ".cpp")
            targets.insert(name.substr(5, name.size() - 5 - 4));
    }
    EXPECT_FALSE(targets.empty());
    for (const std::string& target : targets) {
        fs::path corpus = top / "tests" / "corpus" / target;
        ASSERT_TRUE(fs::is_directory(corpus)) << "no seed corpus for fuzz_" << target;
        EXPECT_FALSE(fs::is_empty(corpus)) << "an empty seed corpus for fuzz_" << target;
    }
}

}  // namespace
}  // namespace natal::robustness
