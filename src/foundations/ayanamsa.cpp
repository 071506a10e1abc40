#include "foundations/ayanamsa.h"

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
    // The first interval whose ends bracket T (either end included) wins.
    for (std::size_t i = 0; i + 1 < AyanamsaTable.size(); ++i) {
        const TAyanamsaRow& lo = AyanamsaTable[i];
        const TAyanamsaRow& hi = AyanamsaTable[i + 1];
        const long double t = T;
        if ((t - lo.T) * (t - hi.T) <= 0.0L) {
            return static_cast<double>(Interp(lo.Values[column], hi.Values[column], lo.T, hi.T, t));
        }
    }
    if (T < AyanamsaTable.front().T) return AyanamsaTable.front().Values[column];
    return AyanamsaTable.back().Values[column];
}

}  // namespace natal
