#include "tools/forces/engine/half_atwood.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::forces {

namespace {
double d(float v)
{
    return static_cast<double>(v);
}

// "a = <a>m/s²", carriage return, "T = <T> N".
std::string accelAndTension(float a, float T)
{
    return "a = " + shown(a) + "m/s²" + "\r" + "T = " + shown(T) + " N";
}

Solution styled(Style style, std::string text)
{
    Solution s;
    s.style = style;
    s.accel = std::move(text);
    return s;
}

// Which blocks have left their surfaces, for the first secondary line.
const char *liftOffText(bool massOneLifted, bool massTwoLifted = false)
{
    return massOneLifted && massTwoLifted ? kBothLiftOff
           : massOneLifted                ? kMassOneLiftsOff
           : massTwoLifted                ? kMassTwoLiftsOff
                                          : "";
}
} // namespace

Solution halfAtwood(const Rows &r, bool friction)
{
    const float m1 = r[0], m2 = r[1], g = r[2];
    // N1 = m1·g: below zero only for a negative mass or an upward g.
    const float normal = m1 * g;
    const bool lifted = normal < 0;
    const float muS = frictionOnSurface(normal, r[4]);
    const float muK = frictionOnSurface(normal, friction ? r[3] : 0.0f);
    const float net = m2 * g - (muK * m1) * g;
    const float total = m1 + m2;
    const float a = static_cast<float>(d(net) / d(total));
    const float T = g * m2 - a * m2;

    Solution s;
    if (a >= 0)
        s = styled(Style::Result, "a = " + shown(a) + " m/s²" + "\r" + "T = " + shown(T) + " N");
    else if (a < 0)
        s = styled(Style::Warning, "Insufficient mass two to overcome static friction");
    else
        s = styled(Style::Result, "a = --");

    // No coefficient holds a block off its surface: the warning takes the
    // coefficient's line, and the static threshold is gone with µs.
    if (lifted)
        liftOffLine(s, 0, kMassOneLiftsOff);
    else if (m1 > 0 && m2 > 0)
        s.sub[0] = "Min coefficient of friction for system to remain at rest: " +
                   shown(static_cast<float>(d(m2) / d(m1)));
    else
        s.sub[0] = "";
    if (muS > 0)
        s.sub[1] = "Min mass two to overcome static friction > " + shown(muS * m1) + " kg";
    else
        s.sub[1] = "";
    return s;
}

Solution angledHalfAtwoodF(const Rows &r, bool friction)
{
    const float m1 = r[0], theta = r[1], m2 = r[2], g = r[3];
    const double rad = kDegToRad * d(theta);
    // Exact at whole multiples of 90º: a vertical ramp has no normal force,
    // and the rest coefficient below is INF, not the 1.9e13 of cos 90º's remainder.
    const double s1 = num::sinDegrees(d(theta), rad), c1 = num::cosDegrees(d(theta), rad);

    const float m2g = m2 * g;
    const float m1g = m1 * g;
    // N1 = m1g·cos θ1: a ramp tipped past the upright leaves m1 on its underside.
    const double normal = d(m1g) * c1;
    const float muS = frictionOnSurface(normal, r[5]);
    const float muK = frictionOnSurface(normal, friction ? r[4] : 0.0f);
    const float drag = (m1 * muK) * g;
    const float total = m1 + m2;
    const float a = static_cast<float>((d(m2g) - d(m1g) * s1 - d(drag) * c1) / d(total));
    const float T = g * m2 - a * m2;

    Solution s;
    if (a >= 0)
        s = styled(Style::Result, accelAndTension(a, T));
    else if (a < 0)
        s = styled(Style::Warning, "M₂ is too small to overcome the friction or gravity of m₁");
    else
        s = styled(Style::Result, "a = --");

    // µs >= |m2g - m1g·sin θ1| / (m1g·cos θ1): static friction holds the
    // system against whichever way it would move, m1 up the ramp or down it,
    // and a coefficient is never negative. With m1·g·cos θ1 = 0 no friction
    // can hold an unbalanced pull (INF), while a balanced one needs none: on a
    // vertical ramp equal weights rest without friction, 0, not 0/0. Without
    // masses nothing is defined, and the line keeps NaN beside "a = --".
    // No coefficient holds m1 once it is off the ramp: the warning takes
    // the line, and the mass limits lose their friction terms.
    const double unbalanced = std::fabs(d(m2g) - d(m1g) * s1);
    const float restCoefficient = static_cast<float>(unbalanced == 0 && m1g != 0 ? 0.0 : unbalanced / (d(m1g) * c1));
    const float restMass = static_cast<float>(d(m1) * s1 + d(m1 * muS) * c1);
    const float steadyMass = static_cast<float>(d(m1) * s1 + d(m1 * muK) * c1);
    if (normal < 0)
        liftOffLine(s, 0, kMassOneLiftsOff);
    else
        s.sub[0] = "Min static friction for system to remain at rest > " + shown(restCoefficient);
    s.sub[1] = "Mass two such that the system remains at rest < " + shown(restMass) + " kg";
    s.sub[2] = "Mass two such that the system moves at a consant speed = " + shown(steadyMass) + " kg";
    return s;
}

