// The page's controls as the page's table gives them: order, kind, tag, place,
// text, list and default, visibility, font, colour, hint and handler.
#include <gtest/gtest.h>

#include <map>

#include "process_state.h"
#include "web/installation.h"
#include "web/main_form.h"

namespace natal {
namespace {

using framework::ControlKind;
using framework::TIWControl;

// One value stands for weight, slant and size together. The checks take it apart again: everything
// but Plain10 is bold, only BoldItalic10 is italic and only Bold11 has size 11.
enum Font { Bold10, Plain10, Bold11, BoldItalic10 };
// The colours are written blue, green, red from the high byte down, so 0xFF0000 is blue and
// 0x0000FF is red. LinkBlue is 0xA00000, a darker blue.
inline constexpr int Blue = 0xFF0000, Red = 0x0000FF, Black = 0, LinkBlue = 10485760;

// One expected control. The text means something different for each kind and has to be written the
// way TextOf builds it; itemIndex is compared for combo boxes only, so the 0 in other rows has no
// effect.
struct ControlRow {
    const char* name;
    ControlKind kind;
    int tag, left, top, width, height;
    std::string text;  // text, caption, or the items joined by "|"
    int itemIndex;     // lists only
    bool visible;
    Font font;
    int colour;
    const char* hint;
    bool handler;
};

using K = ControlKind;
// Rows are matched to the page's controls by position, so a control added to the page needs its
// row at the same place. The three place lists start empty with no selection. The other defaults
// make up one birth: Oct. 1, 2006, 9:00 AM, 40.43 N, 74.00 W, zone 5 W; month item 9 is October
// because lists count from 0.
const std::vector<ControlRow> Rows = {
    {"IWEdit2", K::Edit, 10, 187, 16, 38, 23, "1", 0, true, Bold10, Black, "", false},
    {"IWComboBox1", K::ComboBox, 10, 100, 15, 74, 21,
     "Jan|Feb|Mar|Apr|May|June|Jul|Aug|Sep|Oct|Nov|Dec", 9, true, Bold10, Black, "", false},
    {"IWEdit3", K::Edit, 10, 359, 16, 60, 21, "9:00", 0, true, Bold10, Black, "", false},
    {"IWLabel2", K::Label, 10, 268, 19, 95, 16, "Time (HH:MM)", 0, true, Plain10, Blue, "", false},
    {"IWComboBox2", K::ComboBox, 10, 55, 53, 114, 21, "", -1, true, Bold10, Black, "", true},
    {"IWComboBox3", K::ComboBox, 10, 254, 53, 125, 21, "", -1, true, Bold10, Black, "", true},
    {"IWLabel3", K::Label, 10, 10, 55, 48, 16, "Region", 0, true, Plain10, Blue, "", false},
    {"IWLabel4", K::Label, 10, 205, 55, 49, 16, "Country", 0, true, Plain10, Blue, "", false},
    {"IWComboBox4", K::ComboBox, 10, 452, 52, 121, 21, "", -1, true, Bold10, Black, "", true},
    {"IWLabel5", K::Label, 10, 415, 53, 36, 16, "Town", 0, true, Plain10, Blue, "", false},
    {"IWEdit4", K::Edit, 10, 13, 15, 61, 23, "2006", 0, true, Bold10, Black, "", false},
    {"IWImageFile1", K::ImageFile, 0, 11, 248, 457, 419, "", 0, false, Bold10, Black, "", false},
    {"IWButton1", K::Button, 10, 390, 121, 177, 57, "Calculate!", 0, true, Bold10, Red,
     "Calculate Chart", true},
    {"IWComboBox5", K::ComboBox, 10, 11, 121, 83, 25, "450 x 450|600 x 600|900 x 900", 1, true,
     Bold10, Black, "", false},
    {"IWComboBox6", K::ComboBox, 10, 107, 124, 91, 21,
     "Geo|Geo Lat|R Asc|Declination|Helio|Sidereal|Draconic|In Mundo|Decl. Long.|Planetary "
     "Phases|Helio Lat.",
     0, true, Bold10, Black, "", false},
    {"IWComboBox7", K::ComboBox, 10, 264, 125, 96, 21,
     "Orb=1 deg|Orb=3 deg|Orb=5 deg|Orb=7 deg|Orb=10 deg", 1, true, Bold10, Black, "", false},
    {"IWComboBox8", K::ComboBox, 10, 423, 16, 63, 21, "AM|PM", 0, true, Bold10, Black, "", false},
    {"IWRectangle1", K::Rectangle, 0, 14, 221, 216, 23, "....", 0, false, Plain10, Red, "", false},
    {"IWButton2", K::Button, 0, 339, 220, 45, 25, "+ dT", 0, false, Bold11, Black, "Scan Forward",
     true},
    {"IWButton3", K::Button, 0, 384, 220, 45, 25, "- dT", 0, false, Bold11, Black, "Scan Backward",
     true},
    {"IWComboBox9", K::ComboBox, 0, 234, 222, 91, 21,
     "Step=30 d|Step=7 d|Step=1 d|Step=6 h|Step=1 h|Step=10 m|Step=1 m", 2, false, Bold10, Black,
     "", false},
    {"IWComboBox10", K::ComboBox, 10, 10, 154, 133, 21,
     "TOPOCENTR|PLACIDUS|REGIMONT|CAMPANUS|KOCH|EQUAL HOUSES ASC|EQUAL HOUSES MC|SOLAR|30-EP|1 DAY "
     "- 12 EP|MORINUS|"
     "WHOLE HOUSE",
     1, true, Bold10, Black, "", false},
    {"IWComboBox11", K::ComboBox, 10, 191, 154, 139, 21,
     "Geocentric (no parallax)|Topocentric (parallax)", 0, true, Bold10, Black, "", false},
    {"IWEdit1", K::Edit, 10, 10, 82, 55, 21, "40.43", 0, true, Bold10, Black, "", false},
    {"IWComboBox12", K::ComboBox, 10, 76, 82, 41, 21, "N|S", 0, true, Bold10, Black, "", false},
    {"IWEdit6", K::Edit, 10, 195, 82, 55, 21, "74.00", 0, true, Bold10, Black, "", false},
    {"IWComboBox13", K::ComboBox, 10, 261, 82, 42, 21, "E|W", 1, true, Bold10, Black, "", false},
    {"IWEdit7", K::Edit, 10, 395, 82, 52, 21, "5", 0, true, Bold10, Black, "", false},
    {"IWComboBox14", K::ComboBox, 10, 458, 82, 48, 21, "E|W", 1, true, Bold10, Black, "", false},
    {"IWLabel1", K::Label, 10, 321, 85, 71, 16, "Time Zone", 0, true, Plain10, Blue, "", false},
    {"IWLabel6", K::Label, 10, 120, 84, 52, 16, "deg.min", 0, true, Plain10, Blue, "", false},
    {"IWComboBox15", K::ComboBox, 10, 12, 181, 161, 21,
     "Planets|Planets+Houses|Planets+Houses+Vx,Ep|Planets+Houses+Parses|All", 1, true, Bold10,
     Black, "", false},
    {"IWLabel7", K::Label, 10, 209, 185, 42, 16, "Wheel", 0, true, Plain10, Blue, "", false},
    {"IWComboBox16", K::ComboBox, 10, 253, 181, 121, 21, "Classic|American|Russian|European", 1,
     true, Bold10, Black, "", false},
    {"IWLabel8", K::Label, 10, 404, 185, 46, 16, "Palette", 0, true, Plain10, Blue, "", false},
    {"IWComboBox17", K::ComboBox, 10, 448, 181, 121, 21,
     "No_Color|Orvantis|aqua|blue|Bright|Fall|gray|green|light|medium|pink|purple|red|Spring|"
     "yellow",
     7, true, Bold10, Black, "", false},
    {"IWGrid1", K::Grid, 0, 12, 671, 275, 150, "3x3", 0, false, Plain10, Black, "", false},
    {"IWGrid2", K::Grid, 0, 320, 672, 147, 145, "1x1", 0, false, Plain10, Black, "", false},
    {"IWCheckBox1", K::CheckBox, 0, 433, 224, 121, 21, "to Print", 0, true, Bold10, Black, "",
     true},
    {"IWEdit5", K::Edit, 100, 97, 26, 343, 23, "Your Name", 0, false, Bold10, Black, "", false},
    {"IWRectangle2", K::Rectangle, 100, 6, 3, 349, 21, "<credit>", 0, false, BoldItalic10, Red, "",
     false},
    {"IWURL1", K::Url, 100, 370, 8, 153, 17, "<link>", 0, false, BoldItalic10, LinkBlue, "", false},
    {"IWComboBox18", K::ComboBox, 10, 578, 182, 122, 21,
     "Fagan/Bradley|Lahiri|DeLuce|Raman|Usha-Shasi|Krishnamurti|Djwhal Khul|Yukteshwar|JN "
     "Bhashin|Babylonian Kugler "
     "1|Babylonian Kugler 2|Babylonian Kugler 3|Babylonian Huber|Babylonian (eta Piscium "
     "star)|Aldebaran 15 "
     "Taurus|Hipparchos|Sassanian|Galactic Center 0-Sagitarius",
     0, true, Bold10, Black, "", false},
    {"IWLabel9", K::Label, 10, 608, 159, 71, 16, "Ayanamsa", 0, true, Plain10, Blue, "", false},
};

// The separator goes before each item but the first, so no items give an empty text and AM and PM
// give "AM|PM".
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "|" : "") + items[i];
    return text;
}

