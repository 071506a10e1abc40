/*
 * Draws lines, ellipses, arcs, pies, rectangles and text into a caller's bitmap, with the pen,
 * brush, font and background mode set on the canvas. Thin lines and focus rectangles are written
 * into the bitmap's words directly; the other shapes and the text go through a cairo surface laid
 * over the same memory, so direct writes are bracketed by a flush and a mark-dirty call. Drawing
 * steps check cairo's status before and after their work and throw once it has failed. Text is
 * first laid out as glyphs at whole-pixel positions, and measuring uses that same layout.
 */
#include "platform/cairo_canvas.h"

#include <cairo-ft.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/fonts.h"
#include "rtl/errors.h"

namespace natal::platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A font height of 0 stands for a cell of this many pixels.
constexpr int kDefaultCellHeight = 16;
// Cells beyond this are drawn at this size: nothing on a chart comes close.
constexpr int kMaxCellHeight = 2000;
// The average character width of Arial, as a fraction of its em; a font
// description's width stretches the face to it.
constexpr double kAverageCharWidthEm = 904.0 / 2048.0;

// The 8x8 diagonal cross hatch, one byte per row, the high bit leftmost.
constexpr unsigned char kDiagCrossRows[8] = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

// Swaps the outer bytes to get the bitmap's word: colour $00BBGGRR becomes 0x00RRGGBB, so 0x0000FF
// turns into 0xFF0000.
std::uint32_t PixelWord(Colour c) {
    return ((c & 255u) << 16) | (c & 0xFF00u) | ((c >> 16) & 255u);
}

void SetSourceColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
}

// Dash runs in pixels of a pen style; empty for a solid line.
std::vector<int> DashRuns(PenStyle style) {
    switch (style) {
        case natal::psDash: return {18, 6};
        case natal::psDot: return {3, 3};
        case natal::psDashDot: return {9, 6, 3, 6};
        case natal::psDashDotDot: return {9, 3, 3, 3, 3, 3};
        default: return {};
    }
}

// The cairo font faces of the library's faces, made once per process.
cairo_font_face_t* CairoFace(FaceId id) {
    // call_once makes the table safe to fill from several threads drawing at the same time. A face
    // the font library does not have stays null, and both callers test for that.
    static std::once_flag once;
    static cairo_font_face_t* faces[kFaceCount] = {};
    std::call_once(once, [] {
        const FontLibrary& lib = FontLibrary::Instance();
        for (int i = 0; i < kFaceCount; ++i) {
            if (FT_Face face = lib.Face(static_cast<FaceId>(i))) {
                faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
            }
        }
    });
    return faces[static_cast<int>(id)];
}

// The cell and scale of a canvas font.
struct FontGeometry {
    LogicalFontKind kind;
    int cell;       // TextHeight
    int ascent;     // baseline below the cell's top
    double ppem;    // pixels per em, vertically
    double xScale;  // horizontal stretch
    // Both in pixels; the position counts downwards from the baseline, since TextOut adds it to
    // the ascent.
    double underlinePos;
    double underlineThickness;
};

// Turns a font request into pixels. A positive height is the whole cell, ascent plus descent; a
// negative one is the em size. If the profile's ascent and descent add up to 1.15 em, height 23
// gives 20 pixels per em, and height -20 gives 20 pixels per em and a cell of 23.
FontGeometry GeometryOf(const FontState& font) {
    const LogicalFontKind kind = LogicalFontFor(font.name, font.style, font.weight);
    const FontProfile& p = FontLibrary::Instance().Profile(kind);
    const double em = p.ascent + p.descent;
    int h = font.height == 0 ? kDefaultCellHeight : font.height;
    h = std::clamp(h, -kMaxCellHeight, kMaxCellHeight);
    FontGeometry g{};
    g.kind = kind;
    if (h > 0) {
        g.cell = h;
        g.ppem = h / em;
    } else {
        g.ppem = -h;
        g.cell = static_cast<int>(std::nearbyint(-h * em));
    }
    g.ascent = static_cast<int>(std::nearbyint(g.cell * p.ascent / em));
    // A width of 0 or less keeps the face's own proportions. Otherwise, at 20 pixels per em the
    // average character is about 8.83 wide, so a width of 10 stretches by about 1.13; the cap of
    // 16 bounds extreme requests.
    g.xScale = font.width > 0 ? std::min(font.width / (kAverageCharWidthEm * g.ppem), 16.0) : 1.0;
    g.underlinePos = p.underlinePosition * g.ppem;
    // A whole number of pixels and at least one, so that the underline of a small font does not
    // vanish.
    g.underlineThickness = std::max(1.0, std::nearbyint(p.underlineThickness * g.ppem));
    return g;
}

