#pragma once
// Code page 1251 (Windows Cyrillic) to and from UTF-8. Internal text is bytes
// in code page 1251; UTF-8 appears only where text leaves or enters the system.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace natal {

// Unicode code points of the bytes 0x80..0xFF of code page 1251; 0 marks the
// one byte (0x98) that the code page leaves unassigned.
extern const std::array<char16_t, 128> kCp1251High;

// Each byte as its UTF-8 character; the unassigned byte becomes "?".
std::string Cp1251ToUtf8(std::string_view text);
// Each UTF-8 character as its code-page-1251 byte; a character the code page
// lacks becomes "?", and so does every byte of an invalid UTF-8 sequence.
std::string Utf8ToCp1251(std::string_view text);

}  // namespace natal
