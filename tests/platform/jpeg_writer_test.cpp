/*
 * Checks the JPEG encoder by decoding its output from memory with libjpeg, and checks that an
 * encoding error arrives as an exception. The picture is half red and half white, so that the
 * lossy result can be judged on two flat areas.
 */
#include "platform/jpeg_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "rtl/errors.h"

namespace natal::platform {
namespace {

bool HasMarker(const std::vector<std::uint8_t>& b, std::uint8_t marker) {
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        if (b[i] == 0xFF && b[i + 1] == marker) return true;
    }
    return false;
}

TEST(EncodeJpegTest, IsABaselineFileThatReadsBack) {
    Bitmap bmp(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x) bmp.SetPixel(x, y, 0x0000FF);  // left half red
    const std::vector<std::uint8_t> jpg = EncodeJpeg(bmp);
    ASSERT_GT(jpg.size(), 4u);
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    EXPECT_TRUE(HasMarker(jpg, 0xC0)) << "baseline frame";
    EXPECT_FALSE(HasMarker(jpg, 0xC2)) << "not progressive";

    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpg.data(), jpg.size());
    ASSERT_EQ(jpeg_read_header(&cinfo, TRUE), JPEG_HEADER_OK);
    // Set after reading the header, which fills in the defaults, and before the start, which acts
    // on them.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    EXPECT_EQ(cinfo.output_width, 64u);
    EXPECT_EQ(cinfo.output_height, 48u);
    std::vector<unsigned char> row(64 * 3);
    int line = 0;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW p = row.data();
        jpeg_read_scanlines(&cinfo, &p, 1);
        // One row in the middle is enough. Columns 8 and 56 lie well inside their halves, away
        // from the edge at 32 where compression can blur the colours.
        if (line++ == 24) {
            EXPECT_NEAR(row[8 * 3 + 0], 255, 6);  // red
            EXPECT_NEAR(row[8 * 3 + 1], 0, 6);
            EXPECT_NEAR(row[8 * 3 + 2], 0, 6);
            EXPECT_NEAR(row[56 * 3 + 0], 255, 6);  // white
            EXPECT_NEAR(row[56 * 3 + 1], 255, 6);
            EXPECT_NEAR(row[56 * 3 + 2], 255, 6);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
}

// libjpeg's standard error handler ends the process, so the encoder has to turn errors into
// exceptions. The pointer is valid here, which leaves the zero size as the cause.
TEST(EncodeJpegTest, EncoderErrorsThrowInsteadOfEndingTheProcess) {
    const std::uint32_t pixel = 0;
    EXPECT_THROW(EncodeJpegPixels(&pixel, 0, 0), EInOutError) << "an empty image is refused";
}

}  // namespace
}  // namespace natal::platform