struct PlacedGlyph {
    FaceId face;
    unsigned index;
    int x;  // pen position from the start of the text
};

}  // namespace

// Empty unless something sets it. When it returns true, the drawing step that asked is made to
// fail through PutInFault.
std::function<bool()> CairoFaultHook;

namespace {

// Owners of cairo's handles: each is given back to cairo when its owner goes,
// also when a constructor or a drawing step throws.
template <typename T, void (*Release)(T*)>
struct CairoRelease {
    void operator()(T* handle) const { Release(handle); }
};
// The bitmap's surface is finished first, so that cairo lets go of its pixels.
void FinishSurface(cairo_surface_t* surface) {
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}
using SurfaceOwner = std::unique_ptr<cairo_surface_t, CairoRelease<cairo_surface_t, FinishSurface>>;
using ContextOwner = std::unique_ptr<cairo_t, CairoRelease<cairo_t, cairo_destroy>>;
using FontOptionsOwner =
    std::unique_ptr<cairo_font_options_t,
                    CairoRelease<cairo_font_options_t, cairo_font_options_destroy>>;
using ScaledFontOwner =
    std::unique_ptr<cairo_scaled_font_t,
                    CairoRelease<cairo_scaled_font_t, cairo_scaled_font_destroy>>;
// A surface of the canvas's own (the hatch tile): given back without finishing.
using TileOwner =
    std::unique_ptr<cairo_surface_t, CairoRelease<cairo_surface_t, cairo_surface_destroy>>;
using PatternOwner =
    std::unique_ptr<cairo_pattern_t, CairoRelease<cairo_pattern_t, cairo_pattern_destroy>>;

// What the caller of a failed drawing step gets: the picture is left unfinished
// and must not be shown.
natal::Exception DrawingFailure(cairo_status_t status) {
    return natal::Exception(std::string("The picture could not be drawn (") +
                            cairo_status_to_string(status) + "); it was not saved.");
}

}  // namespace

struct CairoCanvas::Impl {
    // Held by reference, and the surface draws straight into its words, so the bitmap must outlive
    // the canvas.
    Bitmap& bitmap;
    // Declared in the order they are made; they go in the reverse order.
    SurfaceOwner surface;
    FontOptionsOwner fontOptions;
    ContextOwner context;
    // The current position in pixels, where the next LineTo starts.
    int curX = 0, curY = 0;

    using ScaledKey = std::tuple<int, double, double>;  // face, ppem, x scale
    std::map<ScaledKey, ScaledFontOwner> scaledFonts;   // a null font for one cairo refused
    // Rounded advances by face, ppem, x scale and glyph index, kept for the life of the canvas so
    // that repeated text is not measured again.
    std::map<std::tuple<int, double, double, unsigned>, int> advances;

