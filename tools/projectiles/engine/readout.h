#pragma once

// The plot's cursor read-out: where the ideal projectile is at the moment
// that belongs to a column of the 500-pixel plot (m, s, m/s, degrees).
// Double precision throughout; the vertical velocity, the speed and the
// direction are rounded to single precision once each, as shown, and the
// speed is formed from the shown vy in double before its rounding.

#include "tools/projectiles/engine/flight.h"

#include <cstdint>

namespace velmora::projectiles {

struct Readout {
    enum class Kind {
        Values,     // the column lies within the flight: show the values
        Dashes,     // the column lies past the landing point: show "---"
        Unchanged,  // no label changes (the landing column itself, no scale, or no flight)
    };
    Kind kind = Kind::Unchanged;
    double x = 0;   // horizontal distance
    double y = 0;   // height
    double t = 0;   // time since launch
    double vx = 0;  // horizontal velocity
    float vy = 0;   // vertical velocity (single precision)
    float v = 0;    // speed (single precision)
    float phi = 0;  // direction of motion in degrees, as the launch angle is measured (single precision)
};

// Gravity is taken by magnitude, the other inputs (the launch speed too: a
// negative one throws the other way, as on the plot) as typed.
// The column maps to the ideal path on the plot's scale, the larger of the
// range R = vx*T and the peak height H = y0 + max(vy0, 0)^2/(2g), in metres
// (the range where they are equal, as IdealFlight::rangeSetsScale has it).
Readout cursorReadout(const LaunchInputs &in, std::int64_t column);

} // namespace velmora::projectiles
