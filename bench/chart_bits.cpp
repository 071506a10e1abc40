// The bits of many charts, to show that a change to the computation keeps
// every result bit for bit: 4000 charts over the years 1500-2400 and the
// latitudes -85..85, every house system, geocentric and topocentric, every
// ayanamsa, both time sources, the page's sets of points and random ones,
// and every 10th with the eclipse and new-moon points. One line per chart: its
// number and a 64-bit FNV-1a digest of every value it holds; run it before
// and after a change and compare the outputs (`diff`). With --values the line
// lists every value in hexadecimal, to find what differs.
//
//   chart_bits [--count N] [--values]
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "bits_support.h"
#include "chart/compute_chart.h"
#include "foundations/chart_records.h"
#include "foundations/settings.h"

namespace {

using namespace natal;

using bench::Lcg;

struct Digest {
    bench::Fnv1a fnv;
    bool values = false;
    std::string text;
    void Add(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) fnv.Add(static_cast<unsigned char>(bits >> (8 * i)));
        if (values) {
            char buf[24];
            std::snprintf(buf, sizeof buf, " %016" PRIx64, bits);
            text += buf;
        }
    }
    template <std::size_t N>
    void Add(const std::array<double, N>& a) {
        for (double v : a) Add(v);
    }
};

// The packed D.MM form of a decimal value.
double Packed(double Decimal) {
    const double sign = Decimal < 0 ? -1 : 1;
    const double a = Decimal * sign;
    const double d = static_cast<int>(a);
    const double m = static_cast<int>((a - d) * 60);
    return sign * (d + m / 100);
}

TChartData RandomChart(Lcg& g) {
    TChartData c{};
    c.Header.Year = 1500 + g.Below(901);
    c.Header.Month = 1 + g.Below(12);
    c.Header.Day = 1 + g.Below(28);
    c.Header.LocalTime = Packed(g.Unit() * 24);
    c.Header.Zone = Packed(g.Unit() * 24 - 12);
    c.Header.Latitude = Packed(g.Unit() * 170 - 85);
    c.Header.Longitude = Packed(g.Unit() * 360 - 180);
    const int set = g.Below(6);
    if (set < 5) {
        for (int b = 0; b <= 9; ++b) c.Flags[b] = 1;
        c.Flags[30] = 1;
        if (set >= 1)
            for (int b = 18; b <= 29; ++b) c.Flags[b] = 1;
        if (set == 2 || set == 4) c.Flags[38] = c.Flags[39] = 1;
        if (set == 3 || set == 4) c.Flags[35] = c.Flags[36] = 1;
        if (set >= 1)
            for (int b : {19, 20, 22, 23, 25, 26, 28, 29}) c.Flags[b] = 9;
    } else {
        for (int b = 0; b < BodyCount; ++b)
            if (b < 15 || b > 17) c.Flags[b] = static_cast<std::uint8_t>(g.Below(3) == 0 ? 0 : 1);
    }
    return c;
}

void AddChart(Digest& d, const TChartData& c) {
    d.Add(c.T);
    d.Add(static_cast<double>(c.Header.Year));
    d.Add(static_cast<double>(c.Header.Month));
    d.Add(static_cast<double>(c.Header.Day));
    d.Add(c.Header.LocalTime);
    for (const auto* a :
         {&c.GeoLon, &c.GeoLonLater, &c.HelioLon, &c.SiderealLon, &c.SiderealLonLater,
          &c.DraconicLon, &c.DraconicLonLater, &c.DeclLon, &c.DeclLonLater, &c.Decl, &c.DeclLater})
        d.Add(*a);
    for (const auto* a : {&c.GeoLat, &c.RA, &c.GeoDist, &c.HelioLat, &c.HelioDist, &c.InMundo,
                          &c.Speed, &c.Altitude, &c.Phase, &c.PhaseLater})
        d.Add(*a);
    for (double v : {c.TopoMoonLon, c.TopoMoonLat, c.MinusAyanamsa, c.PrevEclipseT, c.NextEclipseT})
        d.Add(v);
    for (std::uint8_t f : c.Flags) d.Add(f);
}

}  // namespace

int main(int argc, char** argv) {
    int count = 4000;
    bool values = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--count" && i + 1 < argc)
            count = std::stoi(argv[++i]);
        else if (arg == "--values")
            values = true;
        else {
            std::fprintf(stderr, "usage: chart_bits [--count N] [--values]\n");
            return 2;
        }
    }
    Lcg g{20061001};
    std::uint64_t all = 0;
    for (int n = 0; n < count; ++n) {
        TChartData c = RandomChart(g);
        HouseSystem = static_cast<THouseSystem>(g.Below(HouseSystemCount));
        Topocentric = g.Below(2) == 1;
        AyanamsaIndex = g.Below(18);
        const bool eclipses = n % 10 == 0;
        if (eclipses)
            for (int b : {15, 16, 17}) c.Flags[b] = 1;
        const std::uint8_t source = static_cast<std::uint8_t>(g.Below(2));
        const std::uint8_t mode = static_cast<std::uint8_t>(g.Below(8) == 0 ? 0 : 1);
        if (source == 1) c.T = (c.Header.Year - 1900) / 100.0 + g.Unit() / 100;
        Digest d;
        d.values = values;
        try {
            ComputeChart(c, source, mode);
            AddChart(d, c);
        } catch (const std::exception& e) {
            d.text += " failed: ";
            d.text += e.what();
        }
        all = all * 31 + d.fnv.hash;
        std::printf("%d %016" PRIx64 "%s\n", n, d.fnv.hash, d.text.c_str());
    }
    std::printf("all %016" PRIx64 "\n", all);
    return 0;
}
