#pragma once
// Menus as data, one shared QAction per item, and the dispatch of menu
// commands: the front window's handler of the item's name runs first; unless it
// returns true, the application's handler of that name runs next. Edit items
// nobody handled are performed on the focused text control.
//
//   constexpr ui::MenuDef kBar[] = {
//       {0, "FileMenu", "&File"},
//       {1, "FileCloseWindow", "Close Window", "Ctrl+W"},
//       {1, "UntitledSeparator", "-"},
//       {1, "FileQuit", "E&xit", "Ctrl+Q"},
//       {0, "selectmenu", "&Select"},
//       {1, "SelectEquationField", "Row 1", "Ctrl+1", 0},
//       {1, "SelectEquationField", "Row 2", "Ctrl+2", 1},
//   };
//   auto *bar = new ui::MenuBar(kBar);          // lives for the whole run
//   ui::setApplicationMenuBar(bar);             // every window shows it
//   ui::dispatcher().addAppHandler("FileQuit", [] { ...; return true; });
//
// A shortcut given to two items goes to the first in bar order; the other item
// shows no shortcut, since the key would not fire it.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace velmora::ui {

class Window;

struct MenuDef {
    int depth = 0;              // 0 = a menu on the bar, 1 = its item, 2 = a submenu's item ...
    const char *name = "";
    const char *text = "";      // "&" marks the access key; "-" is a separator
    const char *key = nullptr;  // shortcut in QKeySequence's portable text ("Ctrl+Shift+H")
    int index = -1;             // index of an indexed item (-1 = none)
    bool visible = true;
};

class MenuItem {
public:
    const QString &Name() const { return m_name; }
    QString Text() const { return m_text; }
    void SetText(const QString &t);
    QString CommandKey() const { return m_key; }
    int Index() const { return m_index; }
    bool Visible() const { return m_visible; }
    // Shows or hides the item in every window's bar at once.
    void SetVisible(bool v);
    bool AutoEnable() const { return true; }
    bool IsSeparator() const { return m_text == QLatin1String("-"); }
    int Count() const { return int(m_children.size()); }
    MenuItem *Child(int i) const;
    MenuItem *Child(const QString &name) const;
    MenuItem *parent() const { return m_parent; }
    // The one action every bar shows for this item (nullptr for a submenu).
    QAction *action() const { return m_action; }
    // Runs the item as if chosen, through the dispatcher.
    bool Trigger();

private:
    friend class MenuBar;
    QString m_name, m_text, m_key;
    int m_index = -1;
    bool m_visible = true;
    bool m_keyActive = false;
    MenuItem *m_parent = nullptr;
    QAction *m_action = nullptr;
    std::vector<std::unique_ptr<MenuItem>> m_children;
    std::vector<QPointer<QMenu>> m_menus; // one per bar for items with children
};

class MenuBar : public QObject {
public:
    explicit MenuBar(std::span<const MenuDef> defs, QObject *parent = nullptr);
    ~MenuBar() override;

    int Count() const { return int(m_top.size()); }
    MenuItem *Menu(int i) const;
    // Depth-first search by name; with an index, the item of that index.
    MenuItem *item(const QString &name, int index = -1) const;
    std::vector<MenuItem *> items() const;

    // A QMenuBar for one window, showing the shared actions.
    QMenuBar *createBar(QWidget *parent);
    // True when some visible item of this bar answers this key sequence.
    bool hasShortcut(const QKeySequence &seq) const;

private:
    QMenu *buildMenu(MenuItem *item, QWidget *parent);
    std::vector<std::unique_ptr<MenuItem>> m_top;
};

// The application's bar, shown by every window that has no bar of its own.
void setApplicationMenuBar(MenuBar *bar);
MenuBar *applicationMenuBar();
// Looks an item up in the application's bar (nullptr if none).
MenuItem *menuItem(const QString &name, int index = -1);

class Dispatcher {
public:
    using Handler = std::function<bool(int index)>;
    void addAppHandler(const QString &name, Handler h);
    void addAppHandler(const QString &name, std::function<bool()> h);
    void removeAppHandler(const QString &name);
    bool hasAppHandler(const QString &name) const;
    // Front window first; the application next unless the window returned
    // true; an edit item still unhandled is performed on the focused widget.
    bool run(const QString &name, int index, Window *front);

private:
    std::map<QString, Handler> m_app;
};
Dispatcher &dispatcher();

// The window menu commands go to: the active window, else the last one activated.
Window *frontWindow();

// Performs EditUndo/EditCut/EditCopy/EditPaste/EditClear/EditSelectAll on the
// focused text control; false if the name is no edit item or nothing has focus.
bool performEditItem(const QString &name);

} // namespace velmora::ui
