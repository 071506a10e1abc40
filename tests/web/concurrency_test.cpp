// Several visitors calculating at the same time: each page's picture and
// tables are those of its own settings, as if it had calculated alone.
#include <gtest/gtest.h>

#include <thread>

#include "framework/html_doc.h"
#include "framework/test_client.h"
#include "web/library_main.h"
#include "web/web_fixture.h"

namespace natal {
namespace {

using framework::testing::HtmlDoc;
using framework::testing::TestClient;

// The two results are kept apart so that they can be compared once all threads are done.
struct Visitor {
    std::string post;   // the fields that differ between the visitors
    std::string alone;  // the position table and aspect list as calculated alone
    std::string together;
};

// Joins the date line and both tables. The picture address is left out, since each picture gets a
// name of its own and would differ even for equal settings.
std::string Tables(const framework::Response& response) {
    HtmlDoc doc(response.body);
    return doc.One("//*[@id='IWRectangle1']") + "|" + doc.One("//*[@id='IWGrid1']") + "|" +
           doc.One("//*[@id='IWGrid2']");
}

TEST(Concurrency, EachPageKeepsItsOwnSettingsWhileOthersCalculate) {
    testing::WebFolder folder;
    testing::ScopedInstallation installation(folder);
    ScopedClock clock([] { return testing::FixedMoment(9, 0); });
    framework::InstallationSettings settings;
    settings.Set("picture_url", "/exe/Temp/");
    auto app = StartApplication(settings);

    // The visitors differ in house system, wheel, palette, ayanamsa, parallax and coordinate type,
    // so a setting taken from another page can show in the tables.
    std::vector<Visitor> visitors = {
        {"IWComboBox10=0&IWComboBox16=0&IWComboBox17=1&IWComboBox18=0&IWComboBox11=1&IWComboBox6=0",
         {},
         {}},
        {"IWComboBox10=4&IWComboBox16=1&IWComboBox17=3&IWComboBox18=5&IWComboBox11=0&IWComboBox6=5",
         {},
         {}},
        {"IWComboBox10=11&IWComboBox16=2&IWComboBox17=7&IWComboBox18=9&IWComboBox11=1&IWComboBox6="
         "7",
         {},
         {}},
        {"IWComboBox10=2&IWComboBox16=3&IWComboBox17=14&IWComboBox18=17&IWComboBox11=0&IWComboBox6="
         "9",
         {},
         {}},
    };
    const std::string common =
        "IWComboBox15=4&IWEdit1=51.30&IWEdit6=0.07&IWComboBox13=1&IWEdit7=0&__button=IWButton1";
    for (Visitor& visitor : visitors) {
        // The reference runs go one after another, each with a new client.
        TestClient client(*app);
        client.Open();
        visitor.alone = Tables(client.Post(visitor.post + "&" + common));
    }

    std::vector<std::thread> threads;
    for (Visitor& visitor : visitors)
        threads.emplace_back([&app, &visitor, &common] {
            // Each thread writes only to its own visitor; what it captures by reference outlives
            // it because of the join below.
            TestClient client(*app);
            client.Open();
            // Repeating makes overlap likelier; the last round is the one compared.
            for (int round = 0; round < 3; ++round)
                visitor.together = Tables(client.Post(visitor.post + "&" + common));
        });
    // Joining comes before the results are read and before the shutdown.
    for (std::thread& thread : threads) thread.join();
    for (const Visitor& visitor : visitors) {
        EXPECT_EQ(visitor.together, visitor.alone) << visitor.post;
        // Keeps two equal but empty pages from passing.
        EXPECT_NE(visitor.alone.find("Aspects"), std::string::npos);
    }
    app->shutdown();
}

}  // namespace
}  // namespace natal
