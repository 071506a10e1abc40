#pragma once
// The system's only web page: the birth data, the chart options, the picture,
// the date line, the step controls, the two tables and the print layout.
//
// Tag 10 marks the input controls that the print layout hides, Tag 100 the
// controls that only the print layout shows.

#include <memory>
#include <optional>
#include <string>

#include "atlas/towns.h"
#include "chart/aspect_list.h"
#include "drawing/chart_style.h"
#include "foundations/chart_records.h"
#include "foundations/rect.h"
#include "foundations/settings.h"
#include "framework/app_form.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "web/temp_name.h"

namespace natal {

using framework::TIWButton;
using framework::TIWCheckBox;
using framework::TIWComboBox;
using framework::TIWEdit;
using framework::TIWGrid;
using framework::TIWImageFile;
using framework::TIWLabel;
using framework::TIWRectangle;
using framework::TIWURL;

inline constexpr int InputTag = 10;     // hidden by the print layout
inline constexpr int PrintTag = 100;    // shown only by the print layout
inline constexpr int PrintShift = 170;  // pixels the other controls move up for printing

// The settings of a page's last "Calculate!", which its time steps put back.
struct TCalcSettings {
    THouseSystem HouseSystem = 0;
    bool Topocentric = false;
    std::int32_t AyanamsaIndex = 0;
    TChartStyle ChartStyle{};
    TChartPalette ChartPalette{};
};

// A calculation's picture between the page lock and its file: the bitmap the
// calculation drew, its own, and the name chosen for it.
struct TPagePicture {
    platform::Bitmap Bitmap;
    TPictureName Name;
};

// What picking a town wrote into the zone field: "Calculate!" takes the
// town's zone afresh for the entered date while the town is still selected
// and the zone field and its E/W list still hold it (a zone typed since is
// the visitor's; the latitude and longitude may be changed freely).
struct TTownPick {
    int Country = -1;
    int Town = -1;
    std::string Zone;
    int ZoneSide = 0;

    bool operator==(const TTownPick&) const = default;
};

// The years the page calculates: the span of the ayanamsa table, 1500 BC to AD 3500.
inline constexpr std::int32_t FirstPageYear = -1500;
inline constexpr std::int32_t LastPageYear = 3500;

class TformMain : public framework::TIWAppForm {
public:
    TformMain();
    ~TformMain() override;

    // The controls, in the page's order.
    TIWEdit IWEdit2{*this, "IWEdit2"};                 // day of the month
    TIWComboBox IWComboBox1{*this, "IWComboBox1"};     // month, January..December
    TIWEdit IWEdit3{*this, "IWEdit3"};                 // local time, H:MM
    TIWLabel IWLabel2{*this, "IWLabel2"};              // caption "Time (HH:MM)"
    TIWComboBox IWComboBox2{*this, "IWComboBox2"};     // region of the atlas
    TIWComboBox IWComboBox3{*this, "IWComboBox3"};     // country of the chosen region
    TIWLabel IWLabel3{*this, "IWLabel3"};              // caption "Region"
    TIWLabel IWLabel4{*this, "IWLabel4"};              // caption "Country"
    TIWComboBox IWComboBox4{*this, "IWComboBox4"};     // town of the chosen country
    TIWLabel IWLabel5{*this, "IWLabel5"};              // caption "Town"
    TIWEdit IWEdit4{*this, "IWEdit4"};                 // year, negative BC
    TIWImageFile IWImageFile1{*this, "IWImageFile1"};  // the chart picture
    TIWButton IWButton1{*this, "IWButton1"};           // Calculate!
    TIWComboBox IWComboBox5{*this, "IWComboBox5"};     // picture size
    TIWComboBox IWComboBox6{*this, "IWComboBox6"};     // coordinate type
    TIWComboBox IWComboBox7{*this, "IWComboBox7"};     // orb
    TIWComboBox IWComboBox8{*this, "IWComboBox8"};     // AM/PM of the time
    TIWRectangle IWRectangle1{*this, "IWRectangle1"};  // the date line of the chart shown
    TIWButton IWButton2{*this, "IWButton2"};           // + dT: the chart one time step later
    TIWButton IWButton3{*this, "IWButton3"};           // - dT: the chart one time step earlier
    TIWComboBox IWComboBox9{*this, "IWComboBox9"};     // time step of + dT / - dT
    TIWComboBox IWComboBox10{*this, "IWComboBox10"};   // house system
    TIWComboBox IWComboBox11{*this, "IWComboBox11"};   // geocentric or topocentric
    TIWEdit IWEdit1{*this, "IWEdit1"};                 // latitude, deg.min
    TIWComboBox IWComboBox12{*this, "IWComboBox12"};   // N/S of the latitude
    TIWEdit IWEdit6{*this, "IWEdit6"};                 // longitude, deg.min
    TIWComboBox IWComboBox13{*this, "IWComboBox13"};   // E/W of the longitude
    TIWEdit IWEdit7{*this, "IWEdit7"};                 // time zone, hours.min
    TIWComboBox IWComboBox14{*this, "IWComboBox14"};   // E/W of the time zone
    TIWLabel IWLabel1{*this, "IWLabel1"};              // caption "Time Zone"
    TIWLabel IWLabel6{*this, "IWLabel6"};              // caption "deg.min"
    TIWComboBox IWComboBox15{*this, "IWComboBox15"};   // set of points shown
    TIWLabel IWLabel7{*this, "IWLabel7"};              // caption "Wheel"
    TIWComboBox IWComboBox16{*this, "IWComboBox16"};   // wheel style
    TIWLabel IWLabel8{*this, "IWLabel8"};              // caption "Palette"
    TIWComboBox IWComboBox17{*this, "IWComboBox17"};   // palette
    TIWGrid IWGrid1{*this, "IWGrid1"};                 // positions table
    TIWGrid IWGrid2{*this, "IWGrid2"};                 // aspect list
    TIWCheckBox IWCheckBox1{*this, "IWCheckBox1"};     // "to Print": the print layout
    TIWEdit IWEdit5{*this, "IWEdit5"};                 // name to print (print layout)
    TIWRectangle IWRectangle2{*this, "IWRectangle2"};  // credit line (print layout)
    TIWURL IWURL1{*this, "IWURL1"};                    // link to the site (print layout)
    TIWComboBox IWComboBox18{*this, "IWComboBox18"};   // ayanamsa
    TIWLabel IWLabel9{*this, "IWLabel9"};              // caption "Ayanamsa"

