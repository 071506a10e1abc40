// Towns of the committed atlas picked on the page: the zone field gets the
// zone of the town's own place on the entered date.
#include <gtest/gtest.h>

#include "web/web_fixture.h"

namespace natal {
namespace {

using AtlasZonePickTest = testing::PageTest;

// Picks an item of a list by its text and runs the list's change handler.
bool Pick(TformMain& page, TIWComboBox& list, void (TformMain::*handler)(), const std::string& text,
          bool prefix = false) {
    for (std::size_t i = 0; i < list.Items.size(); ++i) {
        if (prefix ? list.Items[i].rfind(text, 0) == 0 : list.Items[i] == text) {
            list.ItemIndex = static_cast<int>(i);
            (page.*handler)();
            return true;
        }
    }
    return false;
}

TEST_F(AtlasZonePickTest, TownFillsTheZoneOfItsPlace) {
    const struct {
        const char* Region;
        const char* Country;
        const char* Town;  // start of the list item, up to the standard zone
        int Year, Month, Day;
        const char* Zone;
        const char* Side;
    } cases[] = {
        {"United States", "Indiana", "Vincennes 05W00 ", 2020, 7, 1, "4.0000", "W"},
        {"Russia", "Sakha", "Ust-Nera 10E00 ", 2025, 1, 15, "10.0000", "E"},
        {"North America", "Canada", "Vancouver 07W00 ", 2027, 1, 1, "7.0000", "W"},
        {"Africa", "Morocco", "Casablanca 00E00 ", 2027, 1, 1, "0.0000",
         "W"},  // zero is written west
        {"China", "Xinjiang", "Urumqi 06E00 ", 2020, 1, 15, "6.0000", "E"},
    };
    for (const auto& c : cases) {
        page->IWEdit4.Text = std::to_string(c.Year);
        page->IWComboBox1.ItemIndex = c.Month - 1;
        page->IWEdit2.Text = std::to_string(c.Day);
        ASSERT_TRUE(Pick(*page, page->IWComboBox2, &TformMain::IWComboBox2Change, c.Region))
            << c.Region;
        ASSERT_TRUE(Pick(*page, page->IWComboBox3, &TformMain::IWComboBox3Change, c.Country))
            << c.Country;
        ASSERT_TRUE(Pick(*page, page->IWComboBox4, &TformMain::IWComboBox4Change, c.Town, true))
            << c.Town;
        EXPECT_EQ(page->IWEdit7.Text, c.Zone) << c.Town;
        EXPECT_EQ(page->IWComboBox14.Text(), c.Side) << c.Town;
    }
}

}  // namespace
}  // namespace natal
