/*
 * Checks the reduction of colours to a 216-colour palette and the GIF encoder that uses it. The
 * reduction tests compare the index and its palette colour with worked cases. The encoder test
 * writes a small bitmap, reads the bytes back from memory through giflib, with ReadBytes as the
 * source, and compares size, palette and pixels with the same reduction.
 */
#include "platform/gif_writer.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace natal::platform {
namespace {

struct ReductionCase {
    // Red is the low byte: 0xFF51A8 is red 168, green 81, blue 255.
    Colour colour;
    int r, g, b;  // the palette colour it becomes
};

class WebPaletteTest : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(WebPaletteTest, EachChannelGoesToItsLevel) {
    const ReductionCase& c = GetParam();
    const std::uint8_t index = WebPaletteIndex(c.colour);
    // Levels are 51 apart, so each division gives 0 to 5 and the index is a base-6 number with red
    // first: (204, 153, 102) is levels 4, 3, 2 and index 144 + 18 + 2 = 164.
    EXPECT_EQ(index, 36 * (c.r / 51) + 6 * (c.g / 51) + c.b / 51);
    EXPECT_EQ(WebPaletteColour(index), RGBColor(c.r, c.g, c.b));
}

// A channel's level is (value + 3) div 51, so 47 falls to 0 and 48 rises to 51; 201, 200 and 99
// land on 204, 153 and 102.
INSTANTIATE_TEST_SUITE_P(
    Colours, WebPaletteTest,
    ::testing::Values(ReductionCase{0x000000, 0, 0, 0}, ReductionCase{0xFFFFFF, 255, 255, 255},
                      ReductionCase{RGBColor(47, 47, 47), 0, 0, 0},
                      ReductionCase{RGBColor(48, 48, 48), 51, 51, 51},
                      ReductionCase{RGBColor(255, 0, 0), 255, 0, 0},
                      ReductionCase{RGBColor(128, 128, 128), 102, 102,
                                    102},  // (128 + 3) div 51 = 2
                      ReductionCase{RGBColor(201, 200, 99), 204, 153, 102},
                      ReductionCase{0xFFCCE6, 204, 204, 255},
                      ReductionCase{0xFFEFF7, 204, 204, 255}, ReductionCase{0xFF51A8, 153, 51, 255},
                      ReductionCase{0x0090FF, 255, 102, 0}),
    [](const auto& info) {
        char name[24];
        std::snprintf(name, sizeof name, "colour_%06X", static_cast<unsigned>(info.param.colour));
        return std::string(name);
    });

TEST(WebPaletteTest, IndicesRunInPaletteOrder) {
    EXPECT_EQ(WebPaletteIndex(RGBColor(0, 0, 255)), 5);
    EXPECT_EQ(WebPaletteIndex(RGBColor(0, 255, 0)), 30);
    EXPECT_EQ(WebPaletteIndex(RGBColor(255, 0, 0)), 180);
    EXPECT_EQ(WebPaletteIndex(0xFFFFFF), 215);
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<GifColorType> palette;
    std::vector<std::uint8_t> pixels;
    std::string version;
};

struct Reader {
    // Borrowed: the vector must outlive the decoding.
    const std::vector<std::uint8_t>* bytes;
    std::size_t pos = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int n) {
    auto* r = static_cast<Reader*>(gif->UserData);
    // Takes no more than what is left, so pos stays within the size and the subtraction cannot
    // wrap; a short count tells giflib that the data ended.
    const std::size_t k =
        std::min<std::size_t>(static_cast<std::size_t>(n), r->bytes->size() - r->pos);
    std::memcpy(out, r->bytes->data() + r->pos, k);
    r->pos += k;
    return static_cast<int>(k);
}

Decoded DecodeGif(const std::vector<std::uint8_t>& bytes) {
    Reader reader{&bytes};
    int err = 0;
    GifFileType* gif = DGifOpen(&reader, ReadBytes, &err);
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this function
    // must return one; the null case leaves below with an empty result.
    EXPECT_NE(gif, nullptr);
    Decoded d;
    if (gif == nullptr) return d;
    EXPECT_EQ(DGifSlurp(gif), GIF_OK);
    d.width = gif->SWidth;
    d.height = gif->SHeight;
    d.version = std::string(reinterpret_cast<const char*>(bytes.data()), 6);
    if (gif->SColorMap) {
        d.palette.assign(gif->SColorMap->Colors,
                         gif->SColorMap->Colors + gif->SColorMap->ColorCount);
    }
    EXPECT_EQ(gif->ImageCount, 1);
    if (gif->ImageCount >= 1) {
        const SavedImage& img = gif->SavedImages[0];
        d.pixels.assign(img.RasterBits,
                        img.RasterBits + img.ImageDesc.Width * img.ImageDesc.Height);
    }
    // Closing frees the palette and the raster, so both are copied out before it.
    DGifCloseFile(gif, &err);
    return d;
}

TEST(EncodeGifTest, ReadsBackWithItsSizePaletteAndPixels) {
    Bitmap bmp(7, 3);
    bmp.SetPixel(0, 0, 0x000000);
    bmp.SetPixel(1, 0, 0xFFCCE6);
    bmp.SetPixel(2, 0, 0xFFEFF7);
    bmp.SetPixel(6, 2, RGBColor(48, 47, 255));
    const Decoded d = DecodeGif(EncodeGif(bmp));
    EXPECT_EQ(d.version.substr(0, 3), "GIF");
    EXPECT_EQ(d.width, 7);
    EXPECT_EQ(d.height, 3);
    ASSERT_EQ(d.palette.size(), 256u);
    for (int i = 0; i < 216; ++i) {
        EXPECT_EQ(d.palette[i].Red, 51 * (i / 36)) << i;
        EXPECT_EQ(d.palette[i].Green, 51 * ((i / 6) % 6)) << i;
        EXPECT_EQ(d.palette[i].Blue, 51 * (i % 6)) << i;
    }
    // A GIF palette size is a power of two, so 216 colours take 256 entries and 40 are left over
    // as black. The channels are unsigned, so a zero sum means three zeros.
    for (int i = 216; i < 256; ++i) {
        EXPECT_EQ(d.palette[i].Red + d.palette[i].Green + d.palette[i].Blue, 0) << i;
    }
    ASSERT_EQ(d.pixels.size(), 21u);
    auto colourAt = [&](int x, int y) {
        const GifColorType c = d.palette[d.pixels[y * 7 + x]];
        return RGBColor(c.Red, c.Green, c.Blue);
    };
    EXPECT_EQ(colourAt(0, 0), 0x000000u);
    EXPECT_EQ(colourAt(1, 0), RGBColor(204, 204, 255));
    EXPECT_EQ(colourAt(2, 0), RGBColor(204, 204, 255));
    EXPECT_EQ(colourAt(3, 1), 0xFFFFFFu) << "untouched white";
    EXPECT_EQ(colourAt(6, 2), RGBColor(51, 0, 255));
}

}  // namespace
}  // namespace natal::platform
