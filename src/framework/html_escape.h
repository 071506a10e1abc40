#pragma once
// Escaping of UTF-8 text for the places the framework writes it.

#include <string>
#include <string_view>

namespace natal::framework {

// Text for HTML content and quoted attribute values: & < > " ' escaped.
std::string EscapeHtml(std::string_view utf8);

// A JavaScript string literal (with its quotes) that is safe inside a
// <script> element: "<", ">", "&", the line and paragraph separators and every
// control character are written as \u escapes.
std::string JsonString(std::string_view utf8);

}  // namespace natal::framework
