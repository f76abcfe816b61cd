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

const char *liftOffText(bool lifted) { return lifted ? kBlockLiftsOff : ""; }

// "a = <a>m/s²".
std::string acceleration(float a, double rounding)
{
    return "a = " + withUnit(shown(a, rounding), "m/s²");
}

// What rounding leaves of C's or D's acceleration where it is 0 by hand: the
// weight, the pull and the friction on both, per kilogram.
double rampRounding(double w, float T, float muK, float m1)
{
    return roundingOf((1 + std::fabs(d(muK))) * (std::fabs(w) + std::fabs(d(T)))) / std::fabs(d(m1));
}
} // namespace

Solution blockPulledAlong(const Rows &r, bool friction)
{
    const float m1 = r[0], T = r[1], phi = r[2], muS = r[4], g = r[5];
    const float muK = friction ? r[3] : 0.0f;
    const double sinPhi = std::sin(kDegToRad * d(phi));
    const double cosPhi = std::cos(kDegToRad * d(phi));

    const double w = singleProduct(m1, g);
    const double normal = w - d(T) * sinPhi;
    // A rope pulling up harder than the weight lifts the block: µk·N would push it on.
    const float muKOnSurface = frictionOnSurface(normal, muK);
    const float a = static_cast<float>((d(T) * cosPhi - d(muKOnSurface) * normal) / d(m1));

    // The kinetic coefficient alone decides whether the block moves; NaN (no
    // mass, no pull) is no acceleration.
    const double aRounding =
        roundingOf(std::fabs(d(T)) + std::fabs(d(muKOnSurface)) * (std::fabs(w) + std::fabs(d(T)))) / std::fabs(d(m1));
    Solution s = a >= 0 ? result(acceleration(a, aRounding)) : warning("Not enough tension to cause an acceleration");

    // Both tension limits are shown whatever the block does; the static one
    // always uses the typed µs, also with friction off. They are the tensions
    // at which the block starts or keeps moving, not the typed one: below 90
    // degrees either lies under the tension m1·g / sin φ that lifts the
    // block, so a lifted block leaves them true.
    const double startLoad = singleProduct(singleProduct(muS, m1), g);
    const float tStatic = static_cast<float>(startLoad / (cosPhi + d(muS) * sinPhi));
    const double steadyLoad = singleProduct(singleProduct(muK, m1), g);
    const float tKinetic = static_cast<float>(steadyLoad / (cosPhi + d(muK) * sinPhi));
    s.sub[0] = "Min Tension to overcome static friction: " + shown(tStatic) + " N";
    s.sub[1] = "Min Tension to move at a constant speed: " + shown(tKinetic) + " N";
    liftOffLine(s, 2, liftOffText(normal < 0));
    return s;
}

Solution blockOnRamp(const Rows &r, bool friction)
{
    const float theta = r[0], g = r[1], muS = r[3];
    const float muK = friction ? r[2] : 0.0f;
    const double rad = kDegToRad * d(theta);
    // N / m1 = g·cos θ: a ramp tipped past the upright leaves the block on its underside.
    const double normalPerMass = d(g) * std::cos(rad);
    const float muKOnSurface = frictionOnSurface(normalPerMass, muK);
    const float a = static_cast<float>(d(g) * (std::sin(rad) - d(muKOnSurface) * std::cos(rad)));

    const double aRounding = roundingOf(std::fabs(d(g)) * (1 + std::fabs(d(muKOnSurface))));
    Solution s = a > 0 ? result(acceleration(a, aRounding)) : warning("Insufficient angle to cause an acceleration");

    // tan θ = µ: the steepest ramp the block rests on. An angle, not the
    // typed one, and below 90 degrees, where the block still presses on the
    // ramp: a lifted block leaves these lines true.
    const float reposeStatic = static_cast<float>(kRadToDeg * std::atan(d(muS)));
    const float reposeKinetic = static_cast<float>(kRadToDeg * std::atan(d(muK)));
    s.sub[0] = "Min Angle to overcome static friction > " + withUnit(shown(reposeStatic), "º");
    s.sub[1] = "Min angle to move at a constant speed > " + shown(reposeKinetic) + " º";
    liftOffLine(s, 2, liftOffText(normalPerMass < 0));
    return s;
}

Solution blockPulledUpRamp(const Rows &r, bool friction)
{
    const float m1 = r[0], theta = r[1], T = r[2], phi = r[3], g = r[4];
    const float muK = friction ? r[5] : 0.0f;
    const double th = kDegToRad * d(theta), ph = kDegToRad * d(phi);
    const double w = singleProduct(m1, g);
    const double normal = w * std::cos(th) - d(T) * std::sin(ph);
    const float muKOnSurface = frictionOnSurface(normal, muK);
    const float a =
        static_cast<float>((w * std::sin(th) - d(T) * std::cos(ph) - d(muKOnSurface) * normal) / d(m1));
    Solution s = a >= 0 ? result(acceleration(a, rampRounding(w, T, muKOnSurface, m1)))
                        : warning("Insufficient gravity component to overcome other components");
    liftOffLine(s, 0, liftOffText(normal < 0));
    return s;
}

Solution blockPulledDownRamp(const Rows &r, bool friction)
{
    const float m1 = r[0], theta = r[1], T = r[2], phi = r[3], g = r[4];
    const float muK = friction ? r[5] : 0.0f;
    const double th = kDegToRad * d(theta), ph = kDegToRad * d(phi);
    const double w = singleProduct(m1, g);
    const double normal = w * std::cos(th) - d(T) * std::sin(ph);
    const float muKOnSurface = frictionOnSurface(normal, muK);
    const float a =
        static_cast<float>((d(T) * std::cos(ph) - w * std::sin(th) - d(muKOnSurface) * normal) / d(m1));
    // No test of the sign: a pull too weak shows as a negative acceleration.
    Solution s = m1 == 0 ? result("a = -- m/s²") : result(acceleration(a, rampRounding(w, T, muKOnSurface, m1)));
    liftOffLine(s, 0, liftOffText(normal < 0));
    return s;
}

} // namespace velmora::forces
