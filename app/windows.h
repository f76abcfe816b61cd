#pragma once

namespace velmora {

// Calls every tool's registration, so that the menus and the toolbar can open
// the windows by name (platform/registry.h). Each tool adds its own line.
void registerAllWindows();

// The program's start sequence, once the Qt application exists: the shell,
// every tool's window and the default window shown. The program's entry and
// the start-up benchmark both run exactly this.
void startProgram();

} // namespace velmora
