#include "tools/calculators/engine/quadratic.h"

#include "platform/num/num.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace velmora::calculators {

namespace {
// True when a stroke from (x1, y1) to (x2, y2) cannot touch a w × h canvas.
bool offCanvas(double x1, double y1, double x2, double y2, int w, int h)
{
    const double m = 4;  // pen width and rounding
    return (x1 < -m && x2 < -m) || (y1 < -m && y2 < -m) || (x1 > w + m && x2 > w + m) || (y1 > h + m && y2 > h + m);
}
float coefficient(std::string_view text) { return static_cast<float>(num::val(text)); }
std::string single(float v) { return num::strSingle(v); }

// A number of the complex roots' fraction: "-#.00", which keeps 2.00 or
// -12.35 as they are, unless that keeps fewer than three significant digits
// of a number that is not 0 (.77 for 0.7746, .00 for 0.002); such a number is
// written as the real roots are, so that the fraction still reads as the
// roots. 0 stays ".00".
std::string fractionTerm(double v)
{
    const std::string masked = num::format(v, "-#.00");
    if (v == 0)
        return masked;
    int significant = 0;
    bool leading = true;
    for (char ch : masked) {
        if (ch < '0' || ch > '9')
            continue;
        if (ch != '0')
            leading = false;
        if (!leading)
            ++significant;
    }
    return significant >= 3 ? masked : single(static_cast<float>(v));
}
} // namespace

double quadraticDiscriminant(double aTyped, double bTyped, double cTyped)
{
    const float a = static_cast<float>(aTyped), b = static_cast<float>(bTyped), c = static_cast<float>(cTyped);
    // E = b·b − 4·a·c in double precision: the square of a single is exact
    // there, and a b·b rounded to single would lose the small root. The
    // choice between real and complex roots looks at E itself: rounded to
    // single, an E below about 7e-46 is 0, which took a = 1e-23, b = −3e-23,
    // c = 2e-23 (E = 1e-46, roots 2 and 1) for a double root.
    const double bb = double(b) * double(b), ac4 = (4.0 * double(a)) * double(c);
    const double E = bb - ac4;
    if (!std::isfinite(E))
        return E;  // b of 2e38: E stays infinite
    // A perfect square typed in decimals, (x − 9.8)² as 1, −19.6, 96.04, is
    // no perfect square once each coefficient is rounded to single: the
    // roundings move E 1.1e-5 off the 0 the typed numbers give, and its roots
    // to 9.8 ± 0.0017, or ± 0.0017i. An E no further from 0 than those
    // roundings moved it is that 0. Near 0, b² and 4ac of singles are close
    // and their difference is exact, so coefficients that single holds as
    // typed move nothing and keep their E: x² − 2001x + 1001000 has E = 1
    // and the roots 1001 and 1000, however large b² is beside it. Measuring
    // a move in double costs a few units of double of its term.
    const double unit = std::numeric_limits<double>::epsilon();
    double moved = 0;
    if (double(b) != bTyped)
        moved += std::fabs(bb - bTyped * bTyped) + 4 * unit * bb;
    if (double(a) != aTyped || double(c) != cTyped)
        moved += 4.0 * std::fabs(double(a) * double(c) - aTyped * cTyped) + 4 * unit * std::fabs(ac4);
    if (std::fabs(E) <= moved)
        return 0;
    return E;
}

QuadraticSolution solveQuadratic(std::string_view aText, std::string_view bText, std::string_view cText)
{
    const double aTyped = num::val(aText), bTyped = num::val(bText), cTyped = num::val(cText);
    const float a = static_cast<float>(aTyped), b = static_cast<float>(bTyped), c = static_cast<float>(cTyped);
    QuadraticSolution s;

    const double E = quadraticDiscriminant(aTyped, bTyped, cTyped);

    const float nb = -b;
    if (a == 0) {
        // b·x + c = 0: x = −c / b, unless there is no x at all.
        if (b != 0) {
            const float nc = -c;
            s.result1 = single(static_cast<float>(double(nc) / double(b)));
            s.warning = QuadraticWarning::Linear;
        }
    } else if (E > 0) {
        // x = (−b ± √E) / 2a. Where −b and ±√E nearly cancel, that sum loses
        // the small root, so only the root where they add is taken from it,
        // (−b − sign(b)·√E) / 2a with sign(0) = +1, and the other from the
        // product of the roots, c/a. That root is not 0, since E > 0 keeps b
        // and √E from both being 0. Each stays in the field the ± form gives
        // it: the "+" root first.
        const double twoA = 2.0 * double(a);
        const double far = b < 0 ? (double(nb) + std::sqrt(E)) / twoA : (double(nb) - std::sqrt(E)) / twoA;
        const double near = c == 0 ? 0.0 : double(c) / (double(a) * far);
        const double plus = b < 0 ? far : near, minus = b < 0 ? near : far;
        s.result1 = single(static_cast<float>(plus));
        s.result2 = single(static_cast<float>(minus));
    } else {
        // (−b ± i·√|E|) / 2a, written as an unreduced fraction.
        const float root = static_cast<float>(std::sqrt(std::fabs(E)));
        const std::string minusB = fractionTerm(nb);
        const std::string imag = fractionTerm(root);
        const std::string den = fractionTerm(2.0 * double(a));
        s.result1 = " (" + minusB + " + " + imag + "i)/" + den;
        s.result2 = " (" + minusB + " - " + imag + "i)/" + den;
        s.warning = E < 0 ? QuadraticWarning::Complex : QuadraticWarning::None;
    }

    // −b as the single it is, written like b in squareterm: 0.1 reads -0.1,
    // not the widened -0.100000001490116.
    s.bterm = single(nb);
    s.squareterm = "(" + single(b) + ")\u00B2 - 4(" + single(a) + ")(" + single(c) + ")";
    s.dterm = "2(" + single(a) + ")";
    return s;
}

