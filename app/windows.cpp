#include "app/windows.h"

#include "app/app.h"
#include "formulas/window/formula_window.h"

namespace velmora {

void registerAllWindows()
{
    formulas::registerWindows();
}

} // namespace velmora
