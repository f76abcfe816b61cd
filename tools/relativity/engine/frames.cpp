#include "tools/relativity/engine/frames.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::relativity {

namespace {
// One to three decimals, no leading zero, the sign kept; a value below 1 that
// they would show as ".0" or a single digit (a muon's lifetime) goes
// scientific, "1.11e-5".
constexpr const char *kMask = "-#.0##";

// The prefix alone when the value is zero (either sign) or NaN.
std::string line(const char *prefix, double value, const char *unit)
{
    if (!(value != 0) || std::isnan(value))
        return prefix;
    return std::string(prefix) + num::formatKeepingDigits(value, kMask) + unit;
}
} // namespace

double relativeVelocity(double va, double vb)
{
    const double c = kSpeedOfLight;
    return (vb - va) / (1.0 - (va * vb) / (c * c));
}

double inverseLorentzFactor(double u)
{
    const double c = kSpeedOfLight;
    return std::sqrt(1.0 - (u * u) / (c * c));
}

bool fasterThanLight(double velocity)
{
    return std::fabs(velocity) > 1.0;
}

Observation observe(const Plane &observer, const Plane &observed)
{
    const double u = relativeVelocity(kSpeedOfLight * observer.velocity, kSpeedOfLight * observed.velocity);
    const double s = inverseLorentzFactor(u);
    Observation o;
    o.speed = "v: " + num::formatKeepingDigits(u / kSpeedOfLight, kMask) + " c";
    o.length = line("L: ", s * observed.restLength, " m");
    o.mass = line("m: ", observed.restMass / s, " kg");
    o.time = line("t: ", observed.properTime / s, " s");
    return o;
}

std::optional<std::array<Observation, kBoxCount>> observeAll(const std::array<Plane, 3> &planes)
{
    for (const Plane &p : planes)
        if (fasterThanLight(p.velocity))
            return std::nullopt;
    std::array<Observation, kBoxCount> boxes;
    for (int b = 0; b < kBoxCount; ++b)
        boxes[b] = observe(planes[kObserver[b]], planes[kObserved[b]]);
    return boxes;
}

} // namespace velmora::relativity
