#include "tools/orbits/engine/quantities.h"

#include "tools/orbits/engine/planets.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::orbits {

namespace {
std::string caption(const char *prefix, double v, const char *mask, const char *suffix)
{
    return std::string(prefix) + num::format(v, mask) + suffix;
}
} // namespace

OrbitTexts orbitTexts(double a, double b, double e)
{
    const double s = std::sqrt((3 * a + b) * (a + 3 * b));
    const double t = std::sqrt(a * a * a);
    const double c = kPi * (3 * (a + b) - s);
    const double v = (c * kMetresPerAU) / (t * 60 * 60 * 24 * 365);
    const double major = a > b ? a : b;

    OrbitTexts out;
    out.period = caption("Orbital Period: ", t, "#.##0", " yr");
    out.circumference = caption("Circumference: ", c, "#.##0", " AU");
    // With A = 0 the speed would divide by a period of 0: the two labels show
    // their captions alone.
    out.scale = a != 0 ? caption("Scale: ", 2 * a, "#.##0", " AU") : "Scale:";
    out.velocity = a != 0 ? caption("Average Velocity: ", v, "#", " m/s") : "Average Velocity:";
    out.perihelion = caption("Perihelion: ", (1 - e) * major, "#.##", " AU");
    out.aphelion = caption("Aphelion: ", (1 + e) * major, "#.##", " AU");
    // c = e·M, from the same e and M as the perihelion and aphelion, so the
    // focus lies (aphelion − perihelion)/2 from the centre. √(M² − m²) would
    // take B as its field shows it, four decimals, and for a near-circle that
    // rounding swamps c: Venus's B rounds back to A, leaving no focus at all.
    out.focus = caption("Focus Distance: ", e * major, "#.###", " AU");
    return out;
}

ScrollTexts scrollShape(int s1, int s2, double graphscale)
{
    const double x = s1;
    const double y = 400 - double(s2);
    double e = 0;
    if (x > y)
        e = std::sqrt(1 - (y * y) / (x * x));
    else if (y > x)
        e = std::sqrt(1 - (x * x) / (y * y));
    const double across = double(s1) / 400 * graphscale;
    const double up = (400 - double(s2)) / 400 * graphscale;
    ScrollTexts out;
    // Every eccentricity shows its digits: the perihelion and aphelion are
    // computed from this text, so an eccentricity cut to 0 would put them at
    // A while the axes shown make an ellipse. A circle still reads "0".
    out.ecc = e > 0 ? num::format(e, "#.###0") : "0";
    out.a = num::format(across > up ? across : up, "#.###0");
    out.b = num::format(across > up ? up : across, "#.###0");
    return out;
}

CalculateResult calculateOrbit(double a, double b)
{
    CalculateResult out;
    out.minorLarger = b > a;
    double r = 1;
    if (a > b)
        r = (b + b) / (a + a);
    else if (b > a)
        r = (a + a) / (b + b);
    out.graphscale = a;
    double e = 0;
    if (a != b) {
        const double major = a > b ? a : b;
        const double minor = a > b ? b : a;
        e = std::sqrt(1 - (minor / major) * (minor / major));
    }
    out.ecc = num::format(e, "#.###0");
    out.slider2 = verticalSliderFor(r);
    return out;
}

std::string auToMetresText(double au) { return num::format(kMetresPerAU * au, "#.####e+"); }

std::string metresToAuText(double metres) { return num::format(metres / kMetresPerAU, "#.##0"); }

} // namespace velmora::orbits
