#pragma once

// Layout rows of the projectile simulator window.

#include "platform/layout.h"

#include <span>

namespace velmora::projectiles {

// All 184 rows in creation order.
std::span<const ui::Row> trajectoryLayout();
// The rows of one creation step, 0 to 6.
std::span<const ui::Row> trajectoryLayoutStep(int step);

} // namespace velmora::projectiles
