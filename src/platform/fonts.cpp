/*
 * Finds the font files of a fixed set of faces through fontconfig, opens them with FreeType, and
 * works out in advance which glyphs each byte of text draws. The FontLibrary constructor does all
 * of this once, on the first call of Instance(); later calls only read the finished tables. A face
 * that cannot be found or opened stays null: its glyph lists come out empty, its profile falls
 * back to fixed numbers, and MissingFaces() names it. LogicalFontFor turns a requested font name,
 * style and weight into the kind that selects a row of those tables.
 */
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include FT_TRUETYPE_TABLES_H

#include <cmath>

#include "platform/orva_glyphs.h"
#include "rtl/codepage.h"

namespace natal::platform {

namespace {

// Indexed by the numeric value of FaceId, so the order here must follow that enum.
constexpr FaceDescription kFaces[kFaceCount] = {
    {"Symbola", "Regular", "fonts-symbola"},
    {"Noto Sans Symbols2", "Regular", "fonts-noto-core"},
    {"Liberation Sans", "Regular", "fonts-liberation2"},
    {"Liberation Sans", "Bold", "fonts-liberation2"},
};

// The symbol font's own cell: 0.85 em above the baseline and 0.15 below, so
// the cell is one em and the symbols sit in its middle.
constexpr double kOrvaAscent = 0.85;
constexpr double kOrvaDescent = 0.15;

bool SameFamily(const char* a, const char* b) {
    return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(a),
                              reinterpret_cast<const FcChar8*>(b)) == 0;
}

// Bytes below 0x80 are ASCII and map to themselves; the rest index the table from 0, so 0xC0 reads
// entry 0x40.
char32_t Cp1251ToUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    return kCp1251High[byte - 0x80];
}

// All measures are fractions of the em, so a caller can scale them by any pixel size.
FontProfile ProfileOfFace(FT_Face face) {
    FontProfile p{0.905, 0.212, 0.106, 0.073};  // Arial-like fallback
    if (face == nullptr) return p;
    const double em = face->units_per_EM;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        p.ascent = os2->usWinAscent / em;
        p.descent = os2->usWinDescent / em;
    }
    // FreeType gives the underline position as negative below the baseline; the sign is turned so
    // that down is positive. With 2048 units per em, -217 becomes 0.106.
    p.underlinePosition = -face->underline_position / em;
    p.underlineThickness = face->underline_thickness / em;
    return p;
}

}  // namespace

const FaceDescription& DescribeFace(FaceId id) { return kFaces[static_cast<int>(id)]; }

namespace {

// Looks the family up in a configuration of our own, so that no process-wide
// fontconfig state is left behind.
std::string FindFaceFileIn(FcConfig* config, const char* family, const char* style) {
    if (config == nullptr) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style));
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match != nullptr) {
        FcChar8* matchedFamily = nullptr;
        FcChar8* matchedFile = nullptr;
        // Fontconfig answers with the nearest font it has, even of another family, so the family
        // is compared before the file is accepted. Both strings belong to the match, hence the
        // copy before it is destroyed.
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch &&
            SameFamily(reinterpret_cast<const char*>(matchedFamily), family)) {
            file = reinterpret_cast<const char*>(matchedFile);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

std::string FindFaceFile(const char* family, const char* style) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::string file = FindFaceFileIn(config, family, style);
    if (config) FcConfigDestroy(config);
    return file;
}

const FontLibrary& FontLibrary::Instance() {
    // Allocated and never deleted, so references to its glyph lists and profiles stay valid even
    // while other statics are destroyed at exit.
    static const FontLibrary* library = new FontLibrary();  // lives as long as the process
    return *library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (int i = 0; i < kFaceCount; ++i) {
        files_[i] = FindFaceFileIn(config, kFaces[i].family, kFaces[i].style);
        if (library_ == nullptr || files_[i].empty()) continue;
        FT_Face face = nullptr;
        if (FT_New_Face(library_, files_[i].c_str(), 0, &face) == 0) faces_[i] = face;
    }
    if (config) FcConfigDestroy(config);

    // An empty list means nothing to draw. Index 0 is FreeType's answer for a character the face
    // lacks, and is dropped so that no missing-glyph box appears.
    auto glyphOf = [this](FaceId id, char32_t cp) -> std::vector<FaceGlyph> {
        FT_Face face = Face(id);
        if (face == nullptr || cp == 0) return {};
        const unsigned index = FT_Get_Char_Index(face, cp);
        if (index == 0) return {};
        return {FaceGlyph{id, index}};
    };

    const int orva = static_cast<int>(LogicalFontKind::Orva);
    const int sans = static_cast<int>(LogicalFontKind::Sans);
    const int bold = static_cast<int>(LogicalFontKind::SansBold);
    for (int b = 32; b < 256; ++b) {
        const char32_t cp = Cp1251ToUnicode(static_cast<unsigned char>(b));
        glyphs_[sans][b] = glyphOf(FaceId::LiberationSans, cp);
        glyphs_[bold][b] = glyphOf(FaceId::LiberationSansBold, cp);
        // The symbol font starts as a copy of the regular sans, so codes without a symbol of their
        // own still draw as text.
        glyphs_[orva][b] = glyphs_[sans][b];
    }
    for (const OrvaGlyph& g : kOrvaGlyphs) {
        std::vector<FaceGlyph> pieces;
        for (char32_t cp : g.text) {
            auto one = glyphOf(g.face, cp);
            pieces.insert(pieces.end(), one.begin(), one.end());
        }
        // Replaces the sans entry outright: a symbol whose pieces are all unavailable draws
        // nothing rather than a misleading letter.
        glyphs_[orva][g.code] = pieces;
    }

    profiles_[sans] = ProfileOfFace(Face(FaceId::LiberationSans));
    profiles_[bold] = ProfileOfFace(Face(FaceId::LiberationSansBold));
    // Underline measures stay those of the sans; only the cell is the symbol font's own.
    profiles_[orva] = profiles_[sans];
    profiles_[orva].ascent = kOrvaAscent;
    profiles_[orva].descent = kOrvaDescent;
}

std::string FontLibrary::MissingFaces() const {
    std::string missing;
    for (int i = 0; i < kFaceCount; ++i) {
        if (faces_[i] != nullptr) continue;
        if (!missing.empty()) missing += ", ";
        missing +=
            std::string(kFaces[i].family) + " " + kFaces[i].style + " (" + kFaces[i].package + ")";
    }
    return missing;
}

const std::vector<FaceGlyph>& FontLibrary::GlyphsOf(LogicalFontKind font,
                                                    unsigned char byte) const {
    static const std::vector<FaceGlyph> kNone;
    if (byte < 32) return kNone;
    return glyphs_[static_cast<int>(font)][byte];
}

const FontProfile& FontLibrary::Profile(LogicalFontKind font) const {
    return profiles_[static_cast<int>(font)];
}

LogicalFontKind LogicalFontFor(std::string_view name, std::uint8_t style, int weight) {
    if (name.size() == 8) {
        bool orva = true;
        for (std::size_t i = 0; i < 8; ++i) {
            char c = name[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != "orvafont"[i]) orva = false;
        }
        if (orva) return LogicalFontKind::Orva;
    }
    // A nonzero weight overrides the style bit: weight 400 with the bit set gives Sans, while 600
    // without it gives SansBold.
    const bool isBold = weight != 0 ? weight >= 600 : (style & 1u) != 0;
    return isBold ? LogicalFontKind::SansBold : LogicalFontKind::Sans;
}

}  // namespace natal::platform
