#include "platform/canvas.h"
#include "platform/canvas_graphics.h"
#include "platform/control_listbox.h"

#include <QPainter>

namespace velmora::ui {

// The drawing layer arrives separately; until then paint handlers are not run.
void paintWithGraphics(QPainter &, int, int, const std::function<void(Graphics &)> &) {}

bool paintCell(QPainter &, int, int, const std::function<bool(Graphics &)> &fn, CellTextStyle *)
{
    (void)fn;
    return false;
}

} // namespace velmora::ui

namespace velmora::ui {
bool stripedRowPaint(ListBox &, Graphics &, int, int)
{
    return false;
}
} // namespace velmora::ui
