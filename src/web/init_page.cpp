// Creating and destroying the page: today's date and time into the fields,
// the chart records, the atlas with its region list, the aspect list.
#include <filesystem>
#include <system_error>

#include "foundations/date_format.h"
#include "foundations/number_text.h"
#include "rtl/clock.h"
#include "rtl/random.h"
#include "web/installation.h"
#include "web/main_form.h"

namespace natal {

namespace {

// The error_code overload reports a path that cannot be examined as false instead of throwing.
bool FileExists(const std::string& Name) {
    std::error_code error;
    return std::filesystem::is_regular_file(Name, error);
}

}  // namespace

void TformMain::IWAppFormCreate() {
    InitPage();
    AspList = std::make_unique<TAsp_List>();
    Randomize();
}

void TformMain::InitPage() {
    const LocalDateTime now = Now();
    IWEdit4.Text = IntToShortStr(now.Year);
    // The clock counts months from 1, the list from 0; the calculation adds the 1 back.
    IWComboBox1.ItemIndex = now.Month - 1;
    IWEdit2.Text = IntToShortStr(now.Day);
    bool pm = false;
    double hour12 = 0;
    HourTo12(pm, hour12, now.Hour);
    IWComboBox8.ItemIndex = pm ? 1 : 0;
    // At 14:05 the list is set to PM and the field to "2:05"; the extra zero keeps minutes below
    // ten at two digits.
    IWEdit3.Text = IntToShortStr(static_cast<std::int32_t>(hour12)) +
                   (now.Minute < 10 ? ":0" : ":") + IntToShortStr(now.Minute);

    for (auto& chart : Charts) chart = std::make_unique<TChartData>();
    // Without the atlas file in the data folder, the atlas is created with an empty folder name.
    DataDir = FileExists(Installation.DataDir + "towns.nd") ? Installation.DataDir : std::string();
    Atlas = T_Towns::Create(DataDir);
    for (const TRegionItem& region : Atlas->Regions) IWComboBox2.Items.push_back(region.Name);
}

// Undoes the creation: the page's picture files go first, then the objects it owns.
void TformMain::IWAppFormDestroy() {
    RemovePictures();
    Atlas.reset();
    AspList.reset();
    for (auto& chart : Charts) chart.reset();
}

}  // namespace natal
