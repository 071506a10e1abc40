/*
 * Turns a bitmap into GIF bytes in memory through giflib. The tables in kChannels are worked out
 * at compile time, so each pixel costs three lookups and two additions. EncodeGif opens the
 * encoder on a byte vector, writes the screen and image descriptors, then feeds one line of
 * indices at a time, and giflib hands the packed bytes back through AppendBytes. The weights 36, 6
 * and 1 in the tables must agree with the divisions in WebPaletteColour and in the colour table.
 */
#include "platform/gif_writer.h"

#include <gif_lib.h>

#include <array>
#include <cstring>
#include <string>

#include "rtl/errors.h"

namespace natal::platform {

namespace {

// The added 3 moves each boundary down a little: 47 gives 50 / 51 = 0, 48 gives 1, and 255 gives
// 258 / 51 = 5, so the level stays within 0..5.
constexpr int Level(int c) { return (c + 3) / 51; }

// The index contribution of each channel value, for red, green and blue.
struct ChannelTables {
    std::array<std::uint8_t, 256> r{}, g{}, b{};
    constexpr ChannelTables() {
        for (int c = 0; c < 256; ++c) {
            r[c] = static_cast<std::uint8_t>(36 * Level(c));
            g[c] = static_cast<std::uint8_t>(6 * Level(c));
            b[c] = static_cast<std::uint8_t>(Level(c));
        }
    }
};
constexpr ChannelTables kChannels;

// UserData is the vector whose address went to EGifOpen. Returning the full length tells giflib
// that the write succeeded.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

[[noreturn]] void EncoderFailed(int code) {
    const char* why = GifErrorString(code);
    throw natal::Exception(std::string("Cannot convert the picture to GIF: ") +
                           (why ? why : "unknown error"));
}

}  // namespace

// Red sits in the low byte of a Colour but in the high one of a bitmap word, so the shifts here
// run opposite to those in EncodeGif. $0000FF is pure red: 36 * 5 = 180.
std::uint8_t WebPaletteIndex(Colour c) {
    return static_cast<std::uint8_t>(kChannels.r[c & 255u] + kChannels.g[(c >> 8) & 255u] +
                                     kChannels.b[(c >> 16) & 255u]);
}

Colour WebPaletteColour(std::uint8_t index) {
    const int r = index / 36, g = (index / 6) % 6, b = index % 6;
    return RGBColor(static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                    static_cast<std::uint8_t>(51 * b));
}

std::vector<std::uint8_t> EncodeGif(const Bitmap& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(w) * h / 4 + 1024);

    GifColorType colours[256];
    std::memset(colours, 0, sizeof colours);
    for (int i = 0; i < 216; ++i) {
        colours[i].Red = static_cast<GifByteType>(51 * (i / 36));
        colours[i].Green = static_cast<GifByteType>(51 * ((i / 6) % 6));
        colours[i].Blue = static_cast<GifByteType>(51 * (i % 6));
    }

    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendBytes, &error);
    if (gif == nullptr) EncoderFailed(error);
    // giflib takes colour maps only in powers of two, hence 256 entries for 216 colours.
    ColorMapObject* map = GifMakeMapObject(256, colours);
    // Frees what is open, then throws. The code comes by value because closing releases gif, and
    // with it gif->Error.
    auto fail = [&](int code) {
        if (map) GifFreeMapObject(map);
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
        EncoderFailed(code);
    };
    if (map == nullptr) fail(E_GIF_ERR_NOT_ENOUGH_MEM);
    EGifSetGifVersion(gif, false);
    if (EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_ERROR) fail(gif->Error);
    if (EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_ERROR) fail(gif->Error);

    std::vector<GifPixelType> line(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = bitmap.Row(y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t word = row[x];  // 0x00RRGGBB
            line[x] = static_cast<GifPixelType>(kChannels.r[(word >> 16) & 255u] +
                                                kChannels.g[(word >> 8) & 255u] +
                                                kChannels.b[word & 255u]);
        }
        if (EGifPutLine(gif, line.data(), w) == GIF_ERROR) fail(gif->Error);
    }
    GifFreeMapObject(map);
    map = nullptr;
    // Closing writes the GIF trailer, so out is complete only after this call succeeds.
    if (EGifCloseFile(gif, &error) == GIF_ERROR) EncoderFailed(error);
    return out;
}

}  // namespace natal::platform
