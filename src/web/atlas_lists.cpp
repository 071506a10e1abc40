// The three atlas lists: a region fills the country list, a country the town
// list, and a town writes its latitude, longitude and zone into the fields.
#include "foundations/calendar.h"
#include "foundations/cyrillic.h"
#include "foundations/string_helpers.h"
#include "rtl/errors.h"
#include "web/main_form.h"

namespace natal {

namespace {

inline constexpr int CountryNameWidth = 18;
inline constexpr int TownNameWidth = 24;

void EmptyList(TIWComboBox& List) {
    List.Items.clear();
    List.ItemIndex = -1;
}

// Lets a town be picked while the day or year field holds unusable text.
std::int32_t WholeNumberOr(const std::string& Text, std::int32_t Default) {
    std::int32_t value = 0;
    return StrToIntOK(Text, value) ? value : Default;
}

}  // namespace

void TformMain::IWComboBox2Change() {
    IWImageFile1.Visible = false;
    IWGrid1.Visible = false;
    IWGrid2.Visible = false;
    const int region = IWComboBox2.ItemIndex;
    if (region < 0) return;
    // The remembered pick holds positions in the lists about to be emptied, so it is dropped
    // first.
    TownPick.reset();
    EmptyList(IWComboBox3);
    EmptyList(IWComboBox4);
    // The list position serves as the region number, and the selection must come before Countries
    // is read below.
    Atlas->SelectRegion(region);
    for (const TCountryItem& country : Atlas->Countries)
        IWComboBox3.Items.push_back(ShortenDots(country.Name, CountryNameWidth));
    IWComboBox3.ItemIndex = -1;
}

void TformMain::IWComboBox3Change() {
    IWImageFile1.Visible = false;
    IWGrid1.Visible = false;
    IWGrid2.Visible = false;
    const int country = IWComboBox3.ItemIndex;
    if (country < 0) return;
    TownPick.reset();
    EmptyList(IWComboBox4);
    Atlas->SelectCountry(country);
    static const TCharSet AtSign = CharSet("@");
    // One item is added per entry in the same order, because an item's position is later used as
    // the index into Atlas->Towns.
    for (const std::string& line : Atlas->Towns)
        IWComboBox4.Items.push_back(
            ShortenDots(ExtractWord(1, DosToWinCyr(line), AtSign), TownNameWidth));
    IWComboBox4.ItemIndex = -1;
}

void TformMain::IWComboBox4Change() {
    const int town = IWComboBox4.ItemIndex;
    if (IWComboBox3.ItemIndex < 0 || town < 0) return;
    IWImageFile1.Visible = false;
    IWGrid1.Visible = false;
    IWGrid2.Visible = false;
    // The zone is looked up for noon of the entered date; the month list counts from 0, hence the
    // + 1.
    const double noon = CalendarToT(WholeNumberOr(IWEdit4.Text, 2006), IWComboBox1.ItemIndex + 1,
                                    WholeNumberOr(IWEdit2.Text, 1), 12.0);
    std::string name, extra;
    double latitude = 0, longitude = 0, zone = 0;
    if (static_cast<std::size_t>(town) >= Atlas->Towns.size())
        throw EListError::IndexOutOfBounds(town);
    // When the lookup fails, the angle fields keep their values and the earlier pick is forgotten,
    // so CheckBirthData will use the zone field as typed.
    if (!Atlas->GetTownData(Atlas->Towns[static_cast<std::size_t>(town)], noon, name, extra,
                            latitude, longitude, zone)) {
        TownPick.reset();
        return;
    }
    WriteAngleEdit(IWEdit1, IWComboBox12, latitude);
    WriteAngleEdit(IWEdit6, IWComboBox13, longitude);
    WriteAngleEdit(IWEdit7, IWComboBox14, zone);
    // Must follow the writes: it stores the zone field's text and side, and PickedTownZone later
    // compares them with the page to notice a zone edited by hand.
    RememberTownPick();
}

}  // namespace natal
