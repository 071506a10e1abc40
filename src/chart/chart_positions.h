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

// Fills the chart for its T and place. A failure inside a step goes on to the
// caller with the lock released and the caller's flags back in place.
void CalcChartPositions(TChartData& Chart);

}  // namespace natal
