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
Solution atwood(float mDown, float mUp, float g, const char *warningText)
{
    const double down = singleProduct(mDown, g), up = singleProduct(mUp, g), total = singleSum(mDown, mUp);
    const float a = static_cast<float>(singleSum(down, -up) / total);
    const float T = static_cast<float>(ropeTension(d(mDown), d(g), d(mUp), -d(g)));
    const std::string shownT = shown(T, ropeTensionRounding(d(mDown), std::fabs(d(g)), d(mUp), std::fabs(d(g))));

    Solution s;
    if (a >= 0) {
        s.style = Style::Result;
        const double aRounding = roundingOf(std::fabs(down) + std::fabs(up)) / std::fabs(total);
        s.accel = "a = " + withUnit(shown(a, aRounding), "m/s²") + "\r" + "T = " + shownT + " N";
    } else {
        s.style = Style::Warning;
        s.accel = warningText;
    }
    s.showSub1 = true;
    s.sub[0] = "Tension between m₁ and m₂:  T = " + shownT + " N";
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
    const double weight = singleProduct(m1, g);
    const float a = static_cast<float>(singleSum(T, -weight) / d(m1));
    const double aRounding = roundingOf(std::fabs(d(T)) + std::fabs(weight)) / std::fabs(d(m1));
    Solution s;
    s.style = Style::Result;
    // The tension is the typed one and keeps its text.
    s.accel = m1 > 0 ? "a = " + withUnit(shown(a, aRounding), "m/s²") + "\r" + "T = " + echoed(T) + " N"
                     : std::string("a = --");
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
    // T1 = W·cos θ2 / sin(θ1 + θ2) and T2 = W·cos θ1 / sin(θ1 + θ2): a rope
    // beside one straight up is 0 by hand, which the cosine's remainder
    // leaves at 3e-14 of the weight.
    const double rounding = roundingOf(std::fabs(weight)) / std::fabs(s1 * c2 + c1 * s2);

    Solution s;
    s.style = Style::Result;
    s.accel = m1 > 0 ? "T₁ = " + withUnit(shown(t1, rounding), "N") + "\r" + "T₂ =" + shown(t2, rounding) + " N"
                     : std::string("T₁ = --\rT₂ = --");
    s.sub = {std::string(), std::string(), std::string()};
    return s;
}

} // namespace velmora::forces
