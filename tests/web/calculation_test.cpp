// "Calculate!" and the time steps on a page in process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "foundations/settings.h"
#include "framework/picture_files.h"
#include "platform/recording_canvas.h"
#include "web/page_calc_lock.h"
#include "web/temp_name.h"
#include "web/web_fixture.h"
#include "rtl/errors.h"
#ifdef NATAL_HAVE_CHARTDUMP
#include "chart_dump.h"
#endif

namespace natal {
namespace {

using testing::PageTest;

// The buffer is cut down to gcount, so a short file gives fewer bytes and a file that cannot be
// opened gives an empty string. A missing picture therefore shows up as a wrong size or a failed
// comparison, not as an exception from here.
std::string FileStart(const std::string& path, std::size_t count) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

// The name of a picture address below the picture address.
std::string PictureName(const std::string& url) {
    // A wrong prefix is recorded as a failure and the function goes on. An address shorter than
    // the ten characters of the prefix, such as an empty one, makes substr throw
    // std::out_of_range, which ends the test.
    EXPECT_EQ(url.rfind("/exe/Temp/", 0), 0u) << url;
    return url.substr(std::string("/exe/Temp/").size());
}

class CalculationTest : public PageTest {
protected:
    std::string HeaderLine(int index) {
        platform::RecordingCanvas canvas;
        page->DrawChartHeader(canvas, TRect{0, 0, 599, 599});
        auto texts = canvas.CallsOf(platform::CanvasOp::TextOut);
        return index < static_cast<int>(texts.size()) ? texts[index].text : "<none>";
    }
};

// What is not entered here stays at the page's defaults: the 600 x 600 size and the
// "Planets+Houses" set, on which the sizes and row counts below rest.
TEST_F(CalculationTest, ShowsThePictureTheDateLineAndBothTables) {
    EnterBirth(2006, 10, 1, "9:00", false, "40.43", false, "74.00", true, "5", true);
    page->IWButton1Click();

    EXPECT_TRUE(page->IWImageFile1.Visible);
    EXPECT_EQ(page->IWImageFile1.Width, 600);
    EXPECT_EQ(page->IWImageFile1.Height, 600);
    EXPECT_EQ(page->IWImageFile1.Redraws(), 1);
    const std::string name = PictureName(page->IWImageFile1.URL);
    EXPECT_TRUE(framework::IsPictureName(name)) << name;
    EXPECT_EQ(name.rfind("10_1_nat_ch_", 0), 0u);
    EXPECT_EQ(name.substr(name.size() - 4), ".gif");
    // Ten bytes cover the GIF signature and version (six bytes) and the width and height that
    // follow (two bytes each).
    const std::string gif = FileStart(folder.PictureDir() + name, 10);
    ASSERT_EQ(gif.size(), 10u) << "the picture was written";
    EXPECT_EQ(gif.substr(0, 4), "GIF8");
    // GIF stores both sizes low byte first: 600 is 88 + 256 * 2. The casts matter because plain
    // char may be signed, and a byte above 127 would then count as negative.
    EXPECT_EQ(static_cast<unsigned char>(gif[6]) + 256 * static_cast<unsigned char>(gif[7]), 600);
    EXPECT_EQ(static_cast<unsigned char>(gif[8]) + 256 * static_cast<unsigned char>(gif[9]), 600);

    // All of these start hidden on a new page and appear with the first calculation.
    const std::vector<framework::TIWControl*> shown = {&page->IWRectangle1, &page->IWButton2,
                                                       &page->IWButton3,    &page->IWComboBox9,
                                                       &page->IWGrid1,      &page->IWGrid2};
    for (auto* control : shown) EXPECT_TRUE(control->Visible) << control->Name;
    EXPECT_EQ(page->IWRectangle1.Text, "Oct. 01, 2006 09:00 AM");
    // The tables move below the picture: its top of 248, its height of 600 and a gap of 5 give
    // 853. The second table then stands one pixel right of the first, at 12 + 275 + 1 = 288.
    EXPECT_EQ(page->IWGrid1.Top, 248 + 600 + 5);
    EXPECT_EQ(page->IWGrid2.Top, page->IWGrid1.Top);
    EXPECT_EQ(page->IWGrid2.Left, 12 + 275 + 1);
    EXPECT_EQ(page->IWGrid1.RowCount, 1 + 11 + 12)
        << "Planets+Houses: Sun..Pluto, node, twelve cusps";
    EXPECT_EQ(page->IWGrid1.ColumnCount, 3);
    // One row for each aspect under a title row. The count check after it keeps this from passing
    // on an empty list.
    EXPECT_EQ(page->IWGrid2.RowCount, page->AspList->Count() + 1);
    EXPECT_GT(page->AspList->Count(), 3);
}

// 5 Nov 2006, 9:00 AM at 40.43 N 74.00 W, zone 5 W, "All", orb 3: Mercury and
// Uranus retrograde, a full moon five hours before.
class KnownChartTest : public CalculationTest {
protected:
    // The calculation runs in the constructor, so each test body starts with both tables filled.
    // This needs the base fixture to have the page ready in its own constructor, since SetUp comes
    // only after this one.
    KnownChartTest() {
        EnterBirth(2006, 11, 5, "9:00", false, "40.43", false, "74.00", true, "5", true);
        // Item 4 is "All", which adds the node, the two parts, Ep and Vx to the planets and cusps.
        // The orb list is left at its default item of 3 degrees. The set must be chosen before the
        // click, which reads it.
        page->IWComboBox15.ItemIndex = 4;
        page->IWButton1Click();
    }
};

TEST_F(KnownChartTest, PositionTableTexts) {
    // Speeds are printed without a sign; a trailing R on the position marks retrograde motion, as
    // for Mercury and Uranus. Cusps and points have an empty speed cell. Rows can be checked
    // against each other: Asc + Moon - Sun is 251d39m + 43d37m - 223d01m = 72d15m, the 12Gem15 of
    // Prs Fortune.
    const std::vector<std::vector<std::string>> expected = {
        {"Planet", "Position", "Speed (deg/day)"},
        {"Sun", " 13Sc01", " 01deg00m08s"},
        {"Moon", " 13Ta37", " 14deg49m52s"},
        {"Mercury", " 20Sc32  R", " 01deg08m41s"},
        {"Venus", " 15Sc15", " 01deg15m15s"},
        {"Mars", " 8Sc45", " 00deg40m58s"},
        {"Jupiter", " 25Sc53", " 00deg13m08s"},
        {"Saturn", " 24Leo13", " 00deg03m17s"},
        {"Uranus", " 10Pis54  R", " 00deg00m44s"},
        {"Neptune", " 17Aq03", " 00deg00m15s"},
        {"Pluto", " 25Sag03", " 00deg01m46s"},
        {"Asc", " 11Sag39", ""},
        {"2-H", " 15Capr23", ""},
        {"3- H", " 24Aq25", ""},
        {"IC", " 0Ar43", ""},
        {"5- H", " 29Ar26", ""},
        {"6- H", " 22Ta04", ""},
        {"DSC", " 11Gem39", ""},
        {"8- H", " 15Canc23", ""},
        {"9- H", " 24Leo25", ""},
        {"MC", " 0Lib43", ""},
        {"11- H", " 29Lib26", ""},
        {"12- H", " 22Sc04", ""},
        {"North Node", " 24Pis12", ""},
        {"Prs Fortune", " 12Gem15", ""},
        {"Prs Saturn", " 26Aq10", ""},
        {"Ep", " 0Capr36", ""},
        {"Vx", " 25Canc18", ""},
    };
    // The sizes are asserted first because the loops address cells by the size of the expected
    // table.
    ASSERT_EQ(page->IWGrid1.RowCount, static_cast<int>(expected.size()));
    ASSERT_EQ(page->IWGrid1.ColumnCount, 3);
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(page->IWGrid1.CellText(static_cast<int>(r), c), expected[r][c])
                << "row " << r << " column " << c;
}

TEST_F(KnownChartTest, AspectListTexts) {
    // The orb is the distance from the exact aspect. Moon at 13Ta37 and Venus at 15Sc15 are
    // 181d38m apart, so the opposition is off by 1d38m; the seconds come from positions finer than
    // the position table prints. Order counts too, since rows are compared one by one.
    const std::vector<std::string> expected = {
        "Aspects",
        "Moon 180 deg  Venus  orb=01deg38m34s",
        "Mars 120 deg  Uranus  orb=02deg09m08s",
        "Venus  90 deg  Neptune  orb=01deg47m39s",
        "Saturn 120 deg  Pluto  orb=00deg49m39s",
        "Jupiter 120 deg  Vx  orb=00deg34m23s",
        "Moon 180 deg  Sun  orb=00deg36m01s",
        "Venus   0 deg  Sun  orb=02deg14m34s",
        "Jupiter  90 deg  Saturn  orb=01deg39m47s",
        "Sun 120 deg  Uranus  orb=02deg06m51s",
        "Moon  60 deg  Uranus  orb=02deg42m52s",
        "Uranus  90 deg  Asc  orb=00deg44m46s",
        "Uranus  90 deg  DSC  orb=00deg44m46s",
        "Jupiter 120 deg  North Node  orb=01deg40m16s",
        "North Node  90 deg  Pluto  orb=00deg50m09s",
        "Uranus  90 deg  Prs Fortune  orb=01deg20m47s",
        "Prs Fortune   0 deg  DSC  orb=00deg36m01s",
        "Jupiter  90 deg  Prs Saturn  orb=00deg17m40s",
        "Saturn 180 deg  Prs Saturn  orb=01deg57m27s",
        "Pluto  60 deg  Prs Saturn  orb=01deg07m48s",
        "Ep  90 deg  IC  orb=00deg06m50s",
        "Ep  90 deg  MC  orb=00deg06m50s",
        "North Node 120 deg  Vx  orb=01deg05m53s",
    };
    ASSERT_EQ(page->IWGrid2.ColumnCount, 1);
    ASSERT_EQ(page->IWGrid2.RowCount, static_cast<int>(expected.size()));
    for (std::size_t r = 0; r < expected.size(); ++r)
        EXPECT_EQ(page->IWGrid2.CellText(static_cast<int>(r), 0), expected[r]);
    // Row 0 is the title, so the search starts at 1. The byte B0 is the degree sign in Latin-1.
    for (int r = 1; r < page->IWGrid2.RowCount; ++r)
        EXPECT_EQ(page->IWGrid2.CellText(r, 0).find('\xB0'), std::string::npos)
            << "the degree sign became \" deg \"";
}

#ifdef NATAL_HAVE_CHARTDUMP
// The same chart computed by chartdump, which computes as "Calculate!" does.
TEST_F(KnownChartTest, EqualsTheChartOfChartdump) {
    // These options must mirror what the KnownChartTest constructor enters. West is negative here,
    // so 74.00 W becomes -74.0 and zone 5 W becomes -5.0, while the digits stay as typed on the
    // page. Set, House and Orb are the item numbers of the page's lists: "All", Placidus and 3
    // degrees.
    chartdump::Options options;
    options.Year = 2006, options.Month = 11, options.Day = 5, options.Time = 9.0;
    options.Latitude = 40.43, options.Longitude = -74.0, options.Zone = -5.0;
    options.Set = 4, options.House = 1, options.Ayanamsa = 0, options.Coord = 0, options.Orb = 1;
    TChartData chart;
    TAsp_List aspects;
    chartdump::ComputeAsPage(options, chart, aspects);
    const TChartData& mine = *page->Charts[0];
    // The comparisons are exact, with no tolerance, so both sides have to go through the same
    // arithmetic. A reordered sum on one side alone may already break them.
    EXPECT_EQ(mine.T, chart.T);
    EXPECT_EQ(mine.Flags, chart.Flags);
    EXPECT_EQ(mine.GeoLon, chart.GeoLon);
    EXPECT_EQ(mine.Speed, chart.Speed);
    EXPECT_EQ(mine.Decl, chart.Decl);
    // Equal counts come first because the loop indexes both lists with the same k.
    ASSERT_EQ(page->AspList->Count(), aspects.Count());
    for (int k = 0; k < aspects.Count(); ++k) {
        EXPECT_EQ(page->AspList->Items[k]->Body1, aspects.Items[k]->Body1);
        EXPECT_EQ(page->AspList->Items[k]->Body2, aspects.Items[k]->Body2);
        EXPECT_EQ(page->AspList->Items[k]->Aspect, aspects.Items[k]->Aspect);
        EXPECT_EQ(page->AspList->Items[k]->Deviation, aspects.Items[k]->Deviation);
    }
}
#endif

// Item 3 of the coordinate list is "Declination". Set "All" is chosen so that the node would be
// listed if it were not left out, and so that the missing aspects come from the coordinate type
// and not from a small set.
TEST_F(CalculationTest, DeclinationListsOnlyKnownDeclinationsAndNoAspects) {
    page->IWComboBox15.ItemIndex = 4;
    page->IWComboBox6.ItemIndex = 3;
    page->IWButton1Click();
    EXPECT_EQ(page->AspList->Count(), 0);
    EXPECT_EQ(page->IWGrid2.RowCount, 1);
    EXPECT_EQ(page->IWGrid2.CellText(0, 0), "Aspects");
    // The speed column is gone in this mode, leaving name and position.
    EXPECT_EQ(page->IWGrid1.ColumnCount, 2);
    std::vector<std::string> names;
    for (int r = 1; r < page->IWGrid1.RowCount; ++r) {
        names.push_back(page->IWGrid1.CellText(r, 0));
        const std::string text = page->IWGrid1.CellText(r, 1);
        EXPECT_TRUE(text.back() == 'N' || text.back() == 'S') << text;
    }
    // The same set lists 28 rows with the title for longitudes; without the node 27 remain, as the
    // row count below adds up. The names were gathered from row 1 on, so index 9 is the tenth
    // planet row.
    EXPECT_EQ(std::find(names.begin(), names.end(), "North Node"), names.end());
    EXPECT_EQ(names.front(), "Sun");
    EXPECT_EQ(names[9], "Pluto");
    EXPECT_EQ(page->IWGrid1.RowCount, 1 + 10 + 12 + 2 + 2)
        << "Sun..Pluto, cusps, parts, East Point and Vertex";
}

// Latitude is typed as degrees and minutes, so 67.30 is 67 degrees 30 minutes, just over the
// limit. Running both hemispheres shows that the limit goes by the size of the latitude, not its
// sign.
TEST_F(CalculationTest, BeyondSixtySevenDegreesTheHousesAreEqualFromTheAscendant) {
    for (bool south : {false, true}) {
        SCOPED_TRACE(south ? "south" : "north");
        EnterBirth(2006, 10, 1, "9:00", false, "67.30", south, "20.00", false, "1", false);
        page->IWComboBox10.ItemIndex = hsPlacidus;
        page->IWButton1Click();
        // The replacement has to reach three places: the shared HouseSystem, the settings the page
        // saves for later steps, and the header text.
        EXPECT_EQ(HouseSystem, hsEqualAsc);
        ASSERT_TRUE(page->CalcSettings);
        EXPECT_EQ(page->CalcSettings->HouseSystem, hsEqualAsc);
        EXPECT_EQ(HeaderLine(3), " EQUAL HOUSES ASC") << "the header names the system used";
    }
    // The house list is not set again here, so this also depends on the replacement above having
    // left the visitor's choice of Placidus in the list.
    EnterBirth(2006, 10, 1, "9:00", false, "67.00", false, "20.00", false, "1", false);
    page->IWButton1Click();
    EXPECT_EQ(HouseSystem, hsPlacidus) << "67.00 itself keeps the chosen system";
}

TEST_F(CalculationTest, HeaderLines) {
    EnterBirth(2006, 10, 1, "9:00", false, "40.43", false, "74.00", true, "5", true);
    page->IWComboBox6.ItemIndex = 4;
    page->IWComboBox10.ItemIndex = 11;
    page->IWButton1Click();
    platform::RecordingCanvas canvas;
    // The rectangle starts at 10 so that the check of the vertical positions shows the header
    // following the rectangle's top and not the canvas edge.
    page->DrawChartHeader(canvas, TRect{0, 10, 599, 599});
    auto texts = canvas.CallsOf(platform::CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, " Oct. 01, 2006 09:00 AM  TZ=5 W");
    // The typed degrees and minutes are printed as they are with four decimals; 40.43 is not
    // turned into decimal degrees.
    EXPECT_EQ(texts[1].text, " 40.4300 N   74.0000 W") << "the longitude is padded to its width";
    EXPECT_EQ(texts[2].text, " Helio");
    EXPECT_EQ(texts[3].text, " WHOLE HOUSE");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // args holds the position of the text: index 0 is x and index 1 is y.
        EXPECT_EQ(texts[i].args[0], 1);
        EXPECT_EQ(texts[i].font.name, "Areal");
        EXPECT_EQ(texts[i].font.colour, 0);
        EXPECT_EQ(texts[i].font.style, 0);
    }
    const int lineHeight = canvas.TextHeight("x");
    // The first line stands one pixel below the rectangle's top, 10 + 1, and each later line one
    // text height lower, so the fourth is three heights down.
    EXPECT_EQ(texts[0].args[1], 11);
    EXPECT_EQ(texts[3].args[1], 11 + 3 * lineHeight);
}

TEST_F(CalculationTest, StepsForwardAndBackReturnToTheStart) {
    page->IWButton1Click();
    const std::string start = page->IWRectangle1.Text;
    const double startT = page->Charts[0]->T;
    const std::string firstPicture = page->IWImageFile1.URL;
    // Item 2 is a step of one day, so three steps forward lead from Oct. 01 to Oct. 04.
    page->IWComboBox9.ItemIndex = 2;
    for (int i = 0; i < 3; ++i) page->IWButton2Click();
    EXPECT_EQ(page->IWRectangle1.Text, "Oct. 04, 2006 09:00 AM");
    EXPECT_EQ(page->IWEdit2.Text, "1") << "a step leaves the date fields alone";
    const std::string name = PictureName(page->IWImageFile1.URL);
    // The calculation writes a GIF and the steps write JPEGs; FF D8 FF is how a JPEG file starts.
    EXPECT_EQ(name.substr(name.size() - 4), ".jpg");
    EXPECT_EQ(FileStart(folder.PictureDir() + name, 3), "\xFF\xD8\xFF");
    // One redraw for the calculation and one for each of the three steps.
    EXPECT_EQ(page->IWImageFile1.Redraws(), 4);
    for (int i = 0; i < 3; ++i) page->IWButton3Click();
    EXPECT_EQ(page->IWRectangle1.Text, start);
    // Adding and taking away the same step can leave a rounding error in the last digits, hence a
    // tolerance here, while the date line must match exactly.
    EXPECT_NEAR(page->Charts[0]->T, startT, 1e-12);
    EXPECT_NE(page->IWImageFile1.URL, firstPicture);
    // Both lists are sorted, so the order in which the folder's files are listed does not matter.
    // Six steps wrote six JPEGs, of which only the last remains beside the GIF of the calculation.
    std::vector<std::string> kept = folder.Pictures();
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> latest = {PictureName(firstPicture),
                                       PictureName(page->IWImageFile1.URL)};
    std::sort(latest.begin(), latest.end());
    EXPECT_EQ(kept, latest) << "the page keeps only its latest GIF and its latest JPEG";
}

// The item is an index into the step list, with -1 for no selection.
struct StepCase {
    int item;
    const char* dateLine;
};

TEST_F(CalculationTest, EachStepOfTheList) {
    // Each date follows from Oct. 01, 9:00 AM: 30 days give Oct. 31 and 6 hours give 03:00 PM.
    // With no selection the step falls back to one day, the same as item 2.
    const StepCase cases[] = {{0, "Oct. 31, 2006 09:00 AM"}, {1, "Oct. 08, 2006 09:00 AM"},
                              {2, "Oct. 02, 2006 09:00 AM"}, {3, "Oct. 01, 2006 03:00 PM"},
                              {4, "Oct. 01, 2006 10:00 AM"}, {5, "Oct. 01, 2006 09:10 AM"},
                              {6, "Oct. 01, 2006 09:01 AM"}, {-1, "Oct. 02, 2006 09:00 AM"}};
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.item);
        // Calculating again brings the page back to the entered date; without it each case would
        // start from where the one before had stepped to.
        page->IWButton1Click();
        page->IWComboBox9.ItemIndex = c.item;
        page->IWButton2Click();
        EXPECT_EQ(page->IWRectangle1.Text, c.dateLine);
    }
}

