#pragma once

namespace velmora::help {

// Registers the About window, the keyboard-shortcut sheet, the first-run tour
// and the help browser with the application.
void registerWindows();

} // namespace velmora::help
