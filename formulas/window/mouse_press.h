#pragma once
// Shapes raise no mouse events of their own on the platform; the row boxes
// need their presses, so a small filter hands them to the window.
#include <QObject>
#include <functional>

class QWidget;

namespace velmora::formulas {

// Calls `press` with the press position in the widget; a true answer
// consumes the press, false lets it go on.
void onMousePress(QWidget *widget, std::function<bool(int x, int y)> press);

} // namespace velmora::formulas