int tickStep(int listIndex)
{
    static constexpr int steps[] = {1, 5, 10, 50, 100};
    return listIndex >= 0 && listIndex < 5 ? steps[listIndex] : 0;
}

draw::DrawList quadraticGraph(std::string_view aText, std::string_view bText, std::string_view cText, int sxi,
                              int syi, int tickIndex, int w, int h)
{
    const float a = coefficient(aText), b = coefficient(bText), c = coefficient(cText);
    const float sx = static_cast<float>(sxi), sy = static_cast<float>(syi);
    const int step = tickStep(tickIndex);
    const double cx = w / 2, cy = h / 2;

    draw::DrawList g;
    g.ForeColor(draw::rgb(175, 175, 175));
    g.PenWidth(1);
    g.DrawRect(0, 0, w, h);
    g.ForeColor(draw::rgb(100, 100, 100));
    g.DrawLine(cx, 0, cx, h);
    // The horizontal axis has always stopped six pixels short of the edge.
    g.DrawLine(0, 133, 260, 133);

    if (step != 0) {
        // A tick is a 2 × 7 (or 7 × 2) box, filled as its one-pixel frame
        // fills it; ticks that touch along a half-axis make one box, so a
        // tick every unit is four boxes and not 532.
        std::vector<std::pair<double, double>> spans[4];  // along x or y: start, end
        for (int i = 1; i <= 133; ++i) {
            if (i % step != 0)
                continue;
            const float fi = static_cast<float>(i);
            const double dx = fi * sx, dy = fi * sy;  // products in single precision
            spans[0].push_back({cx + dx, cx + dx + 2});
            spans[1].push_back({cx - dx, cx - dx + 2});
            spans[2].push_back({cy + dy, cy + dy + 2});
            spans[3].push_back({cy - dy, cy - dy + 2});
        }
        g.ForeColor(draw::rgb(150, 150, 150));
        for (int axis = 0; axis < 4; ++axis) {
            std::vector<std::pair<double, double>> &v = spans[axis];
            std::sort(v.begin(), v.end());
            for (size_t i = 0; i < v.size();) {
                double from = v[i].first, to = v[i].second;
                for (++i; i < v.size() && v[i].first <= to; ++i)
                    to = std::max(to, v[i].second);
                const bool alongX = axis < 2;
                const double x = alongX ? from : cx - 3, y = alongX ? cy - 3 : from;
                const double bw = alongX ? to - from : 7, bh = alongX ? 7 : to - from;
                if (!offCanvas(x, y, x + bw, y + bh, w, h))
                    g.FillRect(x, y, bw, bh);
            }
        }
    }

    if (a == 0 && b == 0 && c == 0)
        return g;
    g.ForeColor(draw::rgb(255, 0, 0));
    g.PenWidth(2);
    // x accumulates in single precision from −w/2, as the samples always have.
    // Samples lie a twentieth of a unit apart, many to a pixel: a stretch keeps
    // a sample once it lies a pixel from the last one kept, so the curve keeps
    // its shape to within a pixel with a point per pixel instead of twenty.
    const float stepX = 0.05f;
    float x = static_cast<float>(-w / 2);
    float prevx = 0, prevy = 0;
    const float half = static_cast<float>(w / 2);
    std::vector<draw::Point> stretch;
    draw::Point pending;
    bool hasPending = false;
    auto finish = [&] {
        if (hasPending)
            stretch.push_back(pending);
        hasPending = false;
        // A stretch wholly off the canvas draws nothing.
        bool seen = false;
        for (size_t i = 1; i < stretch.size() && !seen; ++i)
            seen = !offCanvas(stretch[i - 1].x, stretch[i - 1].y, stretch[i].x, stretch[i].y, w, h);
        if (seen)
            g.DrawPolyline(std::move(stretch));
        stretch.clear();
    };
    while (half > x) {
        x = x + stepX;
        const float y = -(((x * a) * x + x * b) + c);
        const double px = cx + double(sx * x), py = cy + double(sy * y);
        const bool finite = std::isfinite(px) && std::isfinite(py) && std::isfinite(prevx) && std::isfinite(prevy);
        if (!(prevx == 0 && prevy == 0) && std::fabs(y) <= h && finite) {
            // A line from the previous sample to this one.
            if (stretch.empty())
                stretch.push_back({prevx, prevy});
            pending = {px, py};
            hasPending = true;
            const draw::Point &kept = stretch.back();
            if (std::fabs(px - kept.x) >= 1 || std::fabs(py - kept.y) >= 1) {
                stretch.push_back(pending);
                hasPending = false;
            }
        } else if (!stretch.empty()) {
            finish();
        }
        prevx = static_cast<float>(px);
        prevy = static_cast<float>(py);
    }
    if (!stretch.empty())
        finish();
    return g;
}

} // namespace velmora::calculators
