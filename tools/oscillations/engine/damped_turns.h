#pragma once

// Where a damped oscillation turns within a stretch of time: what a column
// of the oscillation graph must show once a curve turns through a large part
// of a period, or many periods, within the time of that one column.
//
//   q(t) = e^(−βt)·(P·cos(ωt + δ) + Q·sin(ωt + δ))
//
// Position, velocity and acceleration are each such a curve (motionWaves).
// With P·cos θ + Q·sin θ = R·sin(θ + φ), φ = atan2(P, Q), the derivative
// e^(−βt)·R·(ω·cos(θ + φ) − β·sin(θ + φ)) is 0 where
// θ + φ = atan2(ω, β) + kπ: the curve turns exactly at the crests and
// troughs of the plain sinusoid sin(θ + φ + π/2 − atan2(ω, β)), which the
// superposition picture's range search finds (tools/waves/engine/
// sine_range.h). Its turns alternate between greatest and least, all of
// one size but for the envelope e^(−βt), which only falls (β > 0) or only
// rises (β < 0): so the greatest and the least within a stretch are taken
// at its ends or at its first crest and trough when the curve decays, its
// last when it grows, and one period of the sinusoid at that end holds
// them.
//
// Units: time in seconds, β in 1/s, ω in rad/s, δ in rad; P and Q in any
// one unit. All arithmetic is double; the times found are those of the
// turns to the rounding of the phase, so the curve's value there is its
// extreme to far below a pixel.

#include "tools/oscillations/engine/oscillator.h"

namespace velmora::oscillations {

struct DampedWave {
    double P = 0, Q = 0; // heights of the cos and sin parts at t = 0
    double beta = 0;     // decay rate, 1/s (negative: growth)
    double omega = 0;    // angular frequency, rad/s (either sign)
    double delta = 0;    // phase constant, rad
};

// The oscillator's three curves, with β = b/2m:
//   x: P = A,            Q = 0
//   v: P = −A·β,         Q = −A·ω
//   a: P = A·(β² − ω²),  Q = 2·A·β·ω
// the same curves that motionAt gives.
struct MotionWaves {
    DampedWave x, v, a;
};
MotionWaves motionWaves(const Oscillator &o);

// At most two times strictly inside t0 < t < t1, in order of time, such
// that the curve's greatest and least over [t0, t1] are among its values at
// t0, t1 and these: its first (decaying) or last (growing) crest and trough
// there. None where it does not turn (ω = 0: a plain decay or rise).
struct Turns {
    double t[2] = {0, 0};
    int count = 0;
};
Turns turnsWithin(const DampedWave &q, double t0, double t1);

} // namespace velmora::oscillations
