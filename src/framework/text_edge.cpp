/*
 * Checks UTF-8 by decoding each character and passes the two conversions on to the rtl code page
 * functions. The conversions do not call the check themselves.
 */
#include "framework/text_edge.h"

#include "rtl/codepage.h"

namespace natal::framework {

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        unsigned code;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only begin overlong forms, so two-byte sequences need no later minimum
        // test.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else
            return false;
        // Refuses a sequence cut off by the end of the text before its bytes are read.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000)) return false;
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        // F4 90 80 80 passes the lead test but decodes to 0x110000.
        if (code > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

std::string PageText(std::string_view cp1251) { return Cp1251ToUtf8(cp1251); }

std::string PostedText(std::string_view utf8) { return Utf8ToCp1251(utf8); }

}  // namespace natal::framework
