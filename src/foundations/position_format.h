#pragma once
// Text forms of angles and positions: an angle in degrees, a latitude-like
// value with N or S, a zodiac position within its sign with the sign's glyph
// character or abbreviation, a packed number, and the latitude, longitude and
// zone of a chart header. Results are short strings of code-page-1251 bytes;
// the degree sign is the byte 0xB0.

#include <cstdint>

#include "foundations/chart_records.h"
#include "foundations/offset_array.h"
#include "rtl/short_string.h"

namespace natal {

// Style codes of FormatDeg (FormatDegNS takes 0..4).
using TDegStyle = std::uint8_t;
inline constexpr TDegStyle dsOrdinal = 0;
inline constexpr TDegStyle dsDegMin = 1;
inline constexpr TDegStyle dsDegMinSec = 2;
inline constexpr TDegStyle dsDegMinSecHund = 3;
inline constexpr TDegStyle dsWords = 4;
inline constexpr TDegStyle dsAuto = 10;

// Style codes of FormatZodiacGlyph and FormatZodiacAbbr: 0..3 a TDegStyle of
// the degrees within the sign, a blank and the sign; then these.
using TZodiacStyle = std::uint8_t;
inline constexpr TZodiacStyle zsOrdinal = 4;
inline constexpr TZodiacStyle zsCompact = 5;
inline constexpr TZodiacStyle zsCompactMarks = 6;
inline constexpr TZodiacStyle zsUpperAbbr = 100;  // 100..103, glyph routine only

inline constexpr char DegreeSign[] = "\xB0";

extern const OffsetArray<ShortString, 1, 12> SignAbbr;

// X in degrees; an empty text when the text cannot be built.
void FormatDeg(std::uint8_t Style, ShortString& Result, double X);
// |X| followed by "N" when X > 0, else "S".
void FormatDegNS(std::uint8_t Style, ShortString& Result, double X);
// Degrees within the sign and the sign's glyph character.
void FormatZodiacGlyph(std::uint8_t Style, ShortString& Result, double Lon);
// Degrees within the sign and the sign's abbreviation.
void FormatZodiacAbbr(std::uint8_t Style, ShortString& Result, double Lon);
// Degrees as a plain number: 0 the ordinal degree, 2 packed D.MM, 4 packed D.MMSS.
void FormatPackedNumber(std::uint8_t Style, ShortString& Result, double X);
// The header's packed latitude or longitude with "N"/"S" or "E"/"W".
void FormatLat(const TChartHeader& Header, std::uint8_t Style, ShortString& Result);
void FormatLon(const TChartHeader& Header, std::uint8_t Style, ShortString& Result);
// The header's packed zone: "GMT", "TZ=3 E", "TZ=  5.3000 W".
void FormatZone(const TChartHeader& Header, ShortString& Result);

}  // namespace natal