    // The page's own fields.
    std::unique_ptr<T_Towns> Atlas;
    std::string DataDir;  // the folder the atlas was opened with
    TCoordType CoordType = 0;
    std::unique_ptr<TAsp_List> AspList;
    TCharts Charts;
    std::optional<TCalcSettings> CalcSettings;
    std::optional<TTownPick> TownPick;  // the last town pick, while its lists stand
    // The names of the page's latest GIF and JPEG pictures (empty before the
    // first): each is removed when the next of its kind is published, and both
    // when the page is destroyed.
    std::string LastGifName, LastJpegName;

    // Events.
    void IWAppFormCreate();
    void IWAppFormDestroy();
    void InitPage();
    void IWCheckBox1Click();
    void IWButton1Click();
    void IWButton2Click();
    void IWButton3Click();
    void ScanChart(double StepDays);
    void IWComboBox2Change();
    void IWComboBox3Change();
    void IWComboBox4Change();
    void DrawChartHeader(platform::Canvas& Canvas, const TRect& Rect);
    // The house system the page's chart was computed with: the one in effect
    // for it after the rule for polar latitudes (under the page lock).
    THouseSystem HouseSystemUsed() const;
    void FillGrids();
    // The page's chart drawn into a white square bitmap with its header lines.
    platform::Bitmap DrawPagePicture(int Size);

    // Refuses typed birth data that cannot mean what it says (an alert that
    // names the field and its form; nothing changes), and writes the picked
    // town's zone at the entered date into the zone field while that field
    // and its list still hold what its pick wrote.
    void CheckBirthData();

private:
    void SetUpControls();
    void DescribePicture();
    void RememberTownPick();
    // The zone in force at `Noon` for the picked town, when the town is still
    // selected and the zone field and its list hold what its pick wrote.
    std::optional<double> PickedTownZone(double Noon) const;
    int PictureSize() const;
    double OrbDegrees() const;
    // The aspects of the page's chart in its coordinate type (none for "Declination").
    void FindPageAspects();
    // Under the page lock: the picture drawn and its name chosen.
    TPagePicture DrawAndNamePicture(int Size, TPictureKind Kind);
    // After the page lock: the picture encoded and written, the page's picture
    // pointed at it and the page's previous picture of its kind removed.
    void ShowPicture(TPagePicture& Picture);
    // Removes the page's pictures (the page is destroyed).
    void RemovePictures();
};

inline constexpr TCoordType DeclinationType = 3;

// The packed 24-hour local time of the time field (H:MM) and the AM/PM list.
double ReadLocalTime(const TIWEdit& Time, const TIWComboBox& HalfDay);

// The signed packed value of an angle field (south, west negative).
double ReadAngleEdit(const TIWEdit& Edit, const TIWComboBox& Hemisphere);
// Writes a signed packed value into an angle field.
void WriteAngleEdit(TIWEdit& Edit, TIWComboBox& Hemisphere, double Value);

}  // namespace natal
