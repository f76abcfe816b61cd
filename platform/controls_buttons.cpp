// Buttons: push buttons, check boxes, segmented controls and disclosure
// triangles.
#include "platform/controls.h"
#include "platform/window.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora::ui {

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(QWidget *parent, Kind kind) : QPushButton(parent), Control(kind)
{
    setAutoDefault(false);
    if (kind == Kind::BevelButton)
        setFocusPolicy(Qt::NoFocus);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (Action) {
            auto keep = Action;
            keep(*this);
        }
    });
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent), Control(Kind::CheckBox)
{
    // toggled, not clicked: a change of Value by code raises Action too.
    QObject::connect(this, &QCheckBox::toggled, this, [this] {
        if (Action) {
            auto keep = Action;
            keep(*this);
        }
    });
}

// ---------------------------------------------------------------- SegmentedControl

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent), Control(Kind::SegmentedControl), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    QObject::connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (Action)
            Action(*this, id);
    });
}

void SegmentedControl::AddSegment(const QString &title, int width)
{
    auto *b = new QPushButton(title, this);
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    m_group->addButton(b, int(m_buttons.size()));
    m_buttons.push_back(b);
    m_widths.push_back(width);
    layoutSegments();
    b->show();
}

QString SegmentedControl::SegmentTitle(int i) const
{
    return (i >= 0 && i < SegmentCount()) ? m_buttons[size_t(i)]->text() : QString();
}

QPushButton *SegmentedControl::segmentButton(int i) const
{
    return (i >= 0 && i < SegmentCount()) ? m_buttons[size_t(i)] : nullptr;
}

void SegmentedControl::SetSelected(int i)
{
    if (i < 0 || i >= SegmentCount()) {
        m_group->setExclusive(false);
        for (auto *b : m_buttons)
            b->setChecked(false);
        m_group->setExclusive(true);
        return;
    }
    m_buttons[size_t(i)]->setChecked(true);
}

int SegmentedControl::Selected() const
{
    return m_group->checkedId();
}

void SegmentedControl::layoutSegments()
{
    int x = 0;
    const int n = SegmentCount();
    for (int i = 0; i < n; ++i) {
        int w = m_widths[size_t(i)];
        if (w <= 0)
            w = n ? width() / n : 0;
        m_buttons[size_t(i)]->setGeometry(x, 0, w, height());
        x += w;
    }
    // The control is as wide as its segments.
    if (x > 0 && x != width())
        resize(x, height());
}

// ---------------------------------------------------------------- DisclosureTriangle

DisclosureTriangle::DisclosureTriangle(QWidget *parent) : QWidget(parent), Control(Kind::DisclosureTriangle)
{
    setFocusPolicy(Qt::NoFocus);
}

void DisclosureTriangle::SetValue(bool v)
{
    if (v == m_value)
        return;
    m_value = v;
    update();
}

void DisclosureTriangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(80, 80, 80) : QColor(170, 170, 170));
    const double s = std::min(width(), height()) * 0.6;
    const double cx = width() / 2.0, cy = height() / 2.0;
    QPolygonF tri;
    if (m_value)
        tri << QPointF(cx - s / 2, cy - s / 4) << QPointF(cx + s / 2, cy - s / 4) << QPointF(cx, cy + s / 2);
    else
        tri << QPointF(cx - s / 4, cy - s / 2) << QPointF(cx - s / 4, cy + s / 2) << QPointF(cx + s / 2, cy);
    p.drawPolygon(tri);
}

void DisclosureTriangle::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_value = !m_value;
    update();
    if (Action)
        Action(*this);
}

} // namespace velmora::ui
