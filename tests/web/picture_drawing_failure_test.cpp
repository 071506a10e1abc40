// A chart picture that cairo fails to draw, behind the framework: the visitor
// gets an alert that the picture was not saved, no picture file is written,
// the page keeps the picture it showed, and the next calculation draws again.
#include <gtest/gtest.h>

#include <regex>

#include "framework/html_doc.h"
#include "framework/test_client.h"
#include "platform/cairo_canvas.h"
#include "web/library_main.h"
#include "web/page_calc_lock.h"
#include "web/web_fixture.h"

namespace natal {
namespace {

using framework::testing::HtmlDoc;
using framework::testing::TestClient;

// The alert text a page carries, as its script holds it (JSON).
std::string AlertOf(const std::string& html) {
    std::smatch match;
    if (!std::regex_search(html, match, std::regex(R"(alert\(("(?:[^"\\]|\\.)*")\))")))
        return "<none>";
    return match[1];
}

std::string PictureOf(const framework::Response& response) {
    return HtmlDoc(response.body).One("//img[@id='IWImageFile1']/@src");
}

// Puts a cairo failure in at the given ask of the hook, for the life of the
// object: some steps into the drawing of the next picture.
class ScopedCairoFault {
public:
    explicit ScopedCairoFault(int FailAt) {
        platform::CairoFaultHook = [this, FailAt] { return ++asked_ == FailAt; };
    }
    ~ScopedCairoFault() { platform::CairoFaultHook = nullptr; }
    ScopedCairoFault(const ScopedCairoFault&) = delete;
    ScopedCairoFault& operator=(const ScopedCairoFault&) = delete;

private:
    int asked_ = 0;
};

class PictureDrawingFailureTest : public ::testing::Test {
protected:
    testing::WebFolder folder;
    testing::ScopedInstallation installation{folder};
    ScopedClock clock{[] { return testing::FixedMoment(9, 0); }};
};

TEST_F(PictureDrawingFailureTest, TheVisitorIsToldAndNoPictureIsPublished) {
    framework::InstallationSettings settings;
    settings.Set("picture_url", "/exe/Temp/");
    auto app = StartApplication(settings);
    TestClient client(*app);
    client.Open();
    const framework::Response first = client.Post("__button=IWButton1");
    const std::string shown = PictureOf(first);
    ASSERT_EQ(folder.Pictures().size(), 1u);

    for (const char* button : {"IWButton1", "IWButton2"}) {  // Calculate!, + dT
        SCOPED_TRACE(button);
        framework::Response failed;
        {
            const ScopedCairoFault fault(40);
            failed = client.Post(std::string("__button=") + button);
        }
        ASSERT_EQ(failed.status, 200);
        const std::string alert = AlertOf(failed.body);
        EXPECT_NE(alert.find("The picture could not be drawn"), std::string::npos) << alert;
        EXPECT_NE(alert.find("it was not saved"), std::string::npos) << alert;
        EXPECT_EQ(PictureOf(failed), shown) << "the page keeps the picture it showed";
        EXPECT_EQ(folder.Pictures().size(), 1u) << "no picture file for the failed drawing";
        std::unique_lock lock(PageCalcLock, std::try_to_lock);
        EXPECT_TRUE(lock.owns_lock());
    }

    const framework::Response again = client.Post("__button=IWButton1");
    EXPECT_EQ(AlertOf(again.body), "<none>");
    EXPECT_NE(PictureOf(again), shown);
    EXPECT_EQ(folder.Pictures().size(), 1u) << "the new picture in place of the one shown before";
}

}  // namespace
}  // namespace natal
