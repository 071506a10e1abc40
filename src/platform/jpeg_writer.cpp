/*
 * Compresses 32-bit pixel rows to a JPEG in memory with libjpeg. EncodeJpeg passes the bitmap's
 * pixels to EncodeJpegPixels, which calls Encode and copies the result into a vector. Errors
 * inside the library leave by longjmp to Encode, which returns false, and only then does
 * EncodeJpegPixels throw, so no C++ exception crosses libjpeg's frames.
 */
#include "platform/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "rtl/errors.h"

namespace natal::platform {

namespace {

// base must stay the first member: libjpeg knows only its address, and TrapError casts that back
// to the whole struct.
struct ErrorTrap {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own handler ends the process; this one returns to the encoder's
// caller instead.
void TrapError(j_common_ptr cinfo) {
    auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, trap->message);
    // longjmp runs no destructors, so nothing that needs one may live in Encode.
    std::longjmp(trap->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Plain C state only between setjmp and longjmp. Returns false with the
// message in trap on failure.
bool Encode(const std::uint32_t* words, int width, int height, int quality, unsigned char** buffer,
            unsigned long* size, ErrorTrap* trap) {
    jpeg_compress_struct cinfo;
    cinfo.err = jpeg_std_error(&trap->base);
    // These overrides must follow jpeg_std_error, which fills in every handler with its default.
    trap->base.error_exit = TrapError;
    trap->base.output_message = IgnoreMessage;
    if (setjmp(trap->jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, buffer, size);
    // A negative size becomes 0, which libjpeg refuses as an empty image when compression starts.
    cinfo.image_width = static_cast<JDIMENSION>(width < 0 ? 0 : width);
    cinfo.image_height = static_cast<JDIMENSION>(height < 0 ? 0 : height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;  // the bitmap's 0x00RRGGBB words in memory order
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            const_cast<std::uint32_t*>(words + static_cast<std::size_t>(cinfo.next_scanline) *
                                                   static_cast<std::size_t>(width)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality) {
    // Only the first row's address is passed on, so the bitmap's rows must follow one another
    // without gaps.
    return EncodeJpegPixels(bitmap.Row(0), bitmap.Width(), bitmap.Height(), quality);
}

std::vector<std::uint8_t> EncodeJpegPixels(const std::uint32_t* words, int width, int height,
                                           int quality) {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ErrorTrap trap{};
    const bool ok = Encode(words, width, height, quality, &buffer, &size, &trap);
    std::vector<std::uint8_t> out;
    if (ok && buffer != nullptr) out.assign(buffer, buffer + size);
    // jpeg_mem_dest was given a null buffer, so it allocated one with malloc that belongs to this
    // function.
    std::free(buffer);
    if (!ok) throw EInOutError(std::string("Cannot write the JPEG picture: ") + trap.message);
    return out;
}

}  // namespace natal::platform
