#include "foundations/ayanamsa.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundations/angles.h"
#include "foundations/settings.h"

namespace natal {

const std::array<ShortString, AyanamsaCount> AyanamsaNames = {
    "Fagan/Bradley",
    "Lahiri",
    "DeLuce",
    "Raman",
    "Usha-Shasi",
    "Krishnamurti",
    "Djwhal Khul",
    "Yukteshwar",
    "JN Bhashin",
    "Babylonian Kugler 1",
    "Babylonian Kugler 2",
    "Babylonian Kugler 3",
    "Babylonian Huber",
    "Babylonian (eta Piscium star)",
    "Aldebaran 15 Taurus",
    "Hipparchos",
    "Sassanian",
    "Galactic Center 0-Sagitarius",
};

double Ayanamsa(double T) {
    if (AyanamsaIndex < 0 || AyanamsaIndex >= AyanamsaCount) {
        throw std::out_of_range("ayanamsa index " + std::to_string(AyanamsaIndex) + " outside 0.." +
                                std::to_string(AyanamsaCount - 1));
    }
    const auto column = static_cast<std::size_t>(AyanamsaIndex);
    // The first interval whose ends bracket T (either end included) wins. The
    // rows rise in T, so that is the interval ending at the first row not below
    // T (the first interval for T at the first row).
    const long double t = T;
    if (t >= AyanamsaTable.front().T && t <= AyanamsaTable.back().T) {
        const auto first =
            std::lower_bound(AyanamsaTable.begin() + 1, AyanamsaTable.end(), t,
                             [](const TAyanamsaRow& row, long double x) { return row.T < x; });
        const TAyanamsaRow& hi = *first;
        const TAyanamsaRow& lo = *(first - 1);
        return static_cast<double>(Interp(lo.Values[column], hi.Values[column], lo.T, hi.T, t));
    }
    if (T < AyanamsaTable.front().T) return AyanamsaTable.front().Values[column];
    return AyanamsaTable.back().Values[column];
}

}  // namespace natal
