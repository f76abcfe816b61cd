#pragma once
#include <QFont>

namespace velmora {

// Text sizes in layouts and drawing count pixels, and the "System" font is a
// Helvetica-metric sans: the windows were measured that way, and point sizes
// at 96 dpi (or a wider sans such as DejaVu) overflow their labels.
QFont defaultFont();
// Sets the size of f; 0 or less (or not finite) means the default size.
void setTextSize(QFont &f, double size);
// The application-wide font for menus, message boxes and unstyled widgets.
void installDefaultFont();
// Starts reading the system's font configuration on a thread of its own,
// before the application object exists; the first font asked for through
// defaultFont() waits for it. Does nothing where Qt does not read fonts
// through fontconfig.
void startFontListLoad();

} // namespace velmora
