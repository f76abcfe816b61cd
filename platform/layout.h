#pragma once
// A window's controls as data: one Row per control, in creation order (which is
// also the stacking order and the order of the controls' Open events).
//
//   constexpr ui::Row kRows[] = {
//       ui::Row{ctl::title, 10, 8, 300, 20}.Text("Speed").Bold(),
//       ui::Row{ctl::field, 0, 10, 40, 80, 22}.Text("0").Help("A value"),   // element 0 of an array
//       ui::Row{ctl::box, 5, 70, 200, 100}.Fill(ui::rgb(230, 230, 230)),
//       ui::Row{ctl::ok, 20, 80, 80, 22}.Text("OK").Parent(ctl::box).Default(),
//   };
//
// Each name is a typed handle (platform/handle.h), declared once per window.
//
// Positions are window content coordinates, also for controls inside a
// container (the builder subtracts the container's own window position).
#include "platform/control.h"
#include "platform/handle.h"

#include <span>

namespace velmora::ui {

struct Row {
    constexpr Row() = default;
    // A single control, or element `index` of a control array.
    constexpr Row(CtlBase h, int l, int t, int w, int hgt) : kind(h.kind), name(h.name), left(l), top(t), width(w), height(hgt) {}
    constexpr Row(CtlBase h, int i, int l, int t, int w, int hgt)
        : kind(h.kind), name(h.name), index(i), left(l), top(t), width(w), height(hgt)
    {
    }
    // By kind and name, for rows made outside any table (generated tiles).
    constexpr Row(Kind k, const char *n, int i, int l, int t, int w, int hgt)
        : kind(k), name(n), index(i), left(l), top(t), width(w), height(hgt)
    {
    }

    // Members are grouped by size: the layout tables of every window are
    // relocated as the program starts, so each byte of padding here is paid
    // some two thousand times over in memory that every start writes.
    Kind kind = Kind::Label;
    const char *name = "";
    int index = kNoIndex;
    int left = 0, top = 0, width = 0, height = 0;
    int page = 0;                 // TabPanelIndex: page + 1 of the enclosing panel, 0 = on no page

    const char *parent = nullptr;   // InitialParent: the container's name
    const char *text = nullptr;     // caption, text, or rows separated by CR ("\r")
    const char *font = nullptr;     // nullptr or "System" = the interface font
    const char *help = nullptr;     // help tag, shown as tooltip
    const char *widths = nullptr;   // list column widths ("30,50, 70"); segment widths
    const char *headings = nullptr; // list headings, CR separated
    const char *mask = nullptr;     // text field input mask
    double size = 0;                // points; 0 = default size

    int borderWidth = -1; // -1 = the kind's default
    int cornerWidth = 0, cornerHeight = 0;
    int tabIndex = -1;    // -1 = creation order
    // Class extras.
    int value = 0;        // check box, slider, popup/list ListIndex, panel Value, timer mode
    int minimum = 0, maximum = 100;
    int lineStep = 1, pageStep = 20;
    int columns = 1;      // list box column count; page count of a page panel
    int headingHeight = 0; // list heading row height; 0 = the default
    int x2 = 0, y2 = 0;   // line end point (the start is left/top)
    int period = 1000;    // timer period in ms
    Align align = Align::Default;

    Color color{};   // text colour
    Color fill{};    // fill or background colour
    Color border{};  // border colour (shapes) ; TopLeft colour for rectangles
    Color border2{}; // BottomRight colour for rectangles

    bool visible = true;
    bool enabled = true;
    bool bold = false, italic = false, underline = false;
    bool tabStop = true;
    bool lockLeft = true, lockTop = true, lockRight = false, lockBottom = false;
    bool live = true;       // slider live tracking
    bool vertical = false;  // slider orientation; separator orientation
    bool heading = false;   // list heading row
    bool hScrollBar = true; // list horizontal scroll bar when columns overflow
    bool multiline = false; // labels
    bool opaque = false;    // labels and canvases drawing their own background
    bool isDefault = false, isCancel = false; // push buttons
    bool readOnly = false;
    bool password = false;
    bool hasIndex0 = false; // list index 0 given in the layout (popup menus)

