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
    app().registerWindow(names::newhelpwindow, [] { ui::implicit<newhelpwindow>().SetVisible(true); });
    app().registerWindow(
        names::firstRunWindow, [] { ui::implicit<firstRunWindow>().Show(); },
        [] { ui::implicit<firstRunWindow>().SetVisible(true); });
}

} // namespace velmora::help
