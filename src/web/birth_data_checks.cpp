// The typed birth data checked before "Calculate!": a value that cannot mean
// what it says is refused with an alert that names its field and the form it
// expects, and nothing on the page changes. When the place fields still hold
// what picking a town wrote, the town's zone is taken for the entered date.
#include <cmath>
#include <cstdint>
#include <string>

#include "foundations/calendar.h"
#include "foundations/number_parsing.h"
#include "foundations/string_helpers.h"
#include "rtl/errors.h"
#include "web/main_form.h"

namespace natal {

namespace {

// The span of the ayanamsa table: 1500 BC to AD 3500.
inline constexpr std::int32_t FirstYear = -1500;
inline constexpr std::int32_t LastYear = 3500;
inline constexpr double MaxLatitude = 90.0;
inline constexpr double MaxLongitude = 180.0;
inline constexpr double MaxZone = 14.0;  // hours

const char* const YearAlert =
    "Year: type a whole number from -1500 (1500 BC) to 3500, for example 1946";
const char* const TimeAlert =
    "Time: type H:MM, for example 10:54 (hours 0 to 23, minutes 00 to 59)";
const char* const LatitudeAlert =
    "Latitude: type degrees.minutes up to 90.00, for example 40.43 (minutes 00 to 59)";
const char* const LongitudeAlert =
    "Longitude: type degrees.minutes up to 180.00, for example 74.00 (minutes 00 to 59)";
const char* const ZoneAlert =
    "Time Zone: type hours.minutes up to 14.00, for example 5 or 5.30 (minutes 00 to 59)";

[[noreturn]] void Refuse(const std::string& Alert) { throw EConvertError(Alert); }

// Julian calendar up to 1582, Gregorian after it; -1 is 1 BC, a leap year.
bool IsLeapYear(std::int32_t Year) {
    const std::int32_t y = Year < 0 ? Year + 1 : Year;
    if (y % 4 != 0) return false;
    if (Year <= 1582) return true;
    return y % 100 != 0 || y % 400 == 0;
}

std::int32_t DaysInMonth(std::int32_t Year, std::int32_t Month) {
    static const std::int32_t Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 31;
    return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// H, H:MM or H.MM (also H,MM), blanks left out, hours 0..23, minutes 00..59.
bool IsTimeOfDay(const std::string& Typed) {
    const std::string text = RemoveChar(Typed, ' ');
    std::size_t hourDigits = 0;
    while (hourDigits < text.size() && IsDigit(text[hourDigits])) ++hourDigits;
    if (hourDigits < 1 || hourDigits > 2) return false;
    const int hours = std::stoi(text.substr(0, hourDigits));
    if (hours > 23) return false;
    if (hourDigits == text.size()) return true;
    const char separator = text[hourDigits];
    if (separator != ':' && separator != '.' && separator != ',') return false;
    const std::string minutes = text.substr(hourDigits + 1);
    return minutes.size() == 2 && IsDigit(minutes[0]) && IsDigit(minutes[1]) && minutes[0] <= '5';
}

// A packed value (D.MMSS) whose minutes lie below 60 and whose size is at most `Limit`.
bool IsPackedWithin(double Packed, double Limit) {
    const double size = std::fabs(Packed);
    if (!(size <= Limit + 1)) return false;
    const long long tenThousandths = std::llround(size * 10000);
    const long long degrees = tenThousandths / 10000;
    const long long minutes = tenThousandths % 10000 / 100;
    const long long seconds = tenThousandths % 100;
    return minutes < 60 && degrees + minutes / 60.0 + seconds / 3600.0 <= Limit;
}

}  // namespace

void TformMain::CheckBirthData() {
    std::int32_t year = 0;
    if (!StrToIntOK(IWEdit4.Text, year) || year < FirstYear || year > LastYear || year == 0)
        Refuse(YearAlert);
    const std::int32_t month = IWComboBox1.ItemIndex + 1;
    const std::int32_t days = DaysInMonth(year, month);
    std::int32_t day = 0;
    if (!StrToIntOK(IWEdit2.Text, day) || day < 1 || day > days)
        Refuse("Day: type a whole number from 1 to " + std::to_string(days) +
               ", a day of the chosen month");
    if (!IsTimeOfDay(IWEdit3.Text)) Refuse(TimeAlert);
    if (!IsPackedWithin(ReadAngleEdit(IWEdit1, IWComboBox12), MaxLatitude)) Refuse(LatitudeAlert);
    if (!IsPackedWithin(ReadAngleEdit(IWEdit6, IWComboBox13), MaxLongitude)) Refuse(LongitudeAlert);

    const std::optional<double> pickedZone = PickedTownZone(CalendarToT(year, month, day, 12.0));
    const double zone = pickedZone ? *pickedZone : ReadAngleEdit(IWEdit7, IWComboBox14);
    if (!IsPackedWithin(zone, MaxZone)) Refuse(ZoneAlert);
    if (pickedZone) {
        WriteAngleEdit(IWEdit7, IWComboBox14, *pickedZone);
        TownPick->Zone = IWEdit7.Text;
        TownPick->ZoneSide = IWComboBox14.ItemIndex;
    }
}

void TformMain::RememberTownPick() {
    TownPick = TTownPick{IWComboBox3.ItemIndex,  IWComboBox4.ItemIndex, IWEdit1.Text,
                         IWComboBox12.ItemIndex, IWEdit6.Text,          IWComboBox13.ItemIndex,
                         IWEdit7.Text,           IWComboBox14.ItemIndex};
}

std::optional<double> TformMain::PickedTownZone(double Noon) const {
    if (!TownPick) return std::nullopt;
    const TTownPick now{IWComboBox3.ItemIndex,  IWComboBox4.ItemIndex, IWEdit1.Text,
                        IWComboBox12.ItemIndex, IWEdit6.Text,          IWComboBox13.ItemIndex,
                        IWEdit7.Text,           IWComboBox14.ItemIndex};
    if (now != *TownPick || now.Town < 0 ||
        static_cast<std::size_t>(now.Town) >= Atlas->Towns.size())
        return std::nullopt;
    std::string name, extra;
    double latitude = 0, longitude = 0, zone = 0;
    if (!Atlas->GetTownData(Atlas->Towns[static_cast<std::size_t>(now.Town)], Noon, name, extra,
                            latitude, longitude, zone))
        return std::nullopt;
    return zone;
}

}  // namespace natal
