#include "tools/projectiles/engine/readout.h"

#include <algorithm>
#include <cmath>

namespace velmora::projectiles {

Readout cursorReadout(const LaunchInputs &in, std::int64_t column)
{
    Readout r;
    // The speed with its sign, as the plot draws the flight: a negative speed
    // throws the other way, and the read-out must describe the drawn point.
    const double v0 = in.v0;
    const double theta = in.theta;
    const double y0 = in.y0;
    const double g = std::fabs(in.g);
    const double yL = in.landing;
    const double X = double(column);

    const double a = theta * kDegToRad;
    const double vx = v0 * std::cos(a);
    const double vy0 = v0 * std::sin(a);
    const double T = (vy0 + std::sqrt(vy0 * vy0 - 4 * (g / 2) * (-(y0 - yL)))) / (2 * (g / 2));
    const double R = vx * T;
    // The peak as the plot scales by it: only an upward launch rises.
    const double up = std::max(vy0, 0.0);
    const double H = y0 + (up * up) / (2 * g);

    double t = 0;
    double x = 0;
    if (rangeSetsScale(R, H)) {
        t = (X / 500) * T;
        x = (X / 500) * R;
    } else if (H > R) {
        const double c = 500 * (R / H);
        if (c > X) {
            t = ((X / 500) * R / vx) * (H / R);
            x = vx * t;
        } else if (X > c) {
            r.kind = Readout::Kind::Dashes;
            return r;
        } else {
            return r;
        }
    } else {
        return r;
    }

    r.kind = Readout::Kind::Values;
    r.t = t;
    r.x = x;
    r.vx = vx;
    r.y = y0 + vy0 * t - (g / 2) * t * t;
    r.vy = float(vy0 - g * t);
    r.v = float(std::sqrt(vx * vx + double(r.vy * r.vy)));
    r.phi = float(kRadToDegReadout * std::atan(double(r.vy) / vx));
    return r;
}

} // namespace velmora::projectiles
