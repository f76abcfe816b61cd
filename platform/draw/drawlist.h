#pragma once
// A drawing as data: the calls a window would make on a graphics context,
// kept in a list so that a tool's engine builds its graphs, orbits, rays,
// vectors and force diagrams without Qt and its tests read them without a
// screen. The window replays the list (platform/draw_render.h).
//
// The calls and their rules are those of the platform's Graphics context
// (platform/graphics.h), one for one:
// - Coordinates are pixels of the target surface, x to the right and y
//   downward from its top-left corner, doubles passed as computed. A box is
//   its top-left corner, width and height; DrawRect frames it inside,
//   FillRect fills it, the ovals are inscribed in it.
// - The drawing state (colour, pen width, font, text size, bold, italic)
//   persists from one call to the next until set again, so a change of state
//   is a call of its own. A fresh context starts black, pen width 1, in the
//   application's font and size, neither bold nor italic.
// - A call with a coordinate that is not finite draws nothing.
// Text is UTF-8. Measuring text needs the real fonts, so an engine places
// text by fixed offsets; DrawObject centres its text on the point it is
// given, which needs no measuring.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::draw {

// A colour as 0xTTRRGGBB: red, green and blue, and in the top byte the
// transparency, 0 opaque to 255 fully transparent, so 0xRRGGBB constants
// are opaque.
using Color = std::uint32_t;

// A colour from red, green and blue (each clamped to 0..255) and an optional
// transparency (0 opaque).
constexpr Color rgb(int red, int green, int blue, int transparency = 0)
{
    auto c = [](int v) { return Color(v < 0 ? 0 : v > 255 ? 255 : v); };
    return c(transparency) << 24 | c(red) << 16 | c(green) << 8 | c(blue);
}
constexpr int red(Color c) { return int(c >> 16 & 0xFF); }
constexpr int green(Color c) { return int(c >> 8 & 0xFF); }
constexpr int blue(Color c) { return int(c & 0xFF); }
constexpr int transparency(Color c) { return int(c >> 24 & 0xFF); }

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point &) const = default;
};

// A text drawn with DrawObject: its own font, colour and rotation, the
// context's state neither used nor changed. The text turns about its
// reference point, the middle of its baseline; rotation is in radians,
// negative anticlockwise on screen (-pi/2 reads from bottom to top).
struct TextShape {
    std::string text;
    std::string font;   // "" or "System": the application's font
    double size = 0;    // points; 0: the application's size
    bool bold = false;
    bool italic = false;
    Color color = 0;    // black
    double rotation = 0;
    bool operator==(const TextShape &) const = default;
};

struct Op {
    enum class Kind {
        // state
        ForeColor,     // color
        PenWidth,      // a = width in pixels
        TextFont,      // text = family ("" or "System": the application's)
        TextSize,      // a = points (0: the application's size)
        Bold,          // flag
        Italic,        // flag
        // shapes, in the current state
        DrawLine,      // (a, b) to (c, d)
        DrawRect,      // outline of the box a, b = left, top; c, d = width, height
        FillRect,      // the same box filled
        ClearRect,     // the same box cleared to the surface's background
        DrawOval,      // outline inscribed in the box a, b, c, d
        FillOval,      // filled, inscribed in the box a, b, c, d
        DrawPolyline,  // points joined in order by lines; a point that is
                       // not finite breaks the line there
        DrawString,    // text from the left end of its baseline (a, b)
        DrawObject,    // shape centred on its baseline at (a, b)
    };
    Kind kind = Kind::DrawLine;
    double a = 0, b = 0, c = 0, d = 0;
    Color color = 0;
    bool flag = false;
    std::string text;
    std::vector<Point> points;
    TextShape shape;
    bool operator==(const Op &) const = default;
};

// The list, built by calls named as the context's.
class DrawList {
public:
    // ---- state
    void ForeColor(Color c);
    void PenWidth(double width);
    void TextFont(std::string family);
    void TextSize(double points);
    void Bold(bool on);
    void Italic(bool on);

    // ---- shapes
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRect(double x, double y, double w, double h);
    void FillRect(double x, double y, double w, double h);
    void ClearRect(double x, double y, double w, double h);
    void DrawOval(double x, double y, double w, double h);
    void FillOval(double x, double y, double w, double h);
    void DrawPolyline(std::vector<Point> points);
    void DrawString(std::string text, double x, double y);
    void DrawObject(TextShape shape, double x, double y);

    // Appends another list's calls after this one's.
    void append(const DrawList &other);
    // Empties the list but keeps its storage, so that a picture rebuilt at
    // every mouse move allocates nothing once it has been built once.
    void clear() { ops_.clear(); }

    // ---- reading
    const std::vector<Op> &ops() const { return ops_; }
    std::size_t size() const { return ops_.size(); }
    bool empty() const { return ops_.empty(); }
    const Op &operator[](std::size_t i) const { return ops_[i]; }
    std::vector<Op>::const_iterator begin() const { return ops_.begin(); }
    std::vector<Op>::const_iterator end() const { return ops_.end(); }
    // The calls of one kind, in order.
    std::vector<Op> ofKind(Op::Kind kind) const;

    bool operator==(const DrawList &) const = default;

private:
    void shape(Op::Kind kind, double a, double b, double c, double d);
    std::vector<Op> ops_;
};

} // namespace velmora::draw
