/*
 * Checks how command-line arguments and settings files turn into a HostOptions value, and which
 * input ends in std::invalid_argument. The work has two steps, in this order: ParseHostOptions
 * reads names and values and judges each value by itself, then CompleteHostOptions changes the
 * result in place, making paths absolute and checking what depends on several options or on a
 * finished path. Each refusal is therefore expected from a particular step, and a value that
 * passes the first may still fail the second.
 */
#include "host/host_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace natal::host {
namespace {

TEST(HostOptions, DefaultsAreThoseOfTheInstallation) {
    HostOptions options = ParseHostOptions({"--library", "lib.so"});
    EXPECT_EQ(options.listen, "127.0.0.1");
    EXPECT_EQ(options.port, 8080u);
    EXPECT_EQ(options.picture_url, "/exe/Temp/");
    EXPECT_EQ(options.script_path, "/exe/orva_natal_chart");
    EXPECT_GT(options.workers, 32u);
    // Parsing leaves the relative "lib.so" as given; completing puts the absolute folder in front,
    // hence the leading slash.
    CompleteHostOptions(options);
    EXPECT_EQ(options.library.front(), '/');
}

TEST(HostOptions, FoldersBecomeAbsoluteWithTheDefaultPictureFolder) {
    HostOptions options = ParseHostOptions({"--library=lib.so", "--data-dir", "/srv/natal/data"});
    // Completing adds the closing slash and, with no picture folder given, derives one by adding
    // Temp/ to the data folder.
    CompleteHostOptions(options);
    EXPECT_EQ(options.data_dir, "/srv/natal/data/");
    EXPECT_EQ(options.picture_dir, "/srv/natal/data/Temp/");
    options = ParseHostOptions({"--library=lib.so", "--picture-dir", "/tmp/p"});
    CompleteHostOptions(options);
    EXPECT_EQ(options.picture_dir, "/tmp/p/");
}

TEST(HostOptions, ThePictureAddressMayBeAbsolute) {
    HostOptions options =
        ParseHostOptions({"--library=x", "--picture-url", "https://example.org/exe/Temp/"});
    // Drops the scheme and host, leaving the path under which pictures are requested.
    EXPECT_EQ(PicturePath(options), "/exe/Temp/");
    CompleteHostOptions(options);
    // An address without a path gets through parsing and is refused only on completion.
    options = ParseHostOptions({"--library=x", "--picture-url", "https://example.org"});
    EXPECT_THROW(CompleteHostOptions(options), std::invalid_argument);
}

TEST(HostOptions, AFileGivesTheSameNamesAndLaterArgumentsWin) {
    std::string path = std::filesystem::temp_directory_path() /
                       ("natal_host_" + std::to_string(getpid()) + ".conf");
    // In the last line the first equals sign ends the option's name and the second parts the
    // setting's name from its value, whose inner spaces stay.
    std::ofstream(path) << "# settings\nport = 9000\nlibrary = /opt/lib.so\nworkers=64\nset = "
                           "resync_warning=Out of date\n";
    // The port stands after the file and wins with 9001 over 9000, while library and workers keep
    // the file's values.
    HostOptions options = ParseHostOptions({"--config", path, "--port", "9001"});
    EXPECT_EQ(options.port, 9001u);
    EXPECT_EQ(options.library, "/opt/lib.so");
    EXPECT_EQ(options.workers, 64u);
    ASSERT_EQ(options.extra_settings.size(), 1u);
    EXPECT_EQ(options.extra_settings[0].second, "Out of date");
    // Opening the file again empties it, so the unknown name is all it holds.
    std::ofstream(path) << "bogus = 1\n";
    EXPECT_THROW(ParseHostOptions({"--config", path}), std::invalid_argument);
    std::filesystem::remove(path);
}

TEST(HostOptions, PerAddressLimitsAndTrustedProxies) {
    HostOptions defaults = ParseHostOptions({"--library", "x"});
    EXPECT_EQ(defaults.sessions_per_address, 16u);
    EXPECT_EQ(defaults.requests_per_address, 8u);
    EXPECT_TRUE(defaults.trusted_proxies.empty());
    // A repeated --trusted-proxy adds to the list, commas separate entries and blanks around them
    // are dropped. The IPv4 address written in IPv6 form is stored as plain 10.0.0.2.
    HostOptions options = ParseHostOptions(
        {"--sessions-per-address", "40", "--requests-per-address", "32", "--trusted-proxy",
         "127.0.0.1, ::1", "--trusted-proxy", "::ffff:10.0.0.2"});
    EXPECT_EQ(options.sessions_per_address, 40u);
    EXPECT_EQ(options.requests_per_address, 32u);
    EXPECT_EQ(options.trusted_proxies, (std::vector<std::string>{"127.0.0.1", "::1", "10.0.0.2"}));
    for (const char* option :
         {"--sessions-per-address", "--requests-per-address", "--trusted-proxy"})
        EXPECT_NE(std::string(HostUsage()).find(option), std::string::npos) << option;
}

TEST(HostOptions, BadValuesAreRefusedWithTheirReason) {
    // These fail in the first step already. The last one leaves an empty entry after its comma,
    // and the one before it is a host name where an address is needed.
    for (std::vector<std::string> bad :
         std::vector<std::vector<std::string>>{{"--port", "65536"},
                                               {"--port", "80x"},
                                               {"--port"},
                                               {"--nonsense", "1"},
                                               {"stray"},
                                               {"--set", "novalue"},
                                               {"--access-log", "maybe"},
                                               {"--sessions-per-address", "0"},
                                               {"--requests-per-address", "0"},
                                               {"--requests-per-address", "33"},
                                               {"--trusted-proxy", "nginx.local"},
                                               {"--trusted-proxy", "127.0.0.1,"}})
        EXPECT_THROW(ParseHostOptions(bad), std::invalid_argument) << bad[0];
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
             {},
             {"--library", "x", "--connection-limit", "100", "--per-address-limit", "101"},
             {"--library", "x", "--script-path", "/exe/"},
             {"--library", "x", "--script-path", "exe"},
             {"--library", "x", "--picture-url", "/exe/Temp"}}) {
        // Stands outside the EXPECT_THROW because parsing must accept these: a missing library,
        // 101 connections per address out of 100 in total, and paths with a wrong first or last
        // character show only on completion.
        HostOptions options = ParseHostOptions(bad);
        EXPECT_THROW(CompleteHostOptions(options), std::invalid_argument);
    }
}

