// The Sun and the Moon at one moment from the ephemeris.

#include "chart/sun_and_moon.h"

#include "ephemeris/body_dispatch.h"

namespace natal {

TSunMoon SunAndMoonAt(double T) {
    TSunMoon sm{};
    double helioLat, ra, decl, blackMoon;
    CalcSun(T, helioLat, sm.SunLon, sm.SunLat, sm.SunDist, ra, decl);
    CalcMoon(T, sm.MoonLon, sm.MoonLat, sm.MoonDist, blackMoon, ra, decl);
    return sm;
}

}  // namespace natal
