#include "platform/window.h"
#include "platform/fonts.h"

#include "platform/canvas_graphics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace velmora::ui {

// ---------------------------------------------------------------- instances

namespace {
struct Instance {
    std::type_index type;
    Window *window;
};
std::vector<Instance> &instances()
{
    static std::vector<Instance> v;
    return v;
}
QPointer<Window> g_lastActive;
} // namespace

namespace detail {
Window *findInstance(std::type_index t)
{
    for (const auto &i : instances())
        if (i.type == t)
            return i.window;
    return nullptr;
}

void registerInstance(std::type_index t, Window *w)
{
    instances().push_back({t, w});
}

void forgetInstance(Window *w)
{
    std::erase_if(instances(), [w](const Instance &i) { return i.window == w; });
}
} // namespace detail

std::vector<Window *> openWindows()
{
    std::vector<Window *> out;
    for (const auto &i : instances())
        out.push_back(i.window);
    return out;
}

void closeAllWindows()
{
    for (Window *w : openWindows())
        w->Close();
}

Window *frontWindow()
{
    if (auto *w = dynamic_cast<Window *>(QApplication::activeWindow()); w && !w->isClosing())
        return w;
    if (g_lastActive && !g_lastActive->isClosing())
        return g_lastActive;
    return nullptr;
}

// ---------------------------------------------------------------- content area

