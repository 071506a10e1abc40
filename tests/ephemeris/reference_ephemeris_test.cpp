// The apparent positions of the ten bodies against an independent library's
// values at the same Delta T (tests/reference/ephemeris.tsv, kept unchanged), within the
// per-body and per-period tolerances that come with the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/body_dispatch.h"
#include "foundations/calendar.h"

namespace natal {
namespace {

// One line of the reference table: the moment as text and as T, its Delta T in seconds, and a
// body's four angles in degrees. Year is not a column; ReadReference cuts it from the first four
// characters of Ut, and it chooses the tolerance period.
struct TReferenceRow {
    std::string Case, Ut, Body;
    double T, DeltaTSeconds, Lon, Lat, RA, Decl;
    int Year;
};

// Cells are read by position: case, T, Ut, Delta T, body, longitude, latitude, right ascension,
// declination. A file that cannot be opened gives an empty list, which the row count in the test
// then reports; an empty or non-numeric number cell makes std::stod throw.
std::vector<TReferenceRow> ReadReference() {
    std::ifstream in(std::string(NATAL_SOURCE_DIR) + "/tests/reference/ephemeris.tsv");
    std::vector<TReferenceRow> rows;
    std::string line;
    if (!std::getline(in, line)) return rows;  // header
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        TReferenceRow r;
        std::string T, dt, lon, lat, ra, dec;
        std::getline(cells, r.Case, '\t');
        std::getline(cells, T, '\t');
        std::getline(cells, r.Ut, '\t');
        std::getline(cells, dt, '\t');
        std::getline(cells, r.Body, '\t');
        std::getline(cells, lon, '\t');
        std::getline(cells, lat, '\t');
        std::getline(cells, ra, '\t');
        std::getline(cells, dec, '\t');
        r.T = std::stod(T);
        r.DeltaTSeconds = std::stod(dt);
        r.Lon = std::stod(lon);
        r.Lat = std::stod(lat);
        r.RA = std::stod(ra);
        r.Decl = std::stod(dec);
        r.Year = std::stoi(r.Ut.substr(0, 4));
        rows.push_back(r);
    }
    return rows;
}

// The index is the body number that the test hands to CalcPlanet, with 0 and 1 going to CalcSun
// and CalcMoon instead, so reordering the names would compute the wrong body.
const std::vector<std::string> BodyOrder = {"Sun",     "Moon",   "Mercury", "Venus",   "Mars",
                                            "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};

// Tolerance in arcseconds by body and period (1000–1599, 1600–1899, 1900–2100).
double Tolerance(const std::string& body, int year) {
    static const std::map<std::string, std::array<double, 3>> table = {
        {"Sun", {12, 4, 4}},      {"Moon", {300, 50, 5}},  {"Mercury", {10, 4, 5}},
        {"Venus", {20, 8, 8}},    {"Mars", {40, 8, 5}},    {"Jupiter", {12, 12, 5}},
        {"Saturn", {80, 25, 10}}, {"Uranus", {0, 20, 12}}, {"Neptune", {0, 40, 40}},
        {"Pluto", {0, 25, 25}}};
    // The first year of a period belongs to it: 1599 gives band 0, 1600 band 1 and 1900 band 2. A
    // tolerance of 0 admits only an exact match, and an unknown body makes at() throw.
    const int band = year < 1600 ? 0 : year < 1900 ? 1 : 2;
    return table.at(body)[band];
}

// The difference of two angles wrapped into (−180, 180], in arcseconds.
double AngleDiffArcsec(double a, double b) {
    // fmod keeps the sign of a - b and stays inside one turn, so a single correction is enough:
    // 359.9999 against 0.0001 gives 359.9998, then -0.0002, which is -0.72 arcseconds.
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d * 3600;
}

TEST(ReferenceEphemeris, AgreesWithIndependentLibraryWithinTolerances) {
    const std::vector<TReferenceRow> rows = ReadReference();
    ASSERT_EQ(rows.size(), 224u) << "reference table not found or incomplete";

    // Largest difference by body and period, for the summary.
    std::map<std::string, std::array<double, 3>> largest;  // -1: no row in that period
    for (const std::string& body : BodyOrder) largest[body] = {-1, -1, -1};
    int failures = 0;
    std::string lastCase;
    for (const TReferenceRow& r : rows) {
        if (r.Case != lastCase) {
            // Every moment starts with the Sun: the planets are reduced with it.
            ASSERT_EQ(r.Body, "Sun") << r.Case;
            lastCase = r.Case;
            // DeltaT is in Julian centuries of 36525 days, so the product is in seconds; it is
            // compared once per moment, to a tenth of a millisecond.
            EXPECT_NEAR(DeltaT(r.T) * 36525.0 * 86400.0, r.DeltaTSeconds, 0.0001) << r.Case;
        }
        const int body = static_cast<int>(std::find(BodyOrder.begin(), BodyOrder.end(), r.Body) -
                                          BodyOrder.begin());
        ASSERT_LT(body, 10) << r.Body;
        // a to d only take results that are not compared.
        double lon, lat, ra, dec, a, b, c, d;
        if (body == 0) {
            CalcSun(r.T, a, lon, lat, b, ra, dec);
        } else if (body == 1) {
            CalcMoon(r.T, lon, lat, a, b, ra, dec);
        } else {
            CalcPlanet(body, r.T, a, b, c, lon, lat, d, ra, dec);
        }
        const double tolerance = Tolerance(r.Body, r.Year);
        const struct {
            const char* name;
            double ours, theirs;
        } quantities[] = {
            {"lon", lon, r.Lon}, {"lat", lat, r.Lat}, {"ra", ra, r.RA}, {"dec", dec, r.Decl}};
        for (const auto& q : quantities) {
            const double diff = std::fabs(AngleDiffArcsec(q.ours, q.theirs));
            // The same year limits as in Tolerance; both places must change together. The first
            // difference replaces the -1, since no difference is negative.
            double& band = largest[r.Body][r.Year < 1600 ? 0 : r.Year < 1900 ? 1 : 2];
            band = std::max(band, diff);
            // Written as a negated <= so that a NaN, which is never <= anything, counts as a
            // failure.
            if (!(diff <= tolerance)) {
                ++failures;
                ADD_FAILURE() << r.Case << " " << r.Ut << " " << r.Body << " " << q.name << ": "
                              << std::setprecision(10) << q.ours << " against " << q.theirs << ", "
                              << diff << "\" > " << tolerance << "\"";
            }
        }
    }
    std::cout << "largest difference (arcseconds)  1000-1599  1600-1899  1900-2100\n";
    for (const std::string& body : BodyOrder) {
        std::cout << "  " << std::left << std::setw(30) << body << std::right << std::fixed
                  << std::setprecision(2);
        for (double d : largest[body]) {
            if (d < 0) {
                std::cout << std::setw(11) << "-";
            } else {
                std::cout << std::setw(11) << d;
            }
        }
        std::cout << "\n";
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace natal
