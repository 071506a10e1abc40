#pragma once
// Place names for the atlas: plain ASCII, folded from the UTF-8 name (accents
// dropped, a few letters spelled out), as English writes such names.
#include <optional>
#include <string>

namespace natal::atlasgen {

// The ASCII form of a UTF-8 text, or nothing when a character has no ASCII form.
std::optional<std::string> FoldToAscii(const std::string& utf8);

// True when every byte is printable ASCII (32..126).
bool IsPrintableAscii(const std::string& text);

// The name a town is listed under: the UTF-8 name folded ("Zurich", not GeoNames'
// ASCII spelling "Zuerich"), or the ASCII name when the name has letters without
// an ASCII form; "@" becomes a blank, "[$" is broken up, blanks are collapsed.
std::optional<std::string> TownListName(const std::string& asciiName, const std::string& name);

}  // namespace natal::atlasgen
