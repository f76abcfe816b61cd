#include "tools/orbits/engine/diagram.h"

#include "platform/num/num.h"

#include <cmath>
#include <cstdlib>

namespace velmora::orbits {

namespace {
struct Halves {
    long long a, b;
};
Halves halves(int s1, int s2)
{
    return {num::toInt64(s1 / 2.0), num::toInt64((400 - s2) / 2.0)};
}
} // namespace

long long focalOffset(int s1, int s2)
{
    const Halves h = halves(s1, s2);
    const long long d = h.a * h.a - h.b * h.b;
    return num::toInt64(std::sqrt(double(std::llabs(d))));
}

draw::DrawList orbitDiagram(int s1, int s2)
{
    const Halves h = halves(s1, s2);
    const long long c = focalOffset(s1, s2);
    const double half1 = s1 / 2.0;
    const double half2 = s2 / 2.0;

    draw::DrawList g;
    g.ForeColor(kSky);
    g.FillRect(0, 0, 400, 400);
    g.ForeColor(kOrbitLine);
    g.DrawOval(200 - half1, half2, s1, 400 - s2);

    const bool wide = h.b < h.a;
    const bool tall = h.a < h.b;
    g.ForeColor(wide ? kMajorAxis : tall ? kMinorAxis : kCircleAxes);
    g.DrawLine(200 - half1, 200, 200 + half1, 200);
    g.ForeColor(tall ? kMajorAxis : wide ? kMinorAxis : kCircleAxes);
    g.DrawLine(200, half2, 200, 400 - half2);

    const double cc = double(c);
    if (wide) {
        g.ForeColor(kSun);
        // Centred on the focus (200 − c, 200) as in the tall case, so the
        // sun's distance from the centre is the focus distance drawn.
        g.FillOval(195 - cc, 196, 10, 10);
        g.ForeColor(kEmptyFocus);
        g.FillOval(196 + cc, 198, 6, 6);
    } else if (tall) {
        g.ForeColor(kSun);
        g.FillOval(195, 195 + cc, 10, 10);
        g.ForeColor(kEmptyFocus);
        g.FillOval(198, 198 - cc, 6, 6);
    } else {
        g.ForeColor(kSun);
        g.FillOval(196, 196, 10, 10);
    }
    return g;
}

Readout cursorReadout(double a, double b, int s1, int s2, long long mouseX)
{
    // The picture keeps the longer axis along its longer extent, whichever of
    // A and B the fields hold it in: a slider move that makes the orbit taller
    // than wide puts A up the picture.
    const double major = a > b ? a : b;
    const double minor = a > b ? b : a;
    const bool wide = s1 >= 400 - s2;
    const double across = wide ? major : minor;
    const double up = wide ? minor : major;

    const double mx = double(mouseX);
    double f = 0;
    if (mouseX < 200)
        f = (mx - 200) / 200;
    else if (mouseX > 200)
        f = 1 - (400 - mx) / 200;
    const double x = (400.0 / s1) * f * across;
    // The column of the ellipse's end, |X − 200| = S1/2, is x = ±across by
    // hand, where the ellipse meets its axis: y is 0. The rounding of f and
    // of 400/S1 leaves x²/across² a hair either side of 1, and beyond it the
    // root has no value ("NaN" at one end column in seven). Any other column
    // lies at least a pixel inside or outside the end, far beyond rounding.
    const bool atEnd = s1 > 0 && 2 * std::fabs(mx - 200) == double(s1);
    const double q = x * x / (across * across);
    const double y = (atEnd && std::isfinite(q) ? 0.0 : std::sqrt(1 - q)) * up;
    return {"X: " + num::format(x, "#.##0") + " AU", "Y: " + num::format(y, "#.##0") + " AU"};
}

} // namespace velmora::orbits
