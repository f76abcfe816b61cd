// Shapes: rectangles, rounded rectangles, ovals and lines.
#include "platform/controls.h"
#include "platform/window.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora::ui {

// ---------------------------------------------------------------- Shapes

Shape::Shape(QWidget *parent, Kind kind) : QWidget(parent), Control(kind)
{
    if (kind == Kind::RoundRectangle && m_cornerW == 0)
        m_cornerW = m_cornerH = 16;
}

void Shape::SetFillColor(Color c)
{
    m_fill = c;
    update();
}

void Shape::SetBorderColor(Color c)
{
    m_topLeft = m_bottomRight = c;
    update();
}

void Shape::SetTopLeftColor(Color c)
{
    m_topLeft = c;
    update();
}

void Shape::SetBottomRightColor(Color c)
{
    m_bottomRight = c;
    update();
}

void Shape::SetBorderWidth(int w)
{
    m_borderWidth = std::max(0, w);
    update();
}

void Shape::SetCorners(int w, int h)
{
    m_cornerW = std::max(0, w);
    m_cornerH = std::max(0, h);
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int bw = m_borderWidth;
    const QRect r = rect();
    if (kind() == Kind::Rectangle) {
        if (m_fill.valid)
            p.fillRect(r, m_fill.toQColor());
        if (bw > 0) {
            // Top and left edges in the top-left colour, bottom and right in the other.
            if (m_topLeft.valid) {
                p.fillRect(QRect(0, 0, r.width(), bw), m_topLeft.toQColor());
                p.fillRect(QRect(0, 0, bw, r.height()), m_topLeft.toQColor());
            }
            if (m_bottomRight.valid) {
                p.fillRect(QRect(0, r.height() - bw, r.width(), bw), m_bottomRight.toQColor());
                p.fillRect(QRect(r.width() - bw, 0, bw, r.height()), m_bottomRight.toQColor());
            }
        }
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const double half = bw / 2.0;
    const QRectF inner = QRectF(r).adjusted(half, half, -half, -half);
    p.setBrush(m_fill.valid ? QBrush(m_fill.toQColor()) : Qt::NoBrush);
    if (bw > 0 && m_topLeft.valid)
        p.setPen(QPen(m_topLeft.toQColor(), bw));
    else
        p.setPen(Qt::NoPen);
    if (kind() == Kind::Oval)
        p.drawEllipse(inner);
    else
        p.drawRoundedRect(inner, m_cornerW / 2.0, m_cornerH / 2.0);
}

// ---------------------------------------------------------------- Line

Line::Line(QWidget *parent) : QWidget(parent), Control(Kind::Line)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void Line::SetPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::SetLineWidth(int w)
{
    m_width = std::max(1, w);
    place();
}

void Line::SetLineColor(Color c)
{
    m_color = c;
    update();
}

void Line::place()
{
    const int pad = m_width;
    const QPoint origin = parentWidget() ? contentOrigin(parentWidget()) : QPoint();
    const int l = std::min(m_x1, m_x2) - pad, t = std::min(m_y1, m_y2) - pad;
    setGeometry(l - origin.x(), t - origin.y(), std::abs(m_x2 - m_x1) + 2 * pad + 1,
                std::abs(m_y2 - m_y1) + 2 * pad + 1);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int l = std::min(m_x1, m_x2) - m_width, t = std::min(m_y1, m_y2) - m_width;
    QPen pen(m_color.toQColor(), m_width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(m_x1 - l + 0.5, m_y1 - t + 0.5), QPointF(m_x2 - l + 0.5, m_y2 - t + 0.5));
}

} // namespace velmora::ui
