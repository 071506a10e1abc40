// The options that several instances and the robustness runs rely on: the
// instance tag at the head of every session id, the session time-out of the
// web server, and the clean-up of pictures left half-written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "framework/application.h"
#include "framework/installation_settings.h"
#include "framework/picture_files.h"
#include "framework/random_token.h"
#include "framework/router.h"
#include "host/host_options.h"

namespace natal {
namespace {

using namespace std::chrono_literals;

TEST(InstanceTag, HostOptionIsTwoLowerCaseHexDigits) {
    struct Case {
        std::string value;
        std::string tag;  // "" = refused
    };
    for (const Case& c :
         {Case{"3", "03"}, Case{"03", "03"}, Case{"2A", "2a"}, Case{"ff", "ff"}, Case{"100", ""},
          Case{"g", ""}, Case{"", ""}, Case{"-1", ""}, Case{" 1", ""}}) {
        if (c.tag.empty()) {
            EXPECT_THROW(host::ParseHostOptions({"--instance", c.value}), std::invalid_argument)
                << c.value;
        } else {
            EXPECT_EQ(host::ParseHostOptions({"--instance", c.value}).instance, c.tag) << c.value;
        }
    }
    EXPECT_EQ(host::ParseHostOptions({}).instance, "");
}

TEST(InstanceTag, SessionTimeoutOptionDefaultsToTenMinutes) {
    EXPECT_EQ(host::ParseHostOptions({}).session_timeout, 600u);
    EXPECT_EQ(host::ParseHostOptions({"--session-timeout", "5"}).session_timeout, 5u);
    EXPECT_THROW(host::ParseHostOptions({"--session-timeout", "0"}), std::invalid_argument);
    EXPECT_THROW(host::ParseHostOptions({"--session-timeout", "86401"}), std::invalid_argument);
}

TEST(InstanceTag, BeginsEverySessionIdAndKeepsTheRandomBits) {
    std::string id = framework::NewSessionId("2a");
    ASSERT_EQ(id.size(), 34u);
    EXPECT_EQ(id.substr(0, 2), "2a");
    EXPECT_TRUE(framework::IsSessionId(id));
    EXPECT_TRUE(framework::IsSessionId(framework::NewSessionId()));
    EXPECT_NE(framework::NewSessionId("2a").substr(2), id.substr(2));
    EXPECT_THROW(framework::NewSessionId("2A"), std::invalid_argument);
    EXPECT_THROW(framework::NewSessionId("123"), std::invalid_argument);
    framework::Route route = framework::RoutePath("/EXEC/4/" + id, "EXEC");
    EXPECT_EQ(route.kind, framework::Route::Kind::Session);
    EXPECT_EQ(route.session_id, id);
    for (std::string bad : {id.substr(1), id + "0", std::string("2A") + id.substr(2)})
        EXPECT_EQ(framework::RoutePath("/EXEC/4/" + bad, "EXEC").kind,
                  framework::Route::Kind::NotFound)
            << bad;
}

TEST(InstanceTag, InstallationSettingsCarryTagAndTimeout) {
    using Values = std::map<std::string, std::string>;
    framework::InstallationSettings settings(
        Values{{"instance_tag", "07"}, {"session_timeout_seconds", "45"}});
    framework::ApplicationSettings application = settings.ForApplication();
    EXPECT_EQ(application.instance_tag, "07");
    ASSERT_TRUE(application.session_timeout);
    EXPECT_EQ(*application.session_timeout, 45s);
    EXPECT_FALSE(framework::InstallationSettings().ForApplication().session_timeout);
    EXPECT_THROW(framework::InstallationSettings(Values{{"instance_tag", "7"}}).ForApplication(),
                 std::invalid_argument);
    EXPECT_THROW(
        framework::InstallationSettings(Values{{"session_timeout_seconds", "0"}}).ForApplication(),
        std::invalid_argument);
}

class EmptyPage : public framework::TIWAppForm {};

TEST(InstanceTag, ApplicationTagsItsSessionsAndExpiresThemAtTheSetTimeout) {
    framework::SteadyTime now{};
    framework::Clocks clocks;
    clocks.steady = [&now] { return now; };
    framework::ApplicationSettings settings;
    settings.instance_tag = "5c";
    settings.session_timeout = 30s;
    auto controller = std::make_unique<framework::TIWServerControllerBase>();
    framework::Application application(
        std::move(controller), [] { return std::make_unique<EmptyPage>(); }, settings, clocks);
    framework::Request open;
    open.method = "GET";
    open.script_name = "/app";
    open.headers = {
        {"user-agent", "Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0"}};
    framework::Response created = application.handle(open);
    ASSERT_EQ(created.status, 303);
    std::string location = created.Header("Location");
    std::string id = location.substr(location.rfind('/') + 1);
    EXPECT_EQ(id.substr(0, 2), "5c") << location;

    framework::Request page = open;
    page.path_info = location.substr(4);
    now += 29s;
    EXPECT_EQ(application.handle(page).status, 200) << "alive before its time is up";
    now += 29s;
    EXPECT_EQ(application.handle(page).status, 200) << "each request starts the time again";
    now += 30s;
    EXPECT_EQ(application.handle(page).status, 404) << "gone after 30 idle seconds, not 10 minutes";
    application.sweep_now();
    EXPECT_EQ(application.session_count(), 0u);
}

TEST(PartialPictures, OldOnesAreRemovedWithTheOldPictures) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("natal_partial_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name :
         {".picture-Ab3xYz", "1_1_nat_ch_1.gif", ".picture-short", "notes.txt", ".picture-Ab3xYzz"})
        std::ofstream(folder / name) << "x";
    EXPECT_TRUE(framework::IsPartialPictureName(".picture-Ab3xYz"));
    EXPECT_FALSE(framework::IsPartialPictureName(".picture-Ab3xYzz"));
    auto now = std::chrono::system_clock::now();
    EXPECT_EQ(framework::RemoveOldPictures(folder.string(), 24h, now), 0) << "young files stay";
    EXPECT_EQ(framework::RemoveOldPictures(folder.string(), 24h, now + 25h), 2);
    EXPECT_FALSE(fs::exists(folder / ".picture-Ab3xYz"));
    EXPECT_TRUE(fs::exists(folder / ".picture-short"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_TRUE(fs::exists(folder / ".picture-Ab3xYzz"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace natal
