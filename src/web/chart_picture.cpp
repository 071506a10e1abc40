// The page's chart as a picture: a white square bitmap, the wheel (or the
// linear chart) in the middle 90 %, and four header lines in the top-left
// corner.
#include <initializer_list>
#include <string_view>

#include "drawing/draw_context.h"
#include "drawing/wheel.h"
#include "foundations/angles.h"
#include "foundations/date_format.h"
#include "foundations/glyph_tables.h"
#include "foundations/position_format.h"
#include "foundations/settings.h"
#include "foundations/string_helpers.h"
#include "platform/cairo_canvas.h"
#include "web/main_form.h"

namespace natal {

namespace {

// The texts one after the other.
std::string Joined(std::initializer_list<std::string_view> Parts) {
    std::string text;
    for (std::string_view part : Parts) text.append(part);
    return text;
}

}  // namespace

// Draws from Charts[0], CoordType, AspList and the palette in force, so the chart must be computed
// and its aspects found beforehand. The bitmap is returned by value and belongs to the caller.
platform::Bitmap TformMain::DrawPagePicture(int Size) {
    platform::Bitmap bitmap(Size, Size);
    platform::CairoCanvas canvas(bitmap);
    canvas.brush.style = platform::BrushStyle::Solid;
    canvas.brush.colour = 0xFFFFFF;
    // The background goes first, as everything later is painted over it.
    canvas.FillRect(0, 0, Size - 1, Size - 1);

    TChartPositions chartA, chartB;
    ChartToPositions(*Charts[0], chartA);
    // DrawChart takes two sets of positions. Both are filled from the same record, and SecondOn =
    // false marks the second as not in use.
    ChartToPositions(*Charts[0], chartB);

    const TRect whole{0, 0, Size - 1, Size - 1};
    TRect drawing;
    // The source square counts from 1 to 100, so 5 to 95 leaves a narrow margin on every side at
    // any picture size.
    MapRect(TRect{1, 1, 100, 100}, TRect{5, 5, 95, 95}, whole, drawing);

    const TChartData& chart = *Charts[0];
    // The aspect list is passed as a plain pointer; the page keeps ownership.
    DrawChart(DrawCtx, canvas, drawing,
              {.CoordType = CoordType,
               .Harmonic = 1,
               .ChartA = chartA,
               .FlagsA = chart.Flags,
               .SpeedsA = chart.Speed,
               .SecondOn = false,
               .ChartB = chartB,
               .FlagsB = chart.Flags,
               .SpeedsB = chart.Speed,
               .Options = {.AspList = AspList.get(),
                           .GlyphIndexTable = GlyphIndex,
                           .Colours = ZodiacColours,
                           .BackColor = ChartPalette.Color_SkyColor,
                           .Parts = DrawPartBit(dpRings) | DrawPartBit(dpObjects),
                           .ShowBoxes = false,
                           .AutoSide = true,
                           .AspectOwner = nullptr,
                           .AspectMode = 0}});
    // Drawn last and given the whole square instead of the inner one, so the text starts in the
    // corner and lies above the wheel.
    DrawChartHeader(canvas, whole);
    return bitmap;
}

void TformMain::DrawChartHeader(platform::Canvas& Canvas, const TRect& Rect) {
    platform::FontState font;
    font.name = "Areal";
    font.style = 0;
    font.colour = 0;
    Canvas.font = font;
    Canvas.SetFontSize(8);

    const TChartHeader& header = Charts[0]->Header;
    ShortString time, zone, latitude, longitude;
    FormatChartTime(header, tsDateMonNameTime, 1, time);
    FormatZone(header, zone);
    FormatLat(header, 0, latitude);
    FormatLon(header, 0, longitude);
    // The coordinates are trimmed before the single leading blank is added, which keeps the second
    // line flush with the others. The house system comes from HouseSystemUsed and not from the
    // list, because a latitude beyond 67 degrees may have replaced the visitor's choice.
    const std::string lines[] = {
        Joined({" ", time, "  ", zone}),
        Joined({" ", TrimShort(Joined({latitude, "  ", longitude}))}),
        Joined({" ", IWComboBox6.Text()}),
        Joined({" ", HouseSystemNames[static_cast<std::size_t>(HouseSystemUsed())]}),
    };
    // Each line moves down by the measured height of the one before, so the spacing follows the
    // font.
    int y = Rect.Top + 1;
    for (const std::string& line : lines) {
        Canvas.TextOut(1, y, line);
        y += Canvas.TextHeight(line);
    }
}

}  // namespace natal
