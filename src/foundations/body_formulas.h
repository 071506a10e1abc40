#pragma once
// Body formulas: sums and differences of body positions with optional degree
// and yearly-rate literals, read byte by byte from a short string. The Picture
// point is the formula Sun + Moon - Mercury.

#include <bitset>

#include "foundations/chart_records.h"
#include "rtl/short_string.h"

namespace natal {

// Formula bytes.
inline constexpr unsigned char FormulaAdd = 250;       // following terms are added
inline constexpr unsigned char FormulaSubtract = 251;  // following terms are subtracted
inline constexpr unsigned char FormulaRateLiteral =
    253;  // encloses a packed D.MMSS rate per tropical year
inline constexpr unsigned char FormulaDegreeLiteral = 254;  // encloses a packed D.MMSS degree value

inline constexpr std::size_t FormulaMaxLength = 51;

// The Picture point (body 34): the bytes 0, 250, 1, 251, 2.
extern const ShortString PictureFormula;

using TByteSet = std::bitset<256>;

// The body bytes (below 250) the formula uses outside literals.
void FormulaBodies(const ShortString& Formula, TByteSet& Bodies);

// The formula's value on 40 positions at T, in [0, 360); NoValue when a body it
// uses has no value, or when a byte outside a literal is no body index.
double EvalFormula(const ShortString& Formula, const TBodyValues& Values, double T);

}  // namespace natal