    explicit Impl(Bitmap& b) : bitmap(b) {
        // cairo walks the rows by the stride it is given and demands its own alignment; the bitmap
        // has exactly four bytes per pixel, so the two must agree.
        if (cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, b.Width()) != b.StrideBytes()) {
            throw natal::Exception("Bitmap layout does not suit the drawing surface");
        }
        surface.reset(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(b.Row(0)), CAIRO_FORMAT_RGB24, b.Width(), b.Height(),
            b.StrideBytes()));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
            throw DrawingFailure(cairo_surface_status(surface.get()));
        fontOptions.reset(cairo_font_options_create());
        cairo_font_options_set_antialias(fontOptions.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(fontOptions.get(), CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(fontOptions.get(), CAIRO_HINT_METRICS_ON);
        context.reset(cairo_create(surface.get()));
        PutInFault();
        // Shapes get hard edges, while text is still smoothed through the font options above,
        // which TextOut sets on the context.
        cairo_set_antialias(cr(), CAIRO_ANTIALIAS_NONE);
        // cairo_create reports failure through the status of the context, not by a null pointer,
        // hence the check. If it throws, the owners made so far release their handles.
        Check();
    }

    cairo_t* cr() const { return context.get(); }

    // A context or surface in error has dropped what it was asked to draw
    // since (cairo's errors stay): the picture is unfinished, and the step
    // that finds it so throws, as does every later one.
    void Check() const {
        cairo_status_t status = cairo_status(cr());
        if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
        if (status != CAIRO_STATUS_SUCCESS) throw DrawingFailure(status);
    }

    // A test's failure, where CairoFaultHook asks for one.
    void PutInFault() {
        // A scale of zero cannot be inverted, so cairo puts the context into a lasting error
        // state, which the next Check turns into an exception.
        if (CairoFaultHook && CairoFaultHook()) cairo_scale(cr(), 0, 0);
    }

    // ---- pixels ----

    void PutPixel(int x, int y, std::uint32_t word) {
        // Pixels outside are dropped silently. PixelLine relies on this, as it limits just the
        // major axis beforehand.
        if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return;
        bitmap.Row(y)[x] = word;
    }

    // A one-pixel line without its end point, dashed by pixel count. In opaque
    // mode the gaps of a dashed line take the gap colour.
    void PixelLine(int x0, int y0, int x1, int y1, const PenState& pen, bool opaqueGaps,
                   Colour gap) {
        if (pen.style == natal::psClear) return;
        // Taken in 64 bits because the difference of two ints may not fit an int.
        const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
        const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const std::int64_t dMaj = xMajor ? dx : dy;
        const std::int64_t dMin = xMajor ? dy : dx;
        const std::int64_t steps = std::llabs(dMaj);
        // The end point is not drawn, so a line from a point to itself leaves no pixel.
        if (steps == 0) return;
        const int majStart = xMajor ? x0 : y0;
        const int minStart = xMajor ? y0 : x0;
        const int sMaj = dMaj > 0 ? 1 : -1;
        // Only the steps whose major coordinate lies on the bitmap.
        const std::int64_t limit = xMajor ? bitmap.Width() : bitmap.Height();
        // Skips the off-bitmap steps instead of looping through them. Going right from -5, first
        // becomes 5, which is pixel 0; going left from 110 on a width of 100, first is 11, which
        // is pixel 99. If first passes last, nothing is drawn.
        std::int64_t first = 0, last = steps - 1;
        if (sMaj > 0) {
            first = std::max<std::int64_t>(first, -static_cast<std::int64_t>(majStart));
            last = std::min<std::int64_t>(last, limit - 1 - majStart);
        } else {
            first = std::max<std::int64_t>(first, majStart - (limit - 1));
            last = std::min<std::int64_t>(last, majStart);
        }
        const std::vector<int> runs = DashRuns(pen.style);
        int period = 0;
        for (int r : runs) period += r;
        const std::uint32_t ink = PixelWord(pen.colour);
        const std::uint32_t gapWord = PixelWord(gap);
        const std::int64_t twoSteps = 2 * steps;
        for (std::int64_t i = first; i <= last; ++i) {
            bool on = true;
            if (period > 0) {
                // The phase comes from the step number counted from the true start, so clipping
                // does not shift the dashes. For psDash (18 on, 6 off) step 20 passes the first
                // run with 2 left over, which falls in run 1; odd runs are gaps.
                int phase = static_cast<int>(i % period);
                for (std::size_t k = 0; k < runs.size(); ++k) {
                    if (phase < runs[k]) {
                        on = (k % 2) == 0;
                        break;
                    }
                    phase -= runs[k];
                }
            }
            if (!on && !opaqueGaps) continue;
            // The minor offset rounded to the nearest pixel.
            const __int128 num = static_cast<__int128>(2 * i) * std::llabs(dMin) + steps;
            // For (0,0) to (4,2), steps 1, 2 and 3 give 8/8, 12/8 and 16/8, thus offsets 1, 1 and
            // 2: halves round away from the start. The sign is applied after the division so that
            // both directions round alike. The product can pass 64 bits for extreme coordinates,
            // hence the 128-bit numerator.
            const std::int64_t off =
                static_cast<std::int64_t>(num / twoSteps) * (dMin >= 0 ? 1 : -1);
            const std::int64_t maj = majStart + sMaj * i;
            const std::int64_t min = minStart + off;
            if (min < INT32_MIN || min > INT32_MAX) continue;
            const int px = static_cast<int>(xMajor ? maj : min);
            const int py = static_cast<int>(xMajor ? min : maj);
            PutPixel(px, py, on ? ink : gapWord);
        }
    }

    // ---- cairo paths ----

    // Sets the source to the brush; false for a clear brush.
    bool UseBrush(const BrushState& brush, PatternOwner& hatch) {
        if (brush.style == BrushStyle::Clear) return false;
        if (brush.style == BrushStyle::Solid) {
            SetSourceColour(cr(), brush.colour);
            return true;
        }
        // The hatch is an 8x8 tile with alpha: set bits are opaque ink, and the others stay
        // transparent so that the picture below shows through.
        const TileOwner tile(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8));
        cairo_surface_flush(tile.get());
        unsigned char* data = cairo_image_surface_get_data(tile.get());
        const int stride = cairo_image_surface_get_stride(tile.get());
        const std::uint32_t ink = 0xFF000000u | PixelWord(brush.colour);
        for (int y = 0; y < 8; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            // 0x80 >> x picks the bit for column x, so row 0 (0x81) inks columns 0 and 7.
            for (int x = 0; x < 8; ++x) row[x] = (kDiagCrossRows[y] & (0x80 >> x)) ? ink : 0u;
        }
        cairo_surface_mark_dirty(tile.get());
        hatch.reset(cairo_pattern_create_for_surface(tile.get()));  // holds the tile
        // Brushes are set with no shape transform in force, so the tile repeats from the bitmap's
        // corner and the hatches of neighbouring shapes line up.
        cairo_pattern_set_extend(hatch.get(), CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(hatch.get(), CAIRO_FILTER_NEAREST);
        cairo_set_source(cr(), hatch.get());
        return true;
    }

    void FillCurrentPath(const BrushState& brush) {
        PatternOwner hatch;
        // The path is preserved so that an outline can follow the fill; the caller must drop it
        // with cairo_new_path, or it would join the next shape.
        if (UseBrush(brush, hatch)) cairo_fill_preserve(cr());
    }

    void StrokeCurrentPath(const PenState& pen) {
        if (pen.style == natal::psClear) return;
        // A width of 0 or less is drawn as one pixel.
        const int width = std::max(1, pen.width);
        cairo_set_line_width(cr(), width);
        cairo_set_line_cap(cr(), width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr(), width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        const std::vector<int> runs = DashRuns(pen.style);
        std::vector<double> dashes(runs.begin(), runs.end());
        // Round caps would lengthen each dash by half the pen width at both ends and could close
        // the gaps, which do not grow with the pen: a 3-pixel gap is gone at width 3.
        if (!dashes.empty()) cairo_set_line_cap(cr(), CAIRO_LINE_CAP_BUTT);
        cairo_set_dash(cr(), dashes.data(), static_cast<int>(dashes.size()), 0);
        SetSourceColour(cr(), pen.colour);
        cairo_stroke_preserve(cr());
        cairo_set_dash(cr(), nullptr, 0, 0);
    }

    struct EllipseBox {
        double cx, cy, rx, ry;
        bool usable;
    };

    // The ellipse through the pixel centres of the box's outer pixels.
    static EllipseBox BoxEllipse(int l, int t, int r, int b) {
        // Corners may come in any order. For the box 0, 0, 10, 10 the centre is 5 and the radius
        // 4.5, so the curve runs from 0.5 to 9.5, the centres of pixels 0 and 9.
        if (r < l) std::swap(l, r);
        if (b < t) std::swap(t, b);
        EllipseBox e{(static_cast<double>(l) + r) / 2.0, (static_cast<double>(t) + b) / 2.0,
                     (static_cast<double>(r) - l - 1) / 2.0, (static_cast<double>(b) - t - 1) / 2.0,
                     true};
        // A box one pixel wide or less has no positive radius. It must be refused, since
        // RadialAngle divides by the radii and a zero scale would put the context in error.
        e.usable = e.rx > 0 && e.ry > 0 && std::isfinite(e.rx) && std::isfinite(e.ry);
        return e;
    }

    // The parameter angle of the radial through (x, y) on the ellipse.
    static double RadialAngle(const EllipseBox& e, int x, int y) {
        // Dividing by the radii turns the ellipse into a unit circle, so the point gives just a
        // direction and need not lie on the curve.
        return std::atan2((y - e.cy) / e.ry, (x - e.cx) / e.rx);
    }

    // Builds the curve as a unit circle under a temporary scale. The scale is undone before
    // anything is stroked, so the pen keeps an even width; the path itself survives cairo_restore.
    void EllipsePath(const EllipseBox& e, double a1, double a2, bool full) {
        cairo_save(cr());
        cairo_translate(cr(), e.cx, e.cy);
        cairo_scale(cr(), e.rx, e.ry);
        if (full) {
            cairo_arc(cr(), 0, 0, 1, 0, 2 * kPi);
        } else {
            // Counter-clockwise on the screen is the negative direction in
            // cairo's downward y.
            if (a2 >= a1) a2 -= 2 * kPi;
            // From a1 = 0 to a2 = pi/2, the end is moved to -3pi/2 and the arc covers three
            // quarters of the ellipse. Equal angles give a full turn.
            cairo_arc_negative(cr(), 0, 0, 1, a1, a2);
        }
        cairo_restore(cr());
    }

    // ---- text ----

    cairo_scaled_font_t* ScaledFont(FaceId face, double ppem, double xScale) {
        const ScaledKey key{static_cast<int>(face), ppem, xScale};
        auto it = scaledFonts.find(key);
        if (it != scaledFonts.end()) return it->second.get();
        cairo_font_face_t* ff = CairoFace(face);
        if (ff == nullptr) return nullptr;
        cairo_matrix_t fm, ctm;
        // TextOut builds the same matrix from the same values; the two must stay alike, or glyphs
        // would be spaced for another size than they are drawn at.
        cairo_matrix_init(&fm, ppem * xScale, 0, 0, ppem, 0, 0);
        cairo_matrix_init_identity(&ctm);
        ScaledFontOwner sf(cairo_scaled_font_create(ff, &fm, &ctm, fontOptions.get()));
        if (cairo_scaled_font_status(sf.get()) != CAIRO_STATUS_SUCCESS) sf.reset();
        // A refused font is stored as null too, so cairo is not asked again for the same key.
        return scaledFonts.emplace(key, std::move(sf)).first->second.get();
    }

    int Advance(const FaceGlyph& g, const FontGeometry& geo) {
        const auto key = std::make_tuple(static_cast<int>(g.face), geo.ppem, geo.xScale, g.index);
        auto it = advances.find(key);
        if (it != advances.end()) return it->second;
        int adv = 0;
        if (cairo_scaled_font_t* sf = ScaledFont(g.face, geo.ppem, geo.xScale)) {
            cairo_glyph_t glyph{g.index, 0, 0};
            cairo_text_extents_t ext;
            cairo_scaled_font_glyph_extents(sf, &glyph, 1, &ext);
            // Rounded to whole pixels, so positions add up exactly in Layout. A glyph without a
            // usable font keeps an advance of 0.
            adv = static_cast<int>(std::nearbyint(ext.x_advance));
        }
        advances.emplace(key, adv);
        return adv;
    }

    // The glyphs of a text with their pen positions; the total width in *width.
    std::vector<PlacedGlyph> Layout(std::string_view text, const FontGeometry& geo, int* width) {
        const FontLibrary& lib = FontLibrary::Instance();
        std::vector<PlacedGlyph> placed;
        int x = 0;
        // Taken as unsigned char so that bytes from 128 up do not become negative codes. One byte
        // may yield several glyphs, possibly from different faces.
        for (unsigned char ch : text) {
            for (const FaceGlyph& g : lib.GlyphsOf(geo.kind, ch)) {
                placed.push_back({g.face, g.index, x});
                x += Advance(g, geo);
            }
        }
        *width = x;
        return placed;
    }
};

CairoCanvas::CairoCanvas(Bitmap& bitmap) : impl_(std::make_unique<Impl>(bitmap)) {}
CairoCanvas::~CairoCanvas() = default;

int CairoCanvas::DeviceCaps(DeviceCap cap) const {
    switch (cap) {
        case DeviceCap::AspectX: return 36;
        case DeviceCap::AspectY: return 36;
        case DeviceCap::NumColors: return -1;
    }
    return 0;
}

void CairoCanvas::MoveTo(int x, int y) {
    impl_->curX = x;
    impl_->curY = y;
}

void CairoCanvas::LineTo(int x, int y) {
    Impl& m = *impl_;
    m.Check();  // a canvas that failed draws nothing more
    if (pen.width <= 1) {
        // cairo must finish its pending drawing before the pixels are written directly, and be
        // told of the change afterwards.
        cairo_surface_flush(m.surface.get());
        m.PixelLine(m.curX, m.curY, x, y, pen, backgroundMode == BackgroundMode::Opaque,
                    brush.colour);
        cairo_surface_mark_dirty(m.surface.get());
    } else {
        m.PutInFault();
        // Whole coordinates are pixel corners to cairo; the half moves the line to the pixel
        // centres, as PixelLine has it.
        cairo_move_to(m.cr(), m.curX + 0.5, m.curY + 0.5);
        cairo_line_to(m.cr(), x + 0.5, y + 0.5);
        m.StrokeCurrentPath(pen);
        cairo_new_path(m.cr());
    }
    m.Check();
    // Moved after the check, so a line that failed leaves the current position unchanged.
    m.curX = x;
    m.curY = y;
}

void CairoCanvas::Ellipse(int left, int top, int right, int bottom) {
    Impl& m = *impl_;
    m.Check();
    const auto e = Impl::BoxEllipse(left, top, right, bottom);
    if (!e.usable) return;
    m.PutInFault();
    m.EllipsePath(e, 0, 0, true);
    // Filled first, so that the outline lies on top of the fill.
    m.FillCurrentPath(brush);
    m.StrokeCurrentPath(pen);
    cairo_new_path(m.cr());
    m.Check();
}

void CairoCanvas::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
    Impl& m = *impl_;
    m.Check();
    const auto e = Impl::BoxEllipse(left, top, right, bottom);
    if (!e.usable) return;
    m.PutInFault();
    const double a1 = Impl::RadialAngle(e, x3, y3);
    const double a2 = Impl::RadialAngle(e, x4, y4);
    // When both radials have the same angle, the whole ellipse is drawn.
    m.EllipsePath(e, a1, a2, a1 == a2);
    m.StrokeCurrentPath(pen);
    cairo_new_path(m.cr());
    m.Check();
}

