#pragma once
// Where widgets meet the drawing layer: running handlers that draw through a
// Graphics context on a widget's painter.
#include <QColor>
#include <functional>

class QPainter;

namespace velmora {
class Graphics;
}

namespace velmora::ui {

// The text style a cell-text handler starts from and leaves behind for the
// list's own text drawing.
struct CellTextStyle {
    QColor color;
    bool bold = false;
    bool italic = false;
    double size = 0;
};

// Runs a handler returning bool on a context w x h drawing through p; when
// style is given, the context starts with it and it receives what the
// handler chose.
bool paintCell(QPainter &p, int w, int h, const std::function<bool(Graphics &)> &fn, CellTextStyle *style);

} // namespace velmora::ui
