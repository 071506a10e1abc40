#pragma once
// The sidereal ayanamsas: their names, the table of 201 rows (one per 25 years
// from 1500 BC to AD 3500) and the lookup for the chosen column.

#include <array>
#include <cstdint>

#include "rtl/short_string.h"

namespace natal {

// Ayanamsa 0..17 in the order of the page's ayanamsa list and of the table's columns.
using TAyanamsa = std::int32_t;
inline constexpr int AyanamsaCount = 18;
extern const std::array<ShortString, AyanamsaCount> AyanamsaNames;

inline constexpr int AyanamsaRowCount = 201;

struct TAyanamsaRow {
    double T;                                 // 1 January 0h of the row's year, to seven decimals
    std::array<float, AyanamsaCount> Values;  // degrees, one per TAyanamsa
};

extern const std::array<TAyanamsaRow, AyanamsaRowCount> AyanamsaTable;

// The ayanamsa in degrees at T for the column AyanamsaIndex, interpolated
// between rows; the first or last row's value outside the table. An index
// outside 0..17 raises std::out_of_range.
double Ayanamsa(double T);

}  // namespace natal
