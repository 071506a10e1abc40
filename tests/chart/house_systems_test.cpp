/*
 * Checks the house cusps at two levels. HouseCuspsFor gets a THouseFrame of plain angles from
 * Frame, and its cusps are compared with worked values, closed formulas and a reference table.
 * CalcHouses gets a whole chart through Houses and also depends on the global settings HouseSystem
 * and PolarHouseMode and on the ShowPolarDialog hook, so those tests set them before the call and
 * use the HouseSettings fixture. Some systems return cusps outside 0 to 360, so comparisons with
 * expected angles mostly go through NormMod or AngleDiff. The last test compares the Placidus
 * search with a plain version of it.
 */
#include "chart/house_systems.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chart/polar_dialog.h"
#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "process_state.h"

namespace natal {
namespace {

// Difference of two angles in (-180, 180].
double AngleDiff(double a, double b) {
    // The remainder keeps the sign of a - b, so both ends need a correction: 350 - 10 = 340
    // becomes -20, 10 - 350 = -340 becomes 20, and -180 becomes 180.
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// One sidereal day's step of "1 DAY - 12 EP" as an angle.
constexpr long double EastPointStep =
    15.0L * (2400.051262L + 876600.0L) * 2.737850787e-05L * (1.0L - 1.0L / 365.24219879L) / 12.0L;

THouseFrame Frame(double ramc, double lat, double eps, double sun = 0) {
    THouseFrame f;
    f.RAMC = ramc;
    f.Phi = lat;
    f.Eps = eps;
    f.SunLon = sun;
    // The step is about 29.99978 degrees and not 30, so entry 11 falls about 0.0025 degree short
    // of ramc + 330. That is more than the tolerances of the reference table allow for most
    // systems.
    for (int k = 0; k < 12; ++k) f.SiderealAngle[k] = ramc + k * EastPointStep;
    return f;
}

// Restores the dialog hook and the settings after each test, so that a replaced dialog or another
// house system does not reach the next one.
class HouseSettings : public ::testing::Test {
protected:
    testing::ScopedState<decltype(ShowPolarDialog)> state_{ShowPolarDialog};
};

// Holds just the cusps in which the four systems differ; cusps 1 and 10 are common to them and are
// checked in the loop.
struct WorkedCase {
    THouseSystem system;
    double c11, c12, c2, c3;
};

TEST(HouseSystems, WorkedExampleAtForty) {
    const THouseFrame f = Frame(100, 40, 23.44);
    const WorkedCase cases[] = {
        {hsPlacidus, 132.507, 162.502, 214.762, 245.568},
        {hsRegiomontanus, 134.646, 163.454, 212.945, 242.909},
        {hsCampanus, 127.888, 157.272, 219.344, 249.927},
        {hsKoch, 129.315, 158.480, 217.314, 246.630},
    };
    for (const auto& c : cases) {
        const THouseCusps cusps = HouseCuspsFor(c.system, f);
        SCOPED_TRACE(HouseSystemNames[c.system]);
        EXPECT_NEAR(NormMod(360, cusps[1]), 187.989, 0.002);
        // The Midheaven is atan2(sin 100, cos 23.44 * cos 100) = atan2(0.9848, -0.1593) = 99.189,
        // whatever the latitude.
        EXPECT_NEAR(NormMod(360, cusps[10]), 99.189, 0.002);
        EXPECT_NEAR(NormMod(360, cusps[11]), c.c11, 0.002);
        EXPECT_NEAR(NormMod(360, cusps[12]), c.c12, 0.002);
        EXPECT_NEAR(NormMod(360, cusps[2]), c.c2, 0.002);
        EXPECT_NEAR(NormMod(360, cusps[3]), c.c3, 0.002);
    }
    const THouseCusps topo = HouseCuspsFor(hsTopocentric, f);
    const double expected[] = {187.989, 214.786, 245.661, 279.190, 312.462, 342.499};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_NEAR(NormMod(360, topo[k]), expected[k - 1], 0.002) << k;
        EXPECT_NEAR(std::fabs(AngleDiff(topo[k + 6], topo[k])), 180, 1e-9) << k;
    }
}

// At latitude 0 the tan(phi) term drops out of the Ascendant formula, so the first cusp becomes
// the East Point in these quadrant systems.
TEST(HouseSystems, AtTheEquatorTheAnglesAgree) {
    for (double ramc : {0.3, 47.0, 133.0, 222.0, 301.0}) {
        const THouseFrame f = Frame(ramc, 0, 23.4393);
        const double ep = ArcTan2D(CosD(ramc), -SinD(ramc) * CosD(23.4393));
        const double mc = ArcTan2D(SinD(ramc), CosD(23.4393) * CosD(ramc));
        for (int s : {hsTopocentric, hsRegiomontanus, hsCampanus, hsKoch})
            EXPECT_NEAR(AngleDiff(HouseCuspsFor(s, f)[1], ep), 0, 1e-9) << s;
        // Placidus gets a wider tolerance because its cusps come from a search that stops at a
        // small step, not from a closed formula.
        EXPECT_NEAR(AngleDiff(HouseCuspsFor(hsPlacidus, f)[1], ep), 0, 0.001);
        for (int s : {hsTopocentric, hsPlacidus, hsRegiomontanus, hsCampanus, hsKoch, hsEqualMC})
            EXPECT_NEAR(AngleDiff(HouseCuspsFor(s, f)[10], mc), 0, 1e-9) << s;
        // Here cos(eps) multiplies the sine and not the cosine, so the tenth cusp is not the
        // Midheaven: for RAMC 47 it is about 44.5 degrees against 49.5.
        const double morinus = ArcTan2D(CosD(23.4393) * SinD(ramc), CosD(ramc));
        EXPECT_NEAR(AngleDiff(HouseCuspsFor(hsMorinus, f)[10], morinus), 0, 1e-9);
    }
}

TEST(HouseSystems, RawCuspsBeforeReduction) {
    const THouseFrame f = Frame(100, 40, 23.44, 355);
    const THouseCusps whole = HouseCuspsFor(hsWholeSign, f);
    // The Ascendant is at 187.989, so its sign starts at 180. The cusps then run on to 510 without
    // being reduced.
    for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(whole[k], 180 + 30.0 * (k - 1));
    // The Sun at 355 starts the first house, and 355 + 30 stays 385.
    EXPECT_DOUBLE_EQ(HouseCuspsFor(hsSolar, f)[2], 385);
    for (int s : {hsEqualMC, hsThirtyEP, hsTwelveEP}) {
        const THouseCusps c = HouseCuspsFor(s, f);
        for (int k = 1; k <= 12; ++k) {
            EXPECT_GE(c[k], 0) << s;
            EXPECT_LT(c[k], 360) << s;
        }
    }
    // The three values fit 30 * k + 60, again without reduction: 90 for house 1, 360 for house 10
    // and 420 for house 12.
    EXPECT_EQ(HouseCircleAngle(1), 90);
    EXPECT_EQ(HouseCircleAngle(10), 360);
    EXPECT_EQ(HouseCircleAngle(12), 420);
}

// The cusps of a quadrant system run once round the circle in house order.
void ExpectHouseOrder(const THouseCusps& c) {
    double total = 0;
    for (int k = 1; k <= 12; ++k) {
        // The index k % 12 + 1 leads from cusp 12 back to cusp 1. Since steps are reduced to 0 to
        // 360, a cusp 30 degrees behind its predecessor counts as 330, which breaks the limit of
        // 180 and lifts the total to a higher multiple of 360.
        const double step = NormMod(360, c[k % 12 + 1] - c[k]);
        EXPECT_LT(step, 180) << "house " << k;
        total += step;
    }
    EXPECT_NEAR(total, 360, 1e-6);
}

// Polich-Page cusp k as the Ascendant of its pole circle: the horizon of
// latitude atan(tan(phi) (1 - (k-1)/3)) at the sidereal angle RAMC + 30 (k-1).
double PoleCircleAscendant(int k, double ramc, double lat, double eps) {
    // Cusp 1 keeps the latitude itself, cusp 4 gets pole 0, and cusps 5 and 6 get poles of the
    // opposite sign. For k = 2, RAMC 100 and latitude 40 the tangent is 0.8391 * 2 / 3 = 0.5594
    // and r is 130, which gives 214.786, the second cusp of the worked example.
    const double pole = std::atan(std::tan(lat * DegToRad) * (1 - (k - 1) / 3.0)) * RadToDeg;
    const double r = ramc + 30.0 * (k - 1);
    // The two-argument arctangent fixes the quadrant, so of the two opposite intersections with
    // the ecliptic this gives the rising one.
    return ArcTan2D(CosD(r), -(SinD(r) * CosD(eps) + std::tan(pole * DegToRad) * SinD(eps)));
}

TEST(HouseSystems, TopocentricCuspsTakeTheRightIntersectionNearThePolarCircle) {
    // Above about 64.9 degrees there are windows of RAMC where the plain
    // choice of intersection puts cusp 2 or 6 half a circle away.
    for (double lat : {65.9, -65.9, 65.5, 60.0, -40.0}) {
        for (double ramc = 0; ramc < 360; ramc += 2) {
            const THouseCusps c = HouseCuspsFor(hsTopocentric, Frame(ramc, lat, 23.44));
            for (int k = 1; k <= 6; ++k) {
                EXPECT_NEAR(AngleDiff(c[k], PoleCircleAscendant(k, ramc, lat, 23.44)), 0, 1e-6)
                    << "lat " << lat << " ramc " << ramc << " cusp " << k;
                EXPECT_NEAR(std::fabs(AngleDiff(c[k + 6], c[k])), 180, 1e-9);
            }
        }
    }
}

TEST(HouseSystems, PlacidusSearchEndsWithoutASignChange) {
    // |A| > 1: g has no root for some cusps; the search must still end.
    const long double x = PlacidusSolve(0, 100, 1.0L / 3, 5);
    EXPECT_TRUE(std::isfinite(static_cast<double>(x)));
}

TEST(HouseSystems, QuadrantSystemsGiveWayWhereTheyHaveNoCusps) {
    // A latitude below the polar limit with an obliquity far from today's.
    EXPECT_FALSE(QuadrantSystemsFail(65.9, 23.44));
    // Quadrant cusps fail once the obliquity exceeds 90 - latitude, here 24.1 degrees: 23.44 is
    // below that and 24.2 above it.
    EXPECT_TRUE(QuadrantSystemsFail(65.9, 24.2));
    // The loops rely on the order of the enumeration, with the quadrant systems together from
    // hsTopocentric to hsKoch. The latitude is passed twice, packed as 65.54 (65 degrees 54
    // minutes) and in decimals as 65.9.
    for (int s = hsTopocentric; s <= hsKoch; ++s)
        EXPECT_EQ(EffectiveHouseSystem(s, 65.54, 65.9, 24.2), hsTwelveEP) << s;
    for (int s = hsEqualAsc; s <= hsWholeSign; ++s)
        EXPECT_EQ(EffectiveHouseSystem(s, 65.54, 65.9, 24.2), s) << s;
    EXPECT_EQ(EffectiveHouseSystem(hsPlacidus, 65.54, 65.9, 23.44), hsPlacidus);
}

// A chart whose header gives the moment of T, as ComputeChart prepares it.
TChartData ChartAt(int year, double packedLat, double packedLon) {
    TChartData c{};
    c.Header.Year = year;
    c.Header.Month = 6;
    c.Header.Day = 21;
    c.Header.LocalTime = 12.0;
    c.Header.Zone = 0;
    c.Header.Latitude = packedLat;
    c.Header.Longitude = packedLon;
    // T is derived from the header, so the date, time and zone must be filled in before this.
    c.T = ChartDateToT(c.Header);
    return c;
}

// The cusps follow whatever HouseSystem holds at the moment of the call, so two calls with the
// same chart can differ.
THouseCusps Houses(const TChartData& c) {
    THouseCusps cusps;
    CalcHouses(c, cusps, c.T, ChartLongitude(c.Header), ChartLatitude(c.Header));
    return cusps;
}

TEST_F(HouseSettings, PolarRuleStartsBeyondSixtySixDegrees) {
    HouseSystem = hsPlacidus;
    PolarHouseMode = 1;
    const THouseCusps at66 = Houses(ChartAt(2000, 66.0, 10.0));
    HouseSystem = hsTwelveEP;
    const THouseCusps oneDayAt66 = Houses(ChartAt(2000, 66.0, 10.0));
    EXPECT_NE(at66[2], oneDayAt66[2]);

    HouseSystem = hsTwelveEP;
    // Packed 66.0001 is one second of arc above 66 degrees, the smallest step that this notation
    // shows here. At 66.0 itself the chosen system is still used.
    const THouseCusps oneDay = Houses(ChartAt(2000, 66.0001, 10.0));
    HouseSystem = hsPlacidus;
    const THouseCusps fallback = Houses(ChartAt(2000, 66.0001, 10.0));
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(fallback[k], oneDay[k]) << k;
    // The fallback applies to the calculation alone; the user's setting must survive it.
    EXPECT_EQ(HouseSystem, hsPlacidus);

    HouseSystem = hsPlacidus;
    const THouseCusps south = Houses(ChartAt(2000, -66.0001, 10.0));
    HouseSystem = hsTwelveEP;
    EXPECT_EQ(south[5], Houses(ChartAt(2000, -66.0001, 10.0))[5]);
}

TEST_F(HouseSettings, NonQuadrantSystemsAreKeptAtPolarLatitudes) {
    HouseSystem = hsEqualAsc;
    const TChartData c = ChartAt(2000, 67.30, 10.0);
    const THouseCusps equal = Houses(c);
    EXPECT_NEAR(NormMod(360, equal[2] - equal[1]), 30, 1e-9);
    HouseSystem = hsTwelveEP;
    // Without this check an equal division by the fallback system could pass the 30 degree test
    // above.
    EXPECT_NE(Houses(c)[2], equal[2]);
}

TEST_F(HouseSettings, AChartFarInThePastFallsBackBelowThePolarCircle) {
    // 4100 BC: the obliquity is above 24.1 degrees, so tan(65.9) tan(eps) > 1.
    const TChartData c = ChartAt(-4100, 65.54, 10.0);
    // The limit for latitude 65.9 is an obliquity of 90 - 65.9 = 24.1. If the date did not exceed
    // it, the comparisons below would prove nothing about the fallback.
    ASSERT_GT(Obliquity(c.T), 24.1);
    HouseSystem = hsTwelveEP;
    const THouseCusps oneDay = Houses(c);
    for (int s = hsTopocentric; s <= hsKoch; ++s) {
        HouseSystem = static_cast<THouseSystem>(s);
        const THouseCusps q = Houses(c);
        for (int k = 1; k <= 12; ++k) EXPECT_EQ(q[k], oneDay[k]) << s << " " << k;
    }
}

TEST_F(HouseSettings, EastPointSystemsFollowTheMomentNotTheHeader) {
    const TChartData c = ChartAt(2000, 40.0, 10.0);
    for (THouseSystem s : {hsThirtyEP, hsTwelveEP}) {
        HouseSystem = s;
        THouseCusps now, later;
        // Both calls share one chart and differ just in the T argument, so a calculation that took
        // its time from the header would give equal cusps.
        CalcHouses(c, now, c.T, 10.0, 40.0);
        CalcHouses(c, later, c.T + 40 * OneSecondT, 10.0, 40.0);
        // 40 seconds of sidereal time move the East Point by about 0.17 degree.
        EXPECT_GT(AngleDiff(later[1], now[1]), 0.1) << int(s);
        EXPECT_LT(AngleDiff(later[1], now[1]), 0.3) << int(s);
    }
}

TEST_F(HouseSettings, PolarDialogChoiceLastsAndCancelChangesNothing) {
    PolarHouseMode = 0;
    HouseSystem = hsPlacidus;
    int shown = 0;
    // The lambda refers to the local shown, so it must not stay installed after the test; it is
    // replaced below, and the fixture restores the hook at the end.
    ShowPolarDialog = [&](TDD_AfterPolar& d) {
        ++shown;
        EXPECT_EQ(d.Caption, "House System");
        EXPECT_THAT(d.ListBox1,
                    ::testing::ElementsAre("EQUAL HOUSES ASC", "EQUAL HOUSES MC", "SOLAR", "30-EP",
                                           "1 DAY - 12 EP", "MORINUS"));
        // The index counts from 0, so 4 preselects "1 DAY - 12 EP", the system that the fallback
        // without a dialog uses too.
        EXPECT_EQ(d.ItemIndex, 4);
        return mrCancel;
    };
    // Packed 66.3 is 66 degrees 30 minutes. This is beyond 66, so the dialog appears, but 66.5 +
    // 23.44 = 89.94 stays below 90 and Placidus can still be calculated after a cancel.
    const TChartData c = ChartAt(2000, 66.3, 10.0);
    const THouseCusps cancelled = Houses(c);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(HouseSystem, hsPlacidus);
    ExpectHouseOrder(cancelled);  // Placidus still has cusps at 66.3 degrees

    ShowPolarDialog = [](TDD_AfterPolar& d) {
        d.ItemIndex = 1;
        return mrOk;
    };
    const THouseCusps chosen = Houses(c);
    // Index 1 is "EQUAL HOUSES MC". An accepted choice is written to the setting, which is why the
    // next call gives the same cusps.
    EXPECT_EQ(HouseSystem, hsEqualMC);
    const THouseCusps again = Houses(c);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(chosen[k], again[k]);
}

// The reference cusps of the twelve systems, computed independently.
TEST(HouseSystems, ReferenceTable) {
    std::ifstream in(std::string(NATAL_SOURCE_DIR) + "/tests/reference/houses.tsv");
    ASSERT_TRUE(in) << "tests/reference/houses.tsv not found";
    // Indexed by the system number in field 5 of a row, so the order must match the enumeration.
    const double tolerance[12] = {1e-6, 0.001, 1e-6, 1e-6, 1e-6, 1e-6,
                                  1e-6, 1e-6,  1e-6, 1e-5, 1e-6, 1e-6};
    std::string line;
    std::getline(in, line);
    int rows = 0;
    std::vector<std::string> failures;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t')) fields.push_back(field);
        // Fields 1 to 4 are the frame, 5 the system number, 6 its label and 7 to 18 the cusps. The
        // count is checked first because the code below indexes up to 18.
        ASSERT_EQ(fields.size(), 19u) << line;
        const int system = std::stoi(fields[5]);
        const THouseCusps c =
            HouseCuspsFor(system, Frame(std::stod(fields[1]), std::stod(fields[2]),
                                        std::stod(fields[3]), std::stod(fields[4])));
        for (int k = 1; k <= 12; ++k) {
            // The signed difference keeps a cusp at 359.9999999 close to a reference of 0.
            const double d = AngleDiff(NormMod(360, c[k]), std::stod(fields[6 + k]));
            if (std::fabs(d) > tolerance[system])
                failures.push_back(fields[0] + " " + fields[6] + " cusp " + std::to_string(k) +
                                   ": off by " + std::to_string(d));
        }
        ++rows;
    }
    // Guards against a shortened table, which would otherwise pass with fewer comparisons.
    EXPECT_EQ(rows, 180);
    EXPECT_THAT(failures, ::testing::IsEmpty());
}

}  // namespace
}  // namespace natal

