// "+ dT" and "- dT": the page's chart moves by the chosen step and is computed,
// drawn (saved as a JPEG file) and listed again with the settings of the
// page's last "Calculate!".
#include <array>

#include "chart/compute_chart.h"
#include "foundations/calendar.h"
#include "foundations/date_format.h"
#include "foundations/sexagesimal.h"
#include "rtl/errors.h"
#include "web/installation.h"
#include "web/main_form.h"
#include "web/page_calc_lock.h"
#include "web/temp_name.h"

namespace natal {

namespace {

// Days of each item of the step list.
const std::array<double, 7> StepDays = {30, 7, 1, 0.25, 1.0 / 24, 1.0 / 144, 1.0 / 1440};

double ChosenStep(const TIWComboBox& Steps) {
    const int item = Steps.ItemIndex;
    return item >= 0 && item < static_cast<int>(StepDays.size())
               ? StepDays[static_cast<std::size_t>(item)]
               : 1;
}

// The local year of a chart at the moment T.
std::int32_t LocalYear(const TChartData& Chart, double T) {
    std::int32_t year = 0, month = 0, day = 0;
    double hour = 0, packedHour = 0;
    TToCalendar(T + PackedToDec(Chart.Header.Zone) * OneDayT / 24, year, month, day, hour,
                packedHour);
    return year;
}

}  // namespace

void TformMain::IWButton2Click() { ScanChart(ChosenStep(IWComboBox9)); }

void TformMain::IWButton3Click() { ScanChart(-ChosenStep(IWComboBox9)); }

void TformMain::ScanChart(double Step) {
    if (!CalcSettings) return;
    // A step never leaves the years that "Calculate!" accepts.
    const std::int32_t year = LocalYear(*Charts[0], Charts[0]->T + Step * OneDayT);
    if (year < FirstPageYear || year > LastPageYear)
        throw EConvertError(
            "Time step: the chart cannot move beyond the years -1500 (1500 BC) to 3500; it stays "
            "as it is");
    std::unique_lock lock(PageCalcLock);
    HouseSystem = CalcSettings->HouseSystem;
    Topocentric = CalcSettings->Topocentric;
    AyanamsaIndex = CalcSettings->AyanamsaIndex;
    ChartStyle = CalcSettings->ChartStyle;
    ChartPalette = CalcSettings->ChartPalette;

    AspList->Clear();
    const int size = PictureSize();
    IWImageFile1.Width = size;
    IWImageFile1.Height = size;

    TChartData& chart = *Charts[0];
    chart.T = chart.T + Step * OneDayT;
    ComputeChart(chart, 1, 1);
    CoordType = IWComboBox6.ItemIndex;
    FindPageAspects();

    TPagePicture picture = DrawAndNamePicture(size, TPictureKind::Jpeg);
    ShortString line;
    FormatChartTime(chart.Header, tsDateMonNameTime, 1, line);
    IWRectangle1.Text = line;
    FillGrids();
    lock.unlock();

    ShowPicture(picture);
}

}  // namespace natal
