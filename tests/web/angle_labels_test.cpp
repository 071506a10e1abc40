// The rows of the position table say what they hold: a row named Asc, DSC,
// MC or IC holds that angle of the moment, and a cusp 1, 4, 7 or 10 that is
// another point is named by its house number; the picture's header names the
// house system the chart was computed with; body 0 of a heliocentric table is
// the Earth.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "foundations/chart_records.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "platform/recording_canvas.h"
#include "web/web_fixture.h"

namespace natal {
namespace {

constexpr double Rad = 3.14159265358979323846 / 180;

// Degrees from a to b along the shorter way.
double Apart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// The Ascendant and Midheaven of a chart from its own RAMC and obliquity.
struct TAngles {
    double Asc, MC;
};
TAngles AnglesOf(const TChartData& Chart) {
    const double ramc = 15 * LocalSiderealTime(Chart.T, 0) + ChartLongitude(Chart.Header);
    const double eps = Obliquity(Chart.T) * Rad;
    const double phi = ChartLatitude(Chart.Header) * Rad;
    const double r = ramc * Rad;
    const double mc = std::atan2(std::sin(r), std::cos(eps) * std::cos(r)) / Rad;
    const double asc =
        std::atan2(std::cos(r), -(std::sin(r) * std::cos(eps) + std::tan(phi) * std::sin(eps))) /
        Rad;
    return {std::fmod(asc + 360, 360), std::fmod(mc + 360, 360)};
}

class AngleLabelsTest : public testing::PageTest {
protected:
    // The table's row name of each shown cusp 1, 4, 7 and 10, with its value.
    std::map<int, std::string> CuspRowNames() {
        const TChartData& chart = *page->Charts[0];
        std::map<int, std::string> names;
        int row = 1;
        for (int body = 0; body < BodyCount; ++body) {
            if (chart.Flags[body] == bfOff || chart.GeoLon[body] == NoValue) continue;
            if (body == bdAscendant || body == bdIC || body == bdDescendant || body == bdMC)
                names[body] = page->IWGrid1.CellText(row, 0);
            ++row;
        }
        return names;
    }
    std::string HeaderSystem() {
        platform::RecordingCanvas canvas;
        page->DrawChartHeader(canvas, TRect{0, 0, 599, 599});
        auto texts = canvas.CallsOf(platform::CanvasOp::TextOut);
        return texts.size() == 4 ? texts[3].text : "<none>";
    }
};

struct LabelCase {
    const char* place;  // what the case is
    int year, month, day;
    const char *time, *latitude, *longitude;
    bool east;
    const char* zone;
    int system;                    // the item of the house-system list
    const char* header;            // the system the header names
    std::set<std::string> angles;  // the angle names the table keeps
};

TEST_F(AngleLabelsTest, AngleRowsHoldTheAnglesOrAreNamedByHouseNumber) {
    const LabelCase cases[] = {
        {"New York",
         1946,
         6,
         14,
         "10:54",
         "40.43",
         "74.00",
         false,
         "4",
         hsPlacidus,
         " PLACIDUS",
         {"Asc", "IC", "DSC", "MC"}},
        {"New York",
         1946,
         6,
         14,
         "10:54",
         "40.43",
         "74.00",
         false,
         "4",
         hsEqualAsc,
         " EQUAL HOUSES ASC",
         {"Asc", "DSC"}},
        {"New York",
         1946,
         6,
         14,
         "10:54",
         "40.43",
         "74.00",
         false,
         "4",
         hsEqualMC,
         " EQUAL HOUSES MC",
         {"IC", "MC"}},
        {"New York", 1946, 6, 14, "10:54", "40.43", "74.00", false, "4", hsSolar, " SOLAR", {}},
        {"New York", 1946, 6, 14, "10:54", "40.43", "74.00", false, "4", hsThirtyEP, " 30-EP", {}},
        {"New York",
         1946,
         6,
         14,
         "10:54",
         "40.43",
         "74.00",
         false,
         "4",
         hsTwelveEP,
         " 1 DAY - 12 EP",
         {}},
        {"New York", 1946, 6, 14, "10:54", "40.43", "74.00", false, "4", hsMorinus, " MORINUS", {}},
        {"New York",
         1946,
         6,
         14,
         "10:54",
         "40.43",
         "74.00",
         false,
         "4",
         hsWholeSign,
         " WHOLE HOUSE",
         {}},
        // Above 67 degrees the page takes equal houses from the Ascendant.
        {"Hammerfest",
         1990,
         12,
         21,
         "12:00",
         "70.40",
         "23.41",
         true,
         "1",
         hsPlacidus,
         " EQUAL HOUSES ASC",
         {"Asc", "DSC"}},
        // Above 66 degrees the computation takes "1 DAY - 12 EP" for a quadrant system.
        {"Kiruna",
         1990,
         12,
         21,
         "12:00",
         "66.30",
         "20.13",
         true,
         "1",
         hsPlacidus,
         " 1 DAY - 12 EP",
         {}},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(std::string(c.place) + c.header);
        EnterBirth(c.year, c.month, c.day, c.time, true, c.latitude, false, c.longitude, !c.east,
                   c.zone, !c.east);
        page->IWComboBox10.ItemIndex = c.system;
        page->IWButton1Click();
        const TChartData& chart = *page->Charts[0];
        const TAngles angles = AnglesOf(chart);
        const std::map<int, double> truth = {{bdAscendant, angles.Asc},
                                             {bdDescendant, angles.Asc + 180},
                                             {bdMC, angles.MC},
                                             {bdIC, angles.MC + 180}};
        const std::map<int, std::string> angleNames = {
            {bdAscendant, "Asc"}, {bdIC, "IC"}, {bdDescendant, "DSC"}, {bdMC, "MC"}};
        const std::map<int, std::string> houseNames = {
            {bdAscendant, "1- H"}, {bdIC, "4- H"}, {bdDescendant, "7- H"}, {bdMC, "10- H"}};
        const std::map<int, std::string> shown = CuspRowNames();
        ASSERT_EQ(shown.size(), 4u);
        for (const auto& [body, name] : shown) {
            const double apart = Apart(chart.GeoLon[body], truth.at(body));
            if (c.angles.count(angleNames.at(body))) {
                EXPECT_EQ(name, angleNames.at(body));
                EXPECT_LT(apart, 1.0 / 60) << name << " holds its angle";
            } else {
                EXPECT_EQ(name, houseNames.at(body));
                EXPECT_GT(apart, 1.0 / 3600) << name << " is another point than the angle";
            }
        }
        EXPECT_EQ(HeaderSystem(), c.header);
    }
}

TEST_F(AngleLabelsTest, BodyZeroOfAHeliocentricTableIsTheEarth) {
    const struct {
        int type;
        const char *first, *second;
    } cases[] = {{0, "Sun", "Moon"},
                 {4, "Earth", "Mercury"},
                 {5, "Sun", "Moon"},
                 {10, "Mercury", "Venus"}};  // the Earth has no heliocentric latitude
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        page->IWComboBox6.ItemIndex = c.type;
        page->IWButton1Click();
        EXPECT_EQ(page->IWGrid1.CellText(1, 0), c.first);
        EXPECT_EQ(page->IWGrid1.CellText(2, 0), c.second);
    }
}

}  // namespace
}  // namespace natal
