// The binding to an optional outside ephemeris library. Nothing in the
// system loads one: the entry points stay unassigned, ExtEphLoaded stays
// False and every use of the binding is skipped.
#pragma once

#include <cstdint>

#include "rtl/short_string.h"

namespace natal {

// What the chart computation would take from the library (built-in 0).
extern std::int32_t ExtEphMode;
// Whether a library is loaded; set False at start-up, nothing sets it True.
extern bool ExtEphLoaded;
// The library's data folder (String[80]) and the folder of one retry.
inline constexpr std::size_t ExtEphPathLength = 80;
extern ShortString ExtEphPath;
extern ShortString ExtEphPath2;

// The library's entry points, in the platform's calling convention for
// library functions; all unassigned.
extern "C" {
using TExtJulDay = double (*)(std::int32_t year, std::int32_t month, std::int32_t day, double hour,
                              std::int32_t calendar);
using TExtCalc = std::int32_t (*)(double jd, std::int32_t body, std::int32_t flags, double* results,
                                  char* error);
using TExtClose = void (*)();
using TExtSetPath = void (*)(const char* folder);
using TExtDeltaT = double (*)(double jd);
}
extern TExtJulDay ExtJulDay;
extern TExtCalc ExtCalc;
extern TExtClose ExtClose;
extern TExtSetPath ExtSetPath;
extern TExtDeltaT ExtDeltaT;

// Body numbers of ExtCalc beyond 0..9 (the body index), and its flags.
inline constexpr std::int32_t ExtMeanNode = 10;
inline constexpr std::int32_t ExtTrueNode = 11;
inline constexpr std::int32_t ExtMeanApogee = 12;
inline constexpr std::int32_t ExtFlagHeliocentric = 8;
inline constexpr std::int32_t ExtFlagGeometric = 16;  // added when ApparentPositions is False

// Positions of Body at the chart moment T from the library; True when both
// the geocentric and the heliocentric call came back. Each output stays
// NoValue unless the library filled it.
bool ExtEphCalc(std::int32_t Body, double T, double& GeoLon, double& GeoLat, double& GeoDist,
                double& RA, double& Decl, double& HelioLon, double& HelioLat, double& HelioDist);

// Start-up: ExtEphLoaded := False.
void ExtEphInit();
// Shut-down: releases the library when ExtClose is assigned.
void ExtEphDone();

// The calendar date of T, always in the Gregorian calendar.
void TToGregorian(double T, std::int32_t& Year, std::int32_t& Month, std::int32_t& Day,
                  double& Hour);

}  // namespace natal
