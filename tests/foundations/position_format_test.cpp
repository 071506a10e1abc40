/*
 * Checks the texts for angles, declinations, zodiac positions, packed numbers and the place and
 * zone of a header. Small helpers call one formatter each and return its text, and tables pair a
 * style and a value with the exact bytes expected. An unknown style gives an empty text
 * throughout. The zodiac glyph styles read the sign characters from the glyph tables, which must
 * be filled first.
 */
#include "foundations/position_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundations/glyph_tables.h"

namespace natal {
namespace {

// The texts below are bytes: "\xB0" is the degree sign, "\"" the double quote.
std::string Deg(std::uint8_t style, double x) {
    // The old content makes a formatter that returns without writing visible.
    ShortString text = "junk";
    FormatDeg(style, text, x);
    return text;
}

std::string DegNS(std::uint8_t style, double x) {
    ShortString text = "junk";
    FormatDegNS(style, text, x);
    return text;
}

std::string Abbr(std::uint8_t style, double lon) {
    ShortString text = "junk";
    FormatZodiacAbbr(style, text, lon);
    return text;
}

std::string Glyph(std::uint8_t style, double lon) {
    ShortString text = "junk";
    FormatZodiacGlyph(style, text, lon);
    return text;
}

// Fractions of a degree, used to write a value as degrees, minutes and seconds.
constexpr double kMin = 1.0 / 60, kSec = 1.0 / 3600;

struct TextCase {
    std::uint8_t style;
    double x;
    const char* text;
};

TEST(PositionFormat, FormatDegLayouts) {
    // Whole-degree styles count the degree that has begun: 123.4567 gives 124 and -0.5 gives -01,
    // while exactly 0 stays 0. Style 10 adds detail as the angle gets smaller, from degrees alone
    // at 123 to hundredths of a second at 0.005. Style 1 leaves out minutes that are zero.
    const TextCase cases[] = {
        {0, 123.4567, "124\xB0"},
        {1, 123.4567,
         "123\xB0"
         "27'"},
        {2, 123.4567,
         "123\xB0"
         "27'24\""},
        {3, 123.4567,
         "123\xB0"
         "27'24.11\""},  // the Double 123.4567 holds 24.1199... seconds
        {4, 123.4567, "123deg27m24s"},
        {10, 123.4567, "124\xB0"},
        {0, 0, "0\xB0"},
        {1, 0, "0\xB0"},
        {4, 0, "0deg"},
        {1, -5.5,
         "-05\xB0"
         "30'"},
        {10, 0.2,
         "00\xB0"
         "12'00\""},
        {1, 12.99999, "13\xB0"},
        {1, 12 + 59 * kMin + 45 * kSec, "13\xB0"},
        {1, 12 + 59 * kMin + 30.99 * kSec,
         "12\xB0"
         "59'"},  // 30.99 seconds are dropped
        {2, 5 + 59 * kMin + 59.6 * kSec,
         "06\xB0"
         "00'00\""},
        {0, -0.5, "-01\xB0"},
        {10, 0.6,
         "00\xB0"
         "36'"},
        {10, 0.005,
         "00\xB0"
         "00'18.00\""},
        {10, -200, "-201\xB0"},
        {1, 7, "07\xB0"},
        {5, 10, ""},
        {11, 10, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Deg(c.style, c.x), c.text) << int(c.style) << " " << c.x;
}

TEST(PositionFormat, FormatDegGivesEmptyTextOnFailure) {
    // A value too large to convert and one that is not a number are both answered with an empty
    // text.
    EXPECT_EQ(Deg(1, 1e10), "");
    EXPECT_EQ(Deg(1, std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(PositionFormat, FormatDegNSLayouts) {
    // The letter replaces the sign, so -0.25 has no minus. N needs a value above zero, and 0
    // itself gives S. Zero minutes are kept here, unlike in FormatDeg.
    const TextCase cases[] = {
        {0, 23.4393, "24\xB0N"},
        {1, 23.4393,
         "23\xB0"
         "26'N"},
        {2, 23.4393,
         "23\xB0"
         "26'21\"N"},
        {3, 23.4393,
         "23\xB0"
         "26'21.47\"N"},
        {4, 23.4393, "23deg26m21s  N"},
        {1, 0,
         "00\xB0"
         "00'S"},
        {4, -0.25, "00deg15m00s  S"},
        {2, -23.4393,
         "23\xB0"
         "26'21\"S"},
        {5, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DegNS(c.style, c.x), c.text) << int(c.style) << " " << c.x;
}

TEST(PositionFormat, ZodiacAbbreviations) {
    // 72.5761 is 12.5761 degrees into the third sign, and 0.5761 * 60 = 34.57 rounds to 35
    // minutes. The sign is fixed before rounding, so 359.9999 becomes 30 degrees of Pisces and not
    // 0 of Aries, while exactly 360 does start again at Aries.
    const TextCase cases[] = {
        {0, 72.5761, "13\xB0 Gem"},
        {1, 72.5761,
         "12\xB0"
         "35' Gem"},
        {2, 72.5761,
         "12\xB0"
         "34'34\" Gem"},
        {3, 72.5761,
         "12\xB0"
         "34'33.96\" Gem"},
        {4, 72.5761, "13Gem"},
        {5, 72.5761, "12Gem35"},
        {6, 72.5761, "12\xB0Gem35'"},
        {5, 12.5667, "12Ar34"},
        {5, 0.0, "0Ar00"},
        {5, 360.0, "0Ar00"},
        {5, 359.9999, "30Pis00"},
        {5, 29.995, "30Ar00"},
        {1, 330 + 29 + 59 * kMin + 45 * kSec, "30\xB0 Pis"},
        {5, 215.5, "5Sc30"},
        {101, 72.5761, ""},
        {7, 72.5761, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Abbr(c.style, c.x), c.text) << int(c.style) << " " << c.x;
}

TEST(PositionFormat, ZodiacGlyphs) {
    // The expected bytes come from SignGlyphChars, so the tables are filled here whatever ran
    // before.
    InitAstroTables();
    EXPECT_EQ(Glyph(5, 72.5761),
              "12\xAA"
              "35");  // the sign glyph of Gemini is the character 170
    EXPECT_EQ(Glyph(101, 72.5761),
              "12\xB0"
              "35' GEM");
    // 290 is exactly 20 degrees into the sign, and the whole-degree rule shows it as 21; the 0
    // degrees in the next case stay 0.
    EXPECT_EQ(Glyph(100, 290.0), "21\xB0 CAPR");
    EXPECT_EQ(Glyph(100, 300.0), "0\xB0 AQ");
    EXPECT_EQ(Glyph(104, 72.5761), "");
    EXPECT_EQ(Glyph(7, 72.5761), "");
    std::string first = Glyph(4, 10.0);
    ASSERT_EQ(first.size(), 3u);
    // The cast is needed because a plain char may be signed, which would make codes above 127
    // negative.
    EXPECT_EQ(static_cast<unsigned char>(first[2]), SignGlyphChars[1]);
}

TEST(PositionFormat, PackedNumbers) {
    ShortString text;
    // The style is the number of packed decimals: 0, 2 or 4. Half a degree is written as .30, that
    // is 30 minutes.
    FormatPackedNumber(0, text, 12.5);
    EXPECT_EQ(text, "13");
    FormatPackedNumber(2, text, 12.5);
    EXPECT_EQ(text, " 12.30");
    FormatPackedNumber(4, text, 12.5);
    EXPECT_EQ(text, " 12.3000");
    // 0.99999 of a degree is 3599.96 seconds, which rounds to 3600 and has to carry into 13 and
    // not appear as 60 seconds.
    FormatPackedNumber(4, text, 12.99999);
    EXPECT_EQ(text, " 13.0000");
    FormatPackedNumber(1, text, 12.5);
    EXPECT_EQ(text, "");
}

TEST(PositionFormat, HeaderPlaceAndZone) {
    TChartHeader header;
    // Header values are already packed: 40.43 means 40 degrees 43 minutes, as style 1 shows.
    header.Latitude = 40.43;
    header.Longitude = -74.0015;
    struct Case {
        std::uint8_t style;
        const char* lat;
        const char* lon;
    };
    const Case cases[] = {
        {0, " 40.4300 N", " 74.0015 W"},
        {1,
         "40\xB0"
         "43'00\"N",
         "74\xB0"
         "00'15\"W"},
        {2, " 40.43N", " 74.00W"},
        {3, "", ""},
    };
    for (const auto& c : cases) {
        ShortString lat, lon;
        FormatLat(header, c.style, lat);
        FormatLon(header, c.style, lon);
        EXPECT_EQ(lat, c.lat);
        EXPECT_EQ(lon, c.lon);
    }
    header.Latitude = 0;
    header.Longitude = 0;
    ShortString lat, lon;
    FormatLat(header, 2, lat);
    FormatLon(header, 2, lon);
    // Zero has no direction of its own and falls to S and W, the side of the negative values.
    EXPECT_EQ(lat.back(), 'S');
    EXPECT_EQ(lon.back(), 'W');

    struct ZoneCase {
        double zone;
        const char* text;
    };
    // Whole hours are written without decimals. Other zones keep their packed form, so 5.30
    // appears as 5.3000 and not as 5.5, and the sign becomes E or W.
    const ZoneCase zones[] = {{3, "TZ=3 E"},
                              {-5.0, "TZ=5 W"},
                              {-5.30, "TZ=  5.3000 W"},
                              {0, "GMT"},
                              {5.45, "TZ=  5.4500 E"}};
    for (const auto& z : zones) {
        header.Zone = z.zone;
        ShortString text;
        FormatZone(header, text);
        EXPECT_EQ(text, z.text) << z.zone;
    }
}

}  // namespace
}  // namespace natal
