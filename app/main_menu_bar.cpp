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

ui::MenuBar &MainMenuBar()
{
    static ui::MenuBar *bar = [] {
        const std::vector<ui::MenuDef> defs = mainMenuDefs();
        auto *b = new ui::MenuBar(defs); // lives until the process ends
        return b;
    }();
    return *bar;
}

ui::MenuItem *FileCloseWindow() { return ui::menuItem("FileCloseWindow"); }

} // namespace velmora::shell
