// "+ dT" and "- dT": the page's chart moves by the chosen step and is computed,
// drawn (saved as a JPEG file) and listed again with the settings of the
// page's last "Calculate!".
#include <array>

#include "chart/compute_chart.h"
#include "foundations/calendar.h"
#include "foundations/date_format.h"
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

}  // namespace

void TformMain::IWButton2Click() { ScanChart(ChosenStep(IWComboBox9)); }

void TformMain::IWButton3Click() { ScanChart(-ChosenStep(IWComboBox9)); }

void TformMain::ScanChart(double Step) {
    if (!CalcSettings) return;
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
