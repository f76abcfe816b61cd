#include "tools/optics/engine/refraction.h"

#include "platform/num/num.h"

#include <cmath>
#include <utility>

namespace velmora::optics {

namespace {
const std::string kDegreeMark = "\u00BA";

std::string angleCaption(const char *prefix, double v)
{
    return std::string(prefix) + num::format(v, "-#.00") + kDegreeMark;
}

// Every caption but θr's, which the caller gives.
void writeTexts(RefractionTexts &t, const RefractionInputs &in, double n1, double n2, std::string refraction)
{
    t.refraction = std::move(refraction);
    // sin θc = n₂ / n₁, only when light can be totally reflected
    t.critical = n1 > n2 ? angleCaption("θc: ", std::asin(n2 / n1) * kDeg) : "θc: ";
    // tan θp = n₂ / n₁
    t.polarizing = angleCaption("θp: ", std::atan(n2 / n1) * kDeg);
    t.incident = "θi: " + in.angleText + kDegreeMark;
    t.n1 = "n₁: " + in.n1Text;
    t.n2 = "n₂: " + in.n2Text;
    // v = c / n
    t.speed1 = "Medium 1:  " + num::format(1 / n1, "-#.00") + " c";
    t.speed2 = "Medium 2:  " + num::format(1 / n2, "-#.00") + " c";
}
} // namespace

double refractionAngle(double ratio, double sinIncidence)
{
    const double s = ratio * sinIncidence;
    // The quotient and the sine each round, so a ray that leaves along the
    // boundary (equal indices at grazing incidence, or θi at the critical
    // angle) gives a product a few units of the last place off 1, and asin
    // then gives no angle or one just off 90º.
    if (std::abs(std::abs(s) - 1) <= kGrazingTolerance)
        return s > 0 ? 90 : -90;
    return std::asin(s) * kDeg;
}

Refraction refract(const RefractionInputs &in)
{
    const double n1 = num::val(in.n1Text);
    const double n2 = num::val(in.n2Text);
    const int v = in.slider;
    const double vd = v;
    constexpr double p = 166; // the point of incidence (p, p)

    Refraction out;
    draw::DrawList &g = out.diagram;
    g.ForeColor(kMedium1);
    g.FillRect(0, 0, 166, 332);
    g.ForeColor(kMedium2);
    g.FillRect(166, 0, 166, 332);
    g.ForeColor(kOutline);
    g.DrawRect(0, 0, in.windowWidth, in.windowHeight);
    g.ForeColor(kOutline);
    g.DrawLine(166, 0, 166, 332);

    // θi comes from the slider, whole degrees 0 to 90. A typed angle outside
    // 0 to 90 has no place there (the slider stops at an end, or stays put
    // for an infinite one), and no ray at such an angle meets the boundary
    // from medium 1: θr and the rays are left out rather than showing those
    // of the slider's end, while θi repeats what was typed. θc, θp and the
    // speeds depend on the indices alone.
    const double typed = num::val(in.angleText);
    if (!(typed >= 0 && typed <= 90)) {
        out.theta = std::nan("");
        writeTexts(out.texts, in, n1, n2, "θr: --");
        return out;
    }

    // Each ray runs at its own angle from the normal y = p: a ray at θ from
    // the normal leaves P through the top (bottom) edge when θ ≥ 45, at
    // p/tan θ from the boundary, and through the left (right) edge
    // otherwise, at p·tan θ from the normal.
    // The incident ray, θi = 90 − v, from the top or left edge to P.
    g.ForeColor(kIncident);
    g.PenWidth(2);
    if (v <= 45)
        g.DrawLine(p - 166 * std::tan(vd * kRad), 0, p, p);
    else
        g.DrawLine(0, p - 166 * std::tan((90 - vd) * kRad), p, p);

    // The reflected ray, the incident one's mirror image in the normal, from
    // the bottom or left edge to P.
    g.PenWidth(3);
    g.ForeColor(kReflected);
    if (v <= 45)
        g.DrawLine(p - 166 * std::tan(vd * kRad), 332, p, p);
    else
        g.DrawLine(0, p + 166 * std::tan((90 - vd) * kRad), p, p);

    g.PenWidth(2);
    g.ForeColor(kRefracted);

    // n₁·sin θi = n₂·sin θr. Between equal indices the ray goes straight on,
    // θr = θi exactly: through the sine and back, asin near 1 would turn 89º
    // into 88.9999999999998º.
    const bool sameIndex = n1 == n2 && std::isfinite(n1) && n1 != 0;
    const double theta = sameIndex ? 90 - vd : refractionAngle(n1 / n2, std::sin((90 - vd) * kRad));
    out.theta = theta;

    writeTexts(out.texts, in, n1, n2, theta <= 90 ? "θr: " + num::strDouble(theta) + kDegreeMark : "θr: ");

    // The refracted ray, from P to the right or bottom edge at θr from the
    // normal, along the boundary at 90º; none when θr is negative or has no
    // value.
    if (theta >= 0 && theta < 45)
        g.DrawLine(p, p, 332, p + 166 * std::tan(theta * kRad));
    else if (theta >= 45 && theta <= 90)
        g.DrawLine(p, p, p + 166 * std::tan((90 - theta) * kRad), 332);
    return out;
}

} // namespace velmora::optics