void CairoCanvas::Pie(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4) {
    Impl& m = *impl_;
    m.Check();
    const auto e = Impl::BoxEllipse(left, top, right, bottom);
    if (!e.usable) return;
    m.PutInFault();
    const double a1 = Impl::RadialAngle(e, x3, y3);
    const double a2 = Impl::RadialAngle(e, x4, y4);
    // With a current point set, cairo joins it to the start of the arc by a straight line; closing
    // the path adds the second side back to the centre.
    cairo_move_to(m.cr(), e.cx, e.cy);
    m.EllipsePath(e, a1, a2, false);
    cairo_close_path(m.cr());
    m.FillCurrentPath(brush);
    m.StrokeCurrentPath(pen);
    cairo_new_path(m.cr());
    m.Check();
}

void CairoCanvas::FillRect(int left, int top, int right, int bottom) {
    Impl& m = *impl_;
    m.Check();
    // Corners in the wrong order draw nothing here, whereas the ellipse box swaps them. The right
    // and bottom edges are excluded: 0 to 10 fills pixels 0 to 9.
    if (right <= left || bottom <= top) return;
    m.PutInFault();
    cairo_rectangle(m.cr(), left, top, static_cast<double>(right) - left,
                    static_cast<double>(bottom) - top);
    m.FillCurrentPath(brush);
    cairo_new_path(m.cr());
    m.Check();
}

