#pragma once
// Sine and cosine of angles in degrees, in extended precision, through the
// extended sine and cosine of the foundations.

#include <array>
#include <span>

#include "foundations/angles.h"
#include "foundations/chart_records.h"

namespace natal {

inline long double SinDegExt(long double deg) { return SinExt(deg * DegToRadExt); }
inline long double CosDegExt(long double deg) { return CosExt(deg * DegToRadExt); }
inline void SinCosDegExt(long double deg, long double& Sin, long double& Cos) {
    SinCosExt(deg * DegToRadExt, Sin, Cos);
}

// The sine and cosine of the declinations of the bodies Sun to Pluto, formed
// once per run for the altitudes, In Mundo and the declination longitudes,
// which all take them; a body without a declination has 0 and 1.
struct TDeclinationTrig {
    std::array<long double, MainBodyCount> Sin{}, Cos{};
};
inline TDeclinationTrig DeclinationTrigOf(std::span<const double> Decl) {
    TDeclinationTrig t;
    for (std::size_t i = 0; i < MainBodyCount; ++i) {
        t.Cos[i] = 1;
        if (Decl[i] != NoValue) SinCosDegExt(Decl[i], t.Sin[i], t.Cos[i]);
    }
    return t;
}

}  // namespace natal
