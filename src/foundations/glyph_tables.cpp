/*
 * Builds the glyph records of bodies, signs and aspects and derives the plain character tables
 * from them. The body records are listed by hand, while small builder functions fill the sign,
 * aspect and index tables at start-up. InitAstroTables then copies the codes out, called by the
 * initialiser of the constant at the end. Initialisation within one source file follows the order
 * of definition, so the records must stay above that constant. Static initialisers in other files
 * have no such guarantee and must not rely on these tables.
 */
#include "foundations/glyph_tables.h"

namespace natal {

namespace {
const char* const Orva = "OrvaFont";

TGlyphRec Glyph(std::uint16_t code, std::uint16_t size, TFontStyles style, TColor color) {
    return TGlyphRec{code, Orva, size, style, color};
}
// Body glyphs carry no style bits and vary in size and colour; the aspect glyphs below are bold
// with one common size.
TGlyphRec Body(std::uint16_t code, std::uint16_t size, TColor color) {
    return Glyph(code, size, 0, color);
}

// Red is the low byte, so 0x0090FF means red 255, green 144, blue 0.
constexpr TColor clSunOrange = 0x0090FF;
constexpr TColor clMoonBlue = 0xA00000;
constexpr TColor clFireRed = 0x000091;

OffsetArray<TGlyphRec, 1, SignCount> BuiltInSignGlyphs() {
    static constexpr std::uint16_t codes[SignCount] = {165, 167, 170, 174, 177, 180,
                                                       182, 184, 190, 191, 195, 198};
    // The four colours repeat along the signs: 1, 5 and 9 take clFireRed, 2, 6 and 10 clBlack, and
    // so on.
    static constexpr TColor cycle[4] = {clFireRed, clBlack, clNavy, clGreen};
    OffsetArray<TGlyphRec, 1, SignCount> signs;
    for (int sign = 1; sign <= SignCount; ++sign) {
        signs[sign] = Glyph(codes[sign - 1], 20, 0, cycle[(sign - 1) % 4]);
    }
    return signs;
}

// Gives each of the 84 slots a record, so a lookup by an aspect number in range finds a character
// to draw.
OffsetArray<TGlyphRec, 1, AspectSlotCount> BuiltInAspectGlyphs() {
    struct Row {
        std::uint16_t code;
        TColor color;
    };
    // Row n - 1 belongs to aspect n. Code 215 occurs twice, maroon for aspect 8 and black for
    // aspect 24, so only the colour tells those two apart.
    static constexpr Row defined[24] = {
        {201, clRed},   {204, clGreen},  {205, clRed},    {207, clGreen},  {210, clRed},
        {211, clGreen}, {213, clMaroon}, {215, clMaroon}, {216, clMaroon}, {218, clNavy},
        {219, clNavy},  {220, clNavy},   {223, clNavy},   {225, clBlack},  {226, clTeal},
        {227, clTeal},  {228, clTeal},   {229, clTeal},   {230, clBlack},  {231, clBlack},
        {232, clTeal},  {233, clBlack},  {234, clBlack},  {215, clBlack},
    };
    OffsetArray<TGlyphRec, 1, AspectSlotCount> aspects;
    for (int aspect = 1; aspect <= AspectSlotCount; ++aspect) {
        // Empty slots take the conjunction's glyph.
        const Row row = aspect <= 24 ? defined[aspect - 1] : Row{201, clRed};
        aspects[aspect] = Glyph(row.code, 20, fsBold, row.color);
    }
    return aspects;
}

std::array<std::int16_t, BodyCount> BuiltInOrderTable12() {
    // The braces zero the whole array and the loop sets only the first twelve entries: index 0
    // holds 1, index 11 holds 12, and 12 to 39 keep 0.
    std::array<std::int16_t, BodyCount> order{};
    for (int i = 0; i < 12; ++i)
        order[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    return order;
}

std::array<std::int16_t, BodyCount> IdentityGlyphIndex() {
    std::array<std::int16_t, BodyCount> index{};
    for (int i = 0; i < BodyCount; ++i)
        index[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    return index;
}
}  // namespace

// The place in the list is the body index, so the rows must keep the order of TBodyIndex: the
// nineteenth row, Asc, is body 18. Leaving out a row would still compile, but would shift the
// later bodies to wrong glyphs and leave the last record zeroed.
const std::array<TGlyphRec, BodyCount> ObjectGlyphs = {
    Body(91, 34, clSunOrange),  // Sun
    Body(95, 27, clMoonBlue),   // Moon
    Body(97, 27, clTeal),       // Mercury
    Body(99, 30, clGreen),      // Venus
    Body(103, 27, clRed),       // Mars
    Body(106, 27, clPurple),    // Jupiter
    Body(109, 27, clBlack),     // Saturn
    Body(111, 27, clPurple),    // Uranus
    Body(114, 27, clTeal),      // Neptune
    Body(119, 27, clPurple),    // Pluto
    Body(120, 27, clBlack),     // Chiron
    Body(122, 27, clBlack),     // Ceres
    Body(123, 27, clBlack),     // Juno
    Body(124, 27, clBlack),     // Pallas
    Body(125, 27, clBlack),     // Vesta
    Body(252, 27, clBlack),     // Eclipse
    Body(248, 27, clBlack),     // Eclipse Next
    Body(250, 27, clBlack),     // New Moon
    Body(132, 27, clPurple),    // Asc
    Body(235, 27, clBlack),     // 2-H
    Body(236, 27, clBlack),     // 3- H
    Body(237, 27, clPurple),    // IC
    Body(238, 27, clBlack),     // 5- H
    Body(171, 25, clBlack),     // 6- H
    Body(139, 25, clPurple),    // DSC
    Body(147, 25, clBlack),     // 8- H
    Body(149, 25, clBlack),     // 9- H
    Body(155, 25, clPurple),    // MC
    Body(239, 25, clBlack),     // 11- H
    Body(240, 25, clBlack),     // 12- H
    Body(241, 27, clPurple),    // North Node
    Body(242, 27, clBlack),     // South Node
    Body(121, 31, clPurple),    // White Moon
    Body(160, 31, clBlack),     // Black Moon
    Body(243, 27, clBlack),     // Picture
    Body(255, 27, clBlack),     // Prs Fortune
    Body(166, 27, clPurple),    // Prs Saturn
    Body(126, 25, clBlack),     // Proserpine
    Body(162, 25, clBlack),     // Ep
    Body(161, 25, clBlack),     // Vx
};

const OffsetArray<TGlyphRec, 1, SignCount> SignGlyphs = BuiltInSignGlyphs();
const OffsetArray<TGlyphRec, 1, AspectSlotCount> AspectGlyphs = BuiltInAspectGlyphs();

// These hold zeros until InitAstroTables runs. They are writable copies, so a change made here
// does not reach the records.
std::array<std::uint16_t, BodyCount> ObjectGlyphChars{};
OffsetArray<std::uint16_t, 1, SignCount> SignGlyphChars{};
OffsetArray<std::uint16_t, 1, AspectSlotCount> AspectGlyphChars{};
TMainBodyValues BlankValues{};

const std::array<std::int16_t, BodyCount> GlyphIndex = IdentityGlyphIndex();
const std::array<std::int16_t, BodyCount> OrderTable12 = BuiltInOrderTable12();

void InitAstroTables() {
    for (int body = 0; body < BodyCount; ++body) {
        ObjectGlyphChars[static_cast<std::size_t>(body)] =
            ObjectGlyphs[static_cast<std::size_t>(body)].CharCode;
    }
    for (int sign = 1; sign <= SignCount; ++sign) SignGlyphChars[sign] = SignGlyphs[sign].CharCode;
    for (int aspect = 1; aspect <= AspectSlotCount; ++aspect) {
        AspectGlyphChars[aspect] = AspectGlyphs[aspect].CharCode;
    }
    // A zero left here would read as a real speed of 0 rather than a missing one.
    BlankValues.fill(NoValue);
}

namespace {
// Library start-up: the tables above are defined earlier in this file, so they
// are initialised before this runs.
[[maybe_unused]] const bool astroTablesReady = (InitAstroTables(), true);
}  // namespace

}  // namespace natal
