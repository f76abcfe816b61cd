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
        h += m_toolbar->sizeHint().height();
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

// ---------------------------------------------------------------- controls

Control *Window::controlByName(const QString &name, int index) const
{
    auto it = m_byName.find(name);
    if (it == m_byName.end())
        return nullptr;
    auto jt = it->second.find(index);
    return jt == it->second.end() ? nullptr : jt->second;
}

int Window::arraySize(const QString &name) const
{
    auto it = m_byName.find(name);
    if (it == m_byName.end() || it->second.empty())
        return 0;
    return std::max(0, it->second.rbegin()->first + 1);
}

void Window::on(const QString &name, std::function<void(Control &)> binder)
{
    m_bindings.emplace(name, std::move(binder));
}

void Window::createFrom(std::span<const Row> rows)
{
    for (const Row &r : rows)
        createControl(r);
}

QWidget *Window::containerFor(const Row &row)
{
    if (!row.parent || !*row.parent)
        return m_content;
    const QString pname = QString::fromUtf8(row.parent);
    Control *p = controlByName(pname);
    if (!p) {
        auto it = m_byName.find(pname);
        if (it != m_byName.end() && !it->second.empty())
            p = it->second.begin()->second;
    }
    if (!p || !p->widget())
        return m_content;
    if (auto *panel = dynamic_cast<PagePanel *>(p)) {
        if (row.page > 0 && row.page <= panel->PanelCount())
            return panel->page(row.page - 1);
        return panel;
    }
    switch (p->kind()) {
    case Kind::Rectangle:
    case Kind::RoundRectangle:
    case Kind::Oval:
    case Kind::GroupBox:
    case Kind::Placard:
    case Kind::Canvas:
        return p->widget();
    default:
        // Labels, check boxes and the like only group their "children":
        // those live beside them in the same container.
        return p->widget()->parentWidget() ? p->widget()->parentWidget() : m_content;
    }
}

Control *Window::createControl(const Row &row)
{
    QWidget *parentW = containerFor(row);
    Control *c = nullptr;
    switch (row.kind) {
    case Kind::Label: c = new Label(parentW); break;
    case Kind::TextField: c = new TextField(parentW); break;
    case Kind::PushButton: c = new PushButton(parentW, Kind::PushButton); break;
    case Kind::BevelButton: c = new PushButton(parentW, Kind::BevelButton); break;
    case Kind::CheckBox: c = new CheckBox(parentW); break;
    case Kind::SegmentedControl: c = new SegmentedControl(parentW); break;
    case Kind::PagePanel: c = new PagePanel(parentW, Kind::PagePanel); break;
    case Kind::TabPanel: c = new PagePanel(parentW, Kind::TabPanel); break;
    case Kind::DisclosureTriangle: c = new DisclosureTriangle(parentW); break;
    case Kind::Placard: c = new Placard(parentW); break;
    case Kind::Separator: c = new Separator(parentW); break;
    case Kind::GroupBox: c = new GroupBox(parentW); break;
    case Kind::Line: c = new Line(parentW); break;
    case Kind::Rectangle: c = new Shape(parentW, Kind::Rectangle); break;
    case Kind::RoundRectangle: c = new Shape(parentW, Kind::RoundRectangle); break;
    case Kind::Oval: c = new Shape(parentW, Kind::Oval); break;
    case Kind::Toolbar: {
        auto *tb = new Toolbar(this);
        addToolBar(Qt::TopToolBarArea, tb);
        m_toolbar = tb;
        c = tb;
        break;
    }
    case Kind::PopupMenu: c = new PopupMenu(parentW); break;
    case Kind::ComboBox: c = new ComboBox(parentW); break;
    case Kind::ListBox: c = new ListBox(parentW); break;
    case Kind::Slider: c = new Slider(parentW); break;
    case Kind::Canvas: c = new Canvas(parentW); break;
    case Kind::HTMLViewer: c = new HTMLViewer(parentW); break;
    case Kind::Timer: c = new Timer(this); break;
    }
    setupControl(c, row, parentW);
    return c;
}

