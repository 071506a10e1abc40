// New moons from the mean lunation with periodic corrections, refined on the
// ephemeris; solar eclipses by the overlap of the Sun's and the topocentric
// Moon's discs.

#include "chart/new_moons.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "chart/degree_trig.h"
#include "chart/sun_and_moon.h"
#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/chart_records.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "rtl/numbers.h"

namespace natal {

namespace {

constexpr long double DegPerRad = RadToDeg16Ext;
// T is counted in Julian centuries throughout, so 2 / 24 / 36525 gives this figure.
constexpr double PrenatalWindow = 2.2815423225e-06;  // two hours in centuries
constexpr double EclipseHalfWindowHours = 1.45;
constexpr long double AU = 149597870.0L;

// The Moon's elongation from the Sun at t, in (-180, 180].
double Elongation(double t) {
    const TSunMoon sm = SunAndMoonAt(t);
    return SignedDiff(sm.SunLon, sm.MoonLon);
}

struct EclipseGrid {
    int n, L, B;
};

// A threshold of 95 or more asks for a nearly central view, so it gets the denser sampling: 37
// moments, 121 longitudes and 141 latitudes against 19, 61 and 71. L and B are the highest
// indices, not counts.
EclipseGrid GridFor(std::uint8_t threshold) {
    if (threshold >= 95) return {18, 120, 140};
    return {9, 60, 70};
}

// What one moment and one place show of the Sun and the Moon.
struct DiscView {
    bool overlap;
    double coverage;    // percent of the Sun's disc
    double separation;  // degrees
};

// The apparent radii of the two discs, in degrees.
long double SunDisc(const TSunMoon& sm) { return 696000.0L * DegPerRad / (sm.SunDist * AU); }
// Radius over distance is used directly as the angle, both in kilometres. At 0.00257 AU the Moon's
// radius comes to about 0.259 degrees, against 0.267 for the Sun at 1 AU.
long double MoonDisc(const TSunMoon& sm) { return 1738.0L * DegPerRad / (sm.MoonDist * AU); }

// The view of the Sun's disc (radius s) and the Moon's (radius m) with the
// Moon at its topocentric place.
DiscView ViewOfDiscs(const TSunMoon& sm, long double s, long double m, double topoLon,
                     double topoLat) {
    const long double c =
        CosD(std::fabs(topoLon - sm.SunLon)) * CosD(std::fabs(topoLat - sm.SunLat));
    // The arctangent of sine over cosine keeps precision for tiny separations, where c is almost
    // 1. Taking |c| folds the result into 0 to 90 degrees.
    const long double d =
        ArcTan2Rad(static_cast<double>(CheckedSqrt(1 - c * c)), static_cast<double>(fabsl(c))) *
        DegPerRad;
    // The overlap is measured as the lens between two discs that both have the Sun's radius s; m
    // only decides whether they touch. Here q is half the common chord and a half the angle it
    // spans. With d = 0, a is pi/2 and the coverage 100; with d = s, a is pi/3 and it is about 39.
    // Beyond d = 2s the absolute value keeps the root real and the coverage turns negative.
    const long double q = sqrtl(fabsl(s * s - d * d / 4));
    const long double a = ArcTan2Rad(static_cast<double>(q), static_cast<double>(d / 2));
    const long double coverage = 200 * (s * s * a - q * d / 2) / (PiExt * s * s);
    return {s + m > d, static_cast<double>(coverage), static_cast<double>(d)};
}

// The direct path for a single place, used while time is scanned. GridView repeats this arithmetic
// in pieces, so a change to the parallax or its rounding has to be made in both.
DiscView ViewAt(const TSunMoon& sm, double placeLat, double placeLon, double t) {
    const long double s = SunDisc(sm);
    const long double m = MoonDisc(sm);
    double topoLon, topoLat;
    TopoParallax(sm.MoonLon, sm.MoonLat, placeLat, placeLon, t, sm.MoonDist, topoLon, topoLat);
    return ViewOfDiscs(sm, s, m, topoLon, topoLat);
}

bool Shows(const DiscView& v) { return v.overlap && v.coverage >= EclipseThreshold; }

// The test anywhere looks at one moment from a grid of places. What the
// topocentric Moon and the view take from the moment and the two bodies alone
// is worked out once for the grid, what a row of latitudes or a column of
// longitudes shares once for it; each step is the one TopoParallax and ViewAt
// take, with the same operands in the same order, so every place gets the
// same bits as from them.
long double SinDegL(long double x) { return std::sin(static_cast<long double>(DegToRad) * x); }
long double CosDegL(long double x) { return std::cos(static_cast<long double>(DegToRad) * x); }

// Sine and cosine of every latitude of a grid (the same for every moment).
struct GridLatitudes {
    std::vector<long double> Sin, Cos;
};

// Row 0 is the south pole and the north pole is not reached: with B = 70 the step is 180 / 71,
// about 2.54 degrees, and the last row lies near 87.46.
double GridLatitude(const EclipseGrid& grid, int b) { return -90.0 + 180.0 * b / (grid.B + 1); }

const GridLatitudes& LatitudesOf(const EclipseGrid& grid) {
    static const auto fill = [](const EclipseGrid& g) {
        GridLatitudes rows;
        for (int b = 0; b <= g.B; ++b) {
            rows.Sin.push_back(SinDegL(GridLatitude(g, b)));
            rows.Cos.push_back(CosDegL(GridLatitude(g, b)));
        }
        return rows;
    };
    // Both tables are built once, on the first call, and live until the program ends, so the
    // returned reference stays valid. The arguments 95 and 0 select the two branches of GridFor,
    // and n tells the grids apart, so it must differ between them.
    static const GridLatitudes fine = fill(GridFor(95)), coarse = fill(GridFor(0));
    return grid.n == GridFor(95).n ? fine : coarse;
}

// Splits the view by how often its parts change: the constructor works once per moment, Column
// once per longitude, At once per latitude. Column must run before At, which reads the sine and
// cosine of the sidereal angle it stored.
class GridView {
public:
    GridView(const TSunMoon& Sm, double T) : sm_(Sm) {
        sunDisc_ = SunDisc(Sm);
        moonDisc_ = MoonDisc(Sm);
        // The quotient is the Moon's horizontal parallax in degrees: at 0.00257 AU about 0.95,
        // whose sine is 0.0166. That sine is the Earth's radius in units of the Moon's distance.
        const long double parallax = CheckedDiv(0.00244277L, Sm.MoonDist);
        s_ = SinD(static_cast<double>(parallax));
        std::int32_t year, month, day;
        double packedHour;
        TToCalendar(T, year, month, day, hour_, packedHour);
        const long double t = T;
        // Sidereal time in hours without the clock hour and the longitude, which Column adds. The
        // linear term gains about 0.0657 hours a day.
        siderealBase_ = 6.6460659L + 2400.051262L * t + 0.00002581L * t * t;
        const double eps = Obliquity(T);
        sinLon_ = SinDegL(Sm.MoonLon);
        cosLon_ = CosDegL(Sm.MoonLon);
        sinLat_ = SinDegL(Sm.MoonLat);
        cosLat_ = CosDegL(Sm.MoonLat);
        sinEps_ = SinDegL(eps);
        cosEps_ = CosDegL(eps);
        cosLonCosLat_ = cosLon_ * cosLat_;
        sinLonCosLat_ = sinLon_ * cosLat_;
    }

