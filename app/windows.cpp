#include "app/windows.h"

#include "app/app.h"

namespace velmora {

void registerAllWindows()
{
}

} // namespace velmora
