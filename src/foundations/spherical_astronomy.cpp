/*
 * Evaluates the astronomical formulas with angles in degrees and most intermediate values in long
 * double. EclToEqu and TopoParallax both take the tilt of the ecliptic from Obliquity, and
 * TopoParallax also needs LocalSiderealTime, whose hour of the day is remembered per thread. Both
 * write their outputs only at the end, so an exception on the way leaves the caller's variables
 * unchanged.
 */
#include "foundations/spherical_astronomy.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "rtl/numbers.h"

namespace natal {

namespace {

long double SinDeg(long double x) { return std::sin(static_cast<long double>(DegToRad) * x); }
long double CosDeg(long double x) { return std::cos(static_cast<long double>(DegToRad) * x); }

}  // namespace

namespace {

// The hour of the day at T: a chart asks for the sidereal time of its moment
// several times (houses, frame, In Mundo, the topocentric Moon), so the last
// moment's hour is kept, per thread, keyed by the bits of T.
double HourOfDay(double T) {
    thread_local std::uint64_t lastKey = 0;
    thread_local double lastHour = 0;
    // Needed because a key of 0 is also the bit pattern of T = 0.0: without the flag, a first call
    // with that moment would return hour 0 without computing it.
    thread_local bool valid = false;
    const std::uint64_t key = std::bit_cast<std::uint64_t>(T);
    if (!valid || key != lastKey) {
        std::int32_t year, month, day;
        double hour, packedHour;
        TToCalendar(T, year, month, day, hour, packedHour);
        // Stored only after TToCalendar has returned, so an exception there leaves the previous
        // key and hour matching.
        lastHour = hour;
        lastKey = key;
        valid = true;
    }
    return lastHour;
}

}  // namespace

double LocalSiderealTime(double T, double Lon) {
    const double hour = HourOfDay(T);
    long double t = T;
    // Sidereal time gains about 24 hours a year, so the factor near 2400 makes one unit of T a
    // century. Longitude counts 15 degrees to the hour: 30 degrees east adds 2 hours, and a
    // western, negative longitude subtracts.
    long double lst = 6.6460659L + 2400.051262L * t + 0.00002581L * t * t + Lon / 15.0L + hour;
    return NormMod(24, static_cast<double>(lst));
}

double Obliquity(double T) {
    long double t = T;
    // Longitude of the Moon's ascending node. Its cosine term below is the nutation in seconds of
    // arc, hence the division by 3600, which applies to that term alone; the polynomial is the
    // mean obliquity.
    long double node = 259.1833L - 1934.142L * t + 0.002078L * t * t;
    long double eps = 23.452294L - 0.0130125L * t - 0.00000164L * t * t + 0.000000503L * t * t * t +
                      CosD(static_cast<double>(node)) * (9.21L + 0.00091L * t) / 3600;
    return static_cast<double>(eps);
}

void EclToEqu(double Lon, double Lat, double T, double& RA, double& Decl) {
    double eps = Obliquity(T);
    long double sinLon = SinDeg(Lon), cosLon = CosDeg(Lon);
    long double sinLat = SinDeg(Lat), cosLat = CosDeg(Lat);
    long double sinEps = SinDeg(eps), cosEps = CosDeg(eps);
    long double sinDecl = sinLon * cosLat * sinEps + cosEps * sinLat;
    double decl = static_cast<double>(ArcSinR(static_cast<double>(sinDecl)) * RadToDegExt);
    // y and x share the factor cos(declination), which cancels in the arctangent, while their
    // signs choose the quadrant. A result of -90 is normalised to 270. At Lon 90, Lat 0 the right
    // ascension is 90 and the declination equals the obliquity.
    long double y = sinLon * cosLat * cosEps - sinEps * sinLat;
    long double x = cosLon * cosLat;
    double ra =
        NormMod(360, static_cast<double>(
                         ArcTan2Rad(static_cast<double>(y), static_cast<double>(x)) * RadToDegExt));
    RA = ra;
    Decl = decl;
}

void TopoParallax(double Lon, double Lat, double PlaceLat, double PlaceLon, double T, double Dist,
                  double& TopoLon, double& TopoLat) {
    // Horizontal parallax in degrees, so Dist must not be zero. At 0.00257 units, about the Moon's
    // distance, it is roughly 0.95 degrees.
    long double parallax = CheckedDiv(0.00244277L, Dist);
    long double s = SinD(static_cast<double>(parallax));
    long double theta = LocalSiderealTime(T, PlaceLon) * 15.0L;
    double eps = Obliquity(T);
    long double sinLon = SinDeg(Lon), cosLon = CosDeg(Lon);
    long double sinLat = SinDeg(Lat), cosLat = CosDeg(Lat);
    long double sinPhi = SinDeg(PlaceLat), cosPhi = CosDeg(PlaceLat);
    long double sinEps = SinDeg(eps), cosEps = CosDeg(eps);
    long double sinTheta = SinDeg(theta), cosTheta = CosDeg(theta);
    // n, y and the bracket in z are the components of the body's direction minus the observer's
    // place, in ecliptic axes; s is the Earth's radius measured in the body's distance.
    long double n = cosLon * cosLat - s * cosPhi * cosTheta;
    long double y = sinLon * cosLat - s * (sinPhi * sinEps + cosPhi * cosEps * sinTheta);
    double topoLon = NormMod(
        360, static_cast<double>(ArcTan2Rad(static_cast<double>(y), static_cast<double>(n)) *
                                 static_cast<long double>(RadToDeg)));
    // n is the length in the ecliptic plane times cos(topoLon). Multiplying by that cosine and
    // dividing by n therefore leaves height over length in the plane, the tangent of the latitude.
    long double z = CosDeg(topoLon) * (sinLat - s * (sinPhi * cosEps - cosPhi * sinEps * sinTheta));
    double topoLat =
        static_cast<double>(std::atan(CheckedDiv(z, n)) * static_cast<long double>(RadToDeg));
    TopoLon = topoLon;
    TopoLat = topoLat;
}

double ProserpineLon(double T) {
    std::int32_t year, month, day;
    double hour, packedHour;
    TToCalendar(T, year, month, day, hour, packedHour);
    long double a = std::sin(0.523L * (day / 30.5L + (month - 1) + 3.23L - (year - 2009) / 65.0L));
    // Months since the start of 1900; the hour is not used, so all moments of a date give one
    // result. For 15 June 2000 m is about 1205.49, giving 217.65 before the yearly swing of at
    // most 0.35 degrees.
    long double m = 12.0L * (year - 1900) + (month - 1) + day / 30.5L;
    return static_cast<double>(180 + 0.0384L * m - 8.64L + 0.35L * a);
}

}  // namespace natal
