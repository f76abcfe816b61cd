#include "tools/projectiles/engine/grid.h"

namespace velmora::projectiles {

std::optional<GridChoice> chooseGrid(double E, double V)
{
    if (E > 100000 && E < 999999.9)
        return GridChoice{V / 100000, "Gridsize = 100,000 m"};
    if (E > 10000 && E <= 100000)
        return GridChoice{V / 10000, "Gridsize = 10000 m"};
    if (E > 1000 && E <= 10000)
        return GridChoice{V / 1000, "Gridsize = 1000 m"};
    if (E > 100 && E <= 1000)
        return GridChoice{V / 100, "Gridsize = 100 m"};
    if (E > 10 && E <= 100)
        return GridChoice{V / 10, "Gridsize = 10 m"};
    if (E > 1 && E <= 10)
        return GridChoice{V, "Gridsize = 1 m"};
    if (E > 0.1 && E <= 1)
        return GridChoice{V * 10, "Gridsize = .1 m"};
    if (E > 0.01 && E <= 0.1)
        return GridChoice{V * 100, "Gridsize = .01 m"};
    return std::nullopt;
}

} // namespace velmora::projectiles
