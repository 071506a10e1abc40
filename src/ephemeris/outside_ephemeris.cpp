/*
 * Asks an external ephemeris library, through function pointers, for the geocentric and
 * heliocentric position of a body. The moment T is split into a calendar date, which the library
 * turns into its own Julian day. If either position call fails, the whole request is repeated once
 * with a second data folder. While a needed pointer is null, the outputs are just set to NoValue
 * and the library is not touched.
 */
#include "ephemeris/outside_ephemeris.h"

#include <cstring>

#include "foundations/chart_records.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "foundations/units.h"
#include "rtl/numbers.h"

namespace natal {

std::int32_t ExtEphMode = 0;
bool ExtEphLoaded = false;
ShortString ExtEphPath = "C:\\QELT6\\EPHE\\";
ShortString ExtEphPath2;

TExtJulDay ExtJulDay = nullptr;
TExtCalc ExtCalc = nullptr;
TExtClose ExtClose = nullptr;
TExtSetPath ExtSetPath = nullptr;
TExtDeltaT ExtDeltaT = nullptr;

namespace {

// Room for 51 doubles, of which only the first three are read. The library is told neither
// buffer's size, so both must hold all that it writes.
constexpr std::size_t ResultsBytes = 408;
constexpr std::size_t ErrorChars = 256;

// The folder as a null-terminated text of at most 80 characters.
void SetPath(const ShortString& folder) { ExtSetPath(CutTo(folder, ExtEphPathLength).c_str()); }

}  // namespace

void TToGregorian(double T, std::int32_t& Year, std::int32_t& Month, std::int32_t& Day,
                  double& Hour) {
    // The Julian day is stored as a Double before it is split, as the calendar
    // conversion does, so that midnights come back as midnights.
    const double JD = static_cast<double>(DaysPerCentury * T + EpochJD);
    // Julian days begin at noon, so half a day is added to make whole numbers fall on midnight. JD
    // 2451545.0 gives Z = 2451545 and F = 0.5, then alpha = 15, B = 2453082, C = 6715, D =
    // 2452653, E = 14 and a day of 1.5: 1 January 2000, 12 hours.
    const Extended Z = Int(static_cast<Extended>(JD) + 0.5L);
    const Extended F = Frac(static_cast<Extended>(JD) + 0.5L);
    const Extended alpha = Int((Z - 1867216.25L) / 36524.25L);
    const Extended B = Z + 1 + alpha - Int(alpha / 4) + 1524;
    const Extended C = Int((B - 122.1L) / 365.25L);
    const Extended D = Int(365.25L * C);
    const Extended E = Int((B - D) / 30.6001L);
    const Extended dayWithFraction = B - D - Int(30.6001L * E) + F;
    Day = TruncInt(dayWithFraction);
    Hour = static_cast<double>(24 * Frac(dayWithFraction));
    // Months are counted in a year that starts in March, so E = 14 and 15 are January and February
    // and belong to the next calendar year.
    Month = E < 13.5L ? TruncInt(E - 1) : TruncInt(E - 13);
    Year = Month > 2.5 ? TruncInt(C - 4716) : TruncInt(C - 4715);
    if (Year < 0) Year -= 1;
}

bool ExtEphCalc(std::int32_t Body, double T, double& GeoLon, double& GeoLat, double& GeoDist,
                double& RA, double& Decl, double& HelioLon, double& HelioLat, double& HelioDist) {
    auto clear = [&] {
        GeoLon = GeoLat = GeoDist = RA = Decl = HelioLon = HelioLat = HelioDist = NoValue;
    };
    clear();
    // Unbound: nothing is called. A binding that lacks any entry point this
    // routine calls counts as unbound too.
    if (ExtSetPath == nullptr || ExtJulDay == nullptr || ExtCalc == nullptr ||
        ExtDeltaT == nullptr) {
        return false;
    }
    // Set on each call, because an earlier one may have ended with the second folder selected.
    SetPath(ExtEphPath);

    const std::int32_t geoFlags = ApparentPositions ? 0 : ExtFlagGeometric;
    const std::int32_t helioFlags = ExtFlagHeliocentric + geoFlags;
    bool retried = false;
    for (;;) {
        // Clears again for the retry: the first pass may have filled the geocentric outputs before
        // its heliocentric call failed.
        clear();
        std::int32_t Y, M, D;
        double h;
        TToGregorian(T, Y, M, D, h);
        // The date is passed in universal form; ExtDeltaT is added to the day below, before each
        // position call.
        const double jd = ExtJulDay(Y, M, D, h, 1);

        double results[ResultsBytes / sizeof(double)] = {};
        char error[ErrorChars] = {};
        // Only −1 counts as failure; any other return value is accepted.
        bool failed = ExtCalc(jd + ExtDeltaT(jd), Body, geoFlags, results, error) == -1;
        if (!failed) {
            // A longitude or distance of exactly 0 is taken as not filled and stays NoValue, and
            // RA and Decl then stay so too. Latitude is copied as it is, since 0 is an ordinary
            // value there.
            if (results[0] != 0) GeoLon = results[0];
            GeoLat = results[1];
            if (results[2] != 0) GeoDist = results[2];
            if (results[0] != 0) EclToEqu(GeoLon, GeoLat, T, RA, Decl);

            failed = ExtCalc(jd + ExtDeltaT(jd), Body, helioFlags, results, error) == -1;
            if (!failed) {
                if (results[0] != 0) HelioLon = results[0];
                HelioLat = results[1];
                if (results[0] != 0) HelioDist = results[2];
                return true;
            }
        }
        // One retry with the second folder, when it is set.
        if (retried || ExtEphPath2.empty()) return false;
        retried = true;
        SetPath(ExtEphPath2);
    }
}

void ExtEphInit() { ExtEphLoaded = false; }

void ExtEphDone() {
    if (ExtClose != nullptr) ExtClose();
}

}  // namespace natal