// T is still 0.0, the date line keeps its design text of dots and no file appears: the step
// returns before it changes the chart or the page.
TEST_F(CalculationTest, StepBeforeAnyCalculationDoesNothing) {
    page->IWButton2Click();
    page->IWButton3Click();
    EXPECT_FALSE(page->IWImageFile1.Visible);
    EXPECT_EQ(page->IWImageFile1.URL, "");
    EXPECT_EQ(page->IWRectangle1.Text, "....");
    EXPECT_TRUE(folder.Pictures().empty());
    EXPECT_EQ(page->Charts[0]->T, 0.0);
}

TEST_F(CalculationTest, StepKeepsTheSettingsOfTheLastCalculation) {
    page->IWComboBox10.ItemIndex = hsPlacidus;
    page->IWComboBox18.ItemIndex = 3;
    page->IWButton1Click();
    // The lists are changed after the calculation, and below the shared variables too. The step
    // must take neither, but put the saved settings of its own page back into the shared variables
    // before it computes.
    page->IWComboBox10.ItemIndex = hsSolar;
    page->IWComboBox18.ItemIndex = 5;
    HouseSystem = hsRegiomontanus;  // as another page's calculation may have left it
    AyanamsaIndex = 9;
    page->IWButton2Click();
    EXPECT_EQ(HouseSystem, hsPlacidus);
    EXPECT_EQ(AyanamsaIndex, 3);
    EXPECT_EQ(HeaderLine(3), " PLACIDUS") << "the header names the system the step used";
}

