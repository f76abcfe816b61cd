#include "tools/forces/engine/half_atwood.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::forces {

namespace {
double d(float v)
{
    return static_cast<double>(v);
}

// One solve of two blocks on a rope, before anything is rounded for showing.
struct Pulley {
    double a = 0;       // m/s²
    double T = 0;       // N
    double normal1 = 0; // N on m1's surface; below zero m1 has left it
    double normal2 = 0; // the same for m2 (0 where m2 hangs)
    double aRounding = 0, TRounding = 0; // what rounding leaves of a and T where they are 0 by hand
};

RopeMotion shownMotion(const Pulley &p)
{
    return {static_cast<float>(p.a), static_cast<float>(p.T)};
}

// "a = <a>m/s²", carriage return, "T = <T> N".
std::string accelAndTension(const Pulley &p)
{
    const RopeMotion m = shownMotion(p);
    return "a = " + withUnit(shown(m.a, p.aRounding), "m/s²") + "\r" + "T = " + shown(m.T, p.TRounding) + " N";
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

// E: N1 = m1·g, below zero only for a negative mass or an upward g.
Pulley solveHalfAtwood(const Rows &r, bool friction)
{
    const float m1 = r[0], m2 = r[1], g = r[2];
    Pulley p;
    p.normal1 = singleProduct(m1, g);
    const float muK = frictionOnSurface(p.normal1, friction ? r[3] : 0.0f);
    const double pull = singleProduct(m2, g), drag = singleProduct(singleProduct(muK, m1), g);
    const double total = singleSum(m1, m2);
    p.a = singleSum(pull, -drag) / total;
    p.aRounding = roundingOf(std::fabs(pull) + std::fabs(drag)) / std::fabs(total);
    p.T = ropeTension(m2, d(g), m1, -d(muK) * d(g));
    p.TRounding = ropeTensionRounding(m2, std::fabs(d(g)), m1, std::fabs(d(muK) * d(g)));
    return p;
}

// F: N1 = m1·g·cos θ1; a ramp tipped past the upright leaves m1 on its underside.
Pulley solveAngledHalfAtwoodF(const Rows &r, bool friction)
{
    const float m1 = r[0], theta = r[1], m2 = r[2], g = r[3];
    const double rad = kDegToRad * d(theta);
    const double s1 = num::sinDegrees(d(theta), rad), c1 = num::cosDegrees(d(theta), rad);
    const double m1g = singleProduct(m1, g);
    Pulley p;
    p.normal1 = m1g * c1;
    const float muK = frictionOnSurface(p.normal1, friction ? r[4] : 0.0f);
    const double drag = singleProduct(singleProduct(m1, muK), g);
    const double m2g = singleProduct(m2, g), total = singleSum(m1, m2);
    p.a = (m2g - m1g * s1 - drag * c1) / total;
    p.aRounding = roundingOf(std::fabs(m2g) + std::fabs(m1g) + std::fabs(drag)) / std::fabs(total);
    p.T = ropeTension(m2, d(g), m1, -d(g) * s1 - d(muK) * d(g) * c1);
    p.TRounding = ropeTensionRounding(m2, std::fabs(d(g)), m1, std::fabs(d(g)) * (1 + std::fabs(d(muK))));
    return p;
}

Pulley solveAngledHalfAtwoodG(const Rows &r, bool friction)
{
    const float m1 = r[0], m2 = r[2], g = r[3];
    const double rad = kDegToRad * d(r[1]);
    const double s1 = std::sin(rad), c1 = std::cos(rad);
    const double m1g = singleProduct(m1, g);
    Pulley p;
    p.normal1 = m1g * c1;
    const float muK = frictionOnSurface(p.normal1, friction ? r[4] : 0.0f);
    const double drag = singleProduct(singleProduct(muK, m1), g), m2g = singleProduct(m2, g);
    const double total = singleSum(m1, m2);
    p.a = (m1g * s1 - drag * c1 - m2g) / total;
    p.aRounding = roundingOf(std::fabs(m1g) + std::fabs(drag) + std::fabs(m2g)) / std::fabs(total);
    p.T = ropeTension(m1, d(g) * s1 - d(muK) * d(g) * c1, m2, -d(g));
    p.TRounding = ropeTensionRounding(m1, std::fabs(d(g)) * (1 + std::fabs(d(muK))), m2, std::fabs(d(g)));
    return p;
}

// H and I: each block presses on its own ramp, N = m·g·cos θ, and each loses
// its friction alone. H has m1 sliding down its ramp, I has it pulled up.
Pulley solveTwoRamps(const Rows &r, bool friction, bool massOneSlidesDown)
{
    const float m1 = r[0], m2 = r[2], g = r[4];
    const double rad1 = kDegToRad * d(r[1]), rad2 = kDegToRad * d(r[3]);
    const double s1 = std::sin(rad1), c1 = std::cos(rad1);
    const double s2 = std::sin(rad2), c2 = std::cos(rad2);
    const float muK = friction ? r[5] : 0.0f;
    const double m1g = singleProduct(m1, g), m2g = singleProduct(m2, g);
    Pulley p;
    p.normal1 = m1g * c1;
    p.normal2 = m2g * c2;
    const float muK1 = frictionOnSurface(p.normal1, muK), muK2 = frictionOnSurface(p.normal2, muK);
    const double f1 = singleProduct(singleProduct(muK1, m1), g), f2 = singleProduct(singleProduct(muK2, m2), g);
    const double total = singleSum(m1, m2);
    // Gravity along each ramp and the friction against the block, per kilogram.
    const double gs1 = d(g) * s1, gs2 = d(g) * s2, fc1 = d(muK1) * d(g) * c1, fc2 = d(muK2) * d(g) * c2;
    if (massOneSlidesDown) {
        p.a = (m1g * s1 - f1 * c1 - m2g * s2 - f2 * c2) / total;
        p.T = ropeTension(m1, gs1 - fc1, m2, -gs2 - fc2);
    } else {
        p.a = (-m1g * s1 - f1 * c1 + m2g * s2 - f2 * c2) / total;
        p.T = ropeTension(m2, gs2 - fc2, m1, -gs1 - fc1);
    }
    p.aRounding = roundingOf(std::fabs(m1g) + std::fabs(f1) + std::fabs(m2g) + std::fabs(f2)) / std::fabs(total);
    p.TRounding = ropeTensionRounding(m1, std::fabs(d(g)) * (1 + std::fabs(d(muK1))), m2,
                                      std::fabs(d(g)) * (1 + std::fabs(d(muK2))));
    return p;
}
} // namespace

double ropeTension(double mLead, double pullLead, double mTrail, double pullTrail)
{
    const double a = (mLead * pullLead + mTrail * pullTrail) / (mLead + mTrail);
    return std::fabs(mTrail) <= std::fabs(mLead) ? mTrail * (a - pullTrail) : mLead * (pullLead - a);
}

double ropeTensionRounding(double mLead, double pullLeadSize, double mTrail, double pullTrailSize)
{
    return roundingOf(std::fabs(mLead * mTrail / (mLead + mTrail)) * (pullLeadSize + pullTrailSize));
}

RopeMotion halfAtwoodMotion(const Rows &r, bool friction)
{
    return shownMotion(solveHalfAtwood(r, friction));
}

Solution halfAtwood(const Rows &r, bool friction)
{
    const float m1 = r[0], m2 = r[1];
    const Pulley p = solveHalfAtwood(r, friction);
    const RopeMotion m = shownMotion(p);
    const bool lifted = p.normal1 < 0;
    const float muS = frictionOnSurface(p.normal1, r[4]);

    Solution s;
    if (m.a >= 0)
        s = styled(Style::Result,
                   "a = " + shown(m.a, p.aRounding) + " m/s²" + "\r" + "T = " + shown(m.T, p.TRounding) + " N");
    else if (m.a < 0)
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

RopeMotion angledHalfAtwoodFMotion(const Rows &r, bool friction)
{
    return shownMotion(solveAngledHalfAtwoodF(r, friction));
}

Solution angledHalfAtwoodF(const Rows &r, bool friction)
{
    const float m1 = r[0], theta = r[1], m2 = r[2], g = r[3];
    // Exact at whole multiples of 90º: a vertical ramp has no normal force,
    // and the rest coefficient below is INF, not the 1.9e13 of cos 90º's remainder.
    const double rad = kDegToRad * d(theta);
    const double s1 = num::sinDegrees(d(theta), rad), c1 = num::cosDegrees(d(theta), rad);
    const Pulley p = solveAngledHalfAtwoodF(r, friction);
    const RopeMotion m = shownMotion(p);
    const float muS = frictionOnSurface(p.normal1, r[5]);
    const float muK = frictionOnSurface(p.normal1, friction ? r[4] : 0.0f);

    Solution s;
    if (m.a >= 0)
        s = styled(Style::Result, accelAndTension(p));
    else if (m.a < 0)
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
    const double m1g = singleProduct(m1, g), m2g = singleProduct(m2, g);
    const double unbalanced = std::fabs(m2g - m1g * s1);
    const float restCoefficient = static_cast<float>(unbalanced == 0 && m1g != 0 ? 0.0 : unbalanced / (m1g * c1));
    const double restRounding = roundingOf(std::fabs(m2g) + std::fabs(m1g)) / std::fabs(m1g * c1);
    // Past 90º the cosine turns negative and the two terms of a mass limit cancel.
    const double restMassTerms = singleProduct(m1, muS), steadyMassTerms = singleProduct(m1, muK);
    const float restMass = static_cast<float>(d(m1) * s1 + restMassTerms * c1);
    const float steadyMass = static_cast<float>(d(m1) * s1 + steadyMassTerms * c1);
    if (p.normal1 < 0)
        liftOffLine(s, 0, kMassOneLiftsOff);
    else
        s.sub[0] = "Min static friction for system to remain at rest > " + shown(restCoefficient, restRounding);
    s.sub[1] = "Mass two such that the system remains at rest < " +
               shown(restMass, roundingOf(std::fabs(d(m1)) + std::fabs(restMassTerms))) + " kg";
    s.sub[2] = "Mass two such that the system moves at a consant speed = " +
               shown(steadyMass, roundingOf(std::fabs(d(m1)) + std::fabs(steadyMassTerms))) + " kg";
    return s;
}

RopeMotion angledHalfAtwoodGMotion(const Rows &r, bool friction)
{
    return shownMotion(solveAngledHalfAtwoodG(r, friction));
}

Solution angledHalfAtwoodG(const Rows &r, bool friction)
{
    const Pulley p = solveAngledHalfAtwoodG(r, friction);
    const RopeMotion m = shownMotion(p);
    Solution s = m.a >= 0 ? styled(Style::Result, accelAndTension(p))
                          : styled(Style::Warning, "M₁ is too small to overcome friction or the weight of m₂");
    liftOffLine(s, 0, liftOffText(p.normal1 < 0));
    return s;
}

RopeMotion dualAngledHalfAtwoodMotion(const Rows &r, bool friction)
{
    return shownMotion(solveTwoRamps(r, friction, true));
}

Solution dualAngledHalfAtwood(const Rows &r, bool friction)
{
    const Pulley p = solveTwoRamps(r, friction, true);
    // A negative a is the other sense of motion and is shown as it is.
    Solution s = r[0] > 0 || r[2] > 0 ? styled(Style::Result, accelAndTension(p))
                                      : styled(Style::Keep, "a = --");
    liftOffLine(s, 0, liftOffText(p.normal1 < 0, p.normal2 < 0));
    return s;
}

RopeMotion angledHalfAtwoodUpMotion(const Rows &r, bool friction)
{
    return shownMotion(solveTwoRamps(r, friction, false));
}

Solution angledHalfAtwoodUp(const Rows &r, bool friction)
{
    const Pulley p = solveTwoRamps(r, friction, false);
    Solution s = r[0] > 0 || r[2] > 0 ? styled(Style::Result, accelAndTension(p))
                                      : styled(Style::Keep, "a = --");
    liftOffLine(s, 0, liftOffText(p.normal1 < 0, p.normal2 < 0));
    return s;
}

} // namespace velmora::forces
