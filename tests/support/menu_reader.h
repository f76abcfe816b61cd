#pragma once
// What a screen reader reaches of a menu bar, for tests that check menus stay
// answerable after other windows come and go.
#include <QAccessible>
#include <QStringList>

namespace velmora::test {

// The names of every menu item a screen reader reaches under `iface`; an
// item that no longer answers is named "(gone)".
inline void readMenus(QAccessibleInterface *iface, QStringList &names, int depth = 0)
{
    for (int i = 0; iface && depth < 4 && i < iface->childCount(); ++i) {
        QAccessibleInterface *c = iface->child(i);
        if (!c || !c->isValid()) {
            names << "(gone)";
            continue;
        }
        if (c->role() == QAccessible::MenuItem && c->childCount() == 0)
            names << c->text(QAccessible::Name);
        readMenus(c, names, depth + 1);
    }
}

} // namespace velmora::test
