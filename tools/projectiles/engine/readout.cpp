#include "tools/projectiles/engine/readout.h"

#include <cmath>

namespace velmora::projectiles {

Readout cursorReadout(const LaunchInputs &in, std::int64_t column)
{
    Readout r;
    // The flight the plot draws and scales by: the speed with its sign (a
    // negative speed throws the other way), gravity by its magnitude.
    const IdealFlight f = idealFlight(in);
    const double y0 = in.y0;
    const double g = f.g;
    const double vx = f.vx0;
    const double vy0 = f.vy0;
    const double T = f.T;
    const double R = f.R;
    const double H = f.Hmax;
    const double X = double(column);
    // A flight the engine rejects (no positive flight time) has no point to
    // read: a negative time would map the columns onto the path before the
    // launch.
    if (!f.possible())
        return r;

    double t = 0;
    double x = 0;
    if (f.rangeSetsScale()) {
        t = (X / 500) * T;
        x = (X / 500) * R;
    } else if (f.heightSetsScale()) {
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
    // The shown vy squared in double: in single its square overflows past
    // 1.8e19 m/s (and underflows below 3e-23) while the speed itself fits.
    r.v = float(std::sqrt(vx * vx + double(r.vy) * double(r.vy)));
    r.phi = float(directionOfMotion(double(float(kRadToDegReadout * std::atan(double(r.vy) / vx))), vx));
    return r;
}

} // namespace velmora::projectiles
