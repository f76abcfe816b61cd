#include "help/help.h"

#include "app/app.h"
#include "app/window_names.h"
#include "help/aboutwindow.h"
#include "help/firstRunWindow.h"
#include "help/keyboardWindow.h"
#include "help/newhelpwindow.h"

namespace velmora::help {

void registerWindows()
{
    // The openers only make the window visible: an open window stays one.
    app().registerWindow(names::aboutwindow, [] { ui::implicit<aboutwindow>().SetVisible(true); });
    app().registerWindow(names::keyboardWindow, [] { ui::implicit<keyboardWindow>().SetVisible(true); });
    // Help asked for again comes forward as the user left it, un-minimised.
    app().registerWindow(names::newhelpwindow, [] {
        newhelpwindow &w = ui::implicit<newhelpwindow>();
        if (w.isMinimized())
            w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
        w.Show();
    });
    app().registerWindow(
        names::firstRunWindow, [] { ui::implicit<firstRunWindow>().Show(); },
        [] { ui::implicit<firstRunWindow>().SetVisible(true); });
}

} // namespace velmora::help
