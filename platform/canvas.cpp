#include "platform/canvas.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velmora::ui {

Canvas::Canvas(QWidget *parent) : QWidget(parent), Control(Kind::Canvas)
{
    // Moves without a button held are what MouseMove reports.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void Canvas::SetBackdrop(const PicturePtr &p)
{
    m_backdrop = p;
    update();
}

void Canvas::Refresh(bool)
{
    // Every paint draws the whole current state, so an erased and a plain
    // repaint give the same pixels.
    update();
}

void Canvas::SetBackColor(Color c)
{
    m_back = c;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_back.valid)
        p.fillRect(rect(), m_back.toQColor());
    if (m_backdrop)
        p.drawImage(0, 0, m_backdrop->image());
    if (Paint) {
        auto keep = Paint;
        paintWithGraphics(p, width(), height(), [&](Graphics &g) { keep(*this, g); });
    }
}

void Canvas::mousePressEvent(QMouseEvent *e)
{
    // A second button during a press belongs to that press. With no other
    // button held the press is a fresh one, even when the release of the
    // last was never seen (a message box opened by its handler took it).
    if (m_pressed && (e->buttons() & ~e->button()) != Qt::NoButton)
        return;
    m_pressed = true;
    const QPoint pt = e->position().toPoint();
    m_pressClaimed = MouseDown && MouseDown(*this, pt.x(), pt.y());
}

void Canvas::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pt = e->position().toPoint();
    if (e->buttons() == Qt::NoButton) {
        if (MouseMove)
            MouseMove(*this, pt.x(), pt.y());
        return;
    }
    // Moves with a button held are drags, and only for a claimed press.
    if (m_pressed && m_pressClaimed && MouseDrag)
        MouseDrag(*this, pt.x(), pt.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->buttons() != Qt::NoButton)
        return;
    const bool claimed = m_pressed && m_pressClaimed;
    m_pressed = false;
    m_pressClaimed = false;
    if (claimed && MouseUp) {
        const QPoint pt = e->position().toPoint();
        MouseUp(*this, pt.x(), pt.y());
    }
}

void Canvas::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Qt sends press, release, double-click, release: the second press.
    mousePressEvent(e);
    if (DoubleClick) {
        const QPoint pt = e->position().toPoint();
        DoubleClick(*this, pt.x(), pt.y());
    }
}

void Canvas::enterEvent(QEnterEvent *)
{
    if (MouseEnter)
        MouseEnter(*this);
}

void Canvas::leaveEvent(QEvent *)
{
    if (MouseExit)
        MouseExit(*this);
}

} // namespace velmora::ui
