#pragma once
// The driver of the chart computation: every position array of one chart for
// its moment and place.

#include <mutex>

#include "foundations/chart_records.h"

namespace natal {

// The process-wide lock of the chart computation (the ephemeris keeps
// process-wide working values). Taken after the page's calculation lock, never
// before it.
extern std::mutex BusyFlag;

// How much of a run is needed. ComputeChart keeps of its run 40 seconds later
// only the longitudes, declinations, sidereal, draconic and declination
// longitudes and phases; LaterInstant leaves out the steps that feed nothing
// of these (the Moon's topocentric place, the barycentre, the altitudes and
// In Mundo, and the ecliptic latitudes unless the places are topocentric),
// whose values the run at the moment itself then fills.
enum class TRunExtent { Whole, LaterInstant };

// Fills the chart for its T and place. A failure inside a step goes on to the
// caller with the lock released and the caller's flags back in place.
void CalcChartPositions(TChartData& Chart, TRunExtent Extent = TRunExtent::Whole);

}  // namespace natal
