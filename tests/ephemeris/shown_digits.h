// Checks a computed value against a figure "to the digits shown": the value
// rounds to the figure at the figure's last decimal.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace natal {

inline ::testing::AssertionResult MatchesShown(double value, const std::string& shown) {
    const std::size_t point = shown.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1);
    const double half = 0.5 * std::pow(10.0, -decimals);
    const double expected = std::stod(shown);
    if (std::fabs(value - expected) <= half * (1 + 1e-9)) return ::testing::AssertionSuccess();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 3, value);
    return ::testing::AssertionFailure() << buffer << " does not round to " << shown;
}

}  // namespace natal
