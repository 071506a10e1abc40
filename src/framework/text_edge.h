#pragma once
// Where text crosses the edge of the system: controls hold code page 1251
// bytes; the browser sends and receives UTF-8.

#include <string>
#include <string_view>

namespace natal::framework {

// True for well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view text);

// A control's text (code page 1251) as UTF-8 for the page.
std::string PageText(std::string_view cp1251);

// A posted UTF-8 value as code page 1251; characters the code page lacks become "?".
std::string PostedText(std::string_view utf8);

}  // namespace natal::framework