namespace natal {
namespace {

// The semi-arc search exactly as written: every g in extended precision.
long double PlainPlacidusSolve(long double X0, long double RAMC, long double F, long double A) {
    auto g = [&](long double x) {
        const long double d = 3.141592653589793238462643383279502884L / 180;
        return A * sinl((F * x + RAMC) * d) + cosl(x * d);
    };
    long double x = X0, s = 10, p = 1;
    // Walks in steps of 10 degrees until g changes sign, then steps back and halves s. The loop
    // can end after 15 halvings, at 10 / 32768 = 0.0003, with x on the near side of the root. If g
    // never changed sign, p would stay positive and the loop would not end.
    while (p > 0 || s > 0.0005L) {
        const long double g1 = g(x), g2 = g(x + s);
        p = g1 * g2;
        x = x + s;
        if (p < 0) {
            x = x - s;
            s = s / 2;
        }
    }
    return x;
}

// The tolerance of 1e-12 is far finer than the last search step, so PlacidusSolve has to stop at
// the same point as the plain search and not merely near the same root.
TEST(HouseSystems, SemiArcSearchGivesThePlainSearchesResult) {
    for (double lat = -66; lat <= 66; lat += 5.5)
        for (double ramc = -170; ramc < 540; ramc += 13.7)
            for (int k = 7; k <= 12; ++k) {
                // F runs from -1 for cusp 7 through 0 for cusp 10 to 2/3 for cusp 12.
                const long double F = (k - 10) / 3.0L;
                // At 66 degrees A is about 2.246 * 0.4336 = 0.974. While |A| is below 1, g is
                // positive at x = 0 and negative at x = 180, so the plain search is sure to end.
                const long double A = std::tan(lat * DegToRad) * std::tan(23.44 * DegToRad);
                EXPECT_NEAR(static_cast<double>(PlacidusSolve(0, ramc, F, A)),
                            static_cast<double>(PlainPlacidusSolve(0, ramc, F, A)), 1e-12)
                    << lat << " " << ramc << " " << k;
            }
}

}  // namespace
}  // namespace natal
