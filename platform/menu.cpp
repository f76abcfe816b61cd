#include "platform/menu.h"

#include "platform/window.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QComboBox>

#include <set>

namespace velmora::ui {

namespace {
MenuBar *g_appBar = nullptr;
std::vector<QPointer<MenuBar>> g_bars; // every bar model alive, for shortcut checks

// Text controls claim the standard edit keys (and on some desktops Ctrl+D)
// through ShortcutOverride, which would keep menu shortcuts such as "Clear
// current formula" from ever firing while a field has the focus. The menu
// actions come first: the edit items are forwarded to the field anyway.
class ShortcutFirst : public QObject {
protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() != QEvent::ShortcutOverride)
            return false;
        if (!qobject_cast<QLineEdit *>(obj) && !qobject_cast<QTextEdit *>(obj) && !qobject_cast<QPlainTextEdit *>(obj))
            return false;
        auto *k = static_cast<QKeyEvent *>(ev);
        const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
        if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const QKeySequence seq(QKeyCombination(mods, Qt::Key(k->key())));
        for (const auto &bar : g_bars)
            if (bar && bar->hasShortcut(seq)) {
                ev->ignore();
                return true;
            }
        return false;
    }
};

void ensureShortcutFilter()
{
    static ShortcutFirst *filter = nullptr;
    if (!filter && qApp) {
        filter = new ShortcutFirst;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

// ---------------------------------------------------------------- MenuItem

void MenuItem::SetText(const QString &t)
{
    m_text = t;
    // A separator shows no text (styles print it as a section title), and the
    // second item of a shared key shows none: only the first one fires it.
    if (m_action)
        m_action->setText(IsSeparator() ? QString() : t);
    for (auto &m : m_menus)
        if (m)
            m->setTitle(t);
}

void MenuItem::SetVisible(bool v)
{
    m_visible = v;
    if (m_action)
        m_action->setVisible(v);
    for (auto &m : m_menus)
        if (m)
            m->menuAction()->setVisible(v);
}

MenuItem *MenuItem::Child(int i) const
{
    if (i < 0 || i >= int(m_children.size()))
        return nullptr;
    return m_children[size_t(i)].get();
}

MenuItem *MenuItem::Child(const QString &name) const
{
    for (const auto &c : m_children)
        if (c->m_name == name)
            return c.get();
    return nullptr;
}

bool MenuItem::Trigger()
{
    return dispatcher().run(m_name, m_index, frontWindow());
}

// ---------------------------------------------------------------- MenuBar

MenuBar::MenuBar(std::span<const MenuDef> defs, QObject *parent) : QObject(parent)
{
    ensureShortcutFilter();
    std::vector<MenuItem *> stack; // stack[d] = last item at depth d
    std::set<QString> usedKeys;
    for (const MenuDef &d : defs) {
        auto item = std::make_unique<MenuItem>();
        item->m_name = QString::fromUtf8(d.name);
        item->m_text = QString::fromUtf8(d.text);
        item->m_key = d.key ? QString::fromUtf8(d.key) : QString();
        item->m_index = d.index;
        item->m_visible = d.visible;
        MenuItem *raw = item.get();
        const int depth = std::max(0, std::min(d.depth, int(stack.size())));
        if (depth == 0) {
            m_top.push_back(std::move(item));
        } else {
            raw->m_parent = stack[size_t(depth - 1)];
            raw->m_parent->m_children.push_back(std::move(item));
        }
        stack.resize(size_t(depth));
        stack.push_back(raw);
    }
    // Actions for every leaf below the top menus, in bar order, so that the
    // first item with a given shortcut keeps it.
    std::function<void(MenuItem *)> makeActions = [&](MenuItem *it) {
        if (!it->m_children.empty()) {
            for (auto &c : it->m_children)
                makeActions(c.get());
            return;
        }
        auto *a = new QAction(this);
        it->m_action = a;
        if (it->IsSeparator()) {
            a->setSeparator(true);
        } else if (!it->m_key.isEmpty()) {
            const QKeySequence seq = QKeySequence::fromString(it->m_key, QKeySequence::PortableText);
            const QString norm = seq.toString(QKeySequence::PortableText);
            if (!usedKeys.count(norm)) {
                usedKeys.insert(norm);
                a->setShortcut(seq);
                a->setShortcutContext(Qt::WindowShortcut);
                it->m_keyActive = true;
            }
        }
        it->SetText(it->m_text);
        a->setVisible(it->m_visible);
        a->setMenuRole(QAction::NoRole);
        const QString name = it->m_name;
        const int index = it->m_index;
        QObject::connect(a, &QAction::triggered, a, [name, index] { dispatcher().run(name, index, frontWindow()); });
    };
    for (auto &t : m_top)
        for (auto &c : t->m_children)
            makeActions(c.get());
    g_bars.push_back(this);
}

MenuBar::~MenuBar()
{
    if (g_appBar == this)
        g_appBar = nullptr;
    std::erase_if(g_bars, [this](const QPointer<MenuBar> &p) { return !p || p == this; });
}

MenuItem *MenuBar::Menu(int i) const
{
    if (i < 0 || i >= int(m_top.size()))
        return nullptr;
    return m_top[size_t(i)].get();
}

MenuItem *MenuBar::item(const QString &name, int index) const
{
    std::function<MenuItem *(MenuItem *)> find = [&](MenuItem *it) -> MenuItem * {
        if (it->m_name == name && (index < 0 || it->m_index == index))
            return it;
        for (auto &c : it->m_children)
            if (auto *f = find(c.get()))
                return f;
        return nullptr;
    };
    for (auto &t : m_top)
        if (auto *f = find(t.get()))
            return f;
    return nullptr;
}

std::vector<MenuItem *> MenuBar::items() const
{
    std::vector<MenuItem *> out;
    std::function<void(MenuItem *)> walk = [&](MenuItem *it) {
        out.push_back(it);
        for (auto &c : it->m_children)
            walk(c.get());
    };
    for (auto &t : m_top)
        walk(t.get());
    return out;
}

QMenu *MenuBar::buildMenu(MenuItem *item, QWidget *parent)
{
    auto *menu = new QMenu(item->m_text, parent);
    // Styles that collapse separators hide one that ends a menu; the menu
    // tables place every separator on purpose, so each one is drawn.
    menu->setSeparatorsCollapsible(false);
    item->m_menus.push_back(menu);
    menu->menuAction()->setVisible(item->m_visible);
    // Assistive technology keeps one entry per action, tied to the first menu
    // that showed it; the actions are shared by every window's bar, so when
    // this menu goes its entries are dropped, and the next menu asking for
    // them gets live ones.
    QObject::connect(menu, &QObject::destroyed, this, [item] {
        for (auto &c : item->m_children)
            if (c->m_action)
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c->m_action))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    });
    for (auto &c : item->m_children) {
        if (!c->m_children.empty())
            menu->addMenu(buildMenu(c.get(), menu));
        else if (c->m_action)
            menu->addAction(c->m_action);
    }
    return menu;
}