TEST_F(CalculationTest, StepRereadsPictureSizeCoordinateTypeAndOrb) {
    page->IWButton1Click();
    const int aspectsAtThreeDegrees = page->AspList->Count();
    // The counterpart of the saved settings: these lists are read afresh at each step. The time
    // step is one minute, so the sky hardly moves and the additional aspects come from the orb
    // going from 3 to 10 degrees.
    page->IWComboBox5.ItemIndex = 2;
    page->IWComboBox7.ItemIndex = 4;
    page->IWComboBox9.ItemIndex = 6;
    page->IWButton2Click();
    EXPECT_EQ(page->IWImageFile1.Width, 900);
    // The table follows the larger picture: 248 + 900 + 5 = 1153.
    EXPECT_EQ(page->IWGrid1.Top, 248 + 900 + 5);
    EXPECT_GT(page->AspList->Count(), aspectsAtThreeDegrees);
    // Declination empties the aspect list even though the orb is still at 10 degrees.
    page->IWComboBox6.ItemIndex = 3;
    page->IWButton2Click();
    EXPECT_EQ(page->CoordType, 3);
    EXPECT_EQ(page->AspList->Count(), 0);
}

TEST_F(CalculationTest, LockIsFreeAfterAFailure) {
    page->IWButton1Click();
    // With the folder gone the step cannot write its JPEG and throws from inside the calculation.
    // The first click must succeed, because a step without a calculation does nothing and would
    // not reach the writing.
    std::filesystem::remove_all(folder.PictureDir());
    EXPECT_THROW(page->IWButton2Click(), EInOutError);
    // try_to_lock returns at once, and owns_lock then tells whether the lock was free.
    std::unique_lock lock(PageCalcLock, std::try_to_lock);
    EXPECT_TRUE(lock.owns_lock());
}