void CairoCanvas::DrawFocusRect(int left, int top, int right, int bottom) {
    Impl& m = *impl_;
    m.Check();
    if (right <= left || bottom <= top) return;
    cairo_surface_flush(m.surface.get());
    // Flips every second pixel in a checkerboard, so drawing the same rectangle again restores the
    // picture.
    auto invert = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= m.bitmap.Width() || y >= m.bitmap.Height()) return;
        if (((x + y) & 1) != 0) return;
        m.bitmap.Row(y)[x] ^= 0x00FFFFFFu;
    };
    for (int x = left; x < right; ++x) {
        invert(x, top);
        // In a rectangle one pixel high both edges are the same row, and a second flip would undo
        // the first. The column loop below leaves out the corners for the same reason.
        if (bottom - 1 != top) invert(x, bottom - 1);
    }
    for (int y = top + 1; y < bottom - 1; ++y) {
        invert(left, y);
        if (right - 1 != left) invert(right - 1, y);
    }
    cairo_surface_mark_dirty(m.surface.get());
    m.Check();
}

// The height depends on the font alone, so an empty text has the full cell height too.
int CairoCanvas::TextHeight(std::string_view /*text*/) { return GeometryOf(font).cell; }

int CairoCanvas::TextWidth(std::string_view text) {
    const FontGeometry geo = GeometryOf(font);
    int width = 0;
    impl_->Layout(text, geo, &width);
    return width;
}

