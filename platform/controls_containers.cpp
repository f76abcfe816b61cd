// Containers and bars: page and tab panels, placards, separators, group
// boxes and the toolbar.
#include "platform/controls.h"
#include "platform/window.h"

#include <algorithm>
#include <cstdint>

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QResizeEvent>
#include <QTabBar>
#include <QToolButton>

namespace velmora::ui {

// ---------------------------------------------------------------- PagePanel / TabPanel

PagePanel::PagePanel(QWidget *parent, Kind kind) : QWidget(parent), Control(kind)
{
    if (kind == Kind::TabPanel) {
        m_tabs = new QTabBar(this);
        m_tabs->setDrawBase(true);
        m_tabs->setExpanding(false);
        QObject::connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
            if (i >= 0 && i != m_value)
                show(i, true);
        });
    }
}

void PagePanel::AddPage(const QString &caption)
{
    auto *page = new QWidget(this);
    page->setGeometry(0, 0, width(), height());
    page->setVisible(false);
    m_pages.push_back(page);
    if (m_tabs) {
        const QSignalBlocker block(m_tabs);
        m_tabs->addTab(caption);
        m_tabs->raise();
    }
    if (m_value < 0)
        show(0, false);
}

QWidget *PagePanel::page(int i) const
{
    return (i >= 0 && i < PanelCount()) ? m_pages[size_t(i)] : nullptr;
}

void PagePanel::SetValue(int v)
{
    if (v < 0 || v >= PanelCount() || v == m_value)
        return;
    show(v, true);
}

void PagePanel::show(int v, bool fire)
{
    m_value = v;
    for (int i = 0; i < PanelCount(); ++i)
        m_pages[size_t(i)]->setVisible(i == v);
    if (m_tabs) {
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(v);
        m_tabs->raise();
    }
    if (fire && Change) {
        auto keep = Change;
        keep(*this);
    }
}

void PagePanel::SetWidth(int w)
{
    Control::SetWidth(w);
}

void PagePanel::SetHeight(int h)
{
    Control::SetHeight(h);
}

void PagePanel::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    for (auto *p : m_pages)
        p->setGeometry(0, 0, width(), height());
    if (m_tabs)
        m_tabs->setGeometry(0, 0, width(), m_tabs->sizeHint().height());
}

// ---------------------------------------------------------------- Placard, Separator, GroupBox

Placard::Placard(QWidget *parent) : QFrame(parent), Control(Kind::Placard)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
}

Separator::Separator(QWidget *parent) : QFrame(parent), Control(Kind::Separator)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

GroupBox::GroupBox(QWidget *parent) : QGroupBox(parent), Control(Kind::GroupBox) {}

// ---------------------------------------------------------------- Toolbar

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent), Control(Kind::Toolbar)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_basePixelSize = QFontInfo(font()).pixelSize();
}

namespace {
// Below this share of the application's caption size a caption is no longer
// comfortably read; the bar then lets Qt's overflow take the rest.
constexpr double kSmallestCaption = 0.75;
} // namespace

namespace detail {
int largestFittingSize(int base, int smallest, int width, const std::function<int(int)> &needed)
{
    if (base <= smallest)
        return base;
    const int full = needed(base);
    if (full <= width)
        return base;
    // Each size measured loads a face of its own. Captions widen with their
    // size, so the search starts where the full size's width says the answer
    // lies and measures only the sizes next to it.
    int px = std::clamp(int(std::int64_t(base) * std::max(0, width) / full), smallest, base - 1);
    if (needed(px) <= width) {
        while (px + 1 < base && needed(px + 1) <= width)
            ++px;
    } else {
        while (px > smallest && needed(px) > width)
            --px;
    }
    return px;
}
} // namespace detail

int Toolbar::neededWidth(int pixelSize) const
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    const QFontMetrics fm(f);
    const int spacing = layout() ? layout()->spacing() : 0;
    int total = 0;
    for (QAction *a : m_items) {
        auto *button = qobject_cast<QToolButton *>(widgetForAction(a));
        if (!button) {
            total += spacing;
            continue;
        }
        // The button's own padding around the wider of icon and caption,
        // read at the font it has now.
        const QFontMetrics now(button->font());
        const int content = std::max(iconSize().width(), now.horizontalAdvance(a->text()));
        const int padding = std::max(0, button->sizeHint().width() - content);
        total += std::max(iconSize().width(), fm.horizontalAdvance(a->text())) + padding + spacing;
    }
    const QMargins m = contentsMargins();
    const int layoutMargins = layout() ? layout()->contentsMargins().left() + layout()->contentsMargins().right() : 0;
    return total + m.left() + m.right() + layoutMargins;
}

void Toolbar::fitCaptions()
{
    if (m_items.empty() || m_basePixelSize <= 0 || width() == m_fittedFor)
        return;
    m_fittedFor = width();
    // The bar keeps the height it has at the full caption size, so that the
    // window's content area does not move as the captions give way.
    const int smallest = std::max(1, int(m_basePixelSize * kSmallestCaption + 0.5));
    const int px = detail::largestFittingSize(m_basePixelSize, smallest, width(),
                                              [this](int size) { return neededWidth(size); });
    if (QFontInfo(font()).pixelSize() != px) {
        QFont base = font();
        base.setPixelSize(m_basePixelSize);
        const int fullHeight = sizeHint().height() + QFontMetrics(base).height() - QFontMetrics(font()).height();
        QFont f = font();
        f.setPixelSize(px);
        setFont(f);
        setMinimumHeight(fullHeight);
    }
}

void Toolbar::resizeEvent(QResizeEvent *e)
{
    fitCaptions();
    QToolBar::resizeEvent(e);
}

namespace {
// Tool buttons show no tooltip (Qt would show the caption).
class NoToolTip : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == QEvent::ToolTip; }
};
} // namespace

QAction *Toolbar::AddButton(const QString &caption, const QIcon &icon)
{
    QAction *a = addAction(icon, caption);
    if (auto *b = qobject_cast<QToolButton *>(widgetForAction(a))) {
        b->installEventFilter(new NoToolTip(b));
        b->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(a, &QAction::triggered, this, [this, caption] {
        if (Action)
            Action(*this, caption);
    });
    m_items.push_back(a);
    m_fittedFor = -1;
    if (ownerWindow())
        ownerWindow()->refreshFrame();
    return a;
}

void Toolbar::AddFlexibleSpace()
{
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_items.push_back(addWidget(spacer));
    m_fittedFor = -1;
    if (ownerWindow())
        ownerWindow()->refreshFrame();
}

QAction *Toolbar::item(const QString &caption) const
{
    for (QAction *a : m_items)
        if (a->text() == caption)
            return a;
    return nullptr;
}

void Toolbar::Press(const QString &caption)
{
    if (QAction *a = item(caption))
        a->trigger();
}

} // namespace velmora::ui