TEST(HostOptions, EveryNumberOutOfItsRangeIsRefusedWithTheOptionsName) {
    // Values that once wrapped at 2^32 or switched a limit off.
    struct Case {
        // Written without its dashes, which the loop adds.
        const char* option;
        const char* low;   // the lowest value taken
        const char* high;  // the highest value taken
    };
    const Case cases[] = {
        {"port", "0", "65535"},
        {"workers", "33", "4096"},
        {"queue-depth", "1", "1000000"},
        {"body-limit", "1024", "16777216"},
        {"connection-limit", "16", "1000000"},
        {"per-address-limit", "1", "1000000"},
        {"timeout", "1", "3600"},
        {"session-limit", "1", "10000000"},
        {"session-timeout", "1", "86400"},
        {"sessions-per-address", "1", "10000000"},
        {"requests-per-address", "1", "32"},
        {"picture-max-age", "1", "8760"},
    };
    for (const Case& c : cases) {
        const std::string option = std::string("--") + c.option;
        // Both ends of a range belong to it. No library is given, since its absence matters only
        // on completion.
        EXPECT_NO_THROW(ParseHostOptions({option, c.low})) << option << " " << c.low;
        EXPECT_NO_THROW(ParseHostOptions({option, c.high})) << option << " " << c.high;
        // A lowest value of 0 needs "-1" spelt out, because 0 - 1 in unsigned arithmetic would
        // wrap to a huge number. For workers, 33 gives "32".
        const std::string below =
            c.low == std::string("0") ? "-1" : std::to_string(std::stoull(c.low) - 1);
        // 4294967296 is 2^32, which would become 0 in 32 bits, and the next value is 2^64, too
        // large even for 64 bits.
        for (const std::string& bad :
             {below, std::to_string(std::stoull(c.high) + 1), std::string("4294967296"),
              std::string("18446744073709551616"), std::string("1e3"), std::string("")}) {
            // Caught by hand instead of with EXPECT_THROW so that the message can be checked, such
            // as "--port must be a whole number from 0 to 65535".
            try {
                ParseHostOptions({option, bad});
                ADD_FAILURE() << option << " " << bad << " was taken";
            } catch (const std::invalid_argument& refusal) {
                EXPECT_NE(
                    std::string(refusal.what())
                        .find(option + " must be a whole number from " + c.low + " to " + c.high),
                    std::string::npos)
                    << refusal.what();
            }
        }
    }
}

}  // namespace
}  // namespace natal::host
