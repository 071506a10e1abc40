// The page behind the framework: sessions of their own, failures of the
// handlers as alerts, the error page without an atlas.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>

#include "framework/html_doc.h"
#include "framework/test_client.h"
#include "web/library_main.h"
#include "web/page_calc_lock.h"
#include "web/server_controller.h"
#include "web/web_fixture.h"

namespace natal {
namespace {

using framework::testing::HtmlDoc;
using framework::testing::TestClient;

// Drives the whole application in process: a test prepares the folder, starts the application and
// posts form fields as a browser would, then looks at the returned HTML.
class ApplicationTest : public ::testing::Test {
protected:
    // Called by each test itself and not by a SetUp, so that a test can first damage the folder
    // the application will use. The picture_url set here is the prefix expected later in the
    // address of the image.
    std::unique_ptr<framework::Application> Start() {
        framework::InstallationSettings settings;
        settings.Set("picture_url", "/exe/Temp/");
        return StartApplication(settings);
    }
    // The alert text a page carries, as its script holds it (JSON).
    static std::string AlertOf(const std::string& html) {
        std::smatch match;
        if (!std::regex_search(html, match, std::regex(R"(alert\(("(?:[^"\\]|\\.)*")\))")))
            return "<none>";
        return match[1];
    }
    void ExpectLockFree() {
        // Trying without blocking makes a lock that a failed handler left held show as a failed
        // check instead of a hanging test.
        std::unique_lock lock(PageCalcLock, std::try_to_lock);
        EXPECT_TRUE(lock.owns_lock());
    }

    // The order matters: the installation is built from the folder, and since members are
    // destroyed in reverse, the folder outlives it.
    testing::WebFolder folder;
    testing::ScopedInstallation installation{folder};
    ScopedClock clock{[] { return testing::FixedMoment(9, 0); }};
};

TEST_F(ApplicationTest, CalculateThroughAPostShowsThePicture) {
    auto app = Start();
    TestClient client(*app);
    framework::Response page = client.Open();
    ASSERT_EQ(page.status, 200);
    HtmlDoc before(page.body);
    EXPECT_EQ(before.One("//input[@id='IWEdit4']/@value"), "2006");
    EXPECT_EQ(before.Count("//img[@id='IWImageFile1']"), 0u)
        << "hidden until the first calculation";
    EXPECT_EQ(before.Count("//button[@value='IWButton2']"), 0u);

    // The month list counts from 0, so 10 is November, and %3A is the colon of 9:00. The year is
    // not posted; the date line below shows the 2006 that the page already held.
    framework::Response result =
        client.Post("IWEdit2=5&IWComboBox1=10&IWEdit3=9%3A00&__button=IWButton1");
    ASSERT_EQ(result.status, 200);
    HtmlDoc after(result.body);
    const std::string src = after.One("//img[@id='IWImageFile1']/@src");
    EXPECT_TRUE(std::regex_match(src, std::regex(R"(/exe/Temp/10_1_nat_ch_\d+_[0-9a-f]{32}\.gif)")))
        << src;
    EXPECT_EQ(after.One("//img[@id='IWImageFile1']/@width"), "600");
    EXPECT_EQ(after.One("//*[@id='IWRectangle1']"), "Nov. 05, 2006 09:00 AM");
    EXPECT_GT(after.Count("//*[@id='IWGrid1']//td"), 30u);
    EXPECT_NE(after.One("//*[@id='IWGrid1']").find("Mercury 20Sc32  R"), std::string::npos);
    EXPECT_EQ(AlertOf(result.body), "<none>");
}

TEST_F(ApplicationTest, TwoSessionsKeepTheirOwnPages) {
    auto app = Start();
    TestClient first(*app), second(*app);
    first.Open();
    second.Open();
    EXPECT_NE(first.SessionId(), second.SessionId());
    // A field with __event runs the change handler of that list, while __button presses a button.
    // Only the first session picks a region, so the second must keep its unfilled country list.
    first.Post("IWComboBox2=0&__event=IWComboBox2");
    framework::Response other = second.Get();
    HtmlDoc doc(other.body);
    EXPECT_EQ(doc.Count("//select[@id='IWComboBox3']/option"), 1u) << "only the no-selection item";
    // The first session now has a picture; the second page is fetched again to show that it still
    // has none.
    first.Post("__button=IWButton1");
    HtmlDoc untouched(second.Get().body);
    EXPECT_EQ(untouched.Count("//img[@id='IWImageFile1']"), 0u);
    EXPECT_EQ(app->session_count(), 2u);
}

// A style file that exists but cannot be read: an alert with its name only.
TEST_F(ApplicationTest, FailingStyleFileReachesTheVisitorAsAnAlert) {
    const std::string style = folder.DataDir() + "American.zdi";
    // The file has to go first, because a symbolic link cannot be created over an existing name.
    std::filesystem::remove(style);
    // Permission bits do not stop root, so each kind of user needs its own way to make the file
    // unreadable.
    if (geteuid() == 0) {
        // Root reads every file; this one opens but fails at its first read.
        std::filesystem::create_symlink("/proc/self/mem", style);
    } else {
        testing::WriteText(style, "[ZOD_1]\nR1=300\n");
        std::filesystem::permissions(style, std::filesystem::perms::none);
    }
    auto app = Start();
    TestClient client(*app);
    client.Open();
    framework::Response result = client.Post("__button=IWButton1");
    ASSERT_EQ(result.status, 200);
    const std::string alert = AlertOf(result.body);
    EXPECT_NE(alert.find("American.zdi"), std::string::npos) << alert;
    EXPECT_EQ(alert.find(folder.Root()), std::string::npos)
        << "no server path in the alert: " << alert;
    // The calculation broke off halfway, yet the lock must be free, or the next calculation could
    // not go on.
    ExpectLockFree();
    EXPECT_EQ(HtmlDoc(result.body).Count("//img[@id='IWImageFile1']"), 0u);

    std::filesystem::remove(style);  // a missing style file keeps the last style
    framework::Response again = client.Post("__button=IWButton1");
    EXPECT_EQ(AlertOf(again.body), "<none>") << "the session lives on";
    EXPECT_EQ(HtmlDoc(again.body).Count("//img[@id='IWImageFile1']"), 1u);
}

TEST_F(ApplicationTest, RemovedPictureFolderDuringAStepReachesTheVisitorAsAnAlert) {
    auto app = Start();
    TestClient client(*app);
    client.Open();
    // This first calculation must succeed, so that the failure below comes from the step alone.
    client.Post("__button=IWButton1");
    std::filesystem::remove_all(folder.PictureDir());
    framework::Response result = client.Post("__button=IWButton2");
    ASSERT_EQ(result.status, 200);
    const std::string alert = AlertOf(result.body);
    // The alert may name the picture file, here a .jpg where the first calculation made a .gif,
    // but not the folder on the server.
    EXPECT_NE(alert.find("nat_ch_"), std::string::npos) << alert;
    EXPECT_NE(alert.find(".jpg"), std::string::npos) << alert;
    EXPECT_EQ(alert.find(folder.Root()), std::string::npos) << alert;
    ExpectLockFree();

    std::filesystem::create_directories(folder.PictureDir());
    // The same client posts again once the folder is back: the failure must not have ended its
    // session.
    framework::Response again = client.Post("__button=IWButton2");
    EXPECT_EQ(AlertOf(again.body), "<none>");
    EXPECT_NE(HtmlDoc(again.body).One("//img[@id='IWImageFile1']/@src").find(".jpg"),
              std::string::npos);
}

TEST_F(ApplicationTest, WithoutTheAtlasANewVisitorGetsTheErrorPage) {
    // The application still starts without the atlas; the failure comes with the first request,
    // when a visitor's page is to be made.
    std::filesystem::remove(folder.DataDir() + "towns.nd");
    auto app = Start();
    framework::Response response = app->handle(framework::testing::MakeRequest("GET", ""));
    EXPECT_EQ(response.status, 500);
    EXPECT_NE(response.body.find("File not found"), std::string::npos);
    // The session whose page could not be made must not stay in the count.
    EXPECT_EQ(app->session_count(), 0u);
}

TEST(ServerController, CarriesTheSettingsThePageReliesOn) {
    TIWServerController controller;
    EXPECT_EQ(controller.AppName, "MyIWApp");
    EXPECT_EQ(controller.Description, "My Intraweb Application");
    EXPECT_EQ(controller.ExecCmd, "EXEC");
    EXPECT_EQ(controller.SessionTimeout, 10);
    EXPECT_TRUE(controller.ShowResyncWarning);
    EXPECT_FALSE(controller.HistoryEnabled);
    EXPECT_FALSE(controller.RestrictIPs);
    EXPECT_EQ(controller.Port, 0);
    EXPECT_EQ(controller.SSLPort, 0);
    EXPECT_EQ(controller.SupportedBrowsers,
              (std::set<framework::TBrowser>{framework::TBrowser::brIE,
                                             framework::TBrowser::brNetscape6}));
    framework::TIWSessionSetup setup;
    std::unique_ptr<framework::TIWAppForm> form;
    // An assertion, not an expectation, because the next line calls the handler.
    ASSERT_TRUE(controller.OnNewSession);
    controller.OnNewSession(setup, form);
    // The cast gives null when the handler stored nothing or an object of another type.
    EXPECT_NE(dynamic_cast<TUserSession*>(setup.Data.get()), nullptr);
    EXPECT_EQ(form, nullptr) << "the framework creates the main page";
}

}  // namespace
}  // namespace natal
