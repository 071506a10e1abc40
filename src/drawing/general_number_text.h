#pragma once
// Numbers in the general format of the scale labels: up to 15 significant
// digits, no trailing zeros, a decimal point only where needed, always ".";
// fixed notation from 0.00001 up to 15 digits before the point, scientific
// ("1.5E-7", "1E15") otherwise.

#include <string>

namespace natal {

std::string FormatGeneral(long double X);

}  // namespace natal
