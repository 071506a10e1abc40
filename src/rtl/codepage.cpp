/*
 * Converts text byte by byte through one table, and back through a copy of that table sorted by
 * code point and searched by halves. Values below 0x80 are the same on both sides and bypass the
 * tables. Bad input does not raise an error: it turns into question marks and the conversion goes
 * on.
 */
#include "rtl/codepage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace natal {

// The index is the byte minus 0x80, so the order of entries is the mapping itself: byte 0xC0 is
// entry 64, 0x0410. The reverse table is derived from this one, so a change here affects both
// directions.
const std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

namespace {

// Three bytes are the longest form needed, because the callers' code points come from a table of
// 16-bit values. 0x0410 gives D0 90 and 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Code point -> byte for the upper half, sorted by code point.
std::vector<std::pair<uint32_t, unsigned char>> BuildReverseTable() {
    std::vector<std::pair<uint32_t, unsigned char>> table;
    for (int i = 0; i < 128; ++i)
        if (kCp1251High[i] != 0)
            table.emplace_back(kCp1251High[i], static_cast<unsigned char>(0x80 + i));
    // ByteOf searches by halves, which needs this order.
    std::sort(table.begin(), table.end());
    return table;
}

char ByteOf(uint32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    // Built on the first character from 0x80 up; the language makes this initialisation happen
    // once even with several threads.
    static const auto table = BuildReverseTable();
    // Paired with 0, the smallest byte, the key sorts no later than the entry for the same code
    // point, so the search cannot step past it.
    auto it = std::lower_bound(table.begin(), table.end(),
                               std::make_pair(cp, static_cast<unsigned char>(0)));
    if (it != table.end() && it->first == cp) return static_cast<char>(it->second);
    return '?';
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one UTF-8 character at text[pos]; returns its length, or 0 when the
// bytes there are no valid sequence (overlong, surrogate, beyond U+10FFFF, cut).
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, uint32_t& cp) {
    unsigned char lead = static_cast<unsigned char>(text[pos]);
    std::size_t length;
    uint32_t minimum;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could start only overlong forms, and 0x80..0xBF are continuation bytes, so
    // neither is accepted as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else
        return 0;
    // This must precede the loop, which reads text[pos + i] without a check of its own.
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(c)) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below
    // 0x800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else if (kCp1251High[c - 0x80] == 0) {
            out.push_back('?');
        } else {
            AppendUtf8(out, kCp1251High[c - 0x80]);
        }
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        uint32_t cp = 0;
        std::size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0) {
            out.push_back('?');
            ++pos;
        } else {
            out.push_back(ByteOf(cp));
            pos += length;
        }
    }
    return out;
}

}  // namespace natal