    // The local sidereal angle of a column of longitudes.
    void Column(double PlaceLon) {
        // Fifteen degrees of longitude make one hour, so a place 30 degrees east adds 2 hours. The
        // sum is reduced to one day and then turned back into degrees.
        const long double lst = siderealBase_ + PlaceLon / 15.0L + hour_;
        const long double theta = NormMod(24, static_cast<double>(lst)) * 15.0L;
        sinTheta_ = SinDegL(theta);
        cosTheta_ = CosDegL(theta);
    }

    // ViewAt(sm, latitude, the column's longitude, T).
    DiscView At(long double sinPhi, long double cosPhi) const {
        // The observer's place, scaled by s_ and turned into ecliptic axes, is subtracted from the
        // Moon's unit vector; n, y and the bracket in z are the three components of the
        // difference. The narrowing casts are part of the result and must stay where they are.
        const long double n = cosLonCosLat_ - s_ * cosPhi * cosTheta_;
        const long double y =
            sinLonCosLat_ - s_ * (sinPhi * sinEps_ + cosPhi * cosEps_ * sinTheta_);
        const double topoLon = NormMod(
            360, static_cast<double>(ArcTan2Rad(static_cast<double>(y), static_cast<double>(n)) *
                                     static_cast<long double>(RadToDeg)));
        // Dividing n by the cosine of the new longitude gives the vector's length within the
        // ecliptic plane, so z / n is the tangent of the topocentric latitude.
        const long double z =
            CosDegL(topoLon) * (sinLat_ - s_ * (sinPhi * cosEps_ - cosPhi * sinEps_ * sinTheta_));
        const double topoLat =
            static_cast<double>(std::atan(CheckedDiv(z, n)) * static_cast<long double>(RadToDeg));

        return ViewOfDiscs(sm_, sunDisc_, moonDisc_, topoLon, topoLat);
    }

private:
    // Held by reference: the TSunMoon given to the constructor must outlive the view.
    const TSunMoon& sm_;
    long double sunDisc_, moonDisc_, s_;
    double hour_;
    long double siderealBase_;
    long double sinLon_, cosLon_, sinLat_, cosLat_, sinEps_, cosEps_, cosLonCosLat_, sinLonCosLat_;
    long double sinTheta_ = 0, cosTheta_ = 0;
};

}  // namespace

// The grid of the test anywhere spans all longitudes, so that an eclipse seen
// only west of the zero meridian counts too.
int EclipseGridLongitudes() { return GridFor(EclipseThreshold).L + 1; }

// Dividing by the count rather than by the last index keeps +180 from repeating -180. With 61
// longitudes the step is about 5.9 degrees and the last one lies near 174.1.
double EclipseGridLongitude(int a) {
    const int count = EclipseGridLongitudes();
    return -180.0 + 360.0 * a / count;
}

double NewMoonTime(int Offset, double T) {
    long double c = T / (OneDayT * 365.2558L) * 12.3685L;
    // Truncation goes toward zero, so negative values are first moved down by one: 5.7 gives
    // lunation 6 and -3.4 gives -3, each the next one after T.
    if (c < 0) c = c - 1;
    const long double k = static_cast<long double>(Trunc(c)) + 1 + Offset;
    const long double Tk = k / 1236.85L;
    const long double M =
        359.2242L + 29.10535608L * k - 3.33e-05L * Tk * Tk - 3.47e-06L * Tk * Tk * Tk;
    const long double Mp =
        306.0253L + 385.81691806L * k + 0.0107306L * Tk * Tk + 1.236e-05L * Tk * Tk * Tk;
    const long double F =
        21.2964L + 390.67050646L * k - 0.0016528L * Tk * Tk - 2.39e-06L * Tk * Tk * Tk;
    // The periodic correction in days. Its largest terms follow the Moon's anomaly Mp, up to
    // 0.4068 day or nearly 10 hours, and the Sun's anomaly M, about 4 hours.
    const long double C = (0.1734L - 0.000393L * Tk) * SinDegExt(M) + 0.0021L * SinDegExt(2 * M) -
                          0.4068L * SinDegExt(Mp) + 0.0161L * SinDegExt(2 * Mp) -
                          0.0004L * SinDegExt(3 * Mp) + 0.0104L * SinDegExt(2 * F) -
                          0.0051L * SinDegExt(M + Mp) - 0.0074L * SinDegExt(M - Mp) +
                          0.0004L * SinDegExt(2 * F + M) - 0.0004L * SinDegExt(2 * F - M) -
                          0.0006L * SinDegExt(2 * F + Mp) + 0.001L * SinDegExt(2 * F - Mp) +
                          0.0005L * SinDegExt(M + 2 * Mp);
    const long double t = T;
    const long double JD = 2415020.75933L + 29.53058868L * k + 0.0001178L * t * t -
                           1.55e-07L * t * t * t +
                           0.00033L * SinDegExt(166.56L + 132.87L * t - 0.009173L * t * t * t) + C;
    return static_cast<double>((JD - EpochJD) / DaysPerCentury);
}

// Finds the zero of the elongation by two linear interpolations, first over an hour either side of
// T, then over 12 minutes either side of that result. T must already be near a new moon:
// Elongation jumps at 180 degrees, and a line drawn across the jump has a meaningless zero.
double ConjunctionTime(double T) {
    const long double h = OneDayT / 24.0L;
    const long double T1 = Interp(T - h, T + h, Elongation(static_cast<double>(T - h)),
                                  Elongation(static_cast<double>(T + h)), 0);
    const long double h5 = h / 5;
    return static_cast<double>(Interp(T1 - h5, T1 + h5, Elongation(static_cast<double>(T1 - h5)),
                                      Elongation(static_cast<double>(T1 + h5)), 0));
}

double PrenatalNewMoon(double T, double& NewMoonT) {
    double N[4];
    // Four candidates are refined because an estimate and its refined moment can fall on different
    // sides of T, so the offsets -1 and 0 alone might not enclose it.
    for (int j = -2; j <= 1; ++j) N[j + 2] = ConjunctionTime(NewMoonTime(j, T));
    double X = T;
    bool found = false;
    for (double n : N) {
        // A new moon within two hours is taken even if it comes after T; one an hour later wins
        // over the one a month before.
        if (std::fabs(T - n) < PrenatalWindow) {
            X = n;
            found = true;
            break;
        }
    }
    if (!found) {
        for (int j = 0; j < 3; ++j) {
            // The intervals include their start and exclude their end, so T belongs to at most
            // one. If none holds it, X stays T itself.
            if (N[j] <= T && T < N[j + 1]) {
                X = N[j];
                break;
            }
        }
    }
    NewMoonT = X;
    return SunAndMoonAt(X).MoonLon;
}

double AscendantAt(double T, double Latitude, double Longitude) {
    int32_t y, m, d;
    double hour, packed;
    TToCalendar(T, y, m, d, hour, packed);
    const long double lst =
        NormMod(24, static_cast<double>(6.6460659L + 2400.051262L * T + 2.581e-05L * T * T +
                                        Longitude / 15.0L + hour));
    const long double theta = 15 * lst;
    const long double eps = Obliquity(T);
    const long double phi = atanl(tanl(Latitude * static_cast<long double>(DegToRad)));
    const long double ct = cosl(theta * static_cast<long double>(DegToRad));
    const long double st = sinl(theta * static_cast<long double>(DegToRad));
    const long double ce = cosl(eps * static_cast<long double>(DegToRad));
    const long double se = sinl(eps * static_cast<long double>(DegToRad));
    // The two-argument arctangent settles the quadrant. At the equator with sidereal angle 0 the
    // arguments are 1 and 0, which gives 90 degrees.
    return NormMod(360,
                   static_cast<double>(ArcTan2Rad(static_cast<double>(ct),
                                                  static_cast<double>(-st * ce - se * tanl(phi))) *
                                       DegPerRad));
}

bool IsSolarEclipse(double T, double PlaceLatitude, double PlaceLongitude) {
    const EclipseGrid grid = GridFor(EclipseThreshold);
    if (!EclipseAnywhere) {
        for (int i = -grid.n; i <= grid.n; ++i) {
            // The samples run evenly from 1.45 hours before T to 1.45 hours after, with T itself
            // at i = 0; n = 9 makes a step of about 9.7 minutes.
            const double t = T + EclipseHalfWindowHours * OneDayT / 24 * i / grid.n;
            const TSunMoon sm = SunAndMoonAt(t);
            const DiscView v = ViewAt(sm, PlaceLatitude, PlaceLongitude, t);
            // A difference of zero or less puts the Sun behind the Ascendant in longitude, so it
            // has risen and not yet set; an eclipse below the horizon does not count. The
            // Ascendant is worked out only once the discs overlap.
            if (v.overlap &&
                SignedDiff(AscendantAt(t, PlaceLatitude, PlaceLongitude), sm.SunLon) <= 0 &&
                v.coverage >= EclipseThreshold)
                return true;
        }
        return false;
    }
    const TSunMoon sm = SunAndMoonAt(T);
    const GridLatitudes& latitudes = LatitudesOf(grid);
    GridView view(sm, T);
    for (int a = 0; a <= grid.L; ++a) {
        view.Column(EclipseGridLongitude(a));
        for (int b = 0; b <= grid.B; ++b) {
            const DiscView v = view.At(latitudes.Sin[static_cast<std::size_t>(b)],
                                       latitudes.Cos[static_cast<std::size_t>(b)]);
            if (Shows(v)) return true;
            // One distant view settles all places. With a parallax of 0.95 degrees two observers
            // see the Moon at most about 1.9 apart, and the discs meet only within about 0.53,
            // which together stay under 2.5.
            if (v.separation > 2.5) return false;
        }
    }
    return false;
}

void FindEclipses(double T, double PlaceLatitude, double PlaceLongitude, double& PrevT,
                  double& NextT, double& PrevMoonLon, double& NextMoonLon) {
    PrevT = NextT = PrevMoonLon = NextMoonLon = NoValue;
    // The limit counts lunations: 200 reach about 16 years each way, 5000 about 404, since a
    // single place sees eclipses far more rarely than the whole Earth.
    const int N = EclipseAnywhere ? 200 : 5000;
    // Starts at the lunation estimated to follow T, because its refined moment may still be at or
    // before T. A hit on the wrong side is passed over and the search goes on.
    for (int j = 0; j >= -N; --j) {
        const double estimate = NewMoonTime(j, T);
        if (!IsSolarEclipse(estimate, PlaceLatitude, PlaceLongitude)) continue;
        const double t = ConjunctionTime(estimate);
        if (t <= T) {
            PrevT = t;
            break;
        }
    }
    // Starts one lunation early for the same reason. Both searches accept equality, so an eclipse
    // exactly at T is previous and next at once.
    for (int j = -1; j <= N - 1; ++j) {
        const double estimate = NewMoonTime(j, T);
        if (!IsSolarEclipse(estimate, PlaceLatitude, PlaceLongitude)) continue;
        const double t = ConjunctionTime(estimate);
        if (t >= T) {
            NextT = t;
            break;
        }
    }
    if (PrevT != NoValue) PrevMoonLon = SunAndMoonAt(PrevT).MoonLon;
    if (NextT != NoValue) NextMoonLon = SunAndMoonAt(NextT).MoonLon;
}

}  // namespace natal
