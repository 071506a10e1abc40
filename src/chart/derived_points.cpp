// The derived points of a chart (nodes, White Moon, Arabic parts, East Point,
// Vertex, barycentre, Picture point) and the derived coordinate arrays
// (topocentric places, declinations of points, sidereal, draconic, altitude,
// declination longitude).

#include "chart/derived_points.h"

#include <cmath>

#include "chart/degree_trig.h"
#include "chart/reduce_degrees.h"
#include "foundations/angles.h"
#include "foundations/ayanamsa.h"
#include "foundations/body_formulas.h"
#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "rtl/errors.h"
#include "rtl/numbers.h"

namespace natal {

// Derives points and further coordinates from places already stored in the chart. The functions
// write into the chart's own arrays, with NoValue marking what could not be formed, so they depend
// on the order set by CalcChartPositions: topocentric places before the parts, cusps before the
// day or night test, longitudes before point declinations. RunFrameFor collects the sidereal time,
// obliquity and latitude of the run once, and the angle, altitude and declination steps share it.
// Most longitudes formed here are left unreduced for the driver; sidereal, draconic and
// declination longitudes are reduced on the spot.
const std::array<double, MainBodyCount> BodyMasses = {
    1 / 329390.0, 0.0,        1 / 6023650.0, 1 / 408523.0, 1 / 3098710.0,
    1 / 1047.346, 1 / 3498.5, 1 / 22869.0,   1 / 19314.0,  1 / 3000000.0,
};

namespace {

bool On(const TBodyFlags& flags, int body) { return flags[body] != 0; }


// Using both signs keeps the quadrant, which a plain quotient would lose. The result can be
// negative.
double ArcTan2Deg(long double Y, long double X) {
    return static_cast<double>(RadToDegExt *
                               ArcTan2Rad(static_cast<double>(Y), static_cast<double>(X)));
}

}  // namespace

double NorthNodeLon(double T) {
    // T is moved by about one century to the epoch of the polynomial: at T = 1.0000000127 Q is 0
    // and the mean node is 125.044555. One century later it is about -1809.09, so callers must
    // reduce it.
    const long double Q = T - 1.0000000127L;
    long double L = 125.044555L - 1934.1361849L * Q + 0.0020762L * Q * Q + Q * Q * Q / 467410.0L -
                    Q * Q * Q * Q / 60616000.0L;
    // The true node adds one periodic term of at most 1.6 degrees, whose arguments use the time
    // corrected by AddDeltaT.
    if (!MeanNode) {
        const long double E = AddDeltaT(T);
        const long double D =
            350.737486L + 445267.1142L * E - 0.001436L * E * E + 0.0000019L * E * E * E;
        const long double F =
            11.250889L + 483202.0251L * E - 0.003211L * E * E - 0.0000003L * E * E * E;
        L = L - 1.6L * SinDegExt(static_cast<double>(2 * D - 2 * F));
    }
    return static_cast<double>(L);
}

double LinearWhiteMoonLon(double T) {
    // Linear motion from 36.1333 degrees at the start of 1800: 1000 days later the result is
    // 36.1333 + 140.8138 = 176.947. A full turn takes about 2557 days, and the result is not
    // reduced.
    return static_cast<double>((T - static_cast<long double>(CalendarToT(1800, 1, 1, 0.0))) /
                                   OneDayT * 0.1408138L +
                               36.13333333333L);
}

bool IsDayChart(const TChartData& Chart) {
    const int house = HouseOf(Chart, Chart.GeoLon[bdSun]);
    // Houses 7 to 12 lie above the horizon, so the Sun there means day. The cusps must already be
    // in the chart.
    return house >= 7 && house <= 12;
}

void ApplyTopocentric(TChartData& Chart, const TBodyFlags& RunFlags) {
    if (!Topocentric) return;
    const double lat = ChartLatitude(Chart.Header), lon = ChartLongitude(Chart.Header);
    for (int i = bdSun; i <= bdPluto; ++i) {
        if (!On(RunFlags, i)) continue;
        // Without longitude, latitude and distance together no parallax can be formed, and the
        // body keeps its geocentric values.
        if (Chart.GeoLon[i] == NoValue || Chart.GeoLat[i] == NoValue || Chart.GeoDist[i] == NoValue)
            continue;
        double topoLon, topoLat;
        TopoParallax(Chart.GeoLon[i], Chart.GeoLat[i], lat, lon, Chart.T, Chart.GeoDist[i], topoLon,
                     topoLat);
        // Only longitude and latitude are replaced; right ascension and declination stay as the
        // ephemeris gave them.
        Chart.GeoLon[i] = topoLon;
        Chart.GeoLat[i] = topoLat;
    }
}

void CalcTopoMoon(TChartData& Chart, const TBodyFlags& RunFlags) {
    const double lat = ChartLatitude(Chart.Header), lon = ChartLongitude(Chart.Header);
    // ClearArrays does not touch these two fields, so they are reset here.
    Chart.TopoMoonLon = NoValue;
    Chart.TopoMoonLat = NoValue;
    if (Topocentric) {
        // ApplyTopocentric has already moved a flagged Moon; calling TopoParallax again would
        // apply the parallax twice.
        Chart.TopoMoonLon = Chart.GeoLon[bdMoon];
        Chart.TopoMoonLat = Chart.GeoLat[bdMoon];
    } else if (On(RunFlags, bdMoon)) {
        TopoParallax(Chart.GeoLon[bdMoon], Chart.GeoLat[bdMoon], lat, lon, Chart.T,
                     Chart.GeoDist[bdMoon], Chart.TopoMoonLon, Chart.TopoMoonLat);
    }
}

void CalcArabicParts(TChartData& Chart, const TBodyFlags& RunFlags) {
    struct Part {
        int body, plus, minus;  // day formula: Asc + plus - minus
    };
    const Part parts[] = {{bdPartOfFortune, bdMoon, bdSun}, {bdPartOfSaturn, bdMars, bdSaturn}};
    if (!On(RunFlags, bdPartOfFortune) && !On(RunFlags, bdPartOfSaturn)) return;
    if (PartsDayNight != 0 && PartsDayNight != 1) return;  // no formula: the parts stay NoValue
    const bool day = PartsDayNight == 0 || IsDayChart(Chart);
    for (const Part& p : parts) {
        if (!On(RunFlags, p.body)) continue;
        const long double asc = Chart.GeoLon[bdAscendant];
        const long double a = Chart.GeoLon[p.plus], b = Chart.GeoLon[p.minus];
        // Ascendant 100, Moon 50 and Sun 200 give a Part of Fortune of -50 by day, later reduced
        // to 310, and 250 by night.
        Chart.GeoLon[p.body] = static_cast<double>(day ? asc + a - b : asc - a + b);
    }
}

TRunFrame RunFrameFor(const TChartData& Chart) {
    TRunFrame f;
    // Sidereal time comes in hours, and 15 turns it into degrees: 6 hours give 90.
    f.RAMC = 15 * LocalSiderealTime(Chart.T, ChartLongitude(Chart.Header));
    f.Eps = Obliquity(Chart.T);
    f.Phi = ChartLatitude(Chart.Header);
    SinCosDegExt(f.Eps, f.SinEps, f.CosEps);
    SinCosDegExt(f.Phi, f.SinPhi, f.CosPhi);
    return f;
}

void CalcEastPointAndVertex(TChartData& Chart, const TBodyFlags& RunFlags, const TRunFrame& Frame) {
    if (!On(RunFlags, bdEastPoint) && !On(RunFlags, bdVertex)) return;
    long double sinRAMC, cosRAMC;
    SinCosDegExt(Frame.RAMC, sinRAMC, cosRAMC);
    if (On(RunFlags, bdEastPoint))
        Chart.GeoLon[bdEastPoint] = ArcTan2Deg(cosRAMC, -sinRAMC * Frame.CosEps);
    if (On(RunFlags, bdVertex)) {
        long double X = sinRAMC * Frame.CosEps;
        // The term divides by the sine of the latitude, which goes to 0 at the equator, so it is
        // dropped below 0.1 degree. With RAMC and latitude both 0 the Vertex comes out as -90,
        // later reduced to 270.
        if (std::fabs(Frame.Phi) >= 0.1) X -= Frame.CosPhi * Frame.SinEps / Frame.SinPhi;
        Chart.GeoLon[bdVertex] = ArcTan2Deg(-cosRAMC, X);
    }
}

void CalcPointDeclinations(TChartData& Chart, const TBodyFlags& RunFlags, const TRunFrame& Frame) {
    // sin(epsilon) as a Double, as SinD gives it.
    const double sinEps = static_cast<double>(Frame.SinEps);
    auto declinationOf = [&](int i) {
        if (!On(RunFlags, i) || Chart.GeoLon[i] == NoValue) return;
        try {
            // These points lie on the ecliptic, so sine of declination is sine of longitude times
            // sine of obliquity: longitude 0 gives 0, and longitude 90 gives the obliquity itself.
            Chart.Decl[i] = static_cast<double>(
                RadToDegExt * ArcSinR(static_cast<double>(
                                  static_cast<long double>(SinDegExt(Chart.GeoLon[i])) * sinEps)));
        } catch (const EMathError&) {
            Chart.Decl[i] = NoValue;
        }
    };
    for (int i = FirstCuspBody; i <= LastCuspBody; ++i) declinationOf(i);
    for (int i : {bdPartOfFortune, bdPartOfSaturn, bdEastPoint, bdVertex}) declinationOf(i);
}

void CalcBarycentre(TChartData& Chart) {
    for (int i = bdMercury; i <= bdPluto; ++i) {
        // One missing planet cancels the result, since a sum without it would point elsewhere.
        // This is why WidenFlags switches on Sun to Pluto for the node.
        if (Chart.HelioLon[i] == NoValue) {
            Chart.HelioLon[bdNorthNode] = NoValue;
            return;
        }
    }
    // The Earth, seen from the Sun opposite the Sun's geocentric place.
    long double X =
        BodyMasses[bdSun] * Chart.HelioDist[bdSun] * CosDegExt(Chart.GeoLon[bdSun] + 180);
    long double Y =
        BodyMasses[bdSun] * Chart.HelioDist[bdSun] * SinDegExt(Chart.GeoLon[bdSun] + 180);
    for (int i = bdMercury; i <= bdPluto; ++i) {
        // Each body adds mass times distance along its longitude. Latitudes are left out, so the
        // sum lies in the plane of the ecliptic.
        X += BodyMasses[i] * Chart.HelioDist[i] * CosDegExt(Chart.HelioLon[i]);
        Y += BodyMasses[i] * Chart.HelioDist[i] * SinDegExt(Chart.HelioLon[i]);
    }
    Chart.HelioLon[bdNorthNode] = ArcTan2Deg(Y, X);
}

void CalcPicturePoint(TChartData& Chart) {
    if (Chart.Flags[bdPicturePoint] == 0) return;
    // One formula is evaluated over both coordinate sets. The added bodies are no longer flagged
    // by now, but their values are still in the arrays.
    Chart.GeoLon[bdPicturePoint] = EvalFormula(PictureFormula, Chart.GeoLon, Chart.T);
    Chart.HelioLon[bdPicturePoint] = EvalFormula(PictureFormula, Chart.HelioLon, Chart.T);
}

void CalcSiderealLongitudes(TChartData& Chart) {
    // The ayanamsa is stored with its sign turned and then added: with 24 degrees, a longitude of
    // 10 becomes -14 and is reduced to 346.
    Chart.MinusAyanamsa = -Ayanamsa(Chart.T);
    for (int i = 0; i < BodyCount; ++i)
        Chart.SiderealLon[i] =
            Chart.GeoLon[i] == NoValue ? NoValue : Reduce360(Chart.GeoLon[i] + Chart.MinusAyanamsa);
}

void CalcDraconicLongitudes(TChartData& Chart) {
    for (int i = 0; i < BodyCount; ++i)
        Chart.DraconicLon[i] = Chart.GeoLon[i] == NoValue
                                   ? NoValue
                                   : Reduce360(Chart.GeoLon[i] - Chart.GeoLon[bdNorthNode]);
}

void CalcAltitudes(TChartData& Chart, const TRunFrame& Frame, const TDeclinationTrig& DeclTrig) {
    for (int i = bdSun; i <= bdPluto; ++i) {
        if (Chart.Flags[i] == 0 || Chart.GeoLon[i] == NoValue || Chart.Decl[i] == NoValue ||
            Chart.RA[i] == NoValue)
            continue;
        try {
            const double H = Frame.RAMC - Chart.RA[i];
            const long double sinDecl = DeclTrig.Sin[i], cosDecl = DeclTrig.Cos[i];
            const long double c = sinDecl * Frame.SinPhi + cosDecl * Frame.CosPhi * CosDegExt(H);
            // The arc cosine gives the distance from the zenith: c = 1 means altitude 90, c = 0
            // the horizon and c = -1 altitude -90.
            Chart.Altitude[i] =
                static_cast<double>(90 - RadToDegExt * ArcCosR(static_cast<double>(c)));
        } catch (const EMathError&) {
            Chart.Altitude[i] = NoValue;
        }
    }
}

namespace {

// DeclLongitude for the obliquity eps of its moment, with its sine and cosine;
// DeclTrig, when given, holds the sine and cosine of Decl.
double DeclLongitudeFor(double eps, long double se, long double ce, double RA, double Decl,
                        const long double* DeclTrig = nullptr) {
    if (Decl == NoValue) return RA;
    // The half-circle test on RA below needs 0..360: -170 must count as 190.
    RA = Reduce360(RA);
    long double d = Decl;
    // A body can stand farther from the equator than the ecliptic reaches, where no longitude
    // fits. The excess is folded back: with an obliquity of 23.4, a declination of 25 becomes
    // 21.8.
    if (d > eps) d = 2.0L * eps - d;
    if (d < -eps) d = -2.0L * eps - d;
    try {
        long double sd, cd;
        // The stored sine and cosine belong to the unfolded declination, so a folded one needs its
        // own.
        if (DeclTrig && d == Decl) {
            sd = DeclTrig[0];
            cd = DeclTrig[1];
        } else {
            SinCosDegExt(static_cast<double>(d), sd, cd);
        }
        const long double Y = CheckedDiv(sd, se);
        const long double r = CheckedDiv(sd * ce, se);
        // Y is the sine of the longitude and this root the size of its cosine, always taken as
        // positive. RA supplies the sign: declination 0 with RA 180 gives X = -1 and longitude
        // 180, not 0.
        long double X = CheckedSqrt(cd * cd - r * r);
        if (RA > 90 && RA < 270) X = -X;
        return Reduce360(ArcTan2Deg(Y, X));
    } catch (const EMathError&) {
        return 0;
    }
}

}  // namespace

double DeclLongitude(double T, double RA, double Decl) {
    if (Decl == NoValue) return RA;
    const double eps = Obliquity(T);
    long double se, ce;
    SinCosDegExt(eps, se, ce);
    return DeclLongitudeFor(eps, se, ce, RA, Decl);
}

void CalcDeclLongitudes(TChartData& Chart, const TRunFrame& Frame,
                        const TDeclinationTrig& DeclTrig) {
    // Starting from a full copy leaves cusps, points and skipped bodies with their ordinary
    // longitude.
    Chart.DeclLon = Chart.GeoLon;
    for (int i = bdSun; i <= bdPluto; ++i) {
        if (Chart.Flags[i] == 0 || Chart.GeoLon[i] == NoValue || Chart.Decl[i] == NoValue) continue;
        // The sine must come first, as DeclLongitudeFor reads the pair by position.
        const long double trig[2] = {DeclTrig.Sin[i], DeclTrig.Cos[i]};
        Chart.DeclLon[i] = DeclLongitudeFor(Frame.Eps, Frame.SinEps, Frame.CosEps, Chart.RA[i],
                                            Chart.Decl[i], trig);
    }
}

}  // namespace natal
