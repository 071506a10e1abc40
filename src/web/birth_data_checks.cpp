// The typed birth data checked before "Calculate!": each field takes only its
// own form, and a value that is not in it or cannot mean what it says is
// refused with an alert that names the field and the form it expects, and
// nothing on the page changes. While the zone field still holds what picking
// a town wrote, the town's zone is taken for the entered date.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/calendar.h"
#include "foundations/string_helpers.h"
#include "rtl/errors.h"
#include "web/main_form.h"

namespace natal {

namespace {

inline constexpr double MaxLatitude = 90.0;
inline constexpr double MaxLongitude = 180.0;
// Hours 0 to 15 with any minutes and seconds: mean times near the date line
// pass 15 (Juneau +15:02:19 before 1867).
inline constexpr double MaxZone = 15.0 + 59.0 / 60 + 59.0 / 3600;

const char* const YearAlert =
    "Year: type a whole number from -1500 (1500 BC) to 3500, for example 1946";
const char* const TimeAlert =
    "Time: type H:MM, for example 10:54 (hours 0 to 23, minutes 00 to 59)";
const char* const LatitudeAlert =
    "Latitude: type degrees.minutes (D.MM or D.MMSS) up to 90.00 without a sign, for example "
    "40.43, and choose N or S (minutes and seconds 00 to 59)";
const char* const LongitudeAlert =
    "Longitude: type degrees.minutes (D.MM or D.MMSS) up to 180.00 without a sign, for example "
    "74.00, and choose E or W (minutes and seconds 00 to 59)";
const char* const ZoneAlert =
    "Time Zone: type hours.minutes (H.MM or H.MMSS) with hours 0 to 15 without a sign, for "
    "example 5 or 5.30, and choose E or W (minutes and seconds 00 to 59)";

[[noreturn]] void Refuse(const std::string& Alert) { throw EConvertError(Alert); }

// The days that the change to the Gregorian calendar left out: 5 to 14 October 1582.
bool IsSkippedDay(std::int32_t Year, std::int32_t Month, std::int32_t Day) {
    return Year == 1582 && Month == 10 && Day >= 5 && Day <= 14;
}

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

bool IsDigits(std::string_view Text) {
    if (Text.empty()) return false;
    for (char c : Text)
        if (!IsDigit(c)) return false;
    return true;
}

// A whole decimal number of at most `MaxDigits` digits, "-" before it where
// `Signed`; blanks around it are left out. Nothing for any other text.
std::optional<std::int32_t> WholeDecimal(const std::string& Typed, bool Signed, int MaxDigits) {
    std::string_view text(Typed);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const bool negative = Signed && !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (!IsDigits(text) || text.size() > static_cast<std::size_t>(MaxDigits)) return std::nullopt;
    std::int32_t value = 0;
    for (char c : text) value = value * 10 + (c - '0');
    return negative ? -value : value;
}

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

// A packed value that lies within `Limit` with minutes and seconds below 60.
bool IsPackedWithin(double Packed, double Limit) {
    const double size = Packed < 0 ? -Packed : Packed;
    if (!(size <= Limit + 1)) return false;
    const long long tenThousandths = std::llround(size * 10000);
    const long long degrees = tenThousandths / 10000;
    const long long minutes = tenThousandths % 10000 / 100;
    const long long seconds = tenThousandths % 100;
    return minutes < 60 && seconds < 60 &&
           degrees + minutes / 60.0 + seconds / 3600.0 <= Limit + 1e-9;
}

// The text of a degrees.minutes (or hours.minutes) field in its form: whole
// degrees of one to three digits, then nothing, or ".", ":" or "," and two
// digits of minutes or four of minutes and seconds; blanks are left out, as
// the field is read. No sign (the list beside the field gives it), letters,
// exponent or other number form.
bool IsPackedForm(const std::string& Typed) {
    const std::string text = RemoveChar(Typed, ' ');
    const std::size_t separator = text.find_first_of(".:,");
    const std::string_view whole = std::string_view(text).substr(0, separator);
    if (!IsDigits(whole) || whole.size() > 3) return false;
    if (separator == std::string::npos) return true;
    const std::string_view fraction = std::string_view(text).substr(separator + 1);
    return IsDigits(fraction) && (fraction.size() == 2 || fraction.size() == 4);
}

// The field's own text in its form and within its limit.
bool IsPackedField(const TIWEdit& Edit, const TIWComboBox& Side, double Limit) {
    return IsPackedForm(Edit.Text) && IsPackedWithin(ReadAngleEdit(Edit, Side), Limit);
}

}  // namespace

void TformMain::CheckBirthData() {
    const std::optional<std::int32_t> year = WholeDecimal(IWEdit4.Text, true, 4);
    if (!year || *year < FirstPageYear || *year > LastPageYear || *year == 0) Refuse(YearAlert);
    const std::int32_t month = IWComboBox1.ItemIndex + 1;
    const std::int32_t days = DaysInMonth(*year, month);
    const std::optional<std::int32_t> day = WholeDecimal(IWEdit2.Text, false, 2);
    if (!day || *day < 1 || *day > days)
        Refuse("Day: type a whole number from 1 to " + std::to_string(days) +
               ", a day of the chosen month");
    if (IsSkippedDay(*year, month, *day))
        Refuse(
            "Day: type a whole number from 1 to 4 or from 15 to 31: October 1582 has no days 5 "
            "to 14 (the calendar went from the 4th to the 15th)");
    if (!IsTimeOfDay(IWEdit3.Text)) Refuse(TimeAlert);
    if (!IsPackedField(IWEdit1, IWComboBox12, MaxLatitude)) Refuse(LatitudeAlert);
    if (!IsPackedField(IWEdit6, IWComboBox13, MaxLongitude)) Refuse(LongitudeAlert);

    const std::optional<double> pickedZone = PickedTownZone(CalendarToT(*year, month, *day, 12.0));
    if (pickedZone ? !IsPackedWithin(*pickedZone, MaxZone)
                   : !IsPackedField(IWEdit7, IWComboBox14, MaxZone))
        Refuse(ZoneAlert);
    if (pickedZone) {
        WriteAngleEdit(IWEdit7, IWComboBox14, *pickedZone);
        TownPick->Zone = IWEdit7.Text;
        TownPick->ZoneSide = IWComboBox14.ItemIndex;
    }
}

void TformMain::RememberTownPick() {
    TownPick = TTownPick{IWComboBox3.ItemIndex, IWComboBox4.ItemIndex, IWEdit7.Text,
                         IWComboBox14.ItemIndex};
}

std::optional<double> TformMain::PickedTownZone(double Noon) const {
    if (!TownPick) return std::nullopt;
    const TTownPick now{IWComboBox3.ItemIndex, IWComboBox4.ItemIndex, IWEdit7.Text,
                        IWComboBox14.ItemIndex};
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
