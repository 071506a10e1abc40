/*
 * Checks that the font faces are installed, that font names resolve to the right face, and that
 * the Orva codes can be drawn from those faces. The table tests compare kOrvaGlyphs from two
 * sides: with the characters the faces really hold, and with the codes that the object, sign and
 * aspect records use. They need the real fonts on the machine, reached through the shared
 * FontLibrary instance.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <set>

#include "foundations/glyph_tables.h"
#include "platform/orva_glyphs.h"

namespace natal::platform {
namespace {

TEST(FontLibraryTest, EveryFaceIsInstalled) {
    EXPECT_EQ(FontLibrary::Instance().MissingFaces(), "");
}

// Fontconfig answers an unknown family with its nearest match, so the lookup has to tell a
// substitute from the family asked for; an empty path means missing.
TEST(FontLibraryTest, AFamilyThatFontconfigSubstitutesCountsAsMissing) {
    EXPECT_EQ(FindFaceFile("OrvaFont", "Regular"), "");
    EXPECT_EQ(FindFaceFile("No Such Family 7", "Regular"), "");
    EXPECT_NE(FindFaceFile("Liberation Sans", "Regular"), "");
}

TEST(OrvaTableTest, EveryCodeIsDrawnFromAFaceThatHasIt) {
    const FontLibrary& lib = FontLibrary::Instance();
    for (const OrvaGlyph& g : kOrvaGlyphs) {
        FT_Face face = lib.Face(g.face);
        ASSERT_NE(face, nullptr) << DescribeFace(g.face).family << " ("
                                 << DescribeFace(g.face).package << ") is not installed";
        for (char32_t cp : g.text) {
            // FreeType gives index 0 for a character that the face lacks.
            EXPECT_NE(FT_Get_Char_Index(face, cp), 0u)
                << "code " << int(g.code) << " (" << g.meaning << "): U+" << std::hex
                << static_cast<unsigned>(cp) << " missing in " << DescribeFace(g.face).family;
        }
        // One glyph for each character of the text, so a code made of several characters loses
        // none.
        EXPECT_EQ(lib.GlyphsOf(LogicalFontKind::Orva, g.code).size(), g.text.size()) << g.meaning;
    }
}

TEST(OrvaTableTest, CodesAreUniqueAndCoverEveryGlyphRecord) {
    std::set<int> codes;
    for (const OrvaGlyph& g : kOrvaGlyphs) {
        EXPECT_TRUE(codes.insert(g.code).second) << "code " << int(g.code) << " twice";
    }
    for (const TGlyphRec& r : ObjectGlyphs) EXPECT_TRUE(codes.count(r.CharCode)) << r.CharCode;
    for (const TGlyphRec& r : SignGlyphs) EXPECT_TRUE(codes.count(r.CharCode)) << r.CharCode;
    for (const TGlyphRec& r : AspectGlyphs) EXPECT_TRUE(codes.count(r.CharCode)) << r.CharCode;
    EXPECT_TRUE(codes.count('#')) << "the retrograde mark";
}

TEST(OrvaTableTest, LabelBytesStayText) {
    // The position labels mix digits, the degree sign and quotes with glyphs.
    const FontLibrary& lib = FontLibrary::Instance();
    // The bytes are unsigned, so the degree sign is 176 and not a negative code.
    for (unsigned char b : std::string("0123456789\xB0'\". ()H")) {
        const auto& glyphs = lib.GlyphsOf(LogicalFontKind::Orva, b);
        ASSERT_EQ(glyphs.size(), 1u) << int(b);
        EXPECT_EQ(glyphs[0].face, FaceId::LiberationSans) << int(b);
    }
    EXPECT_TRUE(lib.GlyphsOf(LogicalFontKind::Orva, 1).empty())
        << "the label separator draws nothing";
}

TEST(LogicalFontTest, NamesMapToFaces) {
    EXPECT_EQ(LogicalFontFor("OrvaFont", 0, 0), LogicalFontKind::Orva);
    EXPECT_EQ(LogicalFontFor("orvafont", 0, 0), LogicalFontKind::Orva);
    EXPECT_EQ(LogicalFontFor("Arial", 0, 0), LogicalFontKind::Sans);
    EXPECT_EQ(LogicalFontFor("Areal", 0, 0), LogicalFontKind::Sans);
    EXPECT_EQ(LogicalFontFor("Arial", fsBold, 0), LogicalFontKind::SansBold);
    // A given weight decides over the style flag: fsBold with 400 is plain, and 700 without it is
    // bold. Weight 0 leaves the choice to the flag.
    EXPECT_EQ(LogicalFontFor("Arial", fsBold, 400), LogicalFontKind::Sans);
    EXPECT_EQ(LogicalFontFor("Arial", 0, 700), LogicalFontKind::SansBold);
}

}  // namespace
}  // namespace natal::platform