// Reduces a control of whatever kind to one string that can be compared with a table row. The
// casts are unchecked and rely on Kind() naming the true class, so a new kind with a text needs
// its own case here; without one it falls to the default and reads as empty.
std::string TextOf(const TIWControl& control) {
    switch (control.Kind()) {
        case K::Edit: return static_cast<const framework::TIWEdit&>(control).Text;
        case K::ComboBox: return Joined(static_cast<const framework::TIWComboBox&>(control).Items);
        case K::Label: return static_cast<const framework::TIWLabel&>(control).Caption;
        case K::Button: return static_cast<const framework::TIWButton&>(control).Caption;
        case K::Rectangle: {
            const auto& box = static_cast<const framework::TIWRectangle&>(control);
            // The credit line comes from the installation settings, so a fixed marker takes its
            // place and the table holds whatever the settings are. The link is treated the same
            // way; CreditLineAndLinkAreInstallationSettings checks the real texts.
            return box.Name == "IWRectangle2" ? "<credit>" : box.Text;
        }
        case K::Url: return "<link>";
        case K::CheckBox: return static_cast<const framework::TIWCheckBox&>(control).Caption;
        case K::Grid: {
            const auto& grid = static_cast<const framework::TIWGrid&>(control);
            // Rows come first, then columns, so a new position table reads "3x3".
            return std::to_string(grid.RowCount) + "x" + std::to_string(grid.ColumnCount);
        }
        // This is the image control's case, whose row has an empty text.
        default: return "";
    }
}

