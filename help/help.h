#pragma once

namespace velmora::help {

// Registers the About window, the keyboard-shortcut sheet, the first-run tour
// and the help browser in the window registry.
void registerWindows();

} // namespace velmora::help
