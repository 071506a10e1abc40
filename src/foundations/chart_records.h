#pragma once
// The record of one chart and the index spaces every subsystem shares: body
// indices and flags, coordinate types, the NoValue marker, the chart record
// with its header, the compact positions copy, and the accessors over them.

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>

#include "rtl/short_string.h"

namespace natal {

// Marks a position, cusp, time or value that was not computed. Compared for
// equality only; never reduced or computed with.
inline constexpr double NoValue = 1e10;

// Body index 0..39: 0..9 Sun to Pluto, 10..14 Chiron to Vesta, 15..17 the
// eclipses and the prenatal new moon, 18..29 the house cusps (18 Asc, 21 IC,
// 24 DSC, 27 MC), 30/31 the nodes, 32/33 White and Black Moon, 34 the Picture
// point, 35/36 the Arabic parts, 37 Proserpine, 38 East Point, 39 Vertex.
using TBodyIndex = int;
inline constexpr int BodyCount = 40;
inline constexpr int MainBodyCount = 10;  // Sun to Pluto
inline constexpr TBodyIndex FirstCuspBody = 18;
inline constexpr TBodyIndex LastCuspBody = 29;

// The bodies by name; the other cusps are CuspBody(house).
inline constexpr TBodyIndex bdSun = 0;
inline constexpr TBodyIndex bdMoon = 1;
inline constexpr TBodyIndex bdMercury = 2;
inline constexpr TBodyIndex bdVenus = 3;
inline constexpr TBodyIndex bdMars = 4;
inline constexpr TBodyIndex bdJupiter = 5;
inline constexpr TBodyIndex bdSaturn = 6;
inline constexpr TBodyIndex bdUranus = 7;
inline constexpr TBodyIndex bdNeptune = 8;
inline constexpr TBodyIndex bdPluto = 9;
inline constexpr TBodyIndex bdChiron = 10;  // first of the minor bodies
inline constexpr TBodyIndex bdCeres = 11;
inline constexpr TBodyIndex bdJuno = 12;
inline constexpr TBodyIndex bdPallas = 13;
inline constexpr TBodyIndex bdVesta = 14;  // last of the minor bodies
inline constexpr TBodyIndex bdPrevEclipse = 15;
inline constexpr TBodyIndex bdNextEclipse = 16;
inline constexpr TBodyIndex bdPrenatalNewMoon = 17;
inline constexpr TBodyIndex bdAscendant = FirstCuspBody;  // cusp of house 1
inline constexpr TBodyIndex bdIC = 21;                    // cusp of house 4
inline constexpr TBodyIndex bdDescendant = 24;            // cusp of house 7
inline constexpr TBodyIndex bdMC = 27;                    // cusp of house 10
inline constexpr TBodyIndex bdNorthNode = 30;
inline constexpr TBodyIndex bdSouthNode = 31;
inline constexpr TBodyIndex bdWhiteMoon = 32;
inline constexpr TBodyIndex bdBlackMoon = 33;
inline constexpr TBodyIndex bdPicturePoint = 34;
inline constexpr TBodyIndex bdPartOfFortune = 35;
inline constexpr TBodyIndex bdPartOfSaturn = 36;
inline constexpr TBodyIndex bdProserpine = 37;
inline constexpr TBodyIndex bdEastPoint = 38;
inline constexpr TBodyIndex bdVertex = 39;

inline constexpr bool IsCuspBody(int Body) { return Body >= FirstCuspBody && Body <= LastCuspBody; }
// The body index of the cusp of house 1..12.
inline constexpr TBodyIndex CuspBody(int House) { return FirstCuspBody + House - 1; }

// A body's flag in a chart. Consumers test for non-zero; the aspect search
// takes only bodies flagged exactly bfOn.
using TBodyFlag = std::int16_t;
inline constexpr TBodyFlag bfOff = 0;
inline constexpr TBodyFlag bfOn = 1;
inline constexpr TBodyFlag bfNoAspects = 9;

// Coordinate type 0..10 in the order of the page's chart-type list.
using TCoordType = int;
inline constexpr int CoordTypeCount = 11;

using TBodyValues = std::array<double, BodyCount>;          // indexed by body 0..39
using TMainBodyValues = std::array<double, MainBodyCount>;  // bodies 0..9
using TBodyFlags = std::array<std::int16_t, BodyCount>;
using TBodySet = std::bitset<BodyCount>;

// Date, time and place of a chart. Times, zone and coordinates are packed
// D.MMSS; east and north positive; universal time = local time - zone.
struct TChartHeader {
    std::int32_t Year = 0;   // negative years are BC, -1 is 1 BC
    std::int32_t Month = 0;  // 1..12
    std::int32_t Day = 0;
    double LocalTime = 0.0;
    double Zone = 0.0;
    std::uint8_t Spare1 = 0;
    double Latitude = 0.0;
    double Longitude = 0.0;
    double Spare2 = 0.0;
};

// One chart. Arrays of 40 are indexed by body, arrays of 10 by bodies 0..9;
// the "Later" twins hold the values 40 seconds after T.
struct TChartData {
    double T = 0.0;  // Julian centuries from JD 2415020.0, universal time
    TChartHeader Header;
    ShortString Name;  // at most 255 characters
    TBodyFlags Flags{};
    TBodyValues GeoLon{};
    TBodyValues GeoLonLater{};
    TBodyValues HelioLon{};
    TBodyValues SiderealLon{};
    TBodyValues SiderealLonLater{};
    TBodyValues DraconicLon{};
    TBodyValues DraconicLonLater{};
    TBodyValues DeclLon{};
    TBodyValues DeclLonLater{};
    TBodyValues Decl{};
    TBodyValues DeclLater{};
    TMainBodyValues GeoLat{};
    TMainBodyValues RA{};
    TMainBodyValues GeoDist{};
    TMainBodyValues HelioLat{};
    TMainBodyValues HelioDist{};
    TMainBodyValues InMundo{};
    TMainBodyValues Speed{};
    TMainBodyValues Altitude{};
    TMainBodyValues Phase{};
    TMainBodyValues PhaseLater{};
    double TopoMoonLon = 0.0;
    double TopoMoonLat = 0.0;
    double MinusAyanamsa = 0.0;
    double PrevEclipseT = 0.0;
    double NextEclipseT = 0.0;
};

// The compact copy of a chart's flags and positions that the page and the
// drawing read.
struct TChartPositions {
    TBodyFlags Flags{};
    std::uint8_t Filled = 0;
    TBodyValues GeoLon{};
    TBodyValues HelioLon{};
    TBodyValues DeclLon{};
    TBodyValues Decl{};
    TMainBodyValues GeoLat{};
    TMainBodyValues RA{};
    TMainBodyValues HelioLat{};
    TMainBodyValues InMundo{};
    TMainBodyValues GeoDist{};
    TMainBodyValues Phase{};
    TBodyValues SiderealLon{};
    TBodyValues DraconicLon{};
};

// The six chart records of a page; only the first is used.
inline constexpr int ChartCount = 6;
using TCharts = std::array<std::unique_ptr<TChartData>, ChartCount>;

// T in universal time of the header's local date, time and zone.
double ChartDateToT(const TChartHeader& Header);
// Header values unpacked to decimal degrees or hours, signs kept.
double ChartLatitude(const TChartHeader& Header);
double ChartLongitude(const TChartHeader& Header);
double ChartZone(const TChartHeader& Header);

// True when all twelve cusps (bodies 18..29) have a value.
bool ChartHasCusps(const TChartData& Chart);
bool ArrayHasCusps(const TBodyValues& Values);

// The house 1..12 that holds the longitude; 0 when the chart has no cusps.
std::uint8_t HouseOf(const TChartData& Chart, double Lon);

// Copies the flags and the arrays of TChartPositions; sets Filled to 1.
void ChartToPositions(const TChartData& Chart, TChartPositions& Positions);

// The body's value in a coordinate type; NoValue for a body without a value
// in that type and for a type outside 0..10.
double ChartValue(const TChartData& Chart, TCoordType CoordType, TBodyIndex Body);
double PositionsValue(const TChartPositions& Positions, TCoordType CoordType, TBodyIndex Body);

// Short name of a coordinate type ("Geo Long" .. "Helio Lat"); empty otherwise.
ShortString CoordTypeName(TCoordType CoordType);
// True for the latitude-like types 1, 3, 10 and for any number outside 0..10.
bool IsLatitudeType(TCoordType CoordType);

// The chart's 40 values in a coordinate type for a harmonic.
void HarmonicChartPositions(const TChartData& Chart, TCoordType CoordType, int Harmonic,
                            TBodyValues& Values);
// The same on a positions record; bodies whose mask entry is 0 get NoValue.
void HarmonicPositions(const TChartPositions& Positions, const TBodyFlags& ShowMask,
                       TCoordType CoordType, int Harmonic, TBodyValues& Values);

// The bodies the chart computation computes: all but 10..14.
TBodySet SupportedBodySet();

}  // namespace natal