class ContentArea : public QWidget {
public:
    explicit ContentArea(Window *w) : QWidget(w), m_window(w)
    {
        setProperty("velmoraContent", true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (m_window->m_background.valid)
            p.fillRect(rect(), m_window->m_background.toQColor());
        if (m_window->m_backdrop)
            p.drawImage(0, 0, m_window->m_backdrop->image());
        paintWithGraphics(p, width(), height(), [this](Graphics &g) { m_window->Event_Paint(g); });
    }

private:
    Window *m_window;
};

// ---------------------------------------------------------------- Window

Window::Window() : QMainWindow(nullptr)
{
    installDefaultFont();
    // Closing destroys the window; its accessor builds a new one next time.
    setAttribute(Qt::WA_DeleteOnClose, true);
    m_content = new ContentArea(this);
    setCentralWidget(m_content);
}

Window::~Window()
{
    detail::forgetInstance(this);
    // Controls die with their widgets; drop the lookup tables first.
    m_byName.clear();
    m_order.clear();
}

void Window::build()
{
    if (m_built)
        return;
    const WindowProps p = Properties();
    MenuBar *bar = p.menuBar ? p.menuBar : applicationMenuBar();
    if (bar) {
        m_menuBar = bar->createBar(this);
        setMenuBar(m_menuBar);
        m_menuBar->setVisible(p.menuBarVisible);
    }
    applyProps(p);
    Bind();
    CreateControls();
    applyTabOrder();
    for (Control *c : std::vector<Control *>(m_order))
        if (c->Open) {
            auto keep = c->Open;
            keep(*c);
        }
    AddMenuHandlers();
    m_built = true;
    applyLimits();
    m_notifiedW = m_w;
    m_notifiedH = m_h;
    Event_Open();
    if (m_visibleFlag && !m_closing)
        setVisible(true);
}

void Window::applyProps(const WindowProps &p)
{
    setWindowTitle(QString::fromUtf8(p.title ? p.title : ""));
    m_minW = p.minWidth;
    m_minH = p.minHeight;
    m_maxW = p.maxWidth;
    m_maxH = p.maxHeight;
    m_w = p.width;
    m_h = p.height;
    m_placement = p.placement;
    m_equalTextFires = p.equalTextFires;
    m_visibleFlag = p.visible;
    SetBackColor(p.background);
    Qt::WindowFlags f = Qt::Window;
    if (p.frame == ui::Frame::Floating)
        f = Qt::Tool;
    else if (p.frame == ui::Frame::GlobalFloating)
        f = Qt::Tool | Qt::WindowStaysOnTopHint;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (p.closeButton)
        f |= Qt::WindowCloseButtonHint;
    if (p.minimizeButton)
        f |= Qt::WindowMinimizeButtonHint;
    if (p.maximizeButton)
        f |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(f);
    m_frame = p.frame;
    if (!p.resizeable) {
        m_minW = m_maxW = m_w;
        m_minH = m_maxH = m_h;
    }
    applyLimits();
}

void Window::SetFrame(ui::Frame fr)
{
    if (fr == m_frame)
        return;
    const bool shown = isVisible();
    Qt::WindowFlags f = windowFlags() & ~(Qt::Tool | Qt::Window | Qt::WindowStaysOnTopHint);
    if (fr == ui::Frame::Floating)
        f |= Qt::Tool;
    else if (fr == ui::Frame::GlobalFloating)
        f |= Qt::Tool | Qt::WindowStaysOnTopHint;
    else
        f |= Qt::Window;
    m_frame = fr;
    setWindowFlags(f);
    if (shown)
        setVisible(true);
}

int Window::chromeHeight() const
{
    int h = 0;
    if (m_menuBar && !m_menuBar->isHidden())
        h += m_menuBar->sizeHint().height();
    if (m_toolbar && !m_toolbar->isHidden())
        h += std::max(m_toolbar->sizeHint().height(), m_toolbar->minimumHeight());
    return h;
}

void Window::applyLimits()
{
    // The stated size wins over the limits, as when a window toggles its
    // width beyond them; min, max and size are always applied together.
    const int chrome = chromeHeight();
    const int minW = std::min(m_minW, m_w), minH = std::min(m_minH, m_h);
    const int maxW = std::max(m_maxW, m_w), maxH = std::max(m_maxH, m_h);
    setMinimumSize(std::max(0, minW), std::max(0, minH) + chrome);
    setMaximumSize(std::min(QWIDGETSIZE_MAX, maxW), std::min(QWIDGETSIZE_MAX, maxH + chrome));
    resize(m_w, m_h + chrome);
    // The bars' real heights are known only once the layout has run; correct
    // the window so the content area keeps its stated size.
    if (layout()) {
        layout()->activate();
        const int delta = m_h - m_content->height();
        if (delta != 0 && m_content->height() > 0) {
            setMinimumHeight(minimumHeight() + delta);
            setMaximumHeight(std::min(QWIDGETSIZE_MAX, maximumHeight() + delta));
            resize(m_w, height() + delta);
            layout()->activate();
        }
    }
    m_content->resize(m_w, m_h);
}

void Window::refreshFrame()
{
    // A window being built applies its limits once, when it is whole.
    if (m_built)
        applyLimits();
}

void Window::SetWidth(int w)
{
    SetSize(w, m_h);
}

void Window::SetHeight(int h)
{
    SetSize(m_w, h);
}

void Window::SetSize(int w, int h)
{
    m_w = std::max(0, w);
    m_h = std::max(0, h);
    applyLimits();
    notifyResized();
}

void Window::SetMinWidth(int v)
{
    m_minW = v;
    applyLimits();
}

void Window::SetMinHeight(int v)
{
    m_minH = v;
    applyLimits();
}

void Window::SetMaxWidth(int v)
{
    m_maxW = v;
    applyLimits();
}

void Window::SetMaxHeight(int v)
{
    m_maxH = v;
    applyLimits();
}

int Window::Left() const
{
    return geometry().x();
}

int Window::Top() const
{
    return geometry().y();
}

void Window::SetLeft(int x)
{
    move(x, y());
    m_placed = true;
}

void Window::SetTop(int y)
{
    move(x(), y);
    m_placed = true;
}

void Window::SetBackColor(Color c)
{
    m_background = c;
    m_content->update();
}

void Window::SetBackdrop(const PicturePtr &p)
{
    m_backdrop = p;
    m_content->update();
}

void Window::notifyResized()
{
    if (m_w == m_notifiedW && m_h == m_notifiedH)
        return;
    m_notifiedW = m_w;
    m_notifiedH = m_h;
    applyAnchors();
    if (m_built) {
        Event_Resizing();
        Event_Resized();
    }
}

void Window::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    if (!isVisible() || !m_built)
        return;
    // A size the user dragged to; the content area excludes bar and toolbar.
    const int w = e->size().width();
    const int h = e->size().height() - chromeHeight();
    if (w == m_w && h == m_h)
        return;
    m_w = w;
    m_h = std::max(0, h);
    notifyResized();
}

void Window::applyAnchors()
{
    for (Control *c : m_order) {
        if (!c->m_anchored)
            continue;
        QWidget *w = c->widget();
        if (!w)
            continue;
        QWidget *par = w->parentWidget();
        QSize cs;
        if (par == m_content)
            cs = QSize(m_w, m_h);
        else if (par && par->property("velmoraPage").toBool() && par->parentWidget())
            cs = par->parentWidget()->size();
        else if (par)
            cs = par->size();
        QRect g = w->geometry();
        if (c->LockRight) {
            if (c->LockLeft)
                g.setWidth(std::max(0, cs.width() - c->m_anchorL - c->m_anchorR));
            else
                g.moveLeft(cs.width() - c->m_anchorR - g.width());
        }
        if (c->LockBottom) {
            if (c->LockTop)
                g.setHeight(std::max(0, cs.height() - c->m_anchorT - c->m_anchorB));
            else
                g.moveTop(cs.height() - c->m_anchorB - g.height());
        }
        w->setGeometry(g);
    }
}

// ---------------------------------------------------------------- visibility

