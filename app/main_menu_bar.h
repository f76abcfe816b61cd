#pragma once
#include "platform/menu.h"

#include <vector>

namespace velmora::shell {

// The application menu bar as the platform's menu model takes it.
std::vector<ui::MenuDef> mainMenuDefs();

// The one application menu bar, built on the first call.
ui::MenuBar &MainMenuBar();

// File > Close Window in the application's bar.
ui::MenuItem *FileCloseWindow();

} // namespace velmora::shell
