// Picking a place: region, country and town lists, and the town's latitude,
// longitude and zone written into the fields.
#include <gtest/gtest.h>

#include "web/web_fixture.h"

namespace natal {
namespace {

// Works on a bare page without the framework, calling its handlers directly. The small atlas keeps
// the lists short enough to compare whole.
class SmallAtlasTest : public ::testing::Test {
protected:
    SmallAtlasTest() {
        // The members, page included, exist before this body runs, but the regions are loaded by
        // IWAppFormCreate, so the atlas must be written before that call.
        folder.WriteSmallAtlas();
        page.IWAppFormCreate();
    }
    ~SmallAtlasTest() override { page.IWAppFormDestroy(); }

    void Choose(TIWComboBox& list, int index, void (TformMain::*handler)()) {
        // The handler takes no argument and finds the choice in the list, so the index is set
        // first.
        list.ItemIndex = index;
        (page.*handler)();
    }

    testing::WebFolder folder;
    testing::ScopedInstallation installation{folder};
    ScopedClock clock{[] { return testing::FixedMoment(9, 0); }};
    TformMain page;
};

TEST_F(SmallAtlasTest, RegionFillsTheCountriesCutToEighteen) {
    EXPECT_EQ(page.IWComboBox2.Items, (std::vector<std::string>{"Europe", "Asia"}));
    // Shown by hand, so that the checks below prove that the handler hides them.
    page.IWImageFile1.Visible = page.IWGrid1.Visible = page.IWGrid2.Visible = true;
    page.IWRectangle1.Visible = true;
    Choose(page.IWComboBox2, 0, &TformMain::IWComboBox2Change);
    // The long name keeps 16 characters, and the two dots bring it to 18.
    EXPECT_EQ(page.IWComboBox3.Items, (std::vector<std::string>{"France", "Repubblica di Sa.."}));
    // The list is filled but nothing is selected; the visitor still has to pick a country.
    EXPECT_EQ(page.IWComboBox3.ItemIndex, -1);
    EXPECT_TRUE(page.IWComboBox4.Items.empty());
    EXPECT_FALSE(page.IWImageFile1.Visible);
    EXPECT_FALSE(page.IWGrid1.Visible);
    EXPECT_FALSE(page.IWGrid2.Visible);
    EXPECT_TRUE(page.IWRectangle1.Visible) << "the date line stays";
}

TEST_F(SmallAtlasTest, CountryFillsTheTownsWithTheFirstFieldCutToTwentyFour) {
    Choose(page.IWComboBox2, 0, &TformMain::IWComboBox2Change);
    Choose(page.IWComboBox3, 0, &TformMain::IWComboBox3Change);
    // "Saint-Remy-les-Chevreu" is 22 characters, 24 with the two dots.
    EXPECT_EQ(page.IWComboBox4.Items,
              (std::vector<std::string>{"Paris 01E00 48N52 002E20", "Saint-Remy-les-Chevreu.."}));
    EXPECT_EQ(page.IWComboBox4.ItemIndex, -1);

    Choose(page.IWComboBox2, 1, &TformMain::IWComboBox2Change);
    EXPECT_TRUE(page.IWComboBox4.Items.empty()) << "another region empties the towns";
    EXPECT_EQ(page.IWComboBox3.Items, (std::vector<std::string>{"Nepal"}));
}

struct TownCase {
    int year, month, day;
    const char* zone;
};

TEST_F(SmallAtlasTest, TownWritesItsPlaceAndTheZoneAtNoonOfTheEnteredDate) {
    Choose(page.IWComboBox2, 0, &TformMain::IWComboBox2Change);
    Choose(page.IWComboBox3, 0, &TformMain::IWComboBox3Change);
    // The same town on two dates: France keeps summer time in July 2006, two hours east, and is
    // one hour east in January 1970.
    const TownCase cases[] = {{2006, 7, 1, "2.0000"}, {1970, 1, 15, "1.0000"}};
    for (const TownCase& c : cases) {
        SCOPED_TRACE(c.zone);
        // The date goes in before the town is picked, because the pick works out the zone from
        // these fields.
        page.IWEdit4.Text = std::to_string(c.year);
        page.IWComboBox1.ItemIndex = c.month - 1;
        page.IWEdit2.Text = std::to_string(c.day);
        Choose(page.IWComboBox4, 0, &TformMain::IWComboBox4Change);
        // The fields hold degrees and minutes, not decimal degrees: 48N52 in the list becomes
        // 48.5200, and 002E20 becomes 2.2000.
        EXPECT_EQ(page.IWEdit1.Text, "48.5200");
        EXPECT_EQ(page.IWComboBox12.Text(), "N");
        EXPECT_EQ(page.IWEdit6.Text, "2.2000");
        EXPECT_EQ(page.IWComboBox13.Text(), "E");
        EXPECT_EQ(page.IWEdit7.Text, c.zone);
        EXPECT_EQ(page.IWComboBox14.Text(), "E");
    }
}

TEST_F(SmallAtlasTest, TownWithoutCountryOrTownSelectedDoesNothing) {
    Choose(page.IWComboBox2, 0, &TformMain::IWComboBox2Change);
    // A picture still visible afterwards shows that the handler did not hide the results, and
    // 40.43 below is the latitude from before.
    page.IWImageFile1.Visible = true;
    Choose(page.IWComboBox4, -1, &TformMain::IWComboBox4Change);
    EXPECT_TRUE(page.IWImageFile1.Visible);
    EXPECT_EQ(page.IWEdit1.Text, "40.43");
}

TEST_F(SmallAtlasTest, UnreadableDateFieldsMeanTheFirstOfTheMonthIn2006) {
    Choose(page.IWComboBox2, 0, &TformMain::IWComboBox2Change);
    Choose(page.IWComboBox3, 0, &TformMain::IWComboBox3Change);
    // Neither text is a number, so the year falls back to 2006 and the day to 1, while the month
    // list still gives July. With a winter month the zone would be 1.0000.
    page.IWEdit4.Text = "year";
    page.IWComboBox1.ItemIndex = 6;
    page.IWEdit2.Text = "?";
    Choose(page.IWComboBox4, 0, &TformMain::IWComboBox4Change);
    EXPECT_EQ(page.IWEdit7.Text, "2.0000") << "1 July 2006: summer time";
}

struct ZoneAgainCase {
    const char* change;  // what the visitor changes after the pick
    const char* zone;    // the zone field after the checks of "Calculate!"
};

// The checks of "Calculate!" take the picked town's zone afresh for the entered
// date while the zone field and its side hold what the pick wrote, whatever
// was done to latitude and longitude; a zone the visitor changed is kept as
// typed; another region or country forgets the pick.
TEST_F(SmallAtlasTest, CalculateTakesThePickedTownsZoneForTheEnteredDate) {
    // After a pick for July 2006 the date moves to 15 January 1970. "1.0000" means the zone was
    // taken afresh, "2.0000" that the field was left as the pick wrote it, and "2" that the
    // visitor's own text stayed.
    const ZoneAgainCase cases[] = {
        {"", "1.0000"},          {"latitude", "1.0000"}, {"longitude", "1.0000"}, {"zone", "2"},
        {"zone side", "2.0000"}, {"region", "2.0000"},   {"country", "2.0000"},
    };
    for (const ZoneAgainCase& c : cases) {
        SCOPED_TRACE(c.change);
        const std::string change = c.change;
        Choose(page.IWComboBox2, 0, &TformMain::IWComboBox2Change);
        Choose(page.IWComboBox3, 0, &TformMain::IWComboBox3Change);
        page.IWEdit4.Text = "2006";
        page.IWComboBox1.ItemIndex = 6;
        page.IWEdit2.Text = "1";
        Choose(page.IWComboBox4, 0, &TformMain::IWComboBox4Change);
        ASSERT_EQ(page.IWEdit7.Text, "2.0000");
        // The same latitude in another spelling; it must not matter, as only the zone and its side
        // decide.
        if (change == "latitude") page.IWEdit1.Text = "48.52";
        if (change == "longitude") page.IWComboBox13.ItemIndex = 1;
        // The same number as 2.0000 but another text, which is enough to count as the visitor's
        // own zone.
        if (change == "zone") page.IWEdit7.Text = "2";
        if (change == "zone side") page.IWComboBox14.ItemIndex = 1;
        // The same region is chosen again: running the handler is enough to forget the pick, even
        // though the choice is equal.
        if (change == "region") Choose(page.IWComboBox2, 0, &TformMain::IWComboBox2Change);
        if (change == "country") Choose(page.IWComboBox3, 0, &TformMain::IWComboBox3Change);
        page.IWEdit4.Text = "1970";
        page.IWComboBox1.ItemIndex = 0;
        page.IWEdit2.Text = "15";
        page.CheckBirthData();
        EXPECT_EQ(page.IWEdit7.Text, c.zone);
        // With nothing changed by the visitor, the date goes back to July 2006 and the zone must
        // follow a second time.
        if (change.empty()) {
            EXPECT_EQ(page.IWComboBox14.Text(), "E");
            page.IWEdit4.Text = "2006";
            page.IWComboBox1.ItemIndex = 6;
            page.CheckBirthData();
            EXPECT_EQ(page.IWEdit7.Text, "2.0000")
                << "the zone written by the checks still counts as the pick's";
        }
    }
}

// A real town of the committed atlas.
using CommittedAtlasTest = testing::PageTest;

TEST_F(CommittedAtlasTest, GivesParisWithItsSummerZone) {
    int region = -1, country = -1;
    // The countries of a region are known only after its change handler has run, so the search
    // selects each region in turn. It stops after the region where the pair was found; country
    // stays -1 if there is none.
    for (std::size_t r = 0; r < page->Atlas->Regions.size() && country < 0; ++r) {
        page->IWComboBox2.ItemIndex = static_cast<int>(r);
        page->IWComboBox2Change();
        for (std::size_t c = 0; c < page->IWComboBox3.Items.size(); ++c)
            if (page->IWComboBox2.Items[r] == "France" &&
                page->IWComboBox3.Items[c] == "Ile-de-France")
                region = static_cast<int>(r), country = static_cast<int>(c);
    }
    ASSERT_GE(country, 0) << "France is a region of the atlas, Ile-de-France one of its parts";
    page->IWComboBox2.ItemIndex = region;
    page->IWComboBox2Change();
    page->IWComboBox3.ItemIndex = country;
    page->IWComboBox3Change();
    // Comparing with "Paris " at position 0, space included, keeps out longer names that merely
    // begin with the same letters.
    int paris = -1;
    for (std::size_t t = 0; t < page->IWComboBox4.Items.size(); ++t)
        if (page->IWComboBox4.Items[t].rfind("Paris ", 0) == 0) paris = static_cast<int>(t);
    // Without this the -1 of a failed search would be used as an index on the next line.
    ASSERT_GE(paris, 0);
    EXPECT_EQ(page->IWComboBox4.Items[paris], "Paris 01E00 48N51 002E21");
    page->IWEdit4.Text = "2006";
    page->IWComboBox1.ItemIndex = 6;
    page->IWEdit2.Text = "1";
    page->IWComboBox4.ItemIndex = paris;
    page->IWComboBox4Change();
    // 0.853 of a degree is 51.2 minutes, hence 48.51; in the same way 0.349 is 20.9 minutes,
    // rounded to 2.21.
    EXPECT_EQ(page->IWEdit1.Text, "48.5100") << "GeoNames: 48.853 N";
    EXPECT_EQ(page->IWComboBox12.Text(), "N");
    EXPECT_EQ(page->IWEdit6.Text, "2.2100") << "GeoNames: 2.349 E";
    EXPECT_EQ(page->IWComboBox13.Text(), "E");
    EXPECT_EQ(page->IWEdit7.Text, "2.0000");
    EXPECT_EQ(page->IWComboBox14.Text(), "E");
}

}  // namespace
}  // namespace natal
