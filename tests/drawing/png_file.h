/*
 * Turns a bitmap into scanlines, wraps them in a zlib stream and writes that as the three chunks
 * IHDR, IDAT and IEND. WritePng does the whole job; the helpers in png_detail supply the byte
 * order, the checksum and the framing of a chunk.
 */
#pragma once
// A minimal PNG writer for test pictures a person looks at: 8-bit RGB,
// uncompressed deflate blocks. Only for artifacts of the tests.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace natal::testing {

namespace png_detail {

// Returns the running value without the final inversion, which Chunk applies. The inner mask is
// all ones when the lowest bit is set and zero otherwise, so it replaces a branch.
inline std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// Highest byte first, as PNG wants it: 600 gives 00 00 02 58.
inline void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

inline void Chunk(std::ofstream& out, const char* type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> buf;
    Put32(buf, static_cast<std::uint32_t>(data.size()));
    buf.insert(buf.end(), type, type + 4);
    buf.insert(buf.end(), data.begin(), data.end());
    // The checksum covers type and data but not the length, hence the 4 bytes skipped.
    Put32(buf, Crc(buf.data() + 4, buf.size() - 4) ^ 0xFFFFFFFFu);
    out.write(reinterpret_cast<const char*>(buf.data()), static_cast<std::streamsize>(buf.size()));
}

}  // namespace png_detail

// Each pixel's channels reduced to the six GIF levels when Reduce is set, so
// that the picture shows what the GIF file holds.
inline bool WritePng(const platform::Bitmap& bmp, const std::string& path, bool Reduce = true) {
    using namespace png_detail;
    const int w = bmp.Width(), h = bmp.Height();
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(h) * (3 * w + 1));
    // Whole-number steps of 51: 47 gives 0, 48 gives 51, 230 gives 204, and 252 and above give
    // 255.
    auto level = [&](int c) { return Reduce ? ((c + 3) / 51) * 51 : c; };
    for (int y = 0; y < h; ++y) {
        // Every scanline begins with its filter type; 0 means unfiltered bytes.
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            const auto c = bmp.Pixel(x, y);
            raw.push_back(static_cast<std::uint8_t>(level(c & 0xFF)));
            raw.push_back(static_cast<std::uint8_t>(level((c >> 8) & 0xFF)));
            raw.push_back(static_cast<std::uint8_t>(level((c >> 16) & 0xFF)));
        }
    }
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // Adler-32 over the uncompressed bytes. Taking the remainder at each step keeps the sums from
    // overflowing.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t pos = 0; pos < raw.size();) {
        // A stored block's length has 16 bits. A 600-pixel square has 600 * 1801 = 1080600 bytes
        // and so needs 17 blocks, and only the last carries the final flag.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        // The length is repeated with its bits inverted, low byte first: 32040 is written as 28 7D
        // D7 82.
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    }
    Put32(z, (b << 16) | a);
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    out.write(reinterpret_cast<const char*>(sig), 8);
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(w));
    Put32(ihdr, static_cast<std::uint32_t>(h));
    // Eight bits per channel and colour type 2 (RGB), then the standard compression and filter
    // methods and no interlacing.
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return static_cast<bool>(out);
}

}  // namespace natal::testing
