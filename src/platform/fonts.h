#pragma once
// The faces behind the canvas's font names, found through fontconfig and kept
// open for the life of the process, and the logical fonts built on them:
// "OrvaFont", the symbol font whose character codes stand for the bodies,
// signs and aspects (see orva_glyphs.h), and every other name, which draws
// with Liberation Sans (metric-compatible with Arial).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace natal::platform {

enum class FaceId : std::uint8_t { Symbola, NotoSansSymbols2, LiberationSans, LiberationSansBold };
inline constexpr int kFaceCount = 4;

struct FaceDescription {
    const char* family;  // as fontconfig names it
    const char* style;
    const char* package;  // the Debian package that installs it
};
const FaceDescription& DescribeFace(FaceId id);

// One glyph of a face.
struct FaceGlyph {
    FaceId face;
    unsigned index;  // glyph index in the face
};

enum class LogicalFontKind : std::uint8_t { Orva, Sans, SansBold };

// Vertical metrics of a logical font as fractions of the em.
struct FontProfile {
    double ascent;
    double descent;
    double underlinePosition;  // below the baseline, positive downwards
    double underlineThickness;
};

class FontLibrary {
public:
    // The process-wide library, opened on first use.
    static const FontLibrary& Instance();

    // The face, or nullptr when fontconfig has no face of exactly that family
    // (a silent substitute counts as missing).
    FT_Face Face(FaceId id) const { return faces_[static_cast<int>(id)]; }
    const std::string& FaceFile(FaceId id) const { return files_[static_cast<int>(id)]; }

    // "Symbola (fonts-symbola)" etc. for each missing face; empty when all are there.
    std::string MissingFaces() const;

    // The glyphs one byte draws in a logical font; empty for bytes below 32
    // and for bytes the faces cannot draw.
    const std::vector<FaceGlyph>& GlyphsOf(LogicalFontKind font, unsigned char byte) const;

    const FontProfile& Profile(LogicalFontKind font) const;

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

private:
    FontLibrary();
    ~FontLibrary() = default;  // faces stay open until the process ends

    FT_Library library_ = nullptr;
    FT_Face faces_[kFaceCount] = {};
    std::string files_[kFaceCount];
    std::vector<FaceGlyph> glyphs_[3][256];
    FontProfile profiles_[3] = {};
};

// The logical font of a canvas font name, style bits and weight.
LogicalFontKind LogicalFontFor(std::string_view name, std::uint8_t style, int weight);

// Looks a family up through fontconfig; the file path, or empty when the best
// match is of another family.
std::string FindFaceFile(const char* family, const char* style);

}  // namespace natal::platform
