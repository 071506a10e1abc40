/*
 * Holds the constant data that ties a character code to the face and the text drawn for it. Each
 * row names one face for its whole text, so every character of that text has to come from the same
 * face. The rows are grouped by meaning and not sorted by code, so finding a code takes a scan or
 * an index built from the table. No code occurs twice.
 */
#include "platform/orva_glyphs.h"

namespace natal::platform {

namespace {
// Short names for the three faces the rows use, to keep each row on one line. The bold sans face
// has no row.
constexpr FaceId S = FaceId::Symbola;
constexpr FaceId N2 = FaceId::NotoSansSymbols2;
constexpr FaceId T = FaceId::LiberationSans;
}  // namespace

// The count is part of the type and is repeated in the header, so a new row means changing both.
// One row too many does not compile, while one too few would leave an empty row with code 0. A
// text may hold several characters: code 166 draws two symbols and 220 draws three digits. Some
// codes are plain ASCII: 97 is the letter "a" in other fonts but draws Mercury here, while 98 has
// no row and stays text. The views refer to string literals, which last as long as the program.
const std::array<OrvaGlyph, 77> kOrvaGlyphs = {{
    // Bodies.
    {91, S, U"\u2609", "Sun"},
    {95, S, U"\u263D", "Moon"},
    {97, S, U"\u263F", "Mercury"},
    {99, S, U"\u2640", "Venus"},
    {103, S, U"\u2642", "Mars"},
    {106, S, U"\u2643", "Jupiter"},
    {109, S, U"\u2644", "Saturn"},
    {111, S, U"\u2645", "Uranus"},
    {114, S, U"\u2646", "Neptune"},
    {119, S, U"\u2647", "Pluto"},
    {120, S, U"\u26B7", "Chiron"},
    {122, S, U"\u26B3", "Ceres"},
    {123, S, U"\u26B5", "Juno"},
    {124, S, U"\u26B4", "Pallas"},
    {125, S, U"\u26B6", "Vesta"},
    {252, S, U"\u25D0", "Eclipse"},
    {248, S, U"\u25D1", "Eclipse Next"},
    {250, S, U"\u25CF", "New Moon"},
    {132, T, U"1", "Asc"},
    {235, T, U"2", "2-H"},
    {236, T, U"3", "3- H"},
    {237, T, U"4", "IC"},
    {238, T, U"5", "5- H"},
    {171, T, U"6", "6- H"},
    {139, T, U"7", "DSC"},
    {147, T, U"8", "8- H"},
    {149, T, U"9", "9- H"},
    {155, T, U"10", "MC"},
    {239, T, U"11", "11- H"},
    {240, T, U"12", "12- H"},
    {241, S, U"\u260A", "North Node"},
    {242, S, U"\u260B", "South Node"},
    {121, N2, U"\u2BDD", "White Moon"},
    {160, S, U"\u26B8", "Black Moon"},
    {243, T, U"Pc", "Picture"},
    {255, S, U"\u2297", "Prs Fortune"},
    {166, S, U"\u2297\u2644", "Prs Saturn"},
    {126, N2, U"\u2BD8", "Proserpine"},
    {162, T, U"Ep", "Ep"},
    {161, T, U"Vx", "Vx"},
    {253, S, U"\u2295", "Earth"},  // body 0 of a heliocentric chart
    // Signs.
    {165, S, U"\u2648", "Aries"},
    {167, S, U"\u2649", "Taurus"},
    {170, S, U"\u264A", "Gemini"},
    {174, S, U"\u264B", "Cancer"},
    {177, S, U"\u264C", "Leo"},
    {180, S, U"\u264D", "Virgo"},
    {182, S, U"\u264E", "Libra"},
    {184, S, U"\u264F", "Scorpio"},
    {190, S, U"\u2650", "Sagittarius"},
    {191, S, U"\u2651", "Capricorn"},
    {195, S, U"\u2652", "Aquarius"},
    {198, S, U"\u2653", "Pisces"},
    // Aspects.
    {201, S, U"\u260C", "conjunction"},
    {204, S, U"\u26B9", "sextile"},
    {205, S, U"\u25A1", "square"},
    {207, S, U"\u25B3", "trine"},
    {210, S, U"\u260D", "opposition"},
    {211, S, U"\u26BA", "semi-sextile"},
    {213, S, U"\u26BB", "quincunx"},
    {215, S, U"\u2220", "semi-square"},
    {216, S, U"\u26BC", "sesquiquadrate"},
    {218, N2, U"\u2BF5", "quintile"},
    {219, T, U"36", "decile"},
    {220, T, U"144", "bi-quintile"},
    {223, N2, U"\u2BF8", "tredecile"},
    {225, T, U"51", "septile"},
    {226, N2, U"\u2BF4", "novile"},
    {227, N2, U"\u2BF6", "bi-novile"},
    {228, T, U"20", "semi-novile"},
    {229, N2, U"\u2BF7", "100 degrees"},
    {230, T, U"A", "antiscion"},
    {231, T, U"cA", "contra-antiscion"},
    {232, N2, U"\u2BF3", "vigintile"},
    {233, S, U"\u2225", "parallel"},
    {234, S, U"\u22D5", "contra-parallel"},
    // Label mark.
    {35, S, U"\u211E", "retrograde"},
}};

}  // namespace natal::platform
