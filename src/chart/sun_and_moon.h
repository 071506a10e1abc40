#pragma once
// The Sun's and the Moon's geocentric places at one moment, as the new-moon
// and eclipse searches need them.

namespace natal {

struct TSunMoon {
    double SunLon, SunLat, SunDist;     // degrees, degrees, AU
    double MoonLon, MoonLat, MoonDist;  // degrees, degrees, AU
};

// CalcSun and CalcMoon at T (universal time).
TSunMoon SunAndMoonAt(double T);

}  // namespace natal
