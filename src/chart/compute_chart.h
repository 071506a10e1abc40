#pragma once
// The entry of the chart computation: the moment from the header (or the
// header from the moment), one or two runs, and the daily speeds.

#include <cstdint>

#include "foundations/calc_lock.h"
#include "foundations/chart_records.h"

namespace natal {

// The later instant of the speeds: 40 seconds in centuries, as stored.
inline constexpr double LaterInstantT = 1.2675235125e-08;

// TimeSource 0: T from the header; 1: the header from T. Mode 0: one run at
// T; 1: a run 40 seconds later, then one at T, with the speeds. Any other
// mode does nothing. The caller holds CalcLock: the runs read the settings
// it guards (checked in a debug build).
void ComputeChart(TChartData& Chart, std::uint8_t TimeSource, std::uint8_t Mode);

}  // namespace natal
