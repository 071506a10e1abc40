#pragma once
// The chartdump program's work: reading its options, computing one chart as
// the page's "Calculate!" does, and writing the chart with its aspects as JSON.

#include <optional>
#include <string>
#include <vector>

#include "chart/aspect_list.h"
#include "foundations/chart_records.h"
#include "foundations/settings.h"

namespace natal::chartdump {

struct Options {
    int Year = 0, Month = 0, Day = 0;
    double Time = 12.0;                                  // packed local time, 24-hour
    double Zone = 0.0, Latitude = 0.0, Longitude = 0.0;  // packed, east and north positive
    int Set = 1;
    std::optional<std::vector<int>> Flags;  // in place of Set
    int House = hsPlacidus;
    bool Topo = false;
    int Ayanamsa = 0;
    int Coord = 0;
    int Orb = 1;
};

// Reads the arguments (without the program name); nullopt with Error set
// when one is missing, unknown or out of range.
std::optional<Options> ParseOptions(const std::vector<std::string>& Args, std::string& Error);

std::string UsageText();

// The chart, computed as "Calculate!" computes it, and its aspect list.
void ComputeAsPage(const Options& Opt, TChartData& Chart, TAsp_List& Aspects);

// One JSON object with the chart's fields by name and the aspects.
std::string ChartJson(const TChartData& Chart, const TAsp_List& Aspects);

}  // namespace natal::chartdump
