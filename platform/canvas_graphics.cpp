#include "platform/canvas_graphics.h"

#include "platform/canvas.h"
#include "platform/control_listbox.h"
#include "platform/graphics.h"

#include <QPainter>

namespace velmora::ui {

void paintWithGraphics(QPainter &p, int w, int h, const std::function<void(Graphics &)> &fn)
{
    Graphics g(&p, w, h);
    fn(g);
}

bool paintCell(QPainter &p, int w, int h, const std::function<bool(Graphics &)> &fn, CellTextStyle *style)
{
    Graphics g(&p, w, h);
    if (style) {
        g.ForeColor = style->color;
        g.Bold = style->bold;
        g.Italic = style->italic;
        g.TextSize = style->size;
    }
    const bool handled = fn(g);
    if (style) {
        style->color = g.ForeColor;
        style->bold = g.Bold;
        style->italic = g.Italic;
        style->size = g.TextSize;
    }
    return handled;
}

bool stripedRowPaint(ListBox &, Graphics &g, int row, int)
{
    g.ForeColor = row % 2 == 0 ? RGB(238, 243, 254) : RGB(255, 255, 255);
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor = RGB(230, 230, 230);
    g.DrawLine(g.Width() - 1, 0, g.Width() - 1, g.Height());
    return false;
}

} // namespace velmora::ui
