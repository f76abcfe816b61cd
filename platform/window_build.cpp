// Building a window's controls from its layout rows: creation, the laid-out
// values of each kind, containers and pages, bindings and the focus order.
#include "platform/window.h"
#include "platform/fonts.h"

#include <algorithm>
#include <unordered_map>

namespace velmora::ui {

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
    // their own controls come. Each control's container is looked up once:
    // the walk below visits every control as a container of its own.
    std::unordered_map<QWidget *, std::vector<std::pair<int, Control *>>> kidsOf;
    std::unordered_map<QWidget *, Control *> controlOf;
    for (size_t i = 0; i < m_order.size(); ++i) {
        QWidget *w = m_order[i]->widget();
        if (w)
            controlOf[w] = m_order[i]; // the last control of a widget, as before
        if (!w || m_order[i]->kind() == Kind::Toolbar)
            continue;
        QWidget *par = w->parentWidget();
        if (par && par->property("velmoraPage").toBool())
            par = par->parentWidget();
        kidsOf[par].push_back({m_tabIndex[i], m_order[i]});
    }
    std::vector<QWidget *> chain;
    std::function<void(QWidget *)> visit = [&](QWidget *container) {
        auto found = kidsOf.find(container);
        if (found == kidsOf.end())
            return;
        std::vector<std::pair<int, Control *>> kids = found->second;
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
        auto found = controlOf.find(w);
        Control *c = found == controlOf.end() ? nullptr : found->second;
        if (c && c->Visible() && c->Enabled() && canBeSeen(w)) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

} // namespace velmora::ui