// Unlike the JPEG of a step, a GIF that fails to be written does not stop the calculation: the
// page still gets a well-formed picture address and its tables, though no file stands behind the
// address.
TEST_F(CalculationTest, GifThatCannotBeWrittenIsIgnored) {
    std::filesystem::remove_all(folder.PictureDir());
    page->IWButton1Click();
    EXPECT_TRUE(page->IWImageFile1.Visible);
    EXPECT_TRUE(framework::IsPictureName(PictureName(page->IWImageFile1.URL)));
    EXPECT_TRUE(page->IWGrid1.Visible);
}

TEST(PictureNames, MonthDayPrefixRunningNumberTokenExtension) {
    const std::string token = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(PictureFileName(10, 1, "nat_ch_", 4711, token, ".gif"),
              "10_1_nat_ch_4711_0123456789abcdef0123456789abcdef.gif");
    // Month and day come from the clock and are not padded: March 9 gives 3_9.
    ScopedClock clock([] { return LocalDateTime{2006, 3, 9, 12, 0, 0, 0}; });
    const std::regex form(R"(3_9_nat_ch_([0-9]+)_[0-9a-f]{32}\.jpg)");
    std::smatch first, second;
    const std::string a = MakeTempName("nat_ch_", ".jpg"), b = MakeTempName("nat_ch_", ".jpg");
    ASSERT_TRUE(std::regex_match(a, first, form)) << a;
    ASSERT_TRUE(std::regex_match(b, second, form)) << b;
    EXPECT_EQ(std::stoull(second[1]), std::stoull(first[1]) + 1) << "the number runs";
    // The compared part runs from the last underscore, so it holds token and extension; the
    // extensions are equal, so a difference must lie in the token.
    EXPECT_NE(a.substr(a.rfind('_')), b.substr(b.rfind('_'))) << "each name has a token of its own";
}

