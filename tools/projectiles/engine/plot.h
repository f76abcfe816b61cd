#pragma once

// The trajectory plot as a list of drawing calls: grid, frame, the ideal and
// drag paths with their time dots, and the crosshair. The window replays the
// list on a fresh off-screen picture whose drawing state (colour, pen width)
// persists from one call to the next, so the list holds the state changes as
// calls of their own.

#include "tools/projectiles/engine/flight.h"

#include <cstdint>
#include <vector>

namespace velmora::projectiles {

struct PlotOp {
    enum class Kind {
        SetColor,     // rgb
        SetPenWidth,  // a = width
        FillRect,     // a, b = left, top; c, d = width, height
        DrawRect,     // outline, same arguments
        Line,         // (a, b) to (c, d)
        FillOval,     // bounding box a, b, c, d
        DrawOval,     // outline, bounding box a, b, c, d
    };
    Kind kind = Kind::Line;
    double a = 0, b = 0, c = 0, d = 0;
    std::uint32_t rgb = 0;  // 0xRRGGBB
};

inline bool operator==(const PlotOp &p, const PlotOp &q)
{
    return p.kind == q.kind && p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.rgb == q.rgb;
}

struct PlotRequest {
    LaunchInputs inputs;
    IdealFlight flight;      // of the same inputs; must be possible()
    double dragTime = 0;     // Td as read back from its text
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
std::vector<PlotOp> plotOps(const PlotRequest &req);

} // namespace velmora::projectiles
