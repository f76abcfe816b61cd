#pragma once

// Grid of the trajectory plot: square cells of a power of ten metres,
// chosen so that between one and ten cells span the plot's extent.

#include <optional>

namespace velmora::projectiles {

struct GridChoice {
    double count = 0;          // cells across the plot (extent / cell length)
    const char *caption = "";  // the grid-size caption, e.g. "Gridsize = 10 m"
};

// `bandExtent` chooses the band (bounds as the table gives them, lower
// exclusive); `countExtent` gives the count. The simulator reads both from
// the same text. No band: at or below 0.01, at or above 999999.9, NaN.
std::optional<GridChoice> chooseGrid(double bandExtent, double countExtent);

} // namespace velmora::projectiles
