#pragma once
#include <string>
#include <vector>

namespace velmora::shell {

// One row of the application menu bar, in the order the bar is built:
// each menu is followed by its own items; the items of the printable
// reference sheets submenu follow the submenu's own row.
struct MenuRow {
    std::string parent;     // name of the menu (or submenu) the row is appended to; "" for a menu on the bar
    std::string name;       // the key under which handlers are registered
    std::string caption;    // "&" marks the access key, "-" makes a separator
    std::string commandKey; // as the item stores it; "" for none
    int index = -1;         // only the equation-field items form an indexed set
    bool isSubmenu = false; // a menu on the bar, or the reference-sheets submenu
};

const std::vector<MenuRow> &mainMenuRows();

} // namespace velmora::shell