void CairoCanvas::TextOut(int x, int y, std::string_view text) {
    Impl& m = *impl_;
    m.Check();
    const FontGeometry geo = GeometryOf(font);
    int width = 0;
    const std::vector<PlacedGlyph> placed = m.Layout(text, geo, &width);
    m.PutInFault();
    cairo_save(m.cr());
    // The point given is the top left corner of the text cell, and the rotation turns about it.
    cairo_translate(m.cr(), x, y);
    // The escapement is in tenths of a degree, counter-clockwise; cairo turns clockwise for
    // positive angles as y points down, hence the minus. 900 makes the text run upwards.
    if (font.escapement != 0) cairo_rotate(m.cr(), -font.escapement / 10.0 * kPi / 180.0);

    // The cell is painted in the brush's colour whatever the brush's style, and turns with the
    // text.
    if (backgroundMode == BackgroundMode::Opaque && width > 0) {
        cairo_rectangle(m.cr(), 0, 0, width, geo.cell);
        SetSourceColour(m.cr(), brush.colour);
        cairo_fill(m.cr());
    }

    SetSourceColour(m.cr(), font.colour);
    cairo_set_font_options(m.cr(), m.fontOptions.get());
    cairo_matrix_t fm;
    cairo_matrix_init(&fm, geo.ppem * geo.xScale, 0, 0, geo.ppem, 0, 0);
    std::size_t i = 0;
    while (i < placed.size()) {
        // One run per face.
        std::size_t j = i;
        std::vector<cairo_glyph_t> run;
        // cairo_show_glyphs draws with one face at a time, so glyphs of faces A A B A go out as
        // three runs. Each keeps its position from Layout, so splitting does not move it.
        while (j < placed.size() && placed[j].face == placed[i].face) {
            run.push_back({placed[j].index, static_cast<double>(placed[j].x),
                           static_cast<double>(geo.ascent)});
            ++j;
        }
        if (cairo_font_face_t* ff = CairoFace(placed[i].face)) {
            cairo_set_font_face(m.cr(), ff);
            cairo_set_font_matrix(m.cr(), &fm);
            cairo_show_glyphs(m.cr(), run.data(), static_cast<int>(run.size()));
        }
        i = j;
    }

    if ((font.style & natal::fsUnderline) != 0 && width > 0) {
        // The position marks the middle of the line, so half the thickness is taken off: ascent
        // 18, position 2 and thickness 2 give a top of 19. Rounding keeps the edges on whole
        // pixels.
        const double top =
            std::nearbyint(geo.ascent + geo.underlinePos - geo.underlineThickness / 2);
        cairo_rectangle(m.cr(), 0, top, width, geo.underlineThickness);
        cairo_fill(m.cr());
    }
    // Takes back the translation and rotation along with the font and colour, so the next shape
    // starts from plain bitmap coordinates.
    cairo_restore(m.cr());
    m.Check();
}

}  // namespace natal::platform