Solution angledHalfAtwoodG(const Rows &r, bool friction)
{
    const float m1 = r[0], theta = r[1], m2 = r[2], g = r[3];
    const double rad = kDegToRad * d(theta);
    const double s1 = std::sin(rad), c1 = std::cos(rad);
    const double normal = d(m1 * g) * c1;
    const float muK = frictionOnSurface(normal, friction ? r[4] : 0.0f);

    const float a = static_cast<float>((d(m1 * g) * s1 - d((muK * m1) * g) * c1 - d(m2 * g)) / d(m1 + m2));
    const float T = m2 * (a + g);
    Solution s = a >= 0 ? styled(Style::Result, accelAndTension(a, T))
                        : styled(Style::Warning, "M₁ is too small to overcome friction or the weight of m₂");
    liftOffLine(s, 0, liftOffText(normal < 0));
    return s;
}

Solution dualAngledHalfAtwood(const Rows &r, bool friction)
{
    const float m1 = r[0], theta1 = r[1], m2 = r[2], theta2 = r[3], g = r[4];
    const float muK = friction ? r[5] : 0.0f;
    const double s1 = std::sin(kDegToRad * d(theta1)), c1 = std::cos(kDegToRad * d(theta1));
    const double s2 = std::sin(kDegToRad * d(theta2)), c2 = std::cos(kDegToRad * d(theta2));
    // Each block presses on its own ramp, N = m·g·cos θ; each loses its friction alone.
    const double normal1 = d(m1 * g) * c1, normal2 = d(m2 * g) * c2;
    const float muK1 = frictionOnSurface(normal1, muK), muK2 = frictionOnSurface(normal2, muK);

    const double down1 = d(m1 * g) * s1 - d((muK1 * m1) * g) * c1;
    const float a = static_cast<float>((down1 - d(m2 * g) * s2 - d((muK2 * m2) * g) * c2) / d(m1 + m2));
    const float T = static_cast<float>(down1 - d(m1 * a));
    // A negative a is the other sense of motion and is shown as it is.
    Solution s = m1 > 0 || m2 > 0 ? styled(Style::Result, accelAndTension(a, T)) : styled(Style::Keep, "a = --");
    liftOffLine(s, 0, liftOffText(normal1 < 0, normal2 < 0));
    return s;
}

Solution angledHalfAtwoodUp(const Rows &r, bool friction)
{
    const float m1 = r[0], theta1 = r[1], m2 = r[2], theta2 = r[3], g = r[4];
    const float muK = friction ? r[5] : 0.0f;
    const double s1 = std::sin(kDegToRad * d(theta1)), c1 = std::cos(kDegToRad * d(theta1));
    const double s2 = std::sin(kDegToRad * d(theta2)), c2 = std::cos(kDegToRad * d(theta2));
    const double normal1 = d(m1 * g) * c1, normal2 = d(m2 * g) * c2;
    const float muK1 = frictionOnSurface(normal1, muK), muK2 = frictionOnSurface(normal2, muK);

    const double m1g = d(m1 * g), f1 = d((muK1 * m1) * g);
    const float a =
        static_cast<float>((-m1g * s1 - f1 * c1 + d(m2 * g) * s2 - d((muK2 * m2) * g) * c2) / d(m1 + m2));
    const float T = static_cast<float>(m1g * s1 + f1 * c1 + d(m1 * a));
    Solution s = m1 > 0 || m2 > 0 ? styled(Style::Result, accelAndTension(a, T)) : styled(Style::Keep, "a = --");
    liftOffLine(s, 0, liftOffText(normal1 < 0, normal2 < 0));
    return s;
}

} // namespace velmora::forces