TEST(PageControls, EveryControlAsThePageTableGivesIt) {
    // The page is built directly and nothing is run on it, so the checks see the state before any
    // handler has changed it.
    TformMain page;
    EXPECT_EQ(page.Width, 750);
    EXPECT_EQ(page.Height, 778);
    // Asserted rather than expected, because the loop uses one index for both lists and would run
    // past the end of a shorter control list.
    ASSERT_EQ(page.Controls().size(), Rows.size());
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const ControlRow& row = Rows[i];
        const TIWControl& control = *page.Controls()[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(control.Name, row.name);
        EXPECT_EQ(control.Kind(), row.kind);
        EXPECT_EQ(control.Tag, row.tag);
        // The extra parentheses are needed: without them the macro would take the commas inside
        // the braces as separators of its own arguments. Comparing the four numbers as one vector
        // prints the whole place when one of them is off.
        EXPECT_EQ((std::vector<int>{control.Left, control.Top, control.Width, control.Height}),
                  (std::vector<int>{row.left, row.top, row.width, row.height}));
        EXPECT_EQ(TextOf(control), row.text);
        EXPECT_EQ(control.Visible, row.visible);
        EXPECT_EQ(control.Font.Bold, row.font != Plain10);
        EXPECT_EQ(control.Font.Italic, row.font == BoldItalic10);
        EXPECT_EQ(control.Font.Size, row.font == Bold11 ? 11 : 10);
        EXPECT_EQ(control.Font.Color, row.colour);
        EXPECT_EQ(control.Hint, row.hint);
        // Only the presence of a handler is checked, not which one it is.
        EXPECT_EQ(control.Handler() != nullptr, row.handler);
        // The selection applies to lists alone, and the cast is valid only for this kind. An index
        // of -1 means that nothing is selected, as in the place lists.
        if (row.kind == K::ComboBox) {
            const auto& list = static_cast<const framework::TIWComboBox&>(control);
            EXPECT_EQ(list.ItemIndex, row.itemIndex);
            EXPECT_TRUE(list.RequireSelection);
            EXPECT_EQ(list.NoSelectionText, "-- No Selection --");
        }
    }
}

TEST(PageControls, DateLineIsCentredAndCreditLineLeftJustified) {
    TformMain page;
    EXPECT_EQ(page.IWRectangle1.Alignment, framework::TAlignment::taCenter);
    EXPECT_EQ(page.IWRectangle2.Alignment, framework::TAlignment::taLeftJustify);
    EXPECT_FALSE(page.IWCheckBox1.Checked);
}

