#pragma once
// Small fixtures shared by the drawing tests: charts with chosen positions, a
// context prepared on a recording canvas, and readers of the recorded calls.

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/chart_style.h"
#include "drawing/draw_context.h"
#include "drawing/wheel.h"
#include "foundations/chart_records.h"
#include "foundations/glyph_tables.h"
#include "platform/recording_canvas.h"
#include "process_state.h"

namespace natal::testing {

using platform::CanvasOp;
using platform::RecordedCall;
using platform::RecordingCanvas;

// A positions record in which every body has NoValue in every type.
inline TChartPositions EmptyPositions() {
    TChartPositions p;
    p.GeoLon.fill(NoValue);
    p.HelioLon.fill(NoValue);
    p.DeclLon.fill(NoValue);
    p.Decl.fill(NoValue);
    p.GeoLat.fill(NoValue);
    p.RA.fill(NoValue);
    p.HelioLat.fill(NoValue);
    p.InMundo.fill(NoValue);
    p.GeoDist.fill(NoValue);
    p.Phase.fill(NoValue);
    p.SiderealLon.fill(NoValue);
    p.DraconicLon.fill(NoValue);
    p.Filled = 1;
    return p;
}

// Equal-house cusps from First in steps of 30 degrees.
inline void SetEqualCusps(TBodyValues& v, double First) {
    for (int h = 1; h <= 12; ++h)
        v[17 + h] =
            First + 30.0 * (h - 1) >= 360 ? First + 30.0 * (h - 1) - 360 : First + 30.0 * (h - 1);
}

inline TBodyFlags FlagsOf(const TBodyValues& v) {
    TBodyFlags f{};
    for (int i = 0; i < BodyCount; ++i) f[i] = v[i] == NoValue ? 0 : 1;
    return f;
}

inline TBodyValues NoValues() {
    TBodyValues v;
    v.fill(NoValue);
    return v;
}

inline TMainBodyValues NoSpeeds() {
    TMainBodyValues v;
    v.fill(NoValue);
    return v;
}

// A context laid out by DrawWheel (nothing drawn) on a square of Side pixels.
inline void PrepareWheel(TDrawContext& Ctx, RecordingCanvas& Canvas, const TBodyValues& Values,
                         int Side = 600, std::int32_t CoordType = 0) {
    Ctx.CoordType = CoordType;
    const TBodyFlags flags = FlagsOf(Values);
    DrawWheel(Ctx, Canvas, {0, 0, Side, Side},
              {.ValuesA = Values,
               .FlagsA = flags,
               .SpeedsA = NoSpeeds(),
               .SecondOn = false,
               .ValuesB = Values,
               .FlagsB = flags,
               .SpeedsB = NoSpeeds(),
               .Options = {.AspList = nullptr,
                           .GlyphIndexTable = GlyphIndex,
                           .Colours = true,
                           .BackColor = 0xFFFFFF,
                           .Parts = 0,
                           .ShowBoxes = false,
                           .AutoSide = true,
                           .AspectOwner = nullptr,
                           .AspectMode = 0}});
    Canvas.calls.clear();
}

inline std::vector<RecordedCall> Calls(const RecordingCanvas& c, CanvasOp op) {
    return c.CallsOf(op);
}

inline std::vector<std::string> Texts(const RecordingCanvas& c) {
    std::vector<std::string> t;
    for (const auto& call : c.CallsOf(CanvasOp::TextOut)) t.push_back(call.text);
    return t;
}

// The drawing ops in order (MoveTo left out), runs of one op counted:
// "Pie*12 Ellipse Arc*3 LineTo*12 TextOut*12".
inline std::string OpSequence(const RecordingCanvas& c) {
    std::string s;
    std::string last;
    int run = 0;
    auto flush = [&]() {
        if (run == 0) return;
        if (!s.empty()) s += ' ';
        s += last;
        if (run > 1) s += "*" + std::to_string(run);
    };
    for (const auto& call : c.calls) {
        if (call.op == CanvasOp::MoveTo) continue;
        const std::string name = platform::CanvasOpName(call.op);
        if (name == last) {
            ++run;
            continue;
        }
        flush();
        last = name;
        run = 1;
    }
    flush();
    return s;
}

// The scoped state of a drawing test: the calculation lock held, the settings,
// the seed, the style and the palette put back at its end.
using DrawingState = ScopedState<TChartStyle, TChartPalette>;

}  // namespace natal::testing
