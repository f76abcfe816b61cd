#pragma once

// Replays the engine's plot calls on an off-screen picture.

#include "platform/graphics.h"
#include "tools/projectiles/engine/plot.h"

#include <vector>

namespace velmora::projectiles {

// A new picture of the given size with the calls drawn into it through its
// one graphics context, whose colour and pen width carry from call to call.
PicturePtr renderPlot(const std::vector<PlotOp> &ops, int width, int height);

} // namespace velmora::projectiles
