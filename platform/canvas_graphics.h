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

// What a cell-text handler left in its context for the list's own text drawing.
struct CellTextStyle {
    QColor color;
    bool colorSet = false;
    bool bold = false;
    bool italic = false;
    double size = 0;
};

// Runs a handler returning bool on a context w x h drawing through p; when
// style is given, reads back the colour and weight the handler chose.
bool paintCell(QPainter &p, int w, int h, const std::function<bool(Graphics &)> &fn, CellTextStyle *style);

} // namespace velmora::ui
