// Saving a finished chart picture: the 216-colour reduction with the GIF
// encoder, and the JPEG encoder, on a 600 x 600 bitmap drawn like a chart
// wheel (coloured sectors, circles, spokes, lines and text in grey levels).
// Both run under the page's process-wide lock, so they bound how many charts
// per second the whole system can draw.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawing/picture.h"
#include "platform/cairo_canvas.h"
#include "platform/gif_writer.h"
#include "platform/jpeg_writer.h"

namespace {

using natal::platform::Bitmap;
using natal::platform::BrushStyle;
using natal::platform::CairoCanvas;

Bitmap ChartLikeBitmap() {
    constexpr int kSide = 600;
    Bitmap bmp(kSide, kSide);
    CairoCanvas c(bmp);
    const int cx = 300, cy = 300;
    const unsigned zodiac[4] = {0xFFCCE6, 0xFF51A8, 0xFFF0F8, 0xFF95CA};
    auto point = [&](double deg, int r, int* x, int* y) {
        *x = cx + static_cast<int>(std::lround(std::cos(deg * M_PI / 180) * r));
        *y = cy - static_cast<int>(std::lround(std::sin(deg * M_PI / 180) * r));
    };
    c.pen = {natal::psSolid, 1, 0};
    for (int i = 0; i < 12; ++i) {
        int x1, y1, x2, y2;
        point(30.0 * i, 244, &x1, &y1);
        point(30.0 * (i + 1), 244, &x2, &y2);
        c.brush = {i == 2 || i == 8 ? BrushStyle::DiagCross : BrushStyle::Solid,
                   i == 2 || i == 8 ? 0x808080u : zodiac[i % 4]};
        c.Pie(cx - 244, cy - 244, cx + 244, cy + 244, x1, y1, x2, y2);
    }
    c.brush = {BrushStyle::Solid, 0xFFFFFF};
    c.Ellipse(cx - 214, cy - 214, cx + 214, cy + 214);
    for (int i = 0; i < 12; ++i) {
        int x1, y1, x2, y2;
        point(30.0 * i + 7, 106, &x1, &y1);
        point(30.0 * (i + 1) + 7, 106, &x2, &y2);
        c.brush = {BrushStyle::Solid, 0xFFE8F2 - 0x000400u * (i % 4)};
        c.Pie(cx - 106, cy - 106, cx + 106, cy + 106, x1, y1, x2, y2);
    }
    c.brush = {BrushStyle::Solid, 0xFFFFFF};
    c.Ellipse(cx - 87, cy - 87, cx + 87, cy + 87);
    c.pen.width = 2;
    c.Arc(cx - 244, cy - 244, cx + 244, cy + 244, cx + 244, cy, cx + 244, cy);
    c.backgroundMode = natal::platform::BackgroundMode::Transparent;
    for (int i = 0; i < 40; ++i) {
        int x1, y1, x2, y2;
        point(i * 47.0, 80, &x1, &y1);
        point(i * 47.0 + 100 + i, 80, &x2, &y2);
        c.pen = {i % 3 ? natal::psSolid : natal::psDash, 1 + (i % 2) * 2,
                 i % 2 ? 0x0000FFu : 0x008000u};
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    }
    c.font.name = "OrvaFont";
    c.font.height = 24;
    for (int i = 0; i < 12; ++i) {
        int x, y;
        point(30.0 * i + 15, 229, &x, &y);
        c.font.colour = i % 2 ? 0x000091u : 0x800000u;
        c.TextOut(x - 10, y - 12, std::string(1, static_cast<char>(165 + i)));
    }
    c.font.name = "Arial";
    c.font.height = -13;
    c.font.style = natal::fsBold;
    for (int i = 0; i < 20; ++i) {
        int x, y;
        point(i * 18.0, 160, &x, &y);
        c.font.colour = 0x800080;
        c.TextOut(x, y, std::to_string(i) + "\xB0" + "27'");
    }
    c.font = {};
    c.font.name = "Areal";
    c.SetFontSize(8);
    c.TextOut(1, 1, "17.04.1987 14:30:00 GMT+3 55N45 37E37");
    return bmp;
}

const Bitmap& Picture() {
    static const Bitmap bmp = ChartLikeBitmap();
    return bmp;
}

std::string BenchFolder() {
    static std::string dir = [] {
        std::string pattern = "/tmp/natal-bench-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern;
    }();
    return dir;
}

void BM_EncodeGif(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(natal::platform::EncodeGif(Picture()));
}
BENCHMARK(BM_EncodeGif)->Unit(benchmark::kMillisecond);

void BM_SaveBitmapAsGif(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        const std::string name = BenchFolder() + "/p" + std::to_string(n++) + ".gif";
        natal::SaveBitmapAsGif(Picture(), name);
        state.PauseTiming();
        std::remove(name.c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveBitmapAsGif)->Unit(benchmark::kMillisecond);

void BM_EncodeJpeg(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(natal::platform::EncodeJpeg(Picture()));
}
BENCHMARK(BM_EncodeJpeg)->Unit(benchmark::kMillisecond);

void BM_SaveBitmapAsJpeg(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        const std::string name = BenchFolder() + "/p" + std::to_string(n++) + ".jpg";
        natal::SaveBitmapAsJpeg(Picture(), name);
        state.PauseTiming();
        std::remove(name.c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveBitmapAsJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
