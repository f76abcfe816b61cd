#include "platform/control.h"
#include "platform/fonts.h"

#include "platform/controls.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace velmora::ui {

const char *kindName(Kind k)
{
    switch (k) {
    case Kind::Label: return "Label";
    case Kind::TextField: return "TextField";
    case Kind::PushButton: return "PushButton";
    case Kind::BevelButton: return "BevelButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::SegmentedControl: return "SegmentedControl";
    case Kind::PagePanel: return "PagePanel";
    case Kind::TabPanel: return "TabPanel";
    case Kind::DisclosureTriangle: return "DisclosureTriangle";
    case Kind::Placard: return "Placard";
    case Kind::Separator: return "Separator";
    case Kind::GroupBox: return "GroupBox";
    case Kind::Line: return "Line";
    case Kind::Rectangle: return "Rectangle";
    case Kind::RoundRectangle: return "RoundRectangle";
    case Kind::Oval: return "Oval";
    case Kind::Toolbar: return "Toolbar";
    case Kind::PopupMenu: return "PopupMenu";
    case Kind::ComboBox: return "ComboBox";
    case Kind::ListBox: return "ListBox";
    case Kind::Slider: return "Slider";
    case Kind::Canvas: return "Canvas";
    case Kind::HTMLViewer: return "HTMLViewer";
    case Kind::Timer: return "Timer";
    }
    return "?";
}

Control::~Control() = default;

QPoint contentOrigin(QWidget *w)
{
    QPoint p(0, 0);
    while (w && !w->property("velmoraContent").toBool()) {
        p += w->pos();
        w = w->parentWidget();
    }
    return p;
}

void Control::SetVisible(bool v)
{
    m_visible = v;
    if (QWidget *w = widget())
        w->setVisible(v);
}

void Control::SetEnabled(bool e)
{
    m_enabled = e;
    if (QWidget *w = widget())
        w->setEnabled(e);
}

int Control::Left() const
{
    auto *self = const_cast<Control *>(this);
    QWidget *w = self->widget();
    return w ? contentOrigin(w).x() : 0;
}

int Control::Top() const
{
    auto *self = const_cast<Control *>(this);
    QWidget *w = self->widget();
    return w ? contentOrigin(w).y() : 0;
}

int Control::Width() const
{
    auto *self = const_cast<Control *>(this);
    QWidget *w = self->widget();
    return w ? w->width() : 0;
}

int Control::Height() const
{
    auto *self = const_cast<Control *>(this);
    QWidget *w = self->widget();
    return w ? w->height() : 0;
}

void Control::SetLeft(int x)
{
    if (QWidget *w = widget()) {
        const QPoint parentOrigin = w->parentWidget() ? contentOrigin(w->parentWidget()) : QPoint();
        w->move(x - parentOrigin.x(), w->y());
    }
}

void Control::SetTop(int y)
{
    if (QWidget *w = widget()) {
        const QPoint parentOrigin = w->parentWidget() ? contentOrigin(w->parentWidget()) : QPoint();
        w->move(w->x(), y - parentOrigin.y());
    }
}

void Control::SetWidth(int wd)
{
    if (QWidget *w = widget())
        w->resize(std::max(0, wd), w->height());
}

void Control::SetHeight(int h)
{
    if (QWidget *w = widget())
        w->resize(w->width(), std::max(0, h));
}

QString Control::HelpTag() const
{
    auto *self = const_cast<Control *>(this);
    QWidget *w = self->widget();
    return w ? w->toolTip() : QString();
}

void Control::SetHelpTag(const QString &t)
{
    if (QWidget *w = widget())
        w->setToolTip(t);
}

void Control::SetFocus()
{
    if (QWidget *w = widget())
        w->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh()
{
    if (QWidget *w = widget())
        w->update();
}

void applyFont(QWidget *w, const char *family, double size, bool bold, bool italic, bool underline)
{
    QFont f = defaultFont();
    if (family && *family && QString::fromUtf8(family) != QLatin1String("System") &&
        QString::fromUtf8(family) != QLatin1String("SmallSystem"))
        f.setFamily(QString::fromUtf8(family));
    setTextSize(f, size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    w->setFont(f);
}

Qt::Alignment toQtAlignment(Align a, bool multiline)
{
    Qt::Alignment v = multiline ? Qt::AlignTop : Qt::AlignVCenter;
    switch (a) {
    case Align::Center:
        return v | Qt::AlignHCenter;
    case Align::Right:
        return v | Qt::AlignRight;
    default:
        return v | Qt::AlignLeft;
    }
}

} // namespace velmora::ui
