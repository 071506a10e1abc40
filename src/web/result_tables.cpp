// The position table and the aspect list of the page's chart.
#include <cmath>

#include "chart/house_systems.h"
#include "foundations/aspect_items.h"
#include "foundations/body_tables.h"
#include "foundations/date_format.h"
#include "foundations/position_format.h"
#include "foundations/settings.h"
#include "foundations/spherical_astronomy.h"
#include "foundations/string_helpers.h"
#include "foundations/units.h"
#include "web/main_form.h"

namespace natal {

namespace {

inline constexpr TCoordType GeoType = 0;

bool IsLatitudeLike(TCoordType Type) { return Type == 1 || Type == 3 || Type == 10; }
bool IsHeliocentric(TCoordType Type) { return Type == 4 || Type == 10; }

// Systems whose cusp 1 is the Ascendant and cusp 7 the Descendant: the
// quadrant systems and the equal houses from the Ascendant.
bool HasAscendantCusps(THouseSystem System) {
    return IsQuadrantSystem(System) || System == hsEqualAsc;
}
// Systems whose cusp 10 is the Midheaven and cusp 4 the Imum Coeli: the
// quadrant systems and the equal houses from the MC. ("1 DAY - 12 EP" takes
// cusps 10 and 4 from the East Points of later moments, which lie within a
// minute of arc of the MC and IC but are not they.)
bool HasMidheavenCusps(THouseSystem System) {
    return IsQuadrantSystem(System) || System == hsEqualMC;
}

// A row's name: the body's, but the Earth for body 0 of a heliocentric
// table, and the house number for a cusp 1, 4, 7 or 10 that is not the angle
// its name says.
std::string RowName(int Body, TCoordType Type, THouseSystem System) {
    if (Body == bdSun && IsHeliocentric(Type)) return "Earth";
    const bool notTheAngle =
        ((Body == bdAscendant || Body == bdDescendant) && !HasAscendantCusps(System)) ||
        ((Body == bdMC || Body == bdIC) && !HasMidheavenCusps(System));
    if (notTheAngle) return std::to_string(Body - FirstCuspBody + 1) + "- H";
    return BodyNames[Body];
}

std::string PositionText(TCoordType Type, double Value) {
    ShortString text;
    if (IsLatitudeLike(Type))
        FormatDegNS(dsWords, text, Value);
    else
        FormatZodiacAbbr(zsCompact, text, Value);
    return text;
}

std::string DegreesInWords(double Value) {
    ShortString text;
    FormatDeg(dsWords, text, Value);
    return text;
}

}  // namespace

// The picture's text for those who cannot see it: the date line and the place.
void TformMain::DescribePicture() {
    const TChartHeader& header = Charts[0]->Header;
    ShortString time, latitude, longitude;
    FormatChartTime(header, tsDateMonNameTime, 1, time);
    FormatLat(header, 1, latitude);
    FormatLon(header, 1, longitude);
    IWImageFile1.AltText = time + ", " + TrimShort(latitude + " " + longitude);
}

THouseSystem TformMain::HouseSystemUsed() const {
    const TChartData& chart = *Charts[0];
    const long double latitude = ChartLatitude(chart.Header) * DegToRadExt;
    const long double phi = atanl(tanl(latitude)) / DegToRadExt;
    return static_cast<THouseSystem>(
        EffectiveHouseSystem(HouseSystem, chart.Header.Latitude, phi, Obliquity(chart.T)));
}

void TformMain::FillGrids() {
    // The tables and the picture's text describe the same chart.
    DescribePicture();
    IWGrid1.Top = IWImageFile1.Top + IWImageFile1.Height + 5;

    const TChartData& chart = *Charts[0];
    TChartPositions positions;
    ChartToPositions(chart, positions);
    std::vector<int> rows;
    for (int body = 0; body < BodyCount; ++body)
        if (chart.Flags[body] != bfOff && PositionsValue(positions, CoordType, body) != NoValue)
            rows.push_back(body);

    const bool withSpeed = CoordType == GeoType;
    const THouseSystem system = HouseSystemUsed();
    IWGrid1.ClearCells();
    IWGrid1.RowCount = static_cast<int>(rows.size()) + 1;
    IWGrid1.ColumnCount = withSpeed ? 3 : 2;
    IWGrid1.Cell(0, 0) = "Planet";
    IWGrid1.Cell(0, 1) = "Position";
    if (withSpeed) IWGrid1.Cell(0, 2) = "Speed (deg/day)";
    for (std::size_t row = 1; row <= rows.size(); ++row) {
        const int body = rows[row - 1];
        const int r = static_cast<int>(row);
        IWGrid1.Cell(r, 0) = RowName(body, CoordType, system);
        std::string position = " ";
        position += PositionText(CoordType, PositionsValue(positions, CoordType, body));
        if (withSpeed && body >= bdMercury && body < MainBodyCount && chart.Speed[body] < 0)
            position += "  R";
        IWGrid1.Cell(r, 1) = position;
        if (withSpeed && body < MainBodyCount) {
            std::string speed = " ";
            speed += DegreesInWords(std::fabs(chart.Speed[body]));
            IWGrid1.Cell(r, 2) = speed;
        }
    }

    IWGrid2.Top = IWGrid1.Top;
    IWGrid2.Left = IWGrid1.Left + IWGrid1.Width + 1;
    IWGrid2.ClearCells();
    IWGrid2.ColumnCount = 1;
    IWGrid2.RowCount = AspList->Count() + 1;
    IWGrid2.Cell(0, 0) = "Aspects";
    for (int k = 0; k < AspList->Count(); ++k) {
        const TAspItem& item = *AspList->Items[static_cast<std::size_t>(k)];
        std::string text = ReplaceFirst("\xB0", " deg ", AspectText(item, 0));
        text += "  orb=";
        text += DegreesInWords(std::fabs(item.Deviation));
        IWGrid2.Cell(k + 1, 0) = text;
    }
}

}  // namespace natal
