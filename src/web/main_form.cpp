// The page's controls with their places, texts, lists, defaults, fonts and
// colours, and the handlers they run.
#include "web/main_form.h"

#include <span>

#include "foundations/ayanamsa.h"
#include "foundations/settings.h"
#include "web/installation.h"
#include "web/page_lists.h"

namespace natal {

using framework::TAlignment;
using framework::TIWControl;

namespace {

inline constexpr framework::TColor LabelBlue = framework::clBlue;
inline constexpr framework::TColor TextRed = framework::clRed;
inline constexpr framework::TColor TextBlack = framework::clBlack;
// Blue is the highest of the three bytes, so the value is blue 160 with green and red at zero.
inline constexpr framework::TColor LinkColor = 10485760;  // $A00000, dark blue

// A control's tag and box on the page.
struct TPlaceRow {
    // The rows hold references to the page's own controls, so filling a row copies no control and
    // Place writes straight through to the page.
    TIWControl& Control;
    int Tag, Left, Top, Width, Height;
};

// An edit box's first text.
struct TTextRow {
    TIWEdit& Edit;
    const char* Text;
};

// A list's items and its first selection.
struct TListRow {
    TIWComboBox& List;
    // A view only; SetList copies the items into the control, which can then outlive the row and
    // change its own list.
    std::span<const std::string> Items;
    int ItemIndex;
};

// A caption beside the fields, and the field it names.
struct TCaptionRow {
    TIWLabel& Label;
    const char* Caption;
    // May be null for a caption that belongs to no single field, as with "deg.min".
    const TIWControl* Names;
};

// The name a screen reader gives a field that no caption names.
struct TNameRow {
    TIWControl& Control;
    const char* Name;
};

// The characters a visitor can type into an edit: room for every form the
// field reads, far below what the server takes in one post.
struct TLengthRow {
    TIWEdit& Edit;
    int MaxLength;
};

void Place(const TPlaceRow& Row) {
    Row.Control.Tag = Row.Tag;
    Row.Control.Left = Row.Left;
    Row.Control.Top = Row.Top;
    Row.Control.Width = Row.Width;
    Row.Control.Height = Row.Height;
}

// Replaces whatever the list held. ItemIndex counts from 0.
void SetList(const TListRow& Row) {
    Row.List.Items.assign(Row.Items.begin(), Row.Items.end());
    Row.List.ItemIndex = Row.ItemIndex;
}

// Blue, not bold: the captions beside the fields.
void SetCaption(const TCaptionRow& Row) {
    Row.Label.Caption = Row.Caption;
    Row.Label.FocusControl = Row.Names;
    Row.Label.Font.Bold = false;
    Row.Label.Font.Color = LabelBlue;
}

}  // namespace

// The controls are members initialised with *this, so they exist before this body runs. Only what
// needs no atlas or clock is done here; the rest waits for the OnCreate handler. The handlers
// capture this, so they are valid only while the page stays at its address.
TformMain::TformMain() {
    Width = 750;
    Height = 778;
    SetUpControls();
    OnCreate = [this] { IWAppFormCreate(); };
    OnDestroy = [this] { IWAppFormDestroy(); };
}

TformMain::~TformMain() = default;

// Works in two passes: tables for what many controls share, then individual statements for
// captions, handlers, fonts and visibility. It reads Installation, which therefore has to be
// filled before a page is constructed.
void TformMain::SetUpControls() {
    // The columns are tag, left, top, width and height in pixels. Tag 0 marks controls that belong
    // to both layouts, such as the picture, the tables and the step buttons. They sit below the
    // input controls, which is what lets them move up by PrintShift: the picture's top of 248
    // would become 78. A new control needs the right tag here to take part in the print layout.
    const TPlaceRow Places[] = {
        {IWEdit2, InputTag, 187, 16, 38, 23},
        {IWComboBox1, InputTag, 100, 15, 74, 21},
        {IWEdit3, InputTag, 359, 16, 60, 21},
        {IWLabel2, InputTag, 268, 19, 95, 16},
        {IWComboBox2, InputTag, 55, 53, 114, 21},
        {IWComboBox3, InputTag, 254, 53, 125, 21},
        {IWLabel3, InputTag, 10, 55, 48, 16},
        {IWLabel4, InputTag, 205, 55, 49, 16},
        {IWComboBox4, InputTag, 452, 52, 121, 21},
        {IWLabel5, InputTag, 415, 53, 36, 16},
        {IWEdit4, InputTag, 13, 15, 61, 23},
        {IWImageFile1, 0, 11, 248, 457, 419},
        {IWButton1, InputTag, 390, 121, 177, 57},
        {IWComboBox5, InputTag, 11, 121, 83, 25},
        {IWComboBox6, InputTag, 107, 124, 91, 21},
        {IWComboBox7, InputTag, 264, 125, 96, 21},
        {IWComboBox8, InputTag, 423, 16, 63, 21},
        {IWRectangle1, 0, 14, 221, 216, 23},
        {IWButton2, 0, 339, 220, 45, 25},
        {IWButton3, 0, 384, 220, 45, 25},
        {IWComboBox9, 0, 234, 222, 91, 21},
        {IWComboBox10, InputTag, 10, 154, 133, 21},
        {IWComboBox11, InputTag, 191, 154, 139, 21},
        {IWEdit1, InputTag, 10, 82, 55, 21},
        {IWComboBox12, InputTag, 76, 82, 41, 21},
        {IWEdit6, InputTag, 195, 82, 55, 21},
        {IWComboBox13, InputTag, 261, 82, 42, 21},
        {IWEdit7, InputTag, 395, 82, 52, 21},
        {IWComboBox14, InputTag, 458, 82, 48, 21},
        {IWLabel1, InputTag, 321, 85, 71, 16},
        {IWLabel6, InputTag, 120, 84, 52, 16},
        {IWComboBox15, InputTag, 12, 181, 161, 21},
        {IWLabel7, InputTag, 209, 185, 42, 16},
        {IWComboBox16, InputTag, 253, 181, 121, 21},
        {IWLabel8, InputTag, 404, 185, 46, 16},
        {IWComboBox17, InputTag, 448, 181, 121, 21},
        {IWGrid1, 0, 12, 671, 275, 150},
        {IWGrid2, 0, 320, 672, 147, 145},
        {IWCheckBox1, 0, 433, 224, 121, 21},
        {IWEdit5, PrintTag, 97, 26, 343, 23},
        {IWRectangle2, PrintTag, 6, 3, 349, 21},
        {IWURL1, PrintTag, 370, 8, 153, 17},
        {IWComboBox18, InputTag, 578, 182, 122, 21},
        {IWLabel9, InputTag, 608, 159, 71, 16},
    };
    for (const TPlaceRow& Row : Places) Place(Row);

    // Day, time and year are only placeholders, as InitPage overwrites them with the current date
    // and time. The coordinates and the zone remain as the page's starting place. They carry no
    // sign; the hemisphere lists beside them supply it.
    const TTextRow Texts[] = {
        {IWEdit2, "1"},     {IWEdit3, "9:00"}, {IWEdit4, "2006"},      {IWEdit1, "40.43"},
        {IWEdit6, "74.00"}, {IWEdit7, "5"},    {IWEdit5, "Your Name"},
    };
    for (const TTextRow& Row : Texts) Row.Edit.Text = Row.Text;

    // The last column is a zero-based index: 9 is October, until InitPage selects the current
    // month. Several indices are read by position elsewhere, so reordering a list changes its
    // meaning: picture size 1 is 600 pixels in PictureSize, orb 1 is 3 degrees in OrbDegrees, and
    // point set 1 is the second row of BodySets. The house system's enumeration value serves as
    // the index too, so HouseSystemNames must follow that order. Region, country and town are
    // absent because their items come from the atlas.
    const TListRow Lists[] = {
        {IWComboBox1, MonthItems, 9},
        {IWComboBox5, PictureSizeItems, 1},
        {IWComboBox6, CoordTypeItems, 0},
        {IWComboBox7, OrbItems, 1},
        {IWComboBox8, HalfDayItems, 0},
        {IWComboBox9, StepItems, 2},
        {IWComboBox10, HouseSystemNames, hsPlacidus},
        {IWComboBox11, ParallaxItems, 0},
        {IWComboBox12, NorthSouthItems, 0},
        {IWComboBox13, EastWestItems, 1},
        {IWComboBox14, EastWestItems, 1},
        {IWComboBox15, BodySetItems, 1},
        {IWComboBox16, WheelStyleItems, 1},
        {IWComboBox17, PaletteItems, 7},
        {IWComboBox18, AyanamsaNames, 0},
    };
    for (const TListRow& Row : Lists) SetList(Row);

    // The address in each row links the caption to its field. "deg.min" explains a format and
    // names no field, hence the null pointer.
    const TCaptionRow Captions[] = {
        {IWLabel2, "Time (HH:MM)", &IWEdit3},  {IWLabel3, "Region", &IWComboBox2},
        {IWLabel4, "Country", &IWComboBox3},   {IWLabel5, "Town", &IWComboBox4},
        {IWLabel1, "Time Zone", &IWEdit7},     {IWLabel6, "deg.min", nullptr},
        {IWLabel7, "Wheel", &IWComboBox16},    {IWLabel8, "Palette", &IWComboBox17},
        {IWLabel9, "Ayanamsa", &IWComboBox18},
    };
    for (const TCaptionRow& Row : Captions) SetCaption(Row);

    // These are the fields without a caption of their own, among them the lists that complete a
    // neighbouring field, such as N/S after the latitude.
    const TNameRow Names[] = {
        {IWEdit4, "Year"},
        {IWComboBox1, "Month"},
        {IWEdit2, "Day"},
        {IWComboBox8, "AM/PM"},
        {IWEdit1, "Latitude (deg.min)"},
        {IWComboBox12, "Latitude N/S"},
        {IWEdit6, "Longitude (deg.min)"},
        {IWComboBox13, "Longitude E/W"},
        {IWComboBox14, "Time Zone E/W"},
        {IWComboBox5, "Picture size"},
        {IWComboBox6, "Coordinate type"},
        {IWComboBox7, "Orb"},
        {IWComboBox10, "House system"},
        {IWComboBox11, "Geocentric or topocentric"},
        {IWComboBox15, "Points shown"},
        {IWComboBox9, "Time step"},
        {IWEdit5, "Name to print"},
    };
    for (const TNameRow& Row : Names) Row.Control.AccessibleName = Row.Name;

    // The year's 8 characters leave room for a sign and four digits, as in "-1500"; the name to
    // print gets the most, 80.
    const TLengthRow Lengths[] = {
        {IWEdit4, 8},  {IWEdit2, 4},  {IWEdit3, 10}, {IWEdit1, 16},
        {IWEdit6, 16}, {IWEdit7, 16}, {IWEdit5, 80},
    };
    for (const TLengthRow& Row : Lengths) Row.Edit.MaxLength = Row.MaxLength;

    // What each control has of its own.
    IWComboBox2.OnChange = [this] { IWComboBox2Change(); };
    // The three atlas lists depend on each other from left to right: region, then country, then
    // town.
    IWComboBox3.OnChange = [this] { IWComboBox3Change(); };
    IWComboBox4.OnChange = [this] { IWComboBox4Change(); };

    // There is no picture to show before the first calculation. IWButton1Click makes this control
    // visible, together with the date line, the step controls and both tables that are hidden
    // below.
    IWImageFile1.Visible = false;

    IWButton1.Caption = "Calculate!";
    IWButton1.Hint = "Calculate Chart";
    IWButton1.Font.Color = TextRed;
    // The whole calculation hangs on this handler; changing an option in the lists has no handler
    // here and takes effect with the next click.
    IWButton1.OnClick = [this] { IWButton1Click(); };

    IWRectangle1.Text = "....";
    IWRectangle1.Visible = false;
    IWRectangle1.Font.Bold = false;
    IWRectangle1.Font.Color = TextRed;
    IWRectangle1.Alignment = TAlignment::taCenter;

    IWButton2.Caption = "+ dT";
    IWButton2.Hint = "Scan Forward";
    IWButton2.Visible = false;
    IWButton2.Font.Size = 11;
    IWButton2.OnClick = [this] { IWButton2Click(); };

    IWButton3.Caption = "- dT";
    IWButton3.Hint = "Scan Backward";
    IWButton3.Visible = false;
    IWButton3.Font.Size = 11;
    IWButton3.OnClick = [this] { IWButton3Click(); };

    // The step list is useful only beside the two step buttons, so it starts hidden and appears
    // with them.
    IWComboBox9.Visible = false;

    // One cell grid or three by three, these sizes are just the starting shape of tables that stay
    // invisible until FillGrids has had its first run.
    IWGrid1.RowCount = 3;
    IWGrid1.ColumnCount = 3;
    IWGrid1.Visible = false;
    IWGrid1.Font.Bold = false;

    IWGrid2.RowCount = 1;
    IWGrid2.ColumnCount = 1;
    IWGrid2.Visible = false;
    IWGrid2.Font.Bold = false;

    IWCheckBox1.Caption = "to Print";
    // The unchecked box matches the starting state: input controls visible, and the name, credit
    // line and link, all tagged PrintTag, hidden. Changing one without the other would start the
    // page with a mixed layout.
    IWCheckBox1.Checked = false;
    IWCheckBox1.OnClick = [this] { IWCheckBox1Click(); };

    IWEdit5.Visible = false;
    IWEdit5.Font.Color = TextBlack;
    IWEdit5.Utf8 = true;  // a name in any script, kept as typed

    // Copied when the page is constructed, so a page keeps the credit text it started with.
    IWRectangle2.Text = Installation.CreditLine;
    IWRectangle2.Visible = false;
    IWRectangle2.Font.Color = TextRed;
    IWRectangle2.Font.Italic = true;
    IWRectangle2.Alignment = TAlignment::taLeftJustify;

    IWURL1.Text = Installation.LinkCaption;
    IWURL1.URL = Installation.LinkUrl;
    IWURL1.Visible = false;
    IWURL1.Font.Color = LinkColor;
    IWURL1.Font.Italic = true;
}

}  // namespace natal
