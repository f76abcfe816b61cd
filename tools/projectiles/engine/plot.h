#pragma once

// The trajectory plot as a draw list: grid, frame, the ideal and drag paths
// with their time dots, and the crosshair, in pixels of the plot picture.
// The window replays the list on a fresh off-screen picture.

#include "platform/draw/drawlist.h"
#include "tools/projectiles/engine/flight.h"

#include <cstdint>
#include <optional>

namespace velmora::projectiles {

struct PlotRequest {
    LaunchInputs inputs;
    IdealFlight flight;      // of the same inputs; must be possible()
    std::optional<double> dragTime = 0;  // Td as read back from its text; none: no drag flight, no drag path
    double cells = 20;       // grid cell count as read back from its text
    bool ideal = true;       // draw the ideal path
    bool drag = false;       // draw the drag path
    bool graphShown = true;  // paths and crosshair only while the graph page shows
    bool crosshair = false;  // the mouse is over the plot
    std::int64_t mouseX = 0;
    int width = 500;         // picture size
    int height = 500;
};

// Points whose coordinates are not finite are left out: no segment to or from
// them and no dot at them.
draw::DrawList plotOps(const PlotRequest &req);

} // namespace velmora::projectiles
