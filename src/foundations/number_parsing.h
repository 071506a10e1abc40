#pragma once
// Whole and real numbers from text, with a Boolean result instead of a
// failure. Syntax: leading blanks, an optional sign, then decimal digits or a
// hexadecimal number after "$", "x", "X", "0x" or "0X" for whole numbers, or
// digits with an optional fraction after a point and an optional exponent for
// reals; the whole text must be used. A failure reports the 1-based position
// of the character that stopped the reading.

#include <cstdint>
#include <string_view>

namespace natal {

// Trailing blanks cut; on failure N is the failing position.
bool StrToIntOK(std::string_view S, std::int32_t& N);
// The first "," read as "."; trailing blanks cut; on failure R is the failing position.
bool StrToRealOK(std::string_view S, double& R);
// Read as it is, then with the first "," as "." when S holds no "."; on
// failure R := Default.
bool StrToRealDef(std::string_view S, double& R, double Default);
// StrToRealOK under another name.
bool StrToDouble(std::string_view S, double& V);

// The reading itself: the value and 0, or the failing 1-based position.
std::int32_t ValInteger(std::string_view S, std::int32_t& N);
std::int32_t ValReal(std::string_view S, double& R);

}  // namespace natal