QMenuBar *MenuBar::createBar(QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    for (auto &t : m_top)
        bar->addMenu(buildMenu(t.get(), bar));
    return bar;
}

bool MenuBar::hasShortcut(const QKeySequence &seq) const
{
    for (MenuItem *it : items())
        if (it->m_action && it->m_keyActive && it->m_action->isVisible() && it->m_action->shortcut() == seq)
            return true;
    return false;
}

void setApplicationMenuBar(MenuBar *bar)
{
    g_appBar = bar;
}

MenuBar *applicationMenuBar()
{
    return g_appBar;
}

MenuItem *menuItem(const QString &name, int index)
{
    return g_appBar ? g_appBar->item(name, index) : nullptr;
}

// ---------------------------------------------------------------- Dispatcher

void Dispatcher::addAppHandler(const QString &name, Handler h)
{
    m_app[name] = std::move(h);
}

void Dispatcher::addAppHandler(const QString &name, std::function<bool()> h)
{
    m_app[name] = [h = std::move(h)](int) { return h(); };
}

void Dispatcher::removeAppHandler(const QString &name)
{
    m_app.erase(name);
}

bool Dispatcher::hasAppHandler(const QString &name) const
{
    return m_app.count(name) != 0;
}

bool Dispatcher::run(const QString &name, int index, Window *front)
{
    if (front) {
        // The handler may close its window; keep it alive for the call.
        if (front->runMenuHandler(name, index))
            return true;
    }
    auto it = m_app.find(name);
    if (it != m_app.end()) {
        Handler h = it->second; // may unregister itself
        if (h(index))
            return true;
    }
    return performEditItem(name);
}

Dispatcher &dispatcher()
{
    static Dispatcher d;
    return d;
}

bool performEditItem(const QString &name)
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return false;
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
        w = combo->lineEdit();
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
        if (name == QLatin1String("EditUndo"))
            le->undo();
        else if (name == QLatin1String("EditCut"))
            le->cut();
        else if (name == QLatin1String("EditCopy"))
            le->copy();
        else if (name == QLatin1String("EditPaste"))
            le->paste();
        else if (name == QLatin1String("EditClear"))
            le->del();
        else if (name == QLatin1String("EditSelectAll"))
            le->selectAll();
        else
            return false;
        return true;
    }
    if (auto *te = qobject_cast<QTextEdit *>(w)) {
        const bool changes = name == QLatin1String("EditUndo") || name == QLatin1String("EditCut") ||
                             name == QLatin1String("EditPaste") || name == QLatin1String("EditClear");
        if (changes && te->isReadOnly())
            return true; // a page being read: nothing to change
        if (name == QLatin1String("EditUndo"))
            te->undo();
        else if (name == QLatin1String("EditCut"))
            te->cut();
        else if (name == QLatin1String("EditCopy"))
            te->copy();
        else if (name == QLatin1String("EditPaste"))
            te->paste();
        else if (name == QLatin1String("EditClear"))
            te->textCursor().removeSelectedText();
        else if (name == QLatin1String("EditSelectAll"))
            te->selectAll();
        else
            return false;
        return true;
    }
    return false;
}

} // namespace velmora::ui
