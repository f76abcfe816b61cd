#include "tools/forces/engine/hanging.h"

#include "platform/num/num.h"
#include "tools/forces/engine/half_atwood.h"

#include <cmath>

namespace velmora::forces {

namespace {
double d(float v)
{
    return static_cast<double>(v);
}

// The masses on either side of the pulley: mDown's fall counts positive.
//   a = (mDown·g - mUp·g) / (mDown + mUp)
//   T from the lighter one: mDown·g - T = mDown·a, or T - mUp·g = mUp·a
RopeMotion atwoodMotion(float mDown, float mUp, float gRow)
{
    const double a = singleSum(singleProduct(mDown, gRow), -singleProduct(mUp, gRow)) / singleSum(mDown, mUp);
    const double T = ropeTension(d(mDown), d(gRow), d(mUp), -d(gRow));
    return {static_cast<float>(a), static_cast<float>(T)};
}

Solution atwood(float mDown, float mUp, float g, const char *warningText)
{
    const RopeMotion m = atwoodMotion(mDown, mUp, g);
    const float a = m.a, T = m.T;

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
    return atwood(r[0], r[1], r[2], "Mass one must be larger than mass two");
}

Solution atwoodDown(const Rows &r)
{
    return atwood(r[1], r[0], r[2], "Mass two must be larger than mass one");
}

Solution massOnString(const Rows &r)
{
    const float m1 = r[0], T = r[1], g = r[2];
    const float a = static_cast<float>(singleSum(T, -singleProduct(m1, g)) / d(m1));
    Solution s;
    s.style = Style::Result;
    s.accel = m1 > 0 ? "a = " + shown(a) + "m/s²" + "\r" + "T = " + shown(T) + " N" : std::string("a = --");
    s.sub = {std::string(), std::string(), std::string()};
    return s;
}

Solution massOnTwoStrings(const Rows &r)
{
    const float m1 = r[0], theta1 = r[1], theta2 = r[2], g = r[3];
    const double weight = singleProduct(m1, g);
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
