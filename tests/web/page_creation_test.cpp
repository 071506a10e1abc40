// A new page: today's date and time in the fields, the region list, the
// failure without an atlas; and the print layout.
#include <gtest/gtest.h>

#include <filesystem>

#include "rtl/errors.h"
#include "web/web_fixture.h"

namespace natal {
namespace {

using testing::FixedMoment;
using testing::PageTest;
using testing::ScopedInstallation;
using testing::WebFolder;

// Calls the page form's creation, destruction and print-layout handlers directly and reads the
// results from the form's own fields. Creation depends on what is set up first: the clock supplies
// date and time, the installed folder the atlas. The layout test compares controls with a snapshot
// taken before the handler runs. In ClockCase, hour and minute set the clock; time and halfDay are
// the expected text and list item.
struct ClockCase {
    int hour, minute;
    const char* time;
    int halfDay;
};

TEST(InitPage, FillsTodaysDateAndTheTwelveHourTime) {
    // Midnight and noon both show hour 12 and differ only in the list item: 0:07 gives 12:07 with
    // item 0, 12:30 gives 12:30 with item 1. Minutes keep a leading zero, hours have none: 13:05
    // becomes 1:05.
    const ClockCase cases[] = {{0, 7, "12:07", 0}, {12, 30, "12:30", 1}, {13, 5, "1:05", 1},
                               {9, 5, "9:05", 0},  {23, 59, "11:59", 1}, {11, 0, "11:00", 0}};
    WebFolder folder;
    ScopedInstallation installation(folder);
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.time);
        ScopedClock clock([&] { return LocalDateTime{2007, 3, 14, c.hour, c.minute, 42, 0}; });
        TformMain page;
        page.IWAppFormCreate();
        EXPECT_EQ(page.IWEdit4.Text, "2007");
        EXPECT_EQ(page.IWComboBox1.ItemIndex, 2);
        EXPECT_EQ(page.IWEdit2.Text, "14");
        EXPECT_EQ(page.IWEdit3.Text, c.time);
        EXPECT_EQ(page.IWComboBox8.ItemIndex, c.halfDay);
        page.IWAppFormDestroy();
    }
}

TEST_F(PageTest, CreationOpensTheAtlasAndListsItsRegions) {
    EXPECT_EQ(page->DataDir, folder.DataDir());
    ASSERT_NE(page->Atlas, nullptr);
    ASSERT_NE(page->AspList, nullptr);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the atlas
    // count.
    ASSERT_EQ(page->IWComboBox2.Items.size(), page->Atlas->Regions.size());
    EXPECT_GT(page->IWComboBox2.Items.size(), 5u);
    for (std::size_t i = 0; i < page->Atlas->Regions.size(); ++i)
        EXPECT_EQ(page->IWComboBox2.Items[i], page->Atlas->Regions[i].Name);
    EXPECT_EQ(page->IWComboBox2.ItemIndex, -1);
    for (const auto& chart : page->Charts) EXPECT_NE(chart, nullptr);
    EXPECT_FALSE(page->CalcSettings.has_value());

    page->IWAppFormDestroy();
    EXPECT_EQ(page->Atlas, nullptr);
    EXPECT_EQ(page->AspList, nullptr);
    for (const auto& chart : page->Charts) EXPECT_EQ(chart, nullptr);
    page.reset();
}

TEST(InitPage, WithoutTheAtlasTheCreationFailsWithFileNotFound) {
    WebFolder folder;
    std::filesystem::remove(folder.DataDir() + "towns.nd");
    ScopedInstallation installation(folder);
    TformMain page;
    // Caught by hand so the message can be compared. FAIL returns at once, so the DataDir check
    // runs only after the expected exception.
    try {
        page.IWAppFormCreate();
        FAIL() << "the page was created without an atlas";
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_EQ(page.DataDir, "") << "no towns.nd: the atlas is looked for in the current folder";
}

TEST_F(PageTest, PrintLayoutHidesInputsShowsThePrintControlsAndMovesTheRest) {
    struct Place {
        bool visible;
        int top;
    };
    std::vector<Place> before;
    for (auto* control : page->Controls()) before.push_back({control->Visible, control->Top});

    page->IWCheckBox1.Checked = true;
    page->IWCheckBox1Click();
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto* control = page->Controls()[i];
        SCOPED_TRACE(control->Name);
        // Tag 10 marks what printing hides and 100 what it shows, both staying in place; any other
        // control keeps its visibility and moves up 170.
        if (control->Tag == 10) {
            EXPECT_FALSE(control->Visible);
            EXPECT_EQ(control->Top, before[i].top);
        } else if (control->Tag == 100) {
            EXPECT_TRUE(control->Visible);
            EXPECT_EQ(control->Top, before[i].top);
        } else {
            EXPECT_EQ(control->Visible, before[i].visible);
            EXPECT_EQ(control->Top, before[i].top - 170);
        }
    }
    EXPECT_EQ(page->IWImageFile1.Top, 78);
    EXPECT_EQ(page->IWCheckBox1.Top, 54);

    // Unticking must restore each Top exactly, or repeated toggling would make the layout drift.
    page->IWCheckBox1.Checked = false;
    page->IWCheckBox1Click();
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(page->Controls()[i]->Name);
        EXPECT_EQ(page->Controls()[i]->Visible, before[i].visible);
        EXPECT_EQ(page->Controls()[i]->Top, before[i].top);
    }
}

}  // namespace
}  // namespace natal
