/*
 * Appends one RecordedCall to calls for each drawing operation, with a copy of the drawing state
 * at that moment. Each drawing method passes its arguments to Record, and MoveTo and LineTo then
 * update the current position. Queries for device caps and text size are answered from the fields
 * and leave no entry. ToString turns an entry into a line of text for comparison, showing only the
 * state that its operation uses.
 */
#include "platform/recording_canvas.h"

#include <cstdio>
#include <cstdlib>

namespace natal::platform {

const char* CanvasOpName(CanvasOp op) {
    switch (op) {
        case CanvasOp::MoveTo: return "MoveTo";
        case CanvasOp::LineTo: return "LineTo";
        case CanvasOp::Ellipse: return "Ellipse";
        case CanvasOp::Arc: return "Arc";
        case CanvasOp::Pie: return "Pie";
        case CanvasOp::FillRect: return "FillRect";
        case CanvasOp::DrawFocusRect: return "DrawFocusRect";
        case CanvasOp::TextOut: return "TextOut";
    }
    // Reached only by a value outside the enumeration. As the switch has no default, compilers can
    // warn when a new operation lacks a case.
    return "?";
}

namespace {

std::string Hex6(Colour c) {
    char buf[16];
    // The mask drops the top byte, so the result is "$" and exactly six digits: 0x010000FF prints
    // as "$0000FF".
    std::snprintf(buf, sizeof buf, "$%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return buf;
}

const char* PenStyleName(PenStyle s) {
    switch (s) {
        case natal::psSolid: return "Solid";
        case natal::psDash: return "Dash";
        case natal::psDot: return "Dot";
        case natal::psDashDot: return "DashDot";
        case natal::psDashDotDot: return "DashDotDot";
        case natal::psClear: return "Clear";
    }
    return "?";
}

const char* BrushStyleName(BrushStyle s) {
    switch (s) {
        case BrushStyle::Solid: return "Solid";
        case BrushStyle::Clear: return "Clear";
        case BrushStyle::DiagCross: return "DiagCross";
    }
    return "?";
}

}  // namespace

// Puts the name and arguments first, then the state. The text of a TextOut is quoted but not
// escaped, so a quote inside it appears as it is.
std::string RecordedCall::ToString() const {
    std::string s = CanvasOpName(op);
    s += '(';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(args[i]);
    }
    if (op == CanvasOp::TextOut) s += ",\"" + text + "\"";
    s += ')';
    // The cases share their parts by falling through: LineTo adds its start and then the pen as
    // Arc does, while Ellipse and Pie add the pen and then the brush as FillRect does. A pie thus
    // reads "Pie(...) pen Solid 1 $000000 brush Solid $FFFFFF". Moving a case changes which parts
    // are printed.
    switch (op) {
        case CanvasOp::LineTo:
            s += " from (" + std::to_string(fromX) + "," + std::to_string(fromY) + ")";
            [[fallthrough]];
        case CanvasOp::Arc:
            s += std::string(" pen ") + PenStyleName(pen.style) + " " + std::to_string(pen.width) +
                 " " + Hex6(pen.colour);
            break;
        case CanvasOp::Ellipse:
        case CanvasOp::Pie:
            s += std::string(" pen ") + PenStyleName(pen.style) + " " + std::to_string(pen.width) +
                 " " + Hex6(pen.colour);
            [[fallthrough]];
        case CanvasOp::FillRect:
            s += std::string(" brush ") + BrushStyleName(brush.style) + " " + Hex6(brush.colour);
            break;
        case CanvasOp::TextOut:
            s += " font " + font.name + " " + std::to_string(font.height) + " style " +
                 std::to_string(font.style) + " " + Hex6(font.colour) +
                 (backgroundMode == BackgroundMode::Transparent ? " transparent" : " opaque");
            // Width and escapement are printed together as soon as either is set, so lines for
            // ordinary fonts stay short.
            if (font.escapement != 0 || font.width != 0) {
                s += " width " + std::to_string(font.width) + " esc " +
                     std::to_string(font.escapement);
            }
            break;
        case CanvasOp::MoveTo:
        case CanvasOp::DrawFocusRect: break;
    }
    return s;
}

// Returns copies, so the result stays as it is when more calls are recorded or the log is cleared.
std::vector<RecordedCall> RecordingCanvas::CallsOf(CanvasOp op) const {
    std::vector<RecordedCall> out;
    for (const auto& c : calls) {
        if (c.op == op) out.push_back(c);
    }
    return out;
}

void RecordingCanvas::Record(CanvasOp op, std::vector<int> args, std::string_view text) {
    // The values go in by position and must match the order of the fields in RecordedCall. The
    // state is copied, so changing the pen or font later does not alter earlier entries.
    RecordedCall c{op, std::move(args), std::string(text), pen, brush, font, backgroundMode};
    // Stored for every operation, though ToString shows it only for LineTo.
    c.fromX = penX;
    c.fromY = penY;
    calls.push_back(std::move(c));
}

int RecordingCanvas::DeviceCaps(DeviceCap cap) const {
    switch (cap) {
        case DeviceCap::AspectX: return aspectX;
        case DeviceCap::AspectY: return aspectY;
        case DeviceCap::NumColors: return numColors;
    }
    return 0;
}

// Like LineTo, records first and moves afterwards, so that the entry holds the old position. After
// MoveTo(10,20), a LineTo(30,40) is logged as coming from (10,20), and the next line starts at
// (30,40).
void RecordingCanvas::MoveTo(int x, int y) {
    Record(CanvasOp::MoveTo, {x, y});
    penX = x;
    penY = y;
}

void RecordingCanvas::LineTo(int x, int y) {
    Record(CanvasOp::LineTo, {x, y});
    penX = x;
    penY = y;
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
    Record(CanvasOp::Ellipse, {left, top, right, bottom});
}

// Leaves the current position alone, as do the other shapes and TextOut: a LineTo that follows
// still starts where the last MoveTo or LineTo ended.
void RecordingCanvas::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4,
                          int y4) {
    Record(CanvasOp::Arc, {left, top, right, bottom, x3, y3, x4, y4});
}

void RecordingCanvas::Pie(int left, int top, int right, int bottom, int x3, int y3, int x4,
                          int y4) {
    Record(CanvasOp::Pie, {left, top, right, bottom, x3, y3, x4, y4});
}

void RecordingCanvas::FillRect(int left, int top, int right, int bottom) {
    Record(CanvasOp::FillRect, {left, top, right, bottom});
}

void RecordingCanvas::DrawFocusRect(int left, int top, int right, int bottom) {
    Record(CanvasOp::DrawFocusRect, {left, top, right, bottom});
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
    Record(CanvasOp::TextOut, {x, y}, text);
}

// The sign of the height makes no difference: -12 and 12 both give 12.
int RecordingCanvas::TextHeight(std::string_view /*text*/) {
    return font.height == 0 ? 16 : std::abs(font.height);
}

int RecordingCanvas::TextWidth(std::string_view text) {
    // Halving rounds down: height 15 gives an advance of 7, so "Ab" is 14 wide.
    const int advance = font.width != 0 ? std::abs(font.width) : TextHeight(text) / 2;
    int width = 0;
    // The bytes are read as unsigned because those from 128 up could be negative as plain char and
    // fail the test against 32. Control characters add no width.
    for (unsigned char ch : text) {
        if (ch >= 32) width += advance;
    }
    return width;
}

}  // namespace natal::platform
