#include "tools/forces/engine/hanging.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::forces {

namespace {
double d(float v)
{
    return static_cast<double>(v);
}

Solution atwood(float heavier, float lighter, float tensionMass, float g, const char *warningText)
{
    // heavier: the mass whose fall counts positive.
    const float net = heavier * g - lighter * g;
    const float total = heavier + lighter;
    const float a = static_cast<float>(d(net) / d(total));
    const float T = tensionMass * (a + g);

    Solution s;
    if (a >= 0) {
        s.style = Style::Result;
        s.accel = "a = " + shown(a) + "m/s²" + "\r" + "T = " + shown(T) + " N";
    } else {
        s.style = Style::Warning;
        s.accel = warningText;
    }
    s.showSub1 = true;
    s.sub[0] = "Tension between m₁ and m₂:  T = " + shown(T) + " N";
    s.sub[1] = "";
    s.sub[2] = "";
    return s;
}
} // namespace

Solution atwoodUp(const Rows &r)
{
    const float m1 = r[0], m2 = r[1], g = r[2];
    return atwood(m1, m2, m2, g, "Mass one must be larger than mass two");
}

Solution atwoodDown(const Rows &r)
{
    const float m1 = r[0], m2 = r[1], g = r[2];
    // Same sum m1 + m2 as J: the addition is exact in either order.
    return atwood(m2, m1, m1, g, "Mass two must be larger than mass one");
}

Solution massOnString(const Rows &r)
{
    const float m1 = r[0], T = r[1], g = r[2];
    const float a = static_cast<float>(d(T - m1 * g) / d(m1));
    Solution s;
    s.style = Style::Result;
    s.accel = m1 > 0 ? "a = " + shown(a) + "m/s²" + "\r" + "T = " + shown(T) + " N" : std::string("a = --");
    s.sub = {std::string(), std::string(), std::string()};
    return s;
}

Solution massOnTwoStrings(const Rows &r)
{
    const float m1 = r[0], theta1 = r[1], theta2 = r[2], g = r[3];
    const double weight = d(m1 * g);
    // The sines exact at whole multiples of 90º: two level ropes (0º, 180º,
    // 360º) hold no weight at any tension, INF, not the 3.7e14 the factor's
    // remainder of sin 180º gives. The cosines keep that remainder, which
    // the level balance divides by: a rope straight up (90º) carries the
    // whole weight.
    const double s1 = num::sinDegrees(d(theta1), d(theta1) * kDegToRad), c1 = std::cos(d(theta1) * kDegToRad);
    const double s2 = num::sinDegrees(d(theta2), d(theta2) * kDegToRad), c2 = std::cos(d(theta2) * kDegToRad);
    // The level balance T2·cos θ2 = T1·cos θ1 put into the vertical one.
    const float t1 = static_cast<float>(weight / (s1 + c1 * s2 / c2));
    const float t2 = static_cast<float>(d(t1) * c1 / c2);

    Solution s;
    s.style = Style::Result;
    s.accel = m1 > 0 ? "T₁ = " + shown(t1) + "N" + "\r" + "T₂ =" + shown(t2) + " N" : std::string("T₁ = --\rT₂ = --");
    s.sub = {std::string(), std::string(), std::string()};
    return s;
}

} // namespace velmora::forces
