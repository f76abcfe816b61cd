#pragma once

namespace velmora {

// Registers every tool window with the application object by name, so the
// menus and the toolbar can open them. Each tool adds its own line.
void registerAllWindows();

} // namespace velmora