// A day once had 9000 names of each kind; now they run on, each with a token
// of its own, and every one is a name the server serves.
TEST(PictureNames, NeverRunOutInADay) {
    ScopedClock clock([] { return LocalDateTime{2006, 3, 9, 12, 0, 0, 0}; });
    // 30000 names are 15000 of each kind, well past 9000.
    constexpr int Names = 30000;
    std::set<std::string> names, tokens;
    for (int i = 0; i < Names; ++i) {
        // The name object ends with each round, so the names must differ even though earlier ones
        // are no longer held.
        TPictureName name =
            ChoosePictureName("/nowhere/", i % 2 ? TPictureKind::Gif : TPictureKind::Jpeg);
        ASSERT_TRUE(framework::IsPictureName(name.Name())) << name.Name();
        names.insert(name.Name());
        // The 32 characters after the last underscore are the token alone, without the extension.
        tokens.insert(name.Name().substr(name.Name().rfind('_') + 1, 32));
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(Names));
    EXPECT_EQ(tokens.size(), static_cast<std::size_t>(Names));
}

// Files of other pages and other servers in the folder are never written over
// or removed by a page, whatever it publishes and however it ends.
TEST_F(CalculationTest, AnotherPicturesFileIsNeverTouched) {
    // The name has the same form as the page's own, so a clean-up that went by the form of the
    // name would remove it as well.
    const std::string other = "1_2_nat_ch_5_0123456789abcdef0123456789abcdef.gif";
    testing::WriteText(folder.PictureDir() + other, "someone else's picture");
    for (int i = 0; i < 3; ++i) {
        page->IWButton1Click();
        page->IWButton2Click();
    }
    // Three rounds wrote six pictures; left are the page's latest GIF, its latest JPEG and the
    // other file.
    EXPECT_EQ(folder.Pictures().size(), 3u);
    // The destroy handler needs a live page, so it runs before the page is freed. The folder is
    // looked at only after both.
    page->IWAppFormDestroy();
    page.reset();
    EXPECT_EQ(folder.Pictures(), std::vector<std::string>{other})
        << "the page's own pictures go with it";
    EXPECT_EQ(testing::ReadBytes(folder.PictureDir() + other), "someone else's picture");
}

}  // namespace
}  // namespace natal

