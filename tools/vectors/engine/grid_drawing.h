#pragma once

// The visual adder's grid picture as a draw list, bottom to top: the grid,
// the vectors in a cycle of eight colours with a dot at each head and their
// numbers, the secondary axes through the last head, the guidelines to the
// pointer and the candidate vector (while the state shows it), the main
// axes, the frame, the pointer's position in units and the overall vector in
// red.
//
// Coordinates are picture pixels (W × H, origin top-left); a grid point
// (x, y) is drawn at (W/2 + x, H/2 + y). Head and tail points are rounded to
// single precision as the state keeps them; the rest is double.

#include "platform/draw/drawlist.h"
#include "tools/vectors/engine/adder.h"

namespace velmora::vectors {

struct GridOptions {
    Method method = Method::HeadToTail;
    bool secondaryAxes = true;
    bool guidelines = true;
    bool vectorNumbers = true;
    bool overallVector = true;
};

// The colour of vector i (1-based), cycling through eight.
draw::Color vectorColor(int i);

// Builds the picture. Sets head 0 to the origin, lays out the typed vectors'
// heads by the method and sets each tail to the previous head. A unit length
// of 0 (or not finite) leaves the overall vector out.
draw::DrawList gridPicture(GridState &s, const GridOptions &options, float unit, int width, int height);

// The picture in its two layers, gridPicture being the second drawn over the
// first. The background is what stays while the pointer moves (the white
// ground, the grid, the vectors and the secondary axes) and sets the heads
// and tails as gridPicture does; the foreground is what follows the pointer,
// with the main axes and the frame, which lie over the candidate vector.
// Each starts from the drawing context's default state; `into` is emptied
// first and keeps its storage.
void gridBackground(draw::DrawList &into, GridState &s, const GridOptions &options, int width, int height);
void gridForeground(draw::DrawList &into, const GridState &s, const GridOptions &options, float unit, int width,
                    int height);

} // namespace velmora::vectors
