#pragma once
// Charts for the tests of the chart computation.

#include <initializer_list>

#include "chart/chart_positions.h"
#include "foundations/chart_records.h"

namespace natal::testing_charts {

// A header of local date, packed time and zone, packed latitude and longitude.
inline TChartData ChartAt(int year, int month, int day, double packedTime, double packedZone,
                          double packedLat, double packedLon) {
    TChartData c{};
    c.Header.Year = year;
    c.Header.Month = month;
    c.Header.Day = day;
    c.Header.LocalTime = packedTime;
    c.Header.Zone = packedZone;
    c.Header.Latitude = packedLat;
    c.Header.Longitude = packedLon;
    return c;
}

// Moscow, 1 October 2006, 9:00 local time, zone +4.
inline TChartData MoscowChart() { return ChartAt(2006, 10, 1, 9.0, 4.0, 55.45, 37.37); }

inline void Flag(TChartData& c, std::initializer_list<int> bodies, std::int16_t value = 1) {
    for (int b : bodies) c.Flags[b] = value;
}

inline void FlagRange(TChartData& c, int first, int last, std::int16_t value = 1) {
    for (int b = first; b <= last; ++b) c.Flags[b] = value;
}

// The page's set "All": Sun..Pluto, North Node, cusps, parts, East Point, Vertex.
inline void FlagAll(TChartData& c) {
    c.Flags.fill(0);
    FlagRange(c, 0, 9);
    Flag(c, {30});
    FlagRange(c, 18, 29);
    Flag(c, {35, 36, 38, 39});
}

// The chart with its moment from the header and its positions computed.
inline TChartData Computed(TChartData c) {
    c.T = ChartDateToT(c.Header);
    CalcChartPositions(c);
    return c;
}

}  // namespace natal::testing_charts
