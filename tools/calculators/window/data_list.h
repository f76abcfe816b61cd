#pragma once
// What the lab statistics and centre-of-mass windows share: the editable data
// list's keyboard moves, and the Features menu handlers that open the other
// tools while one of the two windows is in front.

#include "platform/window.h"

namespace velmora::calculators {

namespace ui = velmora::ui;

// While a cell of `list` is edited: Up and Down move the editing a row, Left
// and Right between the columns firstColumn..lastColumn, each selecting the
// text of the cell then edited; Return and Enter move a row down with the new
// cell's text selected, and in the last row commit the cell and keep the
// editing there with its text selected. True when the key was used here.
bool dataListKeyDown(ui::ListBox &list, int row, int col, const QString &key, int firstColumn, int lastColumn);

// Registers the sixteen Features items that open a tool by making it visible.
void addToolMenuHandlers(ui::Window &w);

} // namespace velmora::calculators
