// Faults while the system calculates: the picture folder removed, full or
// read-only (GIF failures ignored, JPEG failures alerts, the server still
// serving); wheel-style and palette files deleted or truncated; the server
// killed mid-write (no half-written picture is ever served afterwards).
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "host_launcher.h"
#include "page_walk.h"
#include "visitor_road.h"

namespace natal::robustness {
namespace {

namespace fs = std::filesystem;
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
    config.request_wait = 20s;
    // Only the fault fills the picture folder.
    config.remove_pictures_from = host.pictures.string();
    return config;
}

// Every visitor is 127.0.0.1: room for every session of a faulty run and the
// run after it (8 x 40 + 4 x 30 roads, a session each) and for all 32
// requests at once, so that only the fault can fail a road.
const std::vector<std::string> kRoomForTheRuns = {
    "--per-address-limit",    "256",  "--session-limit",        "4000",
    "--sessions-per-address", "4000", "--requests-per-address", "32"};

// Removes a folder that the server may be writing into (bounded retries).
void RemoveFolder(const fs::path& folder) {
    for (int attempt = 0; attempt < 100 && fs::exists(folder); ++attempt) {
        std::error_code busy;
        fs::remove_all(folder, busy);
    }
    EXPECT_FALSE(fs::exists(folder));
}

// Errors a fault in the picture folder may cause: a GIF that is not there,
// a JPEG save reported as an alert, a picture removed with its folder before
// it was fetched. Nothing else.
bool PictureFault(const std::string& kind) {
    return kind.rfind("gif: status 404", 0) == 0 || kind.rfind("jpeg: status 404", 0) == 0 ||
           kind.rfind("step: alert", 0) == 0;
}

// Runs visitors, applies `fault` once 80 of their 320 roads have ended (so
// that 240 meet it, however fast the machine), then `mend`; afterwards every
// road must complete again. Returns the report of the faulty run.
load::RoadReport RunWithFault(HostLauncher& host, const std::function<void()>& fault,
                              const std::function<void()>& mend) {
    load::RoadConfig config = Road(host, 8, 120s, 40);
    config.midway = fault;
    config.midway_after_roads = 80;
    load::RoadReport report = load::RunRoads(config);
    mend();
    load::RoadConfig after = Road(host, 4, 60s, 30);
    load::RoadReport clean = load::RunRoads(after);
    EXPECT_EQ(clean.ErrorCount(), 0u) << "after the fault was mended\n"
                                      << load::FormatReport(after, clean);
    EXPECT_GT(clean.roads, 0u);
    return report;
}

void ExpectOnlyPictureFaults(const load::RoadReport& report, const HostLauncher& host) {
    for (const auto& [kind, count] : report.errors) {
        EXPECT_TRUE(PictureFault(kind)) << kind << " x" << count;
        EXPECT_EQ(kind.find(host.folder.string()), std::string::npos)
            << "no server path in an alert: " << kind;
    }
    EXPECT_GT(report.roads, 0u) << "roads before the fault";
}

// One visitor's chart and step with the fault in place: no alert and a missing
// GIF; an alert for the JPEG; the page still served.
void ExpectGifIgnoredJpegAlerted(unsigned port) {
    PageWalk walk(port);
    ASSERT_TRUE(walk.Open());
    ASSERT_TRUE(walk.PickPlace());
    ASSERT_EQ(walk.Calculate().status, 200);
    EXPECT_FALSE(walk.Alert()) << *walk.Alert();
    EXPECT_EQ(walk.Get(walk.PictureAddress()).status, 404)
        << "a GIF that could not be written is not there";
    ASSERT_EQ(walk.Step().status, 200);
    ASSERT_TRUE(walk.Alert()) << "a JPEG that could not be written is an alert";
    EXPECT_EQ(walk.Alert()->find('/'), std::string::npos)
        << "no path in the alert: " << *walk.Alert();
    PageWalk other(port);
    EXPECT_TRUE(other.Open()) << "the server still serves new visitors";
}

TEST(Faults, PictureFolderRemovedDuringCalculations) {
    HostLauncher host("removed");
    ASSERT_TRUE(host.Start(kRoomForTheRuns)) << host.Log();
    load::RoadReport report = RunWithFault(
        host, [&] { RemoveFolder(host.pictures); },
        [&] {
            ExpectGifIgnoredJpegAlerted(host.port);
            fs::create_directories(host.pictures);
        });
    ExpectOnlyPictureFaults(report, host);
    EXPECT_FALSE(report.errors.empty()) << "the fault was seen";
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

// Appends to `filler` until its file system is full, in ever smaller blocks (bounded).
void FillUp(const fs::path& filler) {
    int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    std::string block(64 * 1024, 'x');
    for (std::size_t size = block.size(); size >= 512; size /= 2)
        for (int i = 0; i < 4096 && write(fd, block.data(), size) == static_cast<ssize_t>(size);
             ++i) {
        }
    close(fd);
}

class MountedPictureFolder : public ::testing::Test {
protected:
    void TearDown() override {
        if (mounted_) umount2(host_.pictures.c_str(), MNT_DETACH);
    }
    // A small tmpfs over the picture folder; false (and the test skipped) where mounting is not
    // allowed.
    bool MountTmpfs(const char* size) {
        if (mount("tmpfs", host_.pictures.c_str(), "tmpfs", 0, size) != 0) return false;
        mounted_ = true;
        return true;
    }
    HostLauncher host_{"mounted"};
    bool mounted_ = false;
};

TEST_F(MountedPictureFolder, FullDuringCalculations) {
    if (!MountTmpfs("size=8m"))
        GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
    ASSERT_TRUE(host_.Start(kRoomForTheRuns)) << host_.Log();
    const fs::path filler = host_.pictures / "filler";
    load::RoadReport report = RunWithFault(
        host_, [&] { FillUp(filler); },
        [&] {
            FillUp(filler);  // the space that pictures removed since then had taken
            ExpectGifIgnoredJpegAlerted(host_.port);
            fs::remove(filler);
            for (const auto& entry : fs::directory_iterator(host_.pictures))
                fs::remove(entry.path());
        });
    ExpectOnlyPictureFaults(report, host_);
    EXPECT_FALSE(report.errors.empty()) << "the fault was seen";
    EXPECT_EQ(host_.Stop(SIGTERM), 0) << host_.Log();
}

// Remounts the folder read-only. While the server has a picture open for
// writing the kernel refuses with EBUSY; a picture is written in well under a
// millisecond, so the remount is tried again until it goes through.
int RemountReadOnly(const fs::path& Folder) {
    int result = -1;
    for (int tries = 0; tries < 1'000'000; ++tries) {
        result = mount(nullptr, Folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
        if (result == 0 || errno != EBUSY) break;
        std::this_thread::yield();
    }
    return result;
}

TEST_F(MountedPictureFolder, ReadOnlyDuringCalculations) {
    if (!MountTmpfs("size=64m"))
        GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
    ASSERT_TRUE(host_.Start(kRoomForTheRuns)) << host_.Log();
    load::RoadReport report = RunWithFault(
        host_, [&] { EXPECT_EQ(RemountReadOnly(host_.pictures), 0) << std::strerror(errno); },
        [&] {
            ExpectGifIgnoredJpegAlerted(host_.port);
            EXPECT_EQ(mount(nullptr, host_.pictures.c_str(), nullptr, MS_REMOUNT, "size=64m"), 0)
                << std::strerror(errno);
        });
    ExpectOnlyPictureFaults(report, host_);
    EXPECT_FALSE(report.errors.empty()) << "the fault was seen";
    EXPECT_EQ(host_.Stop(SIGTERM), 0) << host_.Log();
}

TEST(Faults, StyleAndPaletteFilesDeletedOrTruncatedMidRun) {
    HostLauncher host("styles");
    ASSERT_TRUE(host.Start(kRoomForTheRuns)) << host.Log();
    std::vector<std::pair<fs::path, std::string>> originals;
    for (const auto& entry : fs::directory_iterator(host.data)) {
        std::string extension = entry.path().extension().string();
        if (extension != ".zdi" && extension != ".plt") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        originals.emplace_back(entry.path(), std::string(std::istreambuf_iterator<char>(file), {}));
    }
    ASSERT_FALSE(originals.empty());
    load::RoadReport report = RunWithFault(
        host,
        [&] {
            // Half the files deleted, the others cut in the middle of a line.
            for (std::size_t i = 0; i < originals.size(); ++i) {
                if (i % 2 == 0) {
                    fs::remove(originals[i].first);
                } else {
                    std::ofstream cut(originals[i].first, std::ios::binary | std::ios::trunc);
                    cut << originals[i].second.substr(0, originals[i].second.size() / 2 + 3);
                }
            }
        },
        [&] {
            for (const auto& [path, text] : originals)
                std::ofstream(path, std::ios::binary) << text;
        });
    EXPECT_EQ(report.ErrorCount(), 0u) << "a missing or short file leaves the values in force\n"
                                       << load::FormatReport(Road(host, 8, 120s, 40), report);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

bool WholePicture(const std::string& name, const std::string& bytes) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".gif") == 0)
        return bytes.size() > 13 && bytes.compare(0, 4, "GIF8") == 0 && bytes.back() == ';';
    return bytes.size() > 4 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0 &&
           bytes.compare(bytes.size() - 2, 2, "\xFF\xD9") == 0;
}

TEST(Faults, KilledMidWriteLeavesNoHalfWrittenPictureToServe) {
    HostLauncher host("sigkill");
    std::size_t temporaries = 0, pictures = 0;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(host.Start(kRoomForTheRuns)) << host.Log();
        // Killed after a count of roads, different each round, while 16 visitors calculate.
        load::RoadConfig config = Road(host, 16, 60s, 20);
        config.remove_pictures_from.clear();  // the pictures stay, to be checked
        config.midway = [&] { EXPECT_EQ(host.Stop(SIGKILL), 128 + SIGKILL); };
        config.midway_after_roads = 40 + 37 * static_cast<std::size_t>(round);
        load::RunRoads(config);
    }
    // Whatever the kills interrupted, every name a visitor can ask for is a whole picture.
    ASSERT_TRUE(host.Start(kRoomForTheRuns)) << host.Log();
    PageWalk walk(host.port);
    for (const auto& entry : fs::directory_iterator(host.pictures)) {
        std::string name = entry.path().filename().string();
        if (name.find("_nat_ch_") == std::string::npos) {
            ++temporaries;
            EXPECT_EQ(walk.Get("/exe/Temp/" + name).status, 404) << name << " is not served";
            continue;
        }
        ++pictures;
        load::Reply served = walk.Get("/exe/Temp/" + name);
        ASSERT_EQ(served.status, 200) << name;
        EXPECT_TRUE(WholePicture(name, served.body))
            << name << " of " << served.body.size() << " bytes";
    }
    EXPECT_GT(pictures, 0u);
    RecordProperty("temporary_files_left", static_cast<int>(temporaries));
    std::printf("after 3 kills: %zu pictures, all whole; %zu temporary files left (never served)\n",
                pictures, temporaries);
    EXPECT_EQ(host.Stop(SIGTERM), 0) << host.Log();
}

}  // namespace
}  // namespace natal::robustness
