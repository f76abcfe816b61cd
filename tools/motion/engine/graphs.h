#pragma once

// The three motion graphs, each a draw list for a W x H picture (300 x 250):
// white ground, optional light-blue grid, dark-grey frame, zero axis,
// vertical axis and titles, the curve, and the optional orange tracer.
//
// Column c stands for t = c × T / W; a quantity q lies on row H/2 − q × Z.
// The position graph plots x(t) (1 px per metre at zoom 1), the velocity
// graph v(t) (1 px per m/s), the acceleration graph 5 × a (5 px per m/s²).
// The position curve carries a dot at equal time steps, dark green while
// the body moves forwards and red while it moves backwards.

#include "platform/draw/drawlist.h"
#include "tools/motion/engine/motion.h"

namespace velmora::motion {

struct GraphInputs {
    Motion motion;
    float zoomA = 1, ZoomB = 1, ZoomC = 1; // vertical zoom of each graph
    double xtime = 0;                      // tracer column, pixels
    bool grid = true;
    bool tracer = true;
    int W = 300, H = 250;
};

struct MotionGraphs {
    draw::DrawList position, velocity, acceleration;
};

inline constexpr draw::Color kGridColor = draw::rgb(194, 223, 255);
inline constexpr draw::Color kFrameColor = draw::rgb(76, 76, 76);
inline constexpr draw::Color kPositionColor = draw::rgb(24, 178, 0);
inline constexpr draw::Color kForwardMark = draw::rgb(16, 120, 0);
inline constexpr draw::Color kBackwardMark = draw::rgb(255, 0, 0);
inline constexpr draw::Color kVelocityColor = draw::rgb(198, 36, 17);
inline constexpr draw::Color kAccelerationColor = draw::rgb(72, 94, 212);
inline constexpr draw::Color kTracerColor = draw::rgb(255, 147, 0);

// The columns of the vertical time lines: a line at every multiple of the
// band's spacing (0.1, 1, 4 or 10 s) below T, at most one per pixel column.
std::vector<double> timeLineColumns(double T, int W);

MotionGraphs motionGraphs(const GraphInputs &in);

} // namespace velmora::motion
