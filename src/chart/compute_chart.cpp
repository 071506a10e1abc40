// ComputeChart: the chart's moment, the runs of CalcChartPositions and the
// daily speeds from the run 40 seconds later.

#include "chart/compute_chart.h"

#include "chart/chart_positions.h"
#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/sexagesimal.h"

namespace natal {

namespace {

double ZoneT(const TChartHeader& h) { return PackedToDec(h.Zone) * OneDayT / 24; }

double HeaderT(const TChartHeader& h) {
    return CalendarToT(h.Year, h.Month, h.Day, PackedToDec(h.LocalTime)) - ZoneT(h);
}

void HeaderFromT(TChartData& c, double T) {
    double hour, packedHour;
    TToCalendar(T + ZoneT(c.Header), c.Header.Year, c.Header.Month, c.Header.Day, hour, packedHour);
    c.Header.LocalTime = packedHour;
}

// The moment that T or the header is settled from: the header's for time
// source 0, the T that came in for 1 (and for any other, which leaves both).
double BaseMoment(const TChartData& c, std::uint8_t TimeSource) {
    return TimeSource == 0 ? HeaderT(c.Header) : c.T;
}

// Settles T or the header for the moment Base + Offset.
void SettleMoment(TChartData& c, std::uint8_t TimeSource, double Base, double Offset) {
    if (TimeSource != 0 && TimeSource != 1) return;
    c.T = Base + Offset;
    if (TimeSource == 1) HeaderFromT(c, c.T);
}

}  // namespace

void ComputeChart(TChartData& Chart, std::uint8_t TimeSource, std::uint8_t Mode) {
    RequireCalcLock("ComputeChart");
    if (Mode == 0) {
        SettleMoment(Chart, TimeSource, BaseMoment(Chart, TimeSource), 0);
        CalcChartPositions(Chart);
        for (auto* a : {&Chart.GeoLonLater, &Chart.SiderealLonLater, &Chart.DraconicLonLater,
                        &Chart.DeclLonLater, &Chart.DeclLater})
            a->fill(NoValue);
        Chart.PhaseLater.fill(NoValue);
        return;
    }
    if (Mode != 1) return;

    // Time source 0 reads the header, which the runs leave as it is.
    const double base = BaseMoment(Chart, TimeSource);
    const bool moves = TimeSource == 0 || TimeSource == 1;
    SettleMoment(Chart, TimeSource, base, moves ? LaterInstantT : 0);
    CalcChartPositions(Chart, TRunExtent::LaterInstant);
    const TBodyValues geoLon = Chart.GeoLon, decl = Chart.Decl, sidereal = Chart.SiderealLon,
                      draconic = Chart.DraconicLon, declLon = Chart.DeclLon;
    const TMainBodyValues phase = Chart.Phase;
    TMainBodyValues later{};
    for (int i = bdSun; i <= bdPluto; ++i)
        if (Chart.Flags[i] != bfOff) later[i] = Chart.GeoLon[i];

    SettleMoment(Chart, TimeSource, base, 0);
    CalcChartPositions(Chart);
    for (int i = bdSun; i <= bdPluto; ++i) {
        if (Chart.Flags[i] == bfOff) continue;
        if (Chart.GeoLon[i] == NoValue || later[i] == NoValue) continue;
        Chart.Speed[i] =
            static_cast<double>(static_cast<long double>(SignedDiff(Chart.GeoLon[i], later[i])) *
                                OneDayT / LaterInstantT);
    }
    Chart.GeoLonLater = geoLon;
    Chart.DeclLater = decl;
    Chart.SiderealLonLater = sidereal;
    Chart.DraconicLonLater = draconic;
    Chart.DeclLonLater = declLon;
    Chart.PhaseLater = phase;
}

}  // namespace natal