    // Chained setters so that rows read well in constexpr tables.
    constexpr Row Parent(const char *p) const { Row r = *this; r.parent = p; return r; }
    constexpr Row Parent(CtlBase p) const { Row r = *this; r.parent = p.name; return r; }
    constexpr Row Page(int p) const { Row r = *this; r.page = p; return r; }
    constexpr Row Hidden() const { Row r = *this; r.visible = false; return r; }
    constexpr Row Visible(bool v) const { Row r = *this; r.visible = v; return r; }
    constexpr Row Disabled() const { Row r = *this; r.enabled = false; return r; }
    constexpr Row Enabled(bool e) const { Row r = *this; r.enabled = e; return r; }
    constexpr Row Text(const char *t) const { Row r = *this; r.text = t; return r; }
    constexpr Row Font(const char *f) const { Row r = *this; r.font = f; return r; }
    constexpr Row Size(double s) const { Row r = *this; r.size = s; return r; }
    constexpr Row Bold(bool b = true) const { Row r = *this; r.bold = b; return r; }
    constexpr Row Italic(bool b = true) const { Row r = *this; r.italic = b; return r; }
    constexpr Row Underline(bool b = true) const { Row r = *this; r.underline = b; return r; }
    constexpr Row TextColor(Color c) const { Row r = *this; r.color = c; return r; }
    constexpr Row Fill(Color c) const { Row r = *this; r.fill = c; return r; }
    constexpr Row Border(Color c) const { Row r = *this; r.border = c; return r; }
    constexpr Row Border(Color topLeft, Color bottomRight) const { Row r = *this; r.border = topLeft; r.border2 = bottomRight; return r; }
    constexpr Row BorderWidth(int w) const { Row r = *this; r.borderWidth = w; return r; }
    constexpr Row Corners(int w, int h) const { Row r = *this; r.cornerWidth = w; r.cornerHeight = h; return r; }
    constexpr Row Alignment(Align a) const { Row r = *this; r.align = a; return r; }
    constexpr Row Help(const char *h) const { Row r = *this; r.help = h; return r; }
    constexpr Row TabIndex(int i) const { Row r = *this; r.tabIndex = i; return r; }
    constexpr Row NoTabStop() const { Row r = *this; r.tabStop = false; return r; }
    constexpr Row Locks(bool l, bool t, bool rt, bool b) const { Row r = *this; r.lockLeft = l; r.lockTop = t; r.lockRight = rt; r.lockBottom = b; return r; }
    constexpr Row Value(int v) const { Row r = *this; r.value = v; r.hasIndex0 = true; return r; }
    constexpr Row Range(int lo, int hi) const { Row r = *this; r.minimum = lo; r.maximum = hi; return r; }
    constexpr Row Steps(int line, int pageStep_) const { Row r = *this; r.lineStep = line; r.pageStep = pageStep_; return r; }
    constexpr Row Live(bool l) const { Row r = *this; r.live = l; return r; }
    constexpr Row Vertical(bool v = true) const { Row r = *this; r.vertical = v; return r; }
    constexpr Row Columns(int n) const { Row r = *this; r.columns = n; return r; }
    constexpr Row Pages(int n) const { Row r = *this; r.columns = n; return r; } // page panels without captions
    constexpr Row Widths(const char *w) const { Row r = *this; r.widths = w; return r; }
    constexpr Row Heading(const char *h = nullptr) const { Row r = *this; r.heading = true; r.headings = h; return r; }
    constexpr Row HeadingHeight(int h) const { Row r = *this; r.headingHeight = h; return r; }
    constexpr Row NoHorizontalScrollBar() const { Row r = *this; r.hScrollBar = false; return r; }
    constexpr Row Multiline(bool m = true) const { Row r = *this; r.multiline = m; return r; }
    constexpr Row Opaque(bool o = true) const { Row r = *this; r.opaque = o; return r; }
    constexpr Row Default(bool d = true) const { Row r = *this; r.isDefault = d; return r; }
    constexpr Row Cancel(bool c = true) const { Row r = *this; r.isCancel = c; return r; }
    constexpr Row ReadOnly(bool ro = true) const { Row r = *this; r.readOnly = ro; return r; }
    constexpr Row Password(bool p = true) const { Row r = *this; r.password = p; return r; }
    constexpr Row Mask(const char *m) const { Row r = *this; r.mask = m; return r; }
    constexpr Row To(int x, int y) const { Row r = *this; r.x2 = x; r.y2 = y; return r; }
    constexpr Row Period(int ms) const { Row r = *this; r.period = ms; return r; }
};

// Line rows: X1, Y1, X2, Y2 in window content coordinates.
constexpr Row lineRow(const char *name, int x1, int y1, int x2, int y2, int index = kNoIndex)
{
    Row r{Kind::Line, name, index, x1, y1, 0, 0};
    r.x2 = x2;
    r.y2 = y2;
    return r;
}

// Timer rows: mode 0 off, 1 single, 2 repeating; period in ms.
constexpr Row timerRow(const char *name, int mode, int period)
{
    Row r{Kind::Timer, name, kNoIndex, 0, 0, 0, 0};
    r.value = mode;
    r.period = period;
    return r;
}

} // namespace velmora::ui