// Each field and list is named for a screen reader: by the caption beside it
// or by the name the page gives it; each edit has a length.
TEST(PageControls, EveryFieldAndListHasANameAndEveryEditALength) {
    TformMain page;
    // Maps each control to the caption of the label that points to it through FocusControl. A
    // label without a target names nothing, and if two labels had the same target the later one
    // would win.
    std::map<const TIWControl*, std::string> captions;
    for (const TIWControl* control : page.Controls())
        if (control->Kind() == K::Label) {
            const auto* label = static_cast<const framework::TIWLabel*>(control);
            if (label->FocusControl) captions[label->FocusControl] = label->Caption;
        }
    // Only the names that matter word for word are listed. A field missing here, such as the
    // picture size list, still has to have some name, but its wording is free.
    const std::map<std::string, std::string> expected = {
        {"IWEdit4", "Year"},
        {"IWComboBox1", "Month"},
        {"IWEdit2", "Day"},
        {"IWEdit3", "Time (HH:MM)"},
        {"IWComboBox8", "AM/PM"},
        {"IWComboBox2", "Region"},
        {"IWComboBox3", "Country"},
        {"IWComboBox4", "Town"},
        {"IWEdit1", "Latitude (deg.min)"},
        {"IWComboBox12", "Latitude N/S"},
        {"IWEdit6", "Longitude (deg.min)"},
        {"IWComboBox13", "Longitude E/W"},
        {"IWEdit7", "Time Zone"},
        {"IWComboBox14", "Time Zone E/W"},
        {"IWComboBox16", "Wheel"},
        {"IWComboBox17", "Palette"},
        {"IWComboBox18", "Ayanamsa"},
    };
    for (const TIWControl* control : page.Controls()) {
        // Hidden fields are not skipped, so the step list, which appears only after a calculation,
        // is checked as well.
        if (control->Kind() != K::Edit && control->Kind() != K::ComboBox) continue;
        SCOPED_TRACE(control->Name);
        // A label's caption goes first and AccessibleName is the fallback. IWEdit7 can thus be
        // named by the "Time Zone" label beside it, while the E/W list next to it needs a name of
        // its own.
        const std::string name =
            captions.count(control) ? captions[control] : control->AccessibleName;
        EXPECT_FALSE(name.empty());
        // A control with both a label and an AccessibleName fails, even when the two texts agree.
        EXPECT_FALSE(captions.count(control) && !control->AccessibleName.empty())
            << "one name, not two";
        if (expected.count(control->Name)) {
            EXPECT_EQ(name, expected.at(control->Name));
        }
        if (control->Kind() == K::Edit) {
            // Zero fails here, so an edit whose length was never set is caught.
            EXPECT_GT(static_cast<const TIWEdit*>(control)->MaxLength, 0);
        }
    }
}

TEST(PageControls, CreditLineAndLinkAreInstallationSettings) {
    // Installation is shared by the whole process, so it goes into a ScopedState before the test
    // changes it.
    testing::ScopedState state(Installation);
    Installation.CreditLine = "Charts by us";
    Installation.LinkCaption = "Our site";
    Installation.LinkUrl = "https://example.org/";
    // The page is made only after the settings are in place, because it takes these texts while it
    // is being constructed; nothing else is called before they are checked.
    TformMain page;
    EXPECT_EQ(page.IWRectangle2.Text, "Charts by us");
    EXPECT_EQ(page.IWURL1.Text, "Our site");
    EXPECT_EQ(page.IWURL1.URL, "https://example.org/");

    // Only data_dir is given, so the rest shows how the other values arise: a closing slash is
    // added to the folder, the picture folder is Temp/ below it, and the picture address is a
    // default that does not depend on the folder.
    framework::InstallationSettings settings;
    settings.Set("data_dir", "/srv/natal/data");
    TInstallation readBack = ReadInstallation(settings);
    EXPECT_EQ(readBack.DataDir, "/srv/natal/data/");
    EXPECT_EQ(readBack.PictureDir, "/srv/natal/data/Temp/");
    EXPECT_EQ(readBack.PictureUrl, "/exe/Temp/");
    // With no credit line set, the default text has to name the data sources and the licence. Only
    // these words are searched for, so the wording around them may change.
    EXPECT_NE(readBack.CreditLine.find("GeoNames"), std::string::npos)
        << "the atlas sources are credited";
    EXPECT_NE(readBack.CreditLine.find("CC BY 4.0"), std::string::npos);
    EXPECT_NE(readBack.CreditLine.find("IANA"), std::string::npos);
}

}  // namespace
}  // namespace natal