namespace natal {
namespace {

// The fields are text because they go into the edits as a visitor would type them.
struct AbsurdCase {
    const char* year;
    const char* day;
    const char* time;
    const char* latitude;
    const char* zone;
};

// Numbers that read but make no sense are refused by the checks or reach the
// computation: the calculation either completes or fails with the system's own
// failure (an alert), never with undefined behaviour, and the lock is free afterwards.
TEST_F(CalculationTest, AbsurdNumbersCalculateOrFailCleanly) {
    // Each row is extreme in a different way: the largest 32-bit year, a day far beyond the month,
    // a time or latitude near the limit of a double, a latitude past the pole, a huge zone. The
    // last row is legal but lies one minute of arc from the pole.
    const AbsurdCase cases[] = {
        {"2147483647", "1", "9:00", "40.43", "5"}, {"2006", "99999", "9:00", "40.43", "5"},
        {"2006", "1", "1e300", "40.43", "5"},      {"2006", "1", "9:00", "1e308", "5"},
        {"-4000", "1", "9:00", "95.00", "5"},      {"2006", "1", "9:00", "40.43", "1e20"},
        {"2006", "31", "9:00", "89.59", "0"},
    };
    for (const AbsurdCase& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.day + " " + c.time + " " + c.latitude + " " +
                     c.zone);
        page->IWEdit4.Text = c.year;
        page->IWEdit2.Text = c.day;
        page->IWEdit3.Text = c.time;
        page->IWEdit1.Text = c.latitude;
        page->IWEdit7.Text = c.zone;
        page->IWComboBox15.ItemIndex = 4;
        // Either outcome is accepted, but only for Exception and what derives from it; another
        // exception type leaves the loop and fails the test.
        try {
            page->IWButton1Click();
        } catch (const Exception&) {
        }
        // The lock lives for one round only, so it is released before the next calculation needs
        // it.
        std::unique_lock lock(PageCalcLock, std::try_to_lock);
        EXPECT_TRUE(lock.owns_lock());
    }
}

}  // namespace
}  // namespace natal
