/*
 * Builds each text by splitting the magnitude of an angle into degrees, minutes, seconds and
 * hundredths, rounding as the style asks and adding a sign, a letter or a zodiac sign. The zodiac
 * routines first reduce a longitude to a sign number and the degrees within it, and hand those
 * degrees to FormatDeg for styles 0..3. Chart header values are already packed, so they bypass the
 * decimal split. An unknown style gives an empty text.
 */
#include "foundations/position_format.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "foundations/angles.h"
#include "foundations/glyph_tables.h"
#include "foundations/number_text.h"
#include "foundations/settings.h"
#include "foundations/sexagesimal.h"
#include "foundations/string_helpers.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"

namespace natal {

const OffsetArray<ShortString, 1, 12> SignAbbr = {
    {"Ar", "Ta", "Gem", "Canc", "Leo", "Vir", "Lib", "Sc", "Sag", "Capr", "Aq", "Pis"}};

namespace {

constexpr char kQuote[] = "\"";

// Whole degrees, minutes, seconds and hundredths of |X|, truncated.
struct Dms {
    std::int32_t D = 0, M = 0, S = 0, H = 0;
};

// SplitDMS puts the sign on the degrees alone, where it is lost for angles between -1 and 0. So
// the magnitude is split here and the callers add the sign or letter from X.
Dms SplitAbs(double X) {
    Dms p;
    SplitDMS(std::fabs(X), p.D, p.M, p.S, p.H);
    return p;
}

// Degrees have no upper limit here: 29 degrees 59 minutes 31 seconds rounds to 30 degrees 00
// minutes and stays in the same sign.
void CarryMinutes(Dms& p) {
    if (p.M >= 60) {
        p.M = 0;
        ++p.D;
    }
}

// Styles ending with minutes: 31 seconds and more add a minute.
void RoundToMinutes(Dms& p) {
    if (p.S > 30) ++p.M;
    CarryMinutes(p);
}

// Styles ending with whole seconds: more than 50 hundredths add a second.
void RoundToSeconds(Dms& p) {
    if (p.H > 50) ++p.S;
    if (p.S >= 60) {
        p.S = 0;
        ++p.M;
    }
    CarryMinutes(p);
}

std::string Two(std::int32_t n) { return PadLeft(IntToShortStr(n), '0', 2); }

// The degree-minute-second layouts shared by FormatDeg and FormatDegNS; the
// caller supplies the parts, already split.
std::string DegreeText(std::uint8_t style, Dms p, bool omitZeroMinutes,
                       const char* wordsSecondSuffix) {
    // The ordinal style counts the degree being passed through, so 14.7 gives 15. Two pads to two
    // digits but never cuts, so 123 keeps all three.
    switch (style) {
        case dsOrdinal: return Two(p.D + 1) + DegreeSign;
        case dsDegMin: {
            RoundToMinutes(p);
            std::string text = Two(p.D) + DegreeSign;
            // FormatDeg drops zero minutes and shows 15 degrees bare; FormatDegNS keeps them as
            // 00'. The test follows the rounding, so minutes carried to 0 are dropped too.
            if (!omitZeroMinutes || p.M != 0) text += Two(p.M) + "'";
            return text;
        }
        case dsDegMinSec:
            RoundToSeconds(p);
            return Two(p.D) + DegreeSign + Two(p.M) + "'" + Two(p.S) + kQuote;
        case dsDegMinSecHund:
            return Two(p.D) + DegreeSign + Two(p.M) + "'" + Two(p.S) + "." + Two(p.H) + kQuote;
        case dsWords:
            RoundToSeconds(p);
            return Two(p.D) + "deg" + Two(p.M) + "m" + Two(p.S) + wordsSecondSuffix;
        default: return {};
    }
}

// The smaller the angle, the finer the style: 150 gives the ordinal, 12 minutes, 0.25 seconds, and
// anything up to 1/120 degree (30 seconds of arc) hundredths. A value exactly on a limit takes the
// finer style.
std::uint8_t AutoStyle(double X) {
    double a = std::fabs(X);
    if (a > 100) return dsOrdinal;
    if (a > 0.5) return dsDegMin;
    if (a > 1.0 / 120) return dsDegMinSec;
    return dsDegMinSecHund;
}

// The rounded parts as the style shows them, for the zero rule.
Dms RoundedFor(std::uint8_t style, Dms p) {
    if (style == dsDegMin) RoundToMinutes(p);
    if (style == dsDegMinSec || style == dsWords) RoundToSeconds(p);
    return p;
}

std::string BuildDeg(std::uint8_t Style, double X) {
    std::uint8_t style = Style == dsAuto ? AutoStyle(X) : Style;
    if (style > dsWords) return {};
    Dms parts = SplitAbs(X);
    Dms rounded = RoundedFor(style, parts);
    // This comes before the layouts, so an exact 0 in the ordinal style gives a plain 0 with the
    // degree sign, not 01.
    if (rounded.D == 0 && rounded.M == 0 && rounded.S == 0 && rounded.H == 0)
        return style == dsWords ? "0deg" : std::string("0") + DegreeSign;
    // An X of exactly 0 has already returned above, so the minus only ever stands before negative
    // angles.
    std::string sign = X <= 0 ? "-" : "";
    // DegreeText rounds for itself and must get the unrounded parts. Rounding keeps the seconds,
    // so passing the rounded parts would round twice: 5 minutes 40 seconds would become 7 minutes
    // instead of 6.
    return sign + DegreeText(style, parts, true, "s");
}

// Sign number and degrees within the sign, split, of a longitude.
struct ZodiacParts {
    std::uint8_t Sign;
    double Within;
    Dms Parts;
};

ZodiacParts SplitZodiac(double Lon) {
    // The addition, a hundredth of a second of arc, lifts a longitude such as 29.9999999 over the
    // sign boundary, so truncation does not leave it at 29 59 59. A sum above 360 is held at 360.
    double b = static_cast<double>(Lon + static_cast<long double>(ZodiacEpsilon));
    if (b > 360) b = 360;
    ZodiacParts z;
    z.Sign = SignOf(b);
    z.Within = NormMod(30, b);
    z.Parts = SplitAbs(z.Within);
    return z;
}

std::string ZodiacText(std::uint8_t Style, double Lon, const std::string& sign) {
    ZodiacParts z = SplitZodiac(Lon);
    Dms p = z.Parts;
    switch (Style) {
        case 0:
        case 1:
        case 2:
        case 3: {
            ShortString degrees;
            // The degrees go through FormatDeg with all its rules, including the dropped zero
            // minutes.
            FormatDeg(Style, degrees, z.Within);
            return degrees + " " + sign;
        }
        // In these three styles the degrees are not padded and the sign stands against the digits:
        // 12.5 in the first sign gives 13Ar as ordinal and 12Ar30 as compact.
        case zsOrdinal: return IntToShortStr(p.D + 1) + sign;
        case zsCompact: RoundToMinutes(p); return IntToShortStr(p.D) + sign + Two(p.M);
        case zsCompactMarks:
            RoundToMinutes(p);
            return IntToShortStr(p.D) + DegreeSign + sign + Two(p.M) + "'";
        default: return {};
    }
}

// Zero falls to the second letter in both functions: S here, W below.
std::string NorthSouth(double v) { return v > 0 ? "N" : "S"; }
std::string EastWest(double v) { return v > 0 ? "E" : "W"; }

void FormatPackedCoordinate(double v, const std::string& letter, std::uint8_t Style,
                            ShortString& Result) {
    // The letter carries the sign, so the digits come from the magnitude. The value is packed
    // D.MMSS: style 0 prints it unconverted, and style 1 takes it apart, 55.4521 giving 55 degrees
    // 45 minutes 21 seconds.
    double a = std::fabs(v);
    switch (Style) {
        case 0: Result = CutTo(RealToShortStr(a, 8, 4) + " " + letter); return;
        case 1: {
            std::int32_t d, m, s;
            SplitPacked(a, d, m, s);
            Result = CutTo(Two(d) + DegreeSign + Two(m) + "'" + Two(s) + kQuote + letter);
            return;
        }
        case 2: Result = CutTo(RealToShortStr(a, 6, 2) + letter); return;
        default: Result.clear();
    }
}

}  // namespace

void FormatDeg(std::uint8_t Style, ShortString& Result, double X) {
    // An exception raised while splitting or building ends here as an empty text. FormatDegNS and
    // the zodiac routines have no such catch around their own splitting.
    try {
        Result = CutTo(BuildDeg(Style, X));
    } catch (const std::exception&) {
        Result.clear();
    }
}

void FormatDegNS(std::uint8_t Style, ShortString& Result, double X) {
    // dsAuto (10) is refused here as well, since only FormatDeg chooses a style from the size of
    // the angle.
    if (Style > dsWords) {
        Result.clear();
        return;
    }
    std::string text = DegreeText(Style, SplitAbs(X), false, "s  ");
    Result = CutTo(text + NorthSouth(X));
}

void FormatZodiacGlyph(std::uint8_t Style, ShortString& Result, double Lon) {
    // Must precede the test against zsCompactMarks, which would reject 100..103 too. The remainder
    // is the degree style: 101 is degrees and minutes with an upper-case abbreviation.
    if (Style >= zsUpperAbbr && Style <= zsUpperAbbr + 3) {
        ZodiacParts z = SplitZodiac(Lon);
        ShortString degrees;
        FormatDeg(static_cast<std::uint8_t>(Style - zsUpperAbbr), degrees, z.Within);
        Result = CutTo(degrees + " " + UpperCase(SignAbbr[z.Sign]));
        return;
    }
    if (Style > zsCompactMarks) {
        Result.clear();
        return;
    }
    std::uint8_t sign = SplitZodiac(Lon).Sign;
    // Only the low byte of the table entry is used, giving a text of one character.
    std::string glyph(1, static_cast<char>(SignGlyphChars[sign] & 0xFF));
    Result = CutTo(ZodiacText(Style, Lon, glyph));
}

void FormatZodiacAbbr(std::uint8_t Style, ShortString& Result, double Lon) {
    if (Style > zsCompactMarks) {
        Result.clear();
        return;
    }
    // The longitude is split here for the sign and again in ZodiacText for the degrees. Both go
    // through SplitZodiac, so near a boundary the two still agree.
    Result = CutTo(ZodiacText(Style, Lon, SignAbbr[SplitZodiac(Lon).Sign]));
}

void FormatPackedNumber(std::uint8_t Style, ShortString& Result, double X) {
    switch (Style) {
        case 0: Result = IntToShortStr(TruncInt(X) + 1); return;
        // Rounds to whole seconds first and then to minutes: 12.5125 becomes 12.3045, then 12.31.
        case 2: Result = RealToShortStr(PackedToMinutes(DecToPackedRound(X)), 6, 2); return;
        case 4: Result = RealToShortStr(DecToPackedRound(X), 8, 4); return;
        default: Result.clear();
    }
}

void FormatLat(const TChartHeader& Header, std::uint8_t Style, ShortString& Result) {
    FormatPackedCoordinate(Header.Latitude, NorthSouth(Header.Latitude), Style, Result);
}

void FormatLon(const TChartHeader& Header, std::uint8_t Style, ShortString& Result) {
    FormatPackedCoordinate(Header.Longitude, EastWest(Header.Longitude), Style, Result);
}

void FormatZone(const TChartHeader& Header, ShortString& Result) {
    double v = Header.Zone;
    // Taken first because EastWest would label a zero zone W.
    if (v == 0) {
        Result = "GMT";
        return;
    }
    double a = std::fabs(v);
    // Whole hours print without decimals. Otherwise the packed value is printed as it stands, so
    // 5.3 means five hours thirty minutes.
    if (a == std::trunc(a))
        Result = CutTo("TZ=" + IntToShortStr(RoundInt(a)) + " " + EastWest(v));
    else
        Result = CutTo("TZ=" + RealToShortStr(a, 8, 4) + " " + EastWest(v));
}

}  // namespace natal
