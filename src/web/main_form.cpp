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
inline constexpr framework::TColor LinkColor = 10485760;  // $A00000, dark blue

void Place(TIWControl& Control, int Tag, int Left, int Top, int Width, int Height) {
    Control.Tag = Tag;
    Control.Left = Left;
    Control.Top = Top;
    Control.Width = Width;
    Control.Height = Height;
}

void SetList(TIWComboBox& List, std::span<const std::string> Items, int ItemIndex) {
    List.Items.assign(Items.begin(), Items.end());
    List.ItemIndex = ItemIndex;
}

void SetText(TIWEdit& Edit, std::string Text) { Edit.Text = std::move(Text); }

// Blue, not bold: the captions beside the fields.
void SetCaption(TIWLabel& Label, const char* Caption) {
    Label.Caption = Caption;
    Label.Font.Bold = false;
    Label.Font.Color = LabelBlue;
}

}  // namespace

TformMain::TformMain() {
    Width = 750;
    Height = 778;
    SetUpControls();
    OnCreate = [this] { IWAppFormCreate(); };
    OnDestroy = [this] { IWAppFormDestroy(); };
}

TformMain::~TformMain() = default;

void TformMain::SetUpControls() {
    Place(IWEdit2, InputTag, 187, 16, 38, 23);
    SetText(IWEdit2, "1");
    Place(IWComboBox1, InputTag, 100, 15, 74, 21);
    SetList(IWComboBox1, MonthItems, 9);
    Place(IWEdit3, InputTag, 359, 16, 60, 21);
    SetText(IWEdit3, "9:00");
    Place(IWLabel2, InputTag, 268, 19, 95, 16);
    SetCaption(IWLabel2, "Time (HH:MM)");
    Place(IWComboBox2, InputTag, 55, 53, 114, 21);
    IWComboBox2.OnChange = [this] { IWComboBox2Change(); };
    Place(IWComboBox3, InputTag, 254, 53, 125, 21);
    IWComboBox3.OnChange = [this] { IWComboBox3Change(); };
    Place(IWLabel3, InputTag, 10, 55, 48, 16);
    SetCaption(IWLabel3, "Region");
    Place(IWLabel4, InputTag, 205, 55, 49, 16);
    SetCaption(IWLabel4, "Country");
    Place(IWComboBox4, InputTag, 452, 52, 121, 21);
    IWComboBox4.OnChange = [this] { IWComboBox4Change(); };
    Place(IWLabel5, InputTag, 415, 53, 36, 16);
    SetCaption(IWLabel5, "Town");
    Place(IWEdit4, InputTag, 13, 15, 61, 23);
    SetText(IWEdit4, "2006");
    Place(IWImageFile1, 0, 11, 248, 457, 419);
    IWImageFile1.Visible = false;
    Place(IWButton1, InputTag, 390, 121, 177, 57);
    IWButton1.Caption = "Calculate!";
    IWButton1.Hint = "Calculate Chart";
    IWButton1.Font.Color = TextRed;
    IWButton1.OnClick = [this] { IWButton1Click(); };
    Place(IWComboBox5, InputTag, 11, 121, 83, 25);
    SetList(IWComboBox5, PictureSizeItems, 1);
    Place(IWComboBox6, InputTag, 107, 124, 91, 21);
    SetList(IWComboBox6, CoordTypeItems, 0);
    Place(IWComboBox7, InputTag, 264, 125, 96, 21);
    SetList(IWComboBox7, OrbItems, 1);
    Place(IWComboBox8, InputTag, 423, 16, 63, 21);
    SetList(IWComboBox8, HalfDayItems, 0);
    Place(IWRectangle1, 0, 14, 221, 216, 23);
    IWRectangle1.Text = "....";
    IWRectangle1.Visible = false;
    IWRectangle1.Font.Bold = false;
    IWRectangle1.Font.Color = TextRed;
    IWRectangle1.Alignment = TAlignment::taCenter;
    Place(IWButton2, 0, 339, 220, 45, 25);
    IWButton2.Caption = "+ dT";
    IWButton2.Hint = "Scan Forward";
    IWButton2.Visible = false;
    IWButton2.Font.Size = 11;
    IWButton2.OnClick = [this] { IWButton2Click(); };
    Place(IWButton3, 0, 384, 220, 45, 25);
    IWButton3.Caption = "- dT";
    IWButton3.Hint = "Scan Backward";
    IWButton3.Visible = false;
    IWButton3.Font.Size = 11;
    IWButton3.OnClick = [this] { IWButton3Click(); };
    Place(IWComboBox9, 0, 234, 222, 91, 21);
    SetList(IWComboBox9, StepItems, 2);
    IWComboBox9.Visible = false;
    Place(IWComboBox10, InputTag, 10, 154, 133, 21);
    SetList(IWComboBox10, HouseSystemNames, 1);
    Place(IWComboBox11, InputTag, 191, 154, 139, 21);
    SetList(IWComboBox11, ParallaxItems, 0);
    Place(IWEdit1, InputTag, 10, 82, 55, 21);
    SetText(IWEdit1, "40.43");
    Place(IWComboBox12, InputTag, 76, 82, 41, 21);
    SetList(IWComboBox12, NorthSouthItems, 0);
    Place(IWEdit6, InputTag, 195, 82, 55, 21);
    SetText(IWEdit6, "74.00");
    Place(IWComboBox13, InputTag, 261, 82, 42, 21);
    SetList(IWComboBox13, EastWestItems, 1);
    Place(IWEdit7, InputTag, 395, 82, 52, 21);
    SetText(IWEdit7, "5");
    Place(IWComboBox14, InputTag, 458, 82, 48, 21);
    SetList(IWComboBox14, EastWestItems, 1);
    Place(IWLabel1, InputTag, 321, 85, 71, 16);
    SetCaption(IWLabel1, "Time Zone");
    Place(IWLabel6, InputTag, 120, 84, 52, 16);
    SetCaption(IWLabel6, "deg.min");
    Place(IWComboBox15, InputTag, 12, 181, 161, 21);
    SetList(IWComboBox15, BodySetItems, 1);
    Place(IWLabel7, InputTag, 209, 185, 42, 16);
    SetCaption(IWLabel7, "Wheel");
    Place(IWComboBox16, InputTag, 253, 181, 121, 21);
    SetList(IWComboBox16, WheelStyleItems, 1);
    Place(IWLabel8, InputTag, 404, 185, 46, 16);
    SetCaption(IWLabel8, "Palette");
    Place(IWComboBox17, InputTag, 448, 181, 121, 21);
    SetList(IWComboBox17, PaletteItems, 7);
    Place(IWGrid1, 0, 12, 671, 275, 150);
    IWGrid1.RowCount = 3;
    IWGrid1.ColumnCount = 3;
    IWGrid1.Visible = false;
    IWGrid1.Font.Bold = false;
    Place(IWGrid2, 0, 320, 672, 147, 145);
    IWGrid2.RowCount = 1;
    IWGrid2.ColumnCount = 1;
    IWGrid2.Visible = false;
    IWGrid2.Font.Bold = false;
    Place(IWCheckBox1, 0, 433, 224, 121, 21);
    IWCheckBox1.Caption = "to Print";
    IWCheckBox1.Checked = false;
    IWCheckBox1.OnClick = [this] { IWCheckBox1Click(); };
    Place(IWEdit5, PrintTag, 97, 26, 343, 23);
    SetText(IWEdit5, "Your Name");
    IWEdit5.Visible = false;
    IWEdit5.Font.Color = TextBlack;
    Place(IWRectangle2, PrintTag, 6, 3, 349, 21);
    IWRectangle2.Text = Installation.CreditLine;
    IWRectangle2.Visible = false;
    IWRectangle2.Font.Color = TextRed;
    IWRectangle2.Font.Italic = true;
    IWRectangle2.Alignment = TAlignment::taLeftJustify;
    Place(IWURL1, PrintTag, 370, 8, 153, 17);
    IWURL1.Text = Installation.LinkCaption;
    IWURL1.URL = Installation.LinkUrl;
    IWURL1.Visible = false;
    IWURL1.Font.Color = LinkColor;
    IWURL1.Font.Italic = true;
    Place(IWComboBox18, InputTag, 578, 182, 122, 21);
    SetList(IWComboBox18, AyanamsaNames, 0);
    Place(IWLabel9, InputTag, 608, 159, 71, 16);
    SetCaption(IWLabel9, "Ayanamsa");
}

}  // namespace natal
