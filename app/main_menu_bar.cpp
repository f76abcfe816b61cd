#include "app/main_menu_bar.h"

#include "app/menu_table.h"

#include <QAction>

#include <map>

namespace velmora::shell {

std::vector<ui::MenuDef> mainMenuDefs()
{
    // Depth follows the parents: a menu on the bar is 0, its items 1, the
    // items of a submenu one more than the submenu.
    std::map<std::string, int> depthOf;
    std::vector<ui::MenuDef> defs;
    for (const MenuRow &row : mainMenuRows()) {
        int depth = row.parent.empty() ? 0 : depthOf[row.parent] + 1;
        if (row.isSubmenu)
            depthOf[row.name] = depth;
        ui::MenuDef def;
        def.depth = depth;
        def.name = row.name.c_str(); // the rows live for the whole run
        def.text = row.caption.c_str();
        def.key = row.commandKey.empty() ? nullptr : row.commandKey.c_str();
        def.index = row.index;
        defs.push_back(def);
    }
    return defs;
}

namespace {
// How the bar's actions read on screen. A separator's action keeps no text
// (the Fusion style would print "-" as a section title), and the second item
// of a shared key shows no shortcut, since only the first one fires it.
void tidyShownTexts(ui::MenuBar &bar)
{
    for (ui::MenuItem *item : bar.items()) {
        QAction *action = item->action();
        if (!action)
            continue;
        if (item->IsSeparator())
            action->setText(QString());
        else if (!item->CommandKey().isEmpty() && action->shortcut().isEmpty())
            action->setText(item->Text());
    }
}
} // namespace

ui::MenuBar &MainMenuBar()
{
    static ui::MenuBar *bar = [] {
        const std::vector<ui::MenuDef> defs = mainMenuDefs();
        auto *b = new ui::MenuBar(defs); // lives until the process ends
        tidyShownTexts(*b);
        return b;
    }();
    return *bar;
}

ui::MenuItem *FileCloseWindow() { return ui::menuItem("FileCloseWindow"); }

} // namespace velmora::shell
