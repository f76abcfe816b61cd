#pragma once

// Replays the engine's drawing operations on a graphics context.

#include "platform/graphics.h"
#include "tools/thermo/engine/graphs.h"

namespace velmora::thermo {

void drawOps(Graphics &g, const DrawList &ops);

} // namespace velmora::thermo
