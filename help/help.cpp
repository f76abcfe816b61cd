#include "help/help.h"

#include "platform/registry.h"
#include "platform/window_names.h"
#include "help/aboutwindow.h"
#include "help/firstRunWindow.h"
#include "help/keyboardWindow.h"
#include "help/newhelpwindow.h"

namespace velmora::help {

VELMORA_RUNS_AT_EVERY_START void registerWindows()
{
    // The openers only make the window visible: an open window stays one.
    ui::registerWindow(names::aboutwindow, [] { ui::implicit<aboutwindow>().SetVisible(true); });
    ui::registerWindow(names::keyboardWindow, [] { ui::implicit<keyboardWindow>().SetVisible(true); });
    // Help asked for again comes forward as the user left it, un-minimised.
    ui::registerWindow(names::newhelpwindow, [] {
        newhelpwindow &w = ui::implicit<newhelpwindow>();
        if (w.isMinimized())
            w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
        w.Show();
    });
    ui::registerWindow(
        names::firstRunWindow, [] { ui::implicit<firstRunWindow>().Show(); },
        [] { ui::implicit<firstRunWindow>().SetVisible(true); });
}

} // namespace velmora::help
