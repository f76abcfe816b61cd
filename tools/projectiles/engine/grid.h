#pragma once

// Grid of the trajectory plot: square cells of a power of ten metres,
// chosen so that between one and ten cells span the plot's extent.

#include <optional>
#include <string>

namespace velmora::projectiles {

struct GridChoice {
    double count = 0;     // cells across the plot (extent / cell length)
    std::string caption;  // the grid-size caption, e.g. "Gridsize = 10 m"
};

// The cell is 10^n m with 10^n < E <= 10^(n+1) (m), so the count E / 10^n
// lies above 1 and at most 10. `bandExtent` chooses the power (compared with
// the decimal powers of ten as written, lower bound exclusive); `countExtent`
// gives the count. The simulator reads both from the same text. No grid for
// an extent that is not a positive finite number.
std::optional<GridChoice> chooseGrid(double bandExtent, double countExtent);

// The caption of a 10^n m grid: "Gridsize = 10 m", ".01 m", "100,000 m";
// far from a metre the power itself, "Gridsize = 10¹² m".
std::string gridCaption(int n);

} // namespace velmora::projectiles
