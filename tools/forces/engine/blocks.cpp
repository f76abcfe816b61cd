#include "tools/forces/engine/blocks.h"

#include <cmath>

namespace velmora::forces {

namespace {
double d(float v)
{
    return static_cast<double>(v);
}

Solution result(std::string text)
{
    Solution s;
    s.style = Style::Result;
    s.accel = std::move(text);
    return s;
}

Solution warning(std::string text)
{
    Solution s;
    s.style = Style::Warning;
    s.accel = std::move(text);
    return s;
}
} // namespace

Solution blockPulledAlong(const Rows &r, bool friction)
{
    const float m1 = r[0], T = r[1], phi = r[2], muS = r[4], g = r[5];
    const float muK = friction ? r[3] : 0.0f;
    const double sinPhi = std::sin(kDegToRad * d(phi));
    const double cosPhi = std::cos(kDegToRad * d(phi));

    const float w = m1 * g;
    const double normal = d(w) - d(T) * sinPhi;
    const float a = static_cast<float>((d(T) * cosPhi - d(muK) * normal) / d(m1));

    // The kinetic coefficient alone decides whether the block moves; NaN (no
    // mass, no pull) is no acceleration.
    Solution s = a >= 0 ? result("a = " + shown(a) + "m/s²") : warning("Not enough tension to cause an acceleration");

    // Both tension limits are shown whatever the block does; the static one
    // always uses the typed µs, also with friction off.
    const float startLoad = (muS * m1) * g;
    const float tStatic = static_cast<float>(d(startLoad) / (cosPhi + d(muS) * sinPhi));
    const float steadyLoad = (muK * m1) * g;
    const float tKinetic = static_cast<float>(d(steadyLoad) / (cosPhi + d(muK) * sinPhi));
    s.sub[0] = "Min Tension to overcome static friction: " + shown(tStatic) + " N";
    s.sub[1] = "Min Tension to move at a constant speed: " + shown(tKinetic) + " N";
    s.sub[2] = "";
    return s;
}

Solution blockOnRamp(const Rows &r, bool friction)
{
    const float theta = r[0], g = r[1], muS = r[3];
    const float muK = friction ? r[2] : 0.0f;
    const double rad = kDegToRad * d(theta);
    const float a = static_cast<float>(d(g) * (std::sin(rad) - d(muK) * std::cos(rad)));

    Solution s = a > 0 ? result("a = " + shown(a) + "m/s²") : warning("Insufficient angle to cause an acceleration");

    // tan θ = µ: the steepest ramp the block rests on.
    const float reposeStatic = static_cast<float>(kRadToDeg * std::atan(d(muS)));
    const float reposeKinetic = static_cast<float>(kRadToDeg * std::atan(d(muK)));
    s.sub[0] = "Min Angle to overcome static friction > " + shown(reposeStatic) + "º";
    s.sub[1] = "Min angle to move at a constant speed > " + shown(reposeKinetic) + " º";
    s.sub[2] = "";
    return s;
}

Solution blockPulledUpRamp(const Rows &r, bool friction)
{
    const float m1 = r[0], theta = r[1], T = r[2], phi = r[3], g = r[4];
    const float muK = friction ? r[5] : 0.0f;
    const double th = kDegToRad * d(theta), ph = kDegToRad * d(phi);
    const float w = m1 * g;
    const float a = static_cast<float>(
        (d(w) * std::sin(th) - d(T) * std::cos(ph) - d(muK) * (d(w) * std::cos(th) - d(T) * std::sin(ph))) / d(m1));
    return a >= 0 ? result("a = " + shown(a) + "m/s²")
                  : warning("Insufficient gravity component to overcome other components");
}

Solution blockPulledDownRamp(const Rows &r, bool friction)
{
    const float m1 = r[0], theta = r[1], T = r[2], phi = r[3], g = r[4];
    const float muK = friction ? r[5] : 0.0f;
    const double th = kDegToRad * d(theta), ph = kDegToRad * d(phi);
    const float w = m1 * g;
    const float a = static_cast<float>(
        (d(T) * std::cos(ph) - d(w) * std::sin(th) - d(muK) * (d(w) * std::cos(th) - d(T) * std::sin(ph))) / d(m1));
    // No test of the sign: a pull too weak shows as a negative acceleration.
    if (m1 == 0)
        return result("a = -- m/s²");
    return result("a = " + shown(a) + "m/s²");
}

} // namespace velmora::forces
