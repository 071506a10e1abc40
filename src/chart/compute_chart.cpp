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

// Settles T or the header for the moment T0 + Offset.
void SettleMoment(TChartData& c, std::uint8_t TimeSource, double T0, double Offset) {
    if (TimeSource == 0) {
        c.T = HeaderT(c.Header) + Offset;
    } else if (TimeSource == 1) {
        c.T = T0 + Offset;
        HeaderFromT(c, c.T);
    }
}

}  // namespace

void ComputeChart(TChartData& Chart, std::uint8_t TimeSource, std::uint8_t Mode) {
    if (Mode == 0) {
        SettleMoment(Chart, TimeSource, Chart.T, 0);
        CalcChartPositions(Chart);
        for (auto* a : {&Chart.GeoLonLater, &Chart.SiderealLonLater, &Chart.DraconicLonLater, &Chart.DeclLonLater,
                        &Chart.DeclLater})
            a->fill(NoValue);
        Chart.PhaseLater.fill(NoValue);
        return;
    }
    if (Mode != 1) return;

    const double T0 = Chart.T;
    const bool moves = TimeSource == 0 || TimeSource == 1;
    SettleMoment(Chart, TimeSource, T0, moves ? LaterInstantT : 0);
    CalcChartPositions(Chart, TRunExtent::LaterInstant);
    const TBodyValues geoLon = Chart.GeoLon, decl = Chart.Decl, sidereal = Chart.SiderealLon,
                      draconic = Chart.DraconicLon, declLon = Chart.DeclLon;
    const TMainBodyValues phase = Chart.Phase;
    TMainBodyValues later{};
    for (int i = 0; i <= 9; ++i)
        if (Chart.Flags[i] != 0) later[i] = Chart.GeoLon[i];

    SettleMoment(Chart, TimeSource, T0, 0);
    CalcChartPositions(Chart);
    for (int i = 0; i <= 9; ++i) {
        if (Chart.Flags[i] == 0) continue;
        if (Chart.GeoLon[i] == NoValue || later[i] == NoValue) continue;
        Chart.Speed[i] = static_cast<double>(static_cast<long double>(SignedDiff(Chart.GeoLon[i], later[i])) *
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
