/*
 * Reads values out of chart and position records and derives others from them: the moment, the
 * house of a longitude and the harmonic positions. A lookup first asks HasValue whether the body
 * has a value in the coordinate type, and only then does ValueOf index the array. The harmonic
 * functions build on these lookups and turn the cusps last, as one block. NoValue marks a missing
 * position throughout and must be kept out of the arithmetic.
 */
#include "foundations/chart_records.h"

#include <algorithm>

#include "foundations/angles.h"
#include "foundations/body_tables.h"
#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "foundations/sexagesimal.h"

namespace natal {

namespace {

bool IsMainBody(TBodyIndex Body) { return Body >= 0 && Body < MainBodyCount; }

// Which bodies have a value in a coordinate type. Declinations: the chart's
// accessor gives those of Sun to Pluto only, the positions accessor those of
// all 40 (cusps and points get a declination too).
bool HasValue(TCoordType CoordType, TBodyIndex Body, bool allDeclinations) {
    // This range check also protects ValueOf, which indexes with Body unchecked.
    if (Body < 0 || Body >= BodyCount) return false;
    switch (CoordType) {
        case 0:
        case 5:
        case 6:
        case 8: return true;
        case 1:
        case 2:
        case 7:
        case 9: return IsMainBody(Body);
        case 3: return allDeclinations || IsMainBody(Body);
        case 4:
            // The Moon, the minor bodies and the cusps are among those without a heliocentric
            // longitude.
            return Body == bdSun || (Body >= bdMercury && Body <= bdPluto) || Body == bdNorthNode ||
                   Body == bdPicturePoint;
        case 10: return Body >= bdMercury && Body <= bdPluto;
        default: return false;
    }
}

// The entry of the type's array; both record kinds name their arrays alike.
template <typename Record>
double ValueOf(const Record& r, TCoordType CoordType, TBodyIndex Body) {
    const auto b = static_cast<std::size_t>(Body);
    switch (CoordType) {
        case 0: return r.GeoLon[b];
        case 1: return r.GeoLat[b];
        case 2: return r.RA[b];
        case 3: return r.Decl[b];
        case 4: return r.HelioLon[b];
        case 5: return r.SiderealLon[b];
        case 6: return r.DraconicLon[b];
        case 7: return r.InMundo[b];
        case 8: return r.DeclLon[b];
        case 9: return r.Phase[b];
        case 10: return r.HelioLat[b];
        default: return NoValue;
    }
}

// Turns the cusps as a whole so that the Ascendant lands on its harmonic
// place, keeping their spacing.
void TurnCusps(int Harmonic, TBodyValues& Values) {
    // Copied before the loop, because the Ascendant is itself one of the cusps and gets
    // overwritten. With the Ascendant at 100, a cusp at 130 and harmonic 2, they move to 200 and
    // 230, still 30 apart.
    const double asc = Values[bdAscendant];
    if (asc == NoValue) return;
    for (TBodyIndex i = FirstCuspBody; i <= LastCuspBody; ++i) {
        double& cusp = Values[static_cast<std::size_t>(i)];
        if (cusp == NoValue) continue;
        cusp = NormMod(360, static_cast<double>(static_cast<long double>(cusp) +
                                                static_cast<long double>(asc) * Harmonic - asc));
    }
}

double HarmonicValue(double v, int Harmonic) {
    // A longitude of 200 in harmonic 3 is 600, reduced to 240. Callers must sort out NoValue
    // first, since it would be multiplied like a position.
    return NormMod(360, static_cast<double>(static_cast<long double>(v) * Harmonic));
}

}  // namespace

double ChartDateToT(const TChartHeader& Header) {
    const long double t =
        CalendarToT(Header.Year, Header.Month, Header.Day, PackedToDec(Header.LocalTime));
    // The zone counts hours ahead of universal time and is taken off in units of T, so a change of
    // day or year needs no calendar work. Local time 12.30 with zone 2.00 is 12.5 - 2 = 10.5
    // hours.
    return static_cast<double>(t - static_cast<long double>(PackedToDec(Header.Zone)) * OneDayT /
                                       24.0L);
}

double ChartLatitude(const TChartHeader& Header) { return PackedToDec(Header.Latitude); }
double ChartLongitude(const TChartHeader& Header) { return PackedToDec(Header.Longitude); }
double ChartZone(const TChartHeader& Header) { return PackedToDec(Header.Zone); }

bool ArrayHasCusps(const TBodyValues& Values) {
    // One missing cusp is enough to count the whole set as absent. The + 1 brings the last cusp
    // into the half-open range.
    return std::none_of(Values.begin() + FirstCuspBody, Values.begin() + LastCuspBody + 1,
                        [](double v) { return v == NoValue; });
}

bool ChartHasCusps(const TChartData& Chart) { return ArrayHasCusps(Chart.GeoLon); }

std::uint8_t HouseOf(const TChartData& Chart, double Lon) {
    // House 0 means that no house was found; callers must not use it as an index into the houses 1
    // to 12.
    if (!ChartHasCusps(Chart)) return 0;
    const auto cusp = [&](int house) { return Chart.GeoLon[HouseCuspBody[house]]; };
    switch (HouseOfMode) {
        case 0: {
            const double lon = NormMod(360, Lon);
            for (int house = 1; house <= 12; ++house) {
                // The step wraps, so house 12 ends at the cusp of house 1.
                const int next = CycleStep(static_cast<std::uint8_t>(house), 12, 1);
                if (InArc(cusp(house), lon, cusp(next))) return static_cast<std::uint8_t>(house);
            }
            return 0;
        }
        case 1: {
            const std::uint8_t sign = SignOf(NormMod(360, Lon));
            for (int house = 1; house <= 12; ++house) {
                // Here a house is found by the sign of its cusp, not by the arc up to the next.
                // When two cusps share a sign the lower house number wins, and a sign without a
                // cusp gives 0.
                if (SignOf(NormMod(360, cusp(house))) == sign)
                    return static_cast<std::uint8_t>(house);
            }
            return 0;
        }
        default: return 0;
    }
}

void ChartToPositions(const TChartData& Chart, TChartPositions& Positions) {
    Positions.Flags = Chart.Flags;
    // Marks the record as holding positions. An array added to both records must be copied below
    // as well, or PositionsValue would go on reading its old contents.
    Positions.Filled = 1;
    Positions.GeoLon = Chart.GeoLon;
    Positions.HelioLon = Chart.HelioLon;
    Positions.DeclLon = Chart.DeclLon;
    Positions.Decl = Chart.Decl;
    Positions.GeoLat = Chart.GeoLat;
    Positions.RA = Chart.RA;
    Positions.HelioLat = Chart.HelioLat;
    Positions.InMundo = Chart.InMundo;
    Positions.GeoDist = Chart.GeoDist;
    Positions.Phase = Chart.Phase;
    Positions.SiderealLon = Chart.SiderealLon;
    Positions.DraconicLon = Chart.DraconicLon;
}

double ChartValue(const TChartData& Chart, TCoordType CoordType, TBodyIndex Body) {
    return HasValue(CoordType, Body, false) ? ValueOf(Chart, CoordType, Body) : NoValue;
}

double PositionsValue(const TChartPositions& Positions, TCoordType CoordType, TBodyIndex Body) {
    return HasValue(CoordType, Body, true) ? ValueOf(Positions, CoordType, Body) : NoValue;
}

ShortString CoordTypeName(TCoordType CoordType) {
    // The order must follow the case numbers in ValueOf: entry 4, "Helio", names the type that
    // reads HelioLon.
    static const char* const names[CoordTypeCount] = {
        "Geo Long", "Geo Lat", "R Asc",     "Decl",  "Helio",     "Sidereal",
        "Draconic", "Mundane", "Decl Long", "Phase", "Helio Lat",
    };
    if (CoordType < 0 || CoordType >= CoordTypeCount) return ShortString();
    return names[CoordType];
}

bool IsLatitudeType(TCoordType CoordType) {
    switch (CoordType) {
        case 0:
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: return false;
        // Types 1, 3 and 10 are signed distances from a plane, which reduction to the circle would
        // spoil: -5 would become 355. Unknown types land here too and are left unmultiplied.
        default: return true;
    }
}

void HarmonicChartPositions(const TChartData& Chart, TCoordType CoordType, int Harmonic,
                            TBodyValues& Values) {
    const bool longitudes = !IsLatitudeType(CoordType);
    for (TBodyIndex i = 0; i < BodyCount; ++i) {
        double v = ChartValue(Chart, CoordType, i);
        // Cusps are left out because TurnCusps needs the original Ascendant. Multiplying each of
        // them would also stretch the houses: in harmonic 2 a gap of 30 degrees would become 60.
        if (longitudes && !IsCuspBody(i) && v != NoValue) v = HarmonicValue(v, Harmonic);
        Values[static_cast<std::size_t>(i)] = v;
    }
    if (longitudes) TurnCusps(Harmonic, Values);
}

void HarmonicPositions(const TChartPositions& Positions, const TBodyFlags& ShowMask,
                       TCoordType CoordType, int Harmonic, TBodyValues& Values) {
    const bool longitudes = !IsLatitudeType(CoordType);
    for (TBodyIndex i = 0; i < BodyCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (ShowMask[slot] == 0) {
            // In the result a hidden body looks the same as one without a value.
            Values[slot] = NoValue;
            continue;
        }
        double v = PositionsValue(Positions, CoordType, i);
        // A shown body without a value keeps NoValue: it is never reduced.
        if (longitudes && !IsCuspBody(i) && v != NoValue) v = HarmonicValue(v, Harmonic);
        Values[slot] = v;
    }
    if (longitudes) TurnCusps(Harmonic, Values);
}

TBodySet SupportedBodySet() {
    TBodySet bodies;
    // Starts from the full set and clears Chiron to Vesta by index range, so those five must stay
    // adjacent. Eclipse, also of the minor kind, stays in the set.
    bodies.set();
    for (TBodyIndex minor = bdChiron; minor <= bdVesta; ++minor)
        bodies.reset(static_cast<std::size_t>(minor));
    return bodies;
}

}  // namespace natal
