// chartdump: options, the page's computation and the JSON writer.

#include "chart_dump.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>

#include "chart/compute_chart.h"
#include "foundations/settings.h"

namespace natal::chartdump {

namespace {

// Accepts only a string that from_chars reads to its end, so "12x", " 12" and "+12" fail. On "12x"
// out already holds 12; callers use it only after true.
bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseNumber(const std::string& s, double& out) {
    // A plain decimal number, signed: "-74.0015", "+3", "5.30".
    const std::size_t start = (!s.empty() && s[0] == '+') ? 1 : 0;
    // The first test refuses "" and "+". The second refuses "+-3", which from_chars would
    // otherwise read as -3 once the plus is skipped.
    if (s.size() == start || (start == 1 && s[1] == '-')) return false;
    const char* end = s.data() + s.size();
    // The fixed format stops at the e of "1e5", so p falls short of the end; "inf" and "nan" do
    // parse and are caught by isfinite.
    auto [p, ec] = std::from_chars(s.data() + start, end, out, std::chars_format::fixed);
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool ParseDate(const std::string& s, Options& o) {
    // YYYY-MM-DD, a leading "-" for a year BC.
    const bool bc = !s.empty() && s[0] == '-';
    // Without its sign, "-44-03-15" becomes "44-03-15", split at positions 2 and 5, and gives Year
    // -44, Month 3, Day 15.
    const std::string rest = bc ? s.substr(1) : s;
    const auto d1 = rest.find('-');
    if (d1 == std::string::npos) return false;
    const auto d2 = rest.find('-', d1 + 1);
    if (d2 == std::string::npos) return false;
    int y, m, d;
    if (!ParseInt(rest.substr(0, d1), y) || !ParseInt(rest.substr(d1 + 1, d2 - d1 - 1), m) ||
        !ParseInt(rest.substr(d2 + 1), d))
        return false;
    // A year of 0 is refused, with or without the minus; o is written only after every part has
    // passed.
    if (y < 1 || y > 99999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    o.Year = bc ? -y : y;
    o.Month = m;
    o.Day = d;
    return true;
}

bool ParseFlags(const std::string& s, Options& o) {
    std::vector<int> bodies;
    std::size_t start = 0;
    // The <= lets a trailing comma lead to one more, empty item: "3," reads 3, then "" at start 2,
    // which ParseInt refuses. An empty string fails in the same way.
    while (start <= s.size()) {
        const auto comma = s.find(',', start);
        const std::string item =
            s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int b;
        if (!ParseInt(item, b) || b < 0 || b >= BodyCount) return false;
        bodies.push_back(b);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    o.Flags = bodies;
    return true;
}

bool InRange(double v, double lo, double hi) { return v >= lo && v <= hi; }

// The page's sets of points (item index of its list).
void FlagSet(TChartData& c, int set) {
    // Set 0 has the bodies from bdSun to bdPluto and the north node; 1 adds the cusps, 2 also East
    // Point and Vertex, 3 the two Parts instead, and 4 both pairs.
    c.Flags.fill(0);
    for (int b = bdSun; b <= bdPluto; ++b) c.Flags[b] = 1;
    c.Flags[bdNorthNode] = 1;
    if (set >= 1)
        for (int b = FirstCuspBody; b <= LastCuspBody; ++b) c.Flags[b] = 1;
    if (set == 2 || set == 4) c.Flags[bdEastPoint] = c.Flags[bdVertex] = 1;
    if (set == 3 || set == 4) c.Flags[bdPartOfFortune] = c.Flags[bdPartOfSaturn] = 1;
    // Must follow the cusp loop, whose 1 it overwrites for these eight houses; cusps 1, 4, 7 and
    // 10 keep it.
    if (set >= 1)  // intermediate cusps are shown but take no aspects
        for (int h : {2, 3, 5, 6, 8, 9, 11, 12}) c.Flags[CuspBody(h)] = bfNoAspects;
}

// Indexed by Options::Orb, which ParseOptions holds to 0..4; the default 1 means 3 degrees.
constexpr double OrbDegrees[5] = {1, 3, 5, 7, 10};

// Builds JSON text in one string. A single flag decides on commas: it is true at the start of a
// container and after a key, and Sep writes a comma otherwise. So Open, Key a, Int 1, Key b, Int
// 2, Close gives {"a":1,"b":2}. Callers must balance Open and Close themselves, and keys go out
// unescaped.
class Json {
public:
    void Key(const char* k) {
        Sep();
        out_ += '"';
        out_ += k;
        out_ += "\":";
        first_ = true;  // the value follows without a comma
    }
    void Number(double v) {
        Sep();
        // JSON has no NaN or infinity, so these and the NoValue mark become null.
        if (v == NoValue || !std::isfinite(v)) {
            out_ += "null";
            return;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        out_ += buf;
    }
    void Single(float v) {
        Sep();
        if (static_cast<double>(v) == NoValue || !std::isfinite(v)) {
            out_ += "null";
            return;
        }
        char buf[32];
        // Nine significant digits restore a float; 17 would print 0.1f as 0.10000000149011612
        // instead of 0.100000001.
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
        out_ += buf;
    }
    void Int(long long v) {
        Sep();
        out_ += std::to_string(v);
    }
    void Null() {
        Sep();
        out_ += "null";
    }
    void Open(char c) {
        Sep();
        out_ += c;
        first_ = true;
    }
    void Close(char c) {
        out_ += c;
        // The closed container was itself a value, so whatever follows it needs a comma, even
        // after an empty one.
        first_ = false;
    }
    // A key and its value.
    void IntField(const char* k, long long v) {
        Key(k);
        Int(v);
    }
    void NumberField(const char* k, double v) {
        Key(k);
        Number(v);
    }
    void SingleField(const char* k, float v) {
        Key(k);
        Single(v);
    }
    template <typename Array>
    void Numbers(const Array& a) {
        Open('[');
        for (double v : a) Number(v);
        Close(']');
    }
    const std::string& Text() const { return out_; }

private:
    void Sep() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    std::string out_;
    bool first_ = true;
};

}  // namespace

// The ranges are written out by hand: a change to the readers in ParseOptions, to HouseSystemCount
// or to BodyCount has to be repeated here.
std::string UsageText() {
    return "usage: chartdump --date YYYY-MM-DD [--time H.MM] [--zone Z] [--lat D.MMSS] [--lon "
           "D.MMSS]\n"
           "                 [--set 0..4 | --flags B,B,...] [--house 0..11] [--topo 0|1]\n"
           "                 [--ayanamsa 0..17] [--coord 0..10] [--orb 0..4]\n"
           "  --date      local date; a negative year is BC (-44-03-15)\n"
           "  --time      local time, packed hours H.MM(SS), 24-hour (default 12.00)\n"
           "  --zone      zone, packed hours, east positive (default 0)\n"
           "  --lat/--lon packed degrees D.MMSS, north and east positive (default 0)\n"
           "  --set       the page's set of points (default 1 \"Planets+Houses\")\n"
           "  --flags     body indexes 0..39 flagged 1, in place of --set\n"
           "  --house     house system (default 1 \"PLACIDUS\"); --topo topocentric (default 0)\n"
           "  --ayanamsa  (default 0); --coord coordinate type (default 0); --orb orb item "
           "(default 1: 3 degrees)\n";
}

// Each option name maps to a reader that checks its value and stores it. When an option is
// repeated, the later value wins. The readers hold references to o and to other locals here, so
// the map must not leave this function.
std::optional<Options> ParseOptions(const std::vector<std::string>& Args, std::string& Error) {
    Options o;
    bool haveDate = false, haveSet = false;
    auto intIn = [](int lo, int hi, int& dst) {
        return [lo, hi, &dst](const std::string& v) {
            int n;
            if (!ParseInt(v, n) || n < lo || n > hi) return false;
            dst = n;
            return true;
        };
    };
    // The limits apply to the packed number: 23.5959 stands for 23:59:59.
    auto numberIn = [](double lo, double hi, double& dst) {
        return [lo, hi, &dst](const std::string& v) {
            double x;
            if (!ParseNumber(v, x) || !InRange(x, lo, hi)) return false;
            dst = x;
            return true;
        };
    };
    int topo = 0;
    const std::map<std::string, std::function<bool(const std::string&)>> readers = {
        {"--date", [&](const std::string& v) { return haveDate = ParseDate(v, o); }},
        {"--time", numberIn(0, 23.5959, o.Time)},
        {"--zone", numberIn(-14, 14, o.Zone)},
        {"--lat", numberIn(-90, 90, o.Latitude)},
        {"--lon", numberIn(-180, 180, o.Longitude)},
        {"--set", [&](const std::string& v) { return haveSet = intIn(0, 4, o.Set)(v); }},
        {"--flags", [&](const std::string& v) { return ParseFlags(v, o); }},
        {"--house", intIn(0, HouseSystemCount - 1, o.House)},
        {"--topo", intIn(0, 1, topo)},
        {"--ayanamsa", intIn(0, 17, o.Ayanamsa)},
        {"--coord", intIn(0, 10, o.Coord)},
        {"--orb", intIn(0, 4, o.Orb)},
    };
    // Arguments go in pairs, so the word after a name is its value even if it starts with a minus,
    // as in --lon -74.0015.
    for (std::size_t i = 0; i < Args.size(); i += 2) {
        const auto reader = readers.find(Args[i]);
        if (reader == readers.end()) {
            Error = "unknown option \"" + Args[i] + "\"";
            return std::nullopt;
        }
        if (i + 1 >= Args.size()) {
            Error = Args[i] + " needs a value";
            return std::nullopt;
        }
        if (!reader->second(Args[i + 1])) {
            Error = "bad value \"" + Args[i + 1] + "\" for " + Args[i];
            return std::nullopt;
        }
    }
    if (!haveDate) {
        Error = "--date is required";
        return std::nullopt;
    }
    // o.Set has a default and cannot tell whether --set was given; haveSet can.
    if (haveSet && o.Flags) {
        Error = "--set and --flags exclude each other";
        return std::nullopt;
    }
    o.Topo = topo == 1;
    return o;
}

// Computes one chart and its aspects through global settings. AyanamsaIndex, HouseSystem and
// Topocentric are not restored at the end, so each call sets them anew before ComputeChart. The
// lock ends with the function, and SavePicture takes it again.
void ComputeAsPage(const Options& Opt, TChartData& Chart, TAsp_List& Aspects) {
    std::lock_guard lock(CalcLock);  // as the page: the settings are set and read under it
    AyanamsaIndex = Opt.Ayanamsa;
    Aspects.Clear();
    if (Opt.Flags) {
        Chart.Flags.fill(0);
        for (int b : *Opt.Flags) Chart.Flags[b] = 1;
    } else {
        FlagSet(Chart, Opt.Set);
    }
    Chart.Header.Year = Opt.Year;
    Chart.Header.Month = Opt.Month;
    Chart.Header.Day = Opt.Day;
    Chart.Header.LocalTime = Opt.Time;
    Chart.Name = "No Name 1";
    Chart.Header.Latitude = Opt.Latitude;
    HouseSystem = static_cast<THouseSystem>(Opt.House);
    Topocentric = Opt.Topo;
    // Comes after the assignment from Opt.House to override it. The latitude is packed, so 67.0
    // keeps the chosen system and 67.0001, one second further, gets hsEqualAsc; south counts
    // alike.
    if (std::fabs(Chart.Header.Latitude) > 67.0) HouseSystem = hsEqualAsc;
    Chart.Header.Longitude = Opt.Longitude;
    Chart.Header.Zone = Opt.Zone;
    Chart.Header.Spare2 = 0.0;
    Chart.Header.Spare1 = 0;
    ComputeChart(Chart, 0, 1);
    // With Coord 3 the list is left as cleared above.
    if (Opt.Coord != 3)
        FindAspects(Chart, Opt.Coord, 1, true, OrbDegrees[Opt.Orb], Aspects, false, 10, true,
                    false);
}

std::string ChartJson(const TChartData& c, const TAsp_List& Aspects) {
    Json j;
    j.Open('{');
    j.NumberField("T", c.T);
    j.Key("Header");
    j.Open('{');
    j.IntField("Year", c.Header.Year);
    j.IntField("Month", c.Header.Month);
    j.IntField("Day", c.Header.Day);
    j.NumberField("LocalTime", c.Header.LocalTime);
    j.NumberField("Zone", c.Header.Zone);
    j.IntField("Spare1", c.Header.Spare1);
    j.NumberField("Latitude", c.Header.Latitude);
    j.NumberField("Longitude", c.Header.Longitude);
    j.NumberField("Spare2", c.Header.Spare2);
    j.Close('}');
    j.Key("Flags");
    j.Open('[');
    for (auto f : c.Flags) j.Int(f);
    j.Close(']');
    // Pointers spare a copy of each array; the order here is the order in the output.
    const std::pair<const char*, const TBodyValues*> bodyArrays[] = {
        {"GeoLon", &c.GeoLon},
        {"GeoLonLater", &c.GeoLonLater},
        {"HelioLon", &c.HelioLon},
        {"SiderealLon", &c.SiderealLon},
        {"SiderealLonLater", &c.SiderealLonLater},
        {"DraconicLon", &c.DraconicLon},
        {"DraconicLonLater", &c.DraconicLonLater},
        {"DeclLon", &c.DeclLon},
        {"DeclLonLater", &c.DeclLonLater},
        {"Decl", &c.Decl},
        {"DeclLater", &c.DeclLater},
    };
    for (auto [name, values] : bodyArrays) {
        j.Key(name);
        j.Numbers(*values);
    }
    const std::pair<const char*, const TMainBodyValues*> mainArrays[] = {
        {"GeoLat", &c.GeoLat},       {"RA", &c.RA},
        {"GeoDist", &c.GeoDist},     {"HelioLat", &c.HelioLat},
        {"HelioDist", &c.HelioDist}, {"InMundo", &c.InMundo},
        {"Speed", &c.Speed},         {"Altitude", &c.Altitude},
        {"Phase", &c.Phase},         {"PhaseLater", &c.PhaseLater},
    };
    for (auto [name, values] : mainArrays) {
        j.Key(name);
        j.Numbers(*values);
    }
    const std::pair<const char*, double> scalars[] = {
        {"TopoMoonLon", c.TopoMoonLon},     {"TopoMoonLat", c.TopoMoonLat},
        {"MinusAyanamsa", c.MinusAyanamsa}, {"PrevEclipseT", c.PrevEclipseT},
        {"NextEclipseT", c.NextEclipseT},
    };
    // Goes through Number, so a scalar holding NoValue is printed as null.
    for (auto [name, v] : scalars) j.NumberField(name, v);
    j.Key("Aspects");
    j.Open('[');
    for (const auto& item : Aspects.Items) {
        const TAspItem& a = *item;
        j.Open('{');
        j.IntField("Kind", a.Kind);
        j.IntField("Body1", a.Body1);
        j.IntField("Body2", a.Body2);
        j.Key("Owner");
        j.Null();
        j.IntField("Aspect", a.Aspect);
        j.IntField("CoordType", a.CoordType);
        j.IntField("Harmonic", a.Harmonic);
        j.SingleField("Pos1", a.Pos1);
        j.SingleField("Pos2", a.Pos2);
        j.SingleField("Deviation", a.Deviation);
        j.SingleField("Orb", a.Orb);
        j.IntField("Motion", a.Motion);
        j.IntField("X1", a.X1);
        j.IntField("Y1", a.Y1);
        j.IntField("X2", a.X2);
        j.IntField("Y2", a.Y2);
        j.Close('}');
    }
    j.Close(']');
    j.Close('}');
    // Text gives a reference into j; the return type makes it a copy before j goes.
    return j.Text();
}

}  // namespace natal::chartdump