namespace {
QStringList splitLines(const char *text)
{
    if (!text)
        return {};
    QString t = QString::fromUtf8(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return t.split(QLatin1Char('\r'));
}

bool hasFontData(const Row &r)
{
    return (r.font && *r.font) || r.size > 0 || r.bold || r.italic || r.underline;
}
} // namespace

void Window::setupControl(Control *c, const Row &row, QWidget *parentW)
{
    c->m_name = QString::fromUtf8(row.name);
    c->m_index = row.index;
    c->m_window = this;
    const QString text = row.text ? QString::fromUtf8(row.text) : QString();
    QWidget *w = c->widget();

    // Values first, events afterwards: nothing below may run a handler.
    if (w && row.kind != Kind::Toolbar && row.kind != Kind::Line) {
        const QPoint origin = contentOrigin(parentW);
        w->setGeometry(row.left - origin.x(), row.top - origin.y(), std::max(0, row.width), std::max(0, row.height));
    }
    if (w && hasFontData(row) && row.kind != Kind::Toolbar)
        applyFont(w, row.font, row.size, row.bold, row.italic, row.underline);
    if (w && row.help && *row.help)
        w->setToolTip(QString::fromUtf8(row.help));

    switch (row.kind) {
    case Kind::Label: {
        auto *l = static_cast<Label *>(c);
        l->SetMultiline(row.multiline);
        l->SetText(text);
        if (row.color.valid)
            l->SetTextColor(row.color);
        if (row.fill.valid)
            l->SetBackColor(row.fill);
        l->SetAlignment(row.align);
        break;
    }
    case Kind::TextField: {
        auto *f = static_cast<TextField *>(c);
        f->setText(text);
        f->setCursorPosition(0);
        f->SetAlignment(row.align);
        if (row.color.valid)
            f->SetTextColor(row.color);
        if (row.fill.valid)
            f->SetBackColor(row.fill);
        f->setReadOnly(row.readOnly);
        if (row.password)
            f->setEchoMode(QLineEdit::Password);
        if (row.mask)
            f->SetMask(QString::fromUtf8(row.mask));
        if (row.borderWidth == 0)
            f->SetBorder(false);
        break;
    }
    case Kind::PushButton:
    case Kind::BevelButton: {
        auto *b = static_cast<PushButton *>(c);
        b->setText(text);
        b->SetDefault(row.isDefault);
        b->SetCancel(row.isCancel);
        break;
    }
    case Kind::CheckBox: {
        auto *b = static_cast<CheckBox *>(c);
        b->setText(text);
        b->setChecked(row.value != 0);
        break;
    }
    case Kind::SegmentedControl: {
        auto *s = static_cast<SegmentedControl *>(c);
        const QStringList titles = splitLines(row.text);
        const QStringList widths = row.widths ? QString::fromUtf8(row.widths).split(QLatin1Char(',')) : QStringList();
        for (int i = 0; i < titles.size(); ++i)
            s->AddSegment(titles[i], i < widths.size() ? widths[i].trimmed().toInt() : 0);
        if (row.hasIndex0)
            s->SetSelected(row.value);
        break;
    }
    case Kind::PagePanel:
    case Kind::TabPanel: {
        auto *p = static_cast<PagePanel *>(c);
        const QStringList captions = splitLines(row.text);
        const int n = row.kind == Kind::TabPanel && row.text ? int(captions.size()) : std::max(1, row.columns);
        for (int i = 0; i < n; ++i) {
            p->AddPage(i < captions.size() ? captions[i] : QString());
            p->page(i)->setProperty("velmoraPage", true);
        }
        if (row.value > 0)
            p->SetValue(row.value);
        break;
    }
    case Kind::DisclosureTriangle:
        static_cast<DisclosureTriangle *>(c)->SetValue(row.value != 0);
        break;
    case Kind::Separator:
        if (row.vertical)
            static_cast<Separator *>(c)->setFrameShape(QFrame::VLine);
        break;
    case Kind::GroupBox:
        static_cast<GroupBox *>(c)->setTitle(text);
        break;
    case Kind::Line: {
        auto *l = static_cast<Line *>(c);
        if (row.borderWidth > 0)
            l->SetLineWidth(row.borderWidth);
        if (row.border.valid)
            l->SetLineColor(row.border);
        else if (row.color.valid)
            l->SetLineColor(row.color);
        l->SetPoints(row.left, row.top, row.x2, row.y2);
        break;
    }
    case Kind::Rectangle:
    case Kind::RoundRectangle:
    case Kind::Oval: {
        auto *s = static_cast<Shape *>(c);
        if (row.fill.valid)
            s->SetFillColor(row.fill);
        if (row.border.valid)
            s->SetTopLeftColor(row.border);
        if (row.border2.valid)
            s->SetBottomRightColor(row.border2);
        else if (row.border.valid)
            s->SetBottomRightColor(row.border);
        if (row.borderWidth >= 0)
            s->SetBorderWidth(row.borderWidth);
        if (row.cornerWidth > 0 || row.cornerHeight > 0)
            s->SetCorners(row.cornerWidth, row.cornerHeight);
        break;
    }
    case Kind::Toolbar:
        break;
    case Kind::PopupMenu: {
        auto *p = static_cast<PopupMenu *>(c);
        if (row.text)
            p->AddRows(splitLines(row.text));
        if (row.hasIndex0)
            p->SetListIndex(row.value);
        break;
    }
    case Kind::ComboBox: {
        auto *cb = static_cast<ComboBox *>(c);
        if (row.text)
            for (const QString &r : splitLines(row.text))
                cb->AddRow(r);
        if (row.hasIndex0)
            cb->SetListIndex(row.value);
        break;
    }
    case Kind::ListBox: {
        auto *l = static_cast<ListBox *>(c);
        if (hasFontData(row))
            l->SetTextSize(row.size); // rows follow the laid-out text size
        l->SetColumnCount(row.columns);
        if (row.headings)
            l->SetHeadings(splitLines(row.headings));
        l->SetHasHeading(row.heading);
        if (row.headingHeight > 0)
            l->SetHeadingHeight(row.headingHeight);
        l->SetHorizontalScrollBar(row.hScrollBar);
        if (row.widths)
            l->SetColumnWidths(QString::fromUtf8(row.widths));
        if (row.text) {
            std::vector<QStringList> rows;
            for (const QString &r : splitLines(row.text))
                rows.push_back(r.split(QLatin1Char('\t')));
            l->AddRows(rows);
        }
        if (row.hasIndex0)
            l->SetListIndex(row.value);
        break;
    }
    case Kind::Slider: {
        auto *s = static_cast<Slider *>(c);
        s->SetVertical(row.vertical);
        s->SetRange(row.minimum, row.maximum);
        s->SetValue(row.value);
        s->SetLineStep(row.lineStep);
        s->SetPageStep(row.pageStep);
        s->SetLiveScroll(row.live);
        break;
    }
    case Kind::Canvas: {
        auto *cv = static_cast<Canvas *>(c);
        if (row.fill.valid)
            cv->SetBackColor(row.fill);
        break;
    }
    case Kind::HTMLViewer:
        if (row.text)
            static_cast<HTMLViewer *>(c)->LoadPage(text);
        break;
    case Kind::Timer: {
        auto *t = static_cast<Timer *>(c);
        t->SetPeriod(row.period);
        t->SetMode(row.value);
        break;
    }
    default:
        break;
    }

    if (w) {
        if (!row.tabStop && w->focusPolicy() != Qt::NoFocus)
            w->setFocusPolicy(Qt::ClickFocus);
        if (row.kind == Kind::Canvas)
            c->m_enabled = row.enabled; // canvases still take the mouse: created enabled
        else
            c->SetEnabled(row.enabled);
        if (row.kind != Kind::Toolbar)
            c->SetVisible(row.visible);
    }
    c->LockLeft = row.lockLeft;
    c->LockTop = row.lockTop;
    c->LockRight = row.lockRight;
    c->LockBottom = row.lockBottom;
    if (w && (row.lockRight || row.lockBottom)) {
        QWidget *par = w->parentWidget();
        QSize cs = par == m_content ? QSize(m_w, m_h) : (par ? par->size() : QSize());
        if (par && par->property("velmoraPage").toBool() && par->parentWidget())
            cs = par->parentWidget()->size();
        const QRect g = w->geometry();
        c->m_anchorL = g.x();
        c->m_anchorT = g.y();
        c->m_anchorR = cs.width() - (g.x() + g.width());
        c->m_anchorB = cs.height() - (g.y() + g.height());
        c->m_anchored = true;
    }

    const QString name = c->m_name;
    m_byName[name][row.index] = c;
    m_order.push_back(c);
    m_tabIndex.push_back(row.tabIndex >= 0 ? row.tabIndex : int(m_order.size()) + 100000);
    if (row.kind == Kind::Toolbar)
        applyLimits();

    // Now the events.
    auto range = m_bindings.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        it->second(*c);
}

void Window::applyTabOrder()
{
    // Tab order by TabIndex within each container, containers in the order
    // their own controls come.
    std::vector<QWidget *> chain;
    std::function<void(QWidget *)> visit = [&](QWidget *container) {
        std::vector<std::pair<int, Control *>> kids;
        for (size_t i = 0; i < m_order.size(); ++i) {
            QWidget *w = m_order[i]->widget();
            if (!w || m_order[i]->kind() == Kind::Toolbar)
                continue;
            QWidget *par = w->parentWidget();
            if (par && par->property("velmoraPage").toBool())
                par = par->parentWidget();
            if (par == container)
                kids.push_back({m_tabIndex[i], m_order[i]});
        }
        std::stable_sort(kids.begin(), kids.end(), [](auto &a, auto &b) { return a.first < b.first; });
        for (auto &[idx, c] : kids) {
            QWidget *w = c->widget();
            if (w->focusPolicy() & Qt::TabFocus)
                chain.push_back(w);
            if (auto *combo = dynamic_cast<QComboBox *>(w); combo && combo->isEditable())
                continue;
            visit(w);
        }
    };
    visit(m_content);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    for (QWidget *w : chain) {
        Control *c = nullptr;
        for (Control *k : m_order)
            if (k->widget() == w)
                c = k;
        if (c && c->Visible() && c->Enabled()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

} // namespace velmora::ui