void Window::SetVisible(bool v)
{
    m_visibleFlag = v;
    if (!m_built || m_closing)
        return;
    setVisible(v);
}

void Window::Show()
{
    SetVisible(true);
    if (m_built && !m_closing) {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            raise();
        activateWindow();
    }
}

void Window::Close()
{
    if (!m_closing)
        close();
}

void Window::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (m_content->size() != QSize(m_w, m_h))
        applyLimits();
    if (!m_placed) {
        m_placed = true;
        placeOnShow();
    }
}

void Window::placeOnShow()
{
    QRect area;
    if (m_placement == Placement::MainScreen) {
        if (QScreen *s = QGuiApplication::primaryScreen())
            area = s->availableGeometry();
    } else if (m_placement == Placement::ParentWindow) {
        for (Window *w : openWindows())
            if (w != this && w->isVisible() && w == frontWindow())
                area = w->frameGeometry();
        if (area.isNull())
            if (QScreen *s = QGuiApplication::primaryScreen())
                area = s->availableGeometry();
    }
    if (!area.isNull()) {
        const QSize sz = frameGeometry().size();
        move(area.center() - QPoint(sz.width() / 2, sz.height() / 2));
    }
}

void Window::closeEvent(QCloseEvent *e)
{
    if (m_closing) {
        e->accept();
        return;
    }
    if (Event_CancelClose()) {
        e->ignore();
        return;
    }
    m_closing = true;
    // The accessor must not hand out this window any more, even before Qt
    // gets round to deleting it.
    detail::forgetInstance(this);
    for (Control *c : m_order)
        if (c->kind() == Kind::Timer)
            static_cast<Timer *>(c)->SetMode(Timer::ModeOff);
    Event_Close();
    m_visibleFlag = false;
    e->accept();
}

void Window::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !m_built || m_closing)
        return;
    if (isActiveWindow() && !m_wasActive) {
        m_wasActive = true;
        g_lastActive = this;
        Event_Activate();
    } else if (!isActiveWindow() && m_wasActive) {
        m_wasActive = false;
        Event_Deactivate();
    }
}

void Window::keyPressEvent(QKeyEvent *e)
{
    // Keys no control took: Return/Enter press the default button, Esc the
    // cancel button, as dialogs do, here in every window.
    const bool isReturn = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool isEsc = e->key() == Qt::Key_Escape;
    if ((isReturn || isEsc) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        for (Control *c : m_order) {
            auto *b = dynamic_cast<PushButton *>(c);
            if (!b || !(isReturn ? b->IsDefault() : b->IsCancel()))
                continue;
            if (b->isEnabled() && b->isVisibleTo(m_content) && c->Visible()) {
                b->Push();
                e->accept();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(e);
}

// ---------------------------------------------------------------- keyboard focus

bool Window::canBeSeen(const QWidget *w) const
{
    if (!w || !m_content->isAncestorOf(w) || !w->isVisibleTo(m_content))
        return false;
    // The widget's rectangle in the coordinates of each container in turn,
    // cut to what that container shows.
    QRect shown = w->rect();
    for (const QWidget *at = w; at != m_content; at = at->parentWidget()) {
        shown = shown.translated(at->pos()).intersected(at->parentWidget()->rect());
        if (shown.isEmpty())
            return false;
    }
    return true;
}

bool Window::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab go only to controls the user can see: one laid out
    // beyond the window's edge, or clipped away by its container, is passed
    // over (hidden ones Qt passes over already). Its policy is lent back as
    // soon as the move is made, so it is reachable again once it comes into view.
    std::vector<std::pair<QWidget *, Qt::FocusPolicy>> passed;
    for (QWidget *w : m_content->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(m_content) && !canBeSeen(w))
            passed.push_back({w, w->focusPolicy()});
    for (auto &[w, policy] : passed)
        w->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
    const bool moved = QMainWindow::focusNextPrevChild(next);
    for (auto &[w, policy] : passed)
        w->setFocusPolicy(policy);
    return moved;
}

// ---------------------------------------------------------------- menu handlers

void Window::addMenuHandler(const QString &name, MenuHandler h)
{
    m_menuHandlers[name] = std::move(h);
}

void Window::addMenuHandler(const QString &name, std::function<bool()> h)
{
    m_menuHandlers[name] = [h = std::move(h)](int) { return h(); };
}

bool Window::hasMenuHandler(const QString &name) const
{
    return m_menuHandlers.count(name) != 0;
}

bool Window::runMenuHandler(const QString &name, int index)
{
    auto it = m_menuHandlers.find(name);
    if (it == m_menuHandlers.end())
        return false;
    MenuHandler h = it->second; // the handler may close the window
    return h(index);
}

} // namespace velmora::ui
