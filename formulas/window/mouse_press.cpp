#include "formulas/window/mouse_press.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace velmora::formulas {

namespace {
class PressFilter : public QObject {
public:
    PressFilter(QObject *parent, std::function<bool(int, int)> press) : QObject(parent), m_press(std::move(press)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        const QPoint p = static_cast<QMouseEvent *>(e)->position().toPoint();
        return m_press(p.x(), p.y());
    }

private:
    std::function<bool(int, int)> m_press;
};
} // namespace

void onMousePress(QWidget *widget, std::function<bool(int x, int y)> press)
{
    if (widget)
        widget->installEventFilter(new PressFilter(widget, std::move(press)));
}

} // namespace velmora::formulas
