#include "tools/oscillations/engine/oscillator.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::oscillations {

namespace {

constexpr double kSpan[4] = {6.283185307179586, 12.56637061435917, 18.84955592153876, 25.13274122871834};
constexpr double kStep[4] = {0.012566370614359171, 0.025132741228718343, 0.03769911184307752, 0.05026548245743671};

constexpr const char *kLabels[4][9] = {
    {"0", "\u03c0/4", "\u03c0/2", "3\u03c0/4", "\u03c0", "5\u03c0/4", "6\u03c0/4", "7\u03c0/4", "2\u03c0"},
    {"0", "\u03c0/2", "\u03c0", "3\u03c0/2", "2\u03c0", "5\u03c0/2", "6\u03c0/2", "7\u03c0/2", "4\u03c0"},
    {"0", "3\u03c0/4", "6\u03c0/4", "9\u03c0/4", "3\u03c0", "15\u03c0/4", "18\u03c0/4", "21\u03c0/4", "6\u03c0"},
    {"0", "\u03c0", "2\u03c0", "3\u03c0", "4\u03c0", "5\u03c0", "6\u03c0", "7\u03c0", "8\u03c0"},
};

bool knownRow(int row)
{
    return row >= 0 && row < 4;
}

std::string fmt(double v, std::string_view mask)
{
    return num::format(v, mask);
}

} // namespace

double effectiveMass(std::string_view massText)
{
    const double m = num::val(massText);
    return m == 0 ? 1 : m;
}

MotionValues motionAt(const Oscillator &o, double t)
{
    const double E = std::exp(-o.b * t / (2 * o.m));
    const double C = std::cos(o.omega * t + o.delta);
    const double S = std::sin(o.omega * t + o.delta);
    MotionValues r;
    r.x = o.A * E * C;
    r.v = -(o.A * o.b / (2 * o.m)) * E * C - o.A * o.omega * E * S;
    r.a = (o.A * o.b * o.b / (4 * o.m * o.m)) * E * C + (o.A * o.b / o.m) * o.omega * E * S -
          o.A * o.omega * o.omega * E * C;
    return r;
}

double timeStep(int row)
{
    return knownRow(row) ? kStep[row] : 0;
}

double timeSpan(int row)
{
    return knownRow(row) ? kSpan[row] : 0;
}

const char *const *timeLabels(int row)
{
    return kLabels[knownRow(row) ? row : 0];
}

Readout readout(const Oscillator &o, int row, double x, bool showX, bool showV, bool showA)
{
    const double t = (x / 500) * timeSpan(row);
    const MotionValues m = motionAt(o, t);
    Readout r;
    r.time = "t = " + fmt(t, "-#.0##") + " s";
    r.x = showX ? "x = " + fmt(m.x, "-#.0##") + " m" : "x = n/a";
    r.v = showV ? "v = " + fmt(m.v, "-#.0##") + " m/s" : "v = n/a";
    r.a = showA ? "a = " + fmt(m.a, "-#.0##") + " m/s\u00b2" : "a = n/a";
    return r;
}

// Three decimals, and the sign of a negative value: a typed k of −20 is no
// spring constant of 20.
constexpr std::string_view kPanelMask = "-#.0##";

PanelTexts panelTexts(const PanelInputs &in)
{
    PanelTexts p;
    p.amp = "A: " + fmt(in.A, kPanelMask) + " m";
    p.omega = "\u03c9: " + fmt(in.omega, kPanelMask) + " rad/s";
    p.freq = "f: " + fmt(in.f, kPanelMask) + " Hz";
    p.offset = "\u03b4: " + fmt(in.delta, kPanelMask) + " rads";
    p.decay = "b: " + fmt(in.b, kPanelMask) + " kg/s";
    if (in.pendulum) {
        // The pendulum's fields hold g and L; it has no mass input, and ½gA²
        // is not an energy, so those lines say so rather than mislabel.
        p.kconstant = "g: " + fmt(in.k, kPanelMask) + " m/s\u00b2";
        p.mass = "M: n/a";
        p.length = "L: " + fmt(in.M, kPanelMask) + " m";
        p.energy = "Eo: n/a";
        return p;
    }
    p.kconstant = "k: " + fmt(in.k, kPanelMask) + " N/m";
    p.mass = "M: " + fmt(in.M, kPanelMask) + " kg";
    p.length = "L: n/a";
    p.energy = in.M > 0 && in.k > 0 ? "Eo:" + fmt(0.5 * in.k * in.A * in.A, kPanelMask) + " J" : "Eo:";
    return p;
}

} // namespace velmora::oscillations
