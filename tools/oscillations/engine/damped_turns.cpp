#include "tools/oscillations/engine/damped_turns.h"

#include "tools/waves/engine/sine_range.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace velmora::oscillations {

MotionWaves motionWaves(const Oscillator &o)
{
    const double beta = o.b / (2 * o.m), w = o.omega, A = o.A;
    MotionWaves m;
    m.x = {A, 0, beta, w, o.delta};
    m.v = {-A * beta, -A * w, beta, w, o.delta};
    m.a = {A * (beta * beta - w * w), 2 * A * beta * w, beta, w, o.delta};
    return m;
}

Turns turnsWithin(const DampedWave &q, double t0, double t1)
{
    Turns r;
    if (q.omega == 0 || !(t0 < t1))
        return r;
    constexpr double pi = std::numbers::pi;
    // The sinusoid whose crests and troughs are the curve's turns.
    const waves::SineTerm turning{1, q.omega, q.delta + std::atan2(q.P, q.Q) + pi / 2 - std::atan2(q.omega, q.beta)};
    const double period = 2 * pi / std::abs(q.omega);
    double lo = t0, hi = t1;
    if (q.beta >= 0)
        hi = std::min(t1, t0 + period);
    else
        lo = std::max(t0, t1 - period);
    // A lone sinusoid's crest and trough are found exactly, to the rounding
    // of its phase; the tolerance only bounds the search.
    const waves::SineRange found = waves::sineSumRange({&turning, 1}, lo, hi, 1e-12);
    for (const waves::SineValue &v : {found.least, found.greatest})
        if (t0 < v.t && v.t < t1)
            r.t[r.count++] = v.t;
    if (r.count == 2 && r.t[0] > r.t[1])
        std::swap(r.t[0], r.t[1]);
    return r;
}

} // namespace velmora::oscillations
