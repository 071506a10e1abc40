// "Calculate!": every input of the page into its chart record and the
// computation settings, the chart and its aspects, the picture with its
// header lines saved as a GIF file, the date line and the two tables.
#include <array>
#include <cmath>

#include "chart/compute_chart.h"
#include "foundations/date_format.h"
#include "foundations/string_helpers.h"
#include "web/installation.h"
#include "web/main_form.h"
#include "web/page_calc_lock.h"
#include "web/page_lists.h"
#include "web/temp_name.h"

namespace natal {

namespace {

// The bodies of each set of points, by the set list's item index.
struct TBodyRange {
    // Both ends belong to the range: the loop that switches bodies on runs to Last inclusive, so a
    // single body is written with First equal to Last.
    int First;
    int Last;
};
using TBodySetRanges = std::vector<TBodyRange>;
// The position in this array is the item index of IWComboBox15, so the rows must stay in the order
// of that list. Row 0 has no house cusps; rows 1 to 4 all include them, which the test for set >=
// 1 in IWButton1Click relies on.
const std::array<TBodySetRanges, 5> BodySets = {{
    {{bdSun, bdPluto}, {bdNorthNode, bdNorthNode}},
    {{bdSun, bdPluto}, {bdNorthNode, bdNorthNode}, {FirstCuspBody, LastCuspBody}},
    {{bdSun, bdPluto},
     {bdNorthNode, bdNorthNode},
     {FirstCuspBody, LastCuspBody},
     {bdEastPoint, bdVertex}},
    {{bdSun, bdPluto},
     {bdNorthNode, bdNorthNode},
     {FirstCuspBody, LastCuspBody},
     {bdPartOfFortune, bdPartOfSaturn}},
    {{bdSun, bdPluto},
     {bdNorthNode, bdNorthNode},
     {FirstCuspBody, LastCuspBody},
     {bdPartOfFortune, bdPartOfSaturn},
     {bdEastPoint, bdVertex}},
}};
// The intermediate house cusps: shown, but without aspects.
const std::array<int, 8> IntermediateCusps = {CuspBody(2), CuspBody(3), CuspBody(5),  CuspBody(6),
                                              CuspBody(8), CuspBody(9), CuspBody(11), CuspBody(12)};

// The comparison is strict and takes the absolute value: 67.00 keeps the chosen house system,
// while 67.01 north or south does not.
inline constexpr double HighLatitude =
    67.0;  // packed; beyond it the houses are equal from the Ascendant

// Text that does not parse as a whole number yields Default instead of an error.
std::int32_t WholeNumberOr(const std::string& Text, std::int32_t Default) {
    std::int32_t value = 0;
    return StrToIntOK(Text, value) ? value : Default;
}

}  // namespace

// The packed local time of the time field and the AM/PM list.
double ReadLocalTime(const TIWEdit& Time, const TIWComboBox& HalfDay) {
    // The colon becomes a decimal point, so "9:30" is read as the packed number 9.30, nine hours
    // and thirty minutes, not nine and a half hours.
    const std::string text = RemoveChar(ReplaceFirst(":", ".", Time.Text), ' ');
    double time = 12.0;
    StrToRealDef(text, time, 12.0);
    // Hours 0 and 13 to 23 are a 24-hour time whatever the AM/PM list says.
    if (time < 1.0 || (time >= 13.0 && time < 24.0)) return time;
    // With PM selected 9.30 becomes 21.30. Any index other than 1, including no selection, counts
    // as AM.
    return HourFrom12(HalfDay.ItemIndex == 1 ? 1 : 0, time);
}

// The birth data is checked before the lock is taken, so refused input leaves the settings and the
// chart untouched. The lock then covers the settings that live outside the page, such as
// HouseSystem and ChartStyle, from their first assignment until the tables are filled.
void TformMain::IWButton1Click() {
    CheckBirthData();
    std::unique_lock lock(PageCalcLock);
    AyanamsaIndex = IWComboBox18.ItemIndex;
    // FindPageAspects returns early for declination, so without this the aspects of the previous
    // calculation would remain in the list.
    AspList->Clear();

    TChartData& chart = *Charts[0];
    // The record is reused by every click; bodies of a set chosen earlier must be off before the
    // new set is switched on.
    chart.Flags.fill(bfOff);
    const int set = IWComboBox15.ItemIndex;
    if (set >= 0 && set < static_cast<int>(BodySets.size()))
        for (const TBodyRange& range : BodySets[static_cast<std::size_t>(set)])
            for (int body = range.First; body <= range.Last; ++body) chart.Flags[body] = bfOn;

    LoadChartStyle(
        ChartStyle,
        Installation.DataDir + ItemText(WheelStyleItems, IWComboBox16.ItemIndex) + ".zdi", "ZOD_1");
    LoadChartPalette(ChartPalette, Installation.DataDir +
                                       ItemText(PaletteItems, IWComboBox17.ItemIndex) + ".plt");

    // This has to follow the loop above, which sets every cusp to bfOn. Set 0 is left out because
    // the flag would bring cusps into a chart that shows none.
    if (set >= 1)
        for (int cusp : IntermediateCusps) chart.Flags[cusp] = bfNoAspects;

    const int size = PictureSize();
    IWImageFile1.Width = size;
    IWImageFile1.Height = size;

    TChartHeader& header = chart.Header;
    header.Year = WholeNumberOr(IWEdit4.Text, 2006);
    header.Month = IWComboBox1.ItemIndex + 1;
    header.Day = WholeNumberOr(IWEdit2.Text, 1);
    header.LocalTime = ReadLocalTime(IWEdit3, IWComboBox8);
    chart.Name = "No Name 1";
    header.Latitude = ReadAngleEdit(IWEdit1, IWComboBox12);
    HouseSystem = static_cast<THouseSystem>(IWComboBox10.ItemIndex);
    Topocentric = IWComboBox11.ItemIndex == 1;
    // Needs both the latitude and the list's choice to be in place already, since it overrides the
    // latter.
    if (std::fabs(header.Latitude) > HighLatitude) HouseSystem = hsEqualAsc;
    header.Longitude = ReadAngleEdit(IWEdit6, IWComboBox13);
    header.Zone = ReadAngleEdit(IWEdit7, IWComboBox14);
    header.Spare2 = 0.0;
    header.Spare1 = 0;

    // Stored after the polar rule, so the time steps get back the system really in effect, not the
    // one selected in the list.
    CalcSettings = TCalcSettings{HouseSystem, Topocentric, AyanamsaIndex, ChartStyle, ChartPalette};

    ComputeChart(chart, 0, 1);
    // FindPageAspects reads CoordType, and the drawing uses the aspect list, so these steps must
    // keep their order.
    CoordType = IWComboBox6.ItemIndex;
    FindPageAspects();

    TPagePicture picture = DrawAndNamePicture(size, TPictureKind::Gif);

    IWImageFile1.Visible = true;
    IWRectangle1.Visible = true;
    IWButton2.Visible = true;
    IWButton3.Visible = true;
    IWComboBox9.Visible = true;
    ShortString line;
    FormatChartTime(header, tsDateMonNameTime, 1, line);
    IWRectangle1.Text = line;
    IWGrid1.Visible = true;
    IWGrid2.Visible = true;
    FillGrids();
    // The picture owns its bitmap and name by now, so encoding and writing the file need not hold
    // up other pages.
    lock.unlock();

    ShowPicture(picture);
}

// The first item and a missing selection both give 450 pixels.
int TformMain::PictureSize() const {
    switch (IWComboBox5.ItemIndex) {
        case 1: return 600;
        case 2: return 900;
        default: return 450;
    }
}

// The item index selects the orb, so item 1 gives 3 degrees; an index outside the table gives 7.
double TformMain::OrbDegrees() const {
    static const std::array<double, 5> Orbs = {1, 3, 5, 7, 10};
    const int item = IWComboBox7.ItemIndex;
    return item >= 0 && item < static_cast<int>(Orbs.size()) ? Orbs[static_cast<std::size_t>(item)]
                                                             : 7;
}

void TformMain::FindPageAspects() {
    if (CoordType == DeclinationType) return;
    FindAspects(*Charts[0], CoordType, 1, true, OrbDegrees(), *AspList, false, akBodyPair, true,
                false);
}

}  // namespace natal
