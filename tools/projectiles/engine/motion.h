#pragma once

// Motion tables (one row per time step up to the landing) and the motion at
// one chosen time, for the ideal and the linear-drag flight (s, degrees, m/s,
// m). Double precision throughout, but for the ideal table's running time,
// which is summed in single precision; the drag rows take the drag path's
// forms without cancellation (DragPath), so a small drag constant gives the
// ideal row.

#include "tools/projectiles/engine/flight.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace velmora::projectiles {

// One row of motion: time, direction of the velocity in degrees (measured as
// the launch angle is, within -90..90 for forward motion and beyond for
// backward, see directionOfMotion), speed, vertical velocity, horizontal
// distance and height.
struct MotionRow {
    double t = 0;
    double angle = 0;
    double speed = 0;
    double vy = 0;
    double x = 0;
    double y = 0;
};

// Tables never grow past this many data rows, whatever the step; a table
// stopped there says so in a row of its own (kTableStopNote).
inline constexpr std::size_t kMaxTableRows = 5000;

enum class TableEnd {
    Reached,      // the last row lies at or past the flight time
    NoFlight,     // no flight time, or one zero, negative or not a number: no rows
    StepRefused,  // the step is zero, not finite, or too small to move the time
    Capped,       // stopped at kMaxTableRows
};

struct MotionTable {
    std::vector<MotionRow> rows;
    TableEnd end = TableEnd::Reached;
};

// The ideal table: times advance from 0 by |step|, summed in single
// precision, until the ideal flight time T is reached or passed. Gravity is
// taken by magnitude.
MotionTable idealMotionTable(const LaunchInputs &in, double T, double step);

// The drag table: times advance from 0 by |step| in double precision until
// the drag flight time Td is reached or passed; no rows without a drag flight.
MotionTable dragMotionTable(const LaunchInputs &in, std::optional<double> Td, double step);

// The state at time t, with gravity by its magnitude, as the tables, the plot
// and the result pages take it, so that the row at a chosen time equals the
// table's row at that time; the other inputs as typed.
// Ideal: vy = vy0 - g*t, x = vx0*t, y = y0 + vy0*t - g*t^2/2 (m, m/s, s).
// Drag, E = e^(-k*t): vx = v0*E*cos, vy = v0*E*sin + g*(E - 1)/k,
// x = (v0/k)(1 - E)cos, y = (v0/k)(1 - E)sin + y0 + (g/k^2)(1 - k*t - E),
// each evaluated as DragPath does.
MotionRow idealMotionAt(const LaunchInputs &in, double t);
MotionRow dragMotionAt(const LaunchInputs &in, double t);

} // namespace velmora::projectiles
