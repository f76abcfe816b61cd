#include "tools/calculators/window/data_list.h"

#include "platform/registry.h"
#include "platform/timer.h"

#include <QLineEdit>

namespace velmora::calculators {

namespace {

void selectEditorText(ui::ListBox &list)
{
    if (auto *ed = qobject_cast<QLineEdit *>(list.activeEditor()))
        ed->selectAll();
}

} // namespace

bool dataListKeyDown(ui::ListBox &list, int row, int col, const QString &key, int firstColumn, int lastColumn)
{
    const int count = list.ListCount();
    const char16_t code = key.size() == 1 ? key.at(0).unicode() : 0;
    bool arrow = true, moved = false;
    switch (code) {
    case 30:  // up
        if (row >= 1 && row <= count - 1) {
            list.EditCell(row - 1, col);
            moved = true;
        }
        break;
    case 31:  // down
        if (row >= 0 && row < count - 1) {
            list.EditCell(row + 1, col);
            moved = true;
        }
        break;
    case 28:  // left
        if (col > firstColumn) {
            list.EditCell(row, col - 1);
            moved = true;
        }
        break;
    case 29:  // right
        if (col < lastColumn) {
            list.EditCell(row, col + 1);
            moved = true;
        }
        break;
    default:
        arrow = false;
        break;
    }
    if (code == 28 || code == 29)
        arrow = arrow && lastColumn > firstColumn;
    if (arrow) {
        // Once the key is done, the next keystroke replaces the measurement.
        ui::callLater(&list, [l = &list] { selectEditorText(*l); });
        return moved;
    }
    if (code == 13 || code == 3) {
        if (row < 0 || row >= count)
            return false;
        // The last row has none below it: its own cell opens afresh, which
        // commits what was typed (Escape gives that back from now on), and
        // the editing stays there, so the next key replaces the cell's text
        // instead of falling on a list with no editor.
        list.EditCell(row < count - 1 ? row + 1 : row, col);
        selectEditorText(list);
        return true;
    }
    return false;
}

void addToolMenuHandlers(ui::Window &w)
{
    for (const ui::FeatureItem &item : ui::featureItems()) {
        if (!item.answeredByToolWindows)
            continue;
        const std::string window = item.window;
        w.addMenuHandler(QLatin1String(item.item), [window] {
            ui::openWindow(window, ui::OpenMode::Visible);
            return true;
        });
    }
}

} // namespace velmora::calculators
