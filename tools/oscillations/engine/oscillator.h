#pragma once

// A damped mass on a spring or a damped pendulum:
//   x(t) = A·e^(−bt/2m)·cos(ωt + δ)
// with its velocity and acceleration (the exact first and second time
// derivatives), the read-out under the mouse and the "Calculations and
// Data" panel of the oscillations window.
//
// Units: metres, seconds, kilograms, radians; ω in rad/s, b in kg/s. In the
// pendulum system the second constant field holds the length L, which takes
// the place of m in the formulas. Everything is double precision.

#include <string>
#include <string_view>

namespace velmora::oscillations {

// The mass the formulas use: the field's value, or 1 kg when the field is
// empty, reads as 0 or is no number (the window's information page states
// that rule), so that no damping term divides by zero.
double effectiveMass(std::string_view massText);

struct Oscillator {
    double m = 1;     // kg (or the pendulum's length), never 0
    double b = 0;     // decay constant
    double A = 0;     // amplitude, m
    double delta = 0; // phase constant, rad
    double omega = 0; // angular frequency, rad/s
};

struct MotionValues {
    double x = 0, v = 0, a = 0;
};

// With E = exp(−bt/2m), C = cos(ωt + δ), S = sin(ωt + δ):
//   x = A·E·C
//   v = −(A·b/2m)·E·C − A·ω·E·S
//   a = (A·b²/4m²)·E·C + (A·b/m)·ω·E·S − A·ω²·E·C
MotionValues motionAt(const Oscillator &o, double t);

// The time span rows "2π", "4π", "6π", "8π" (0..3): the seconds one canvas
// column stands for, n·2π/500; any other row gives 0.
double timeStep(int row);
// The whole span of a row, n·2π seconds (0 for no row).
double timeSpan(int row);

// The nine captions under the graph for a row (unreduced fractions as
// shown: "6π/4"); an unknown row gives those of row 0.
const char *const *timeLabels(int row);

// The read-out under the mouse at canvas column x: t = x/500 × span.
struct Readout {
    std::string time, x, v, a;
    bool operator==(const Readout &) const = default;
};
Readout readout(const Oscillator &o, int row, double x, bool showX, bool showV, bool showA);

// ---- the data panel

struct PanelInputs {
    double k = 0;      // spring constant (g for the pendulum)
    double M = 0;      // mass (L for the pendulum) as typed
    double b = 0, A = 0, f = 0, delta = 0, omega = 0;
    bool pendulum = false;
};

struct PanelTexts {
    std::string amp, omega, freq, offset, kconstant, mass, decay, length, energy;
};

// The panel's lines: "A: " + Format(A, "-#.0##") + " m" and so on, each in
// its SI unit. For the spring the length line is "L: n/a" and the energy line
// "Eo:" + Format(½·k·A², "-#.0##") + " J" when M > 0 and k > 0, its empty
// caption "Eo:" otherwise. For the pendulum the lines name g and L, and mass
// and energy read "n/a". ω and f are the values their fields' texts stand
// for (rateValue), so an "INF" or "NaN" there reads the same here.
PanelTexts panelTexts(const PanelInputs &in);

} // namespace velmora::oscillations
