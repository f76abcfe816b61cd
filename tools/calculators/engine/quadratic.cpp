#include "tools/calculators/engine/quadratic.h"

#include "platform/num/num.h"

#include <cmath>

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
} // namespace

QuadraticSolution solveQuadratic(std::string_view aText, std::string_view bText, std::string_view cText)
{
    const float a = coefficient(aText), b = coefficient(bText), c = coefficient(cText);
    QuadraticSolution s;

    // E = b·b − 4·a·c: b·b in single precision, the rest in double.
    const float bb = b * b;
    const double E = double(bb) - (4.0 * double(a)) * double(c);
    const float D = static_cast<float>(E);

    const float nb = -b;
    if (a == 0) {
        // b·x + c = 0: x = −c / b, unless there is no x at all.
        if (b != 0) {
            const float nc = -c;
            s.result1 = single(static_cast<float>(double(nc) / double(b)));
            s.warning = QuadraticWarning::Linear;
        }
    } else if (D > 0) {
        // x = (−b ± √E) / 2a
        const double twoA = 2.0 * double(a);
        s.result1 = single(static_cast<float>((double(nb) + std::sqrt(E)) / twoA));
        s.result2 = single(static_cast<float>((double(nb) - std::sqrt(E)) / twoA));
    } else {
        // (−b ± i·√|E|) / 2a, written as an unreduced fraction.
        const float root = static_cast<float>(std::sqrt(std::fabs(E)));
        const std::string minusB = num::format(nb, "-#.00");
        const std::string imag = num::format(root, "-#.00");
        const std::string den = num::format(2.0 * double(a), "-#.00");
        s.result1 = " (" + minusB + " + " + imag + "i)/" + den;
        s.result2 = " (" + minusB + " - " + imag + "i)/" + den;
        s.warning = D < 0 ? QuadraticWarning::Complex : QuadraticWarning::None;
    }

    s.bterm = num::strDouble(-1.0 * double(b));
    s.squareterm = "(" + single(b) + ")\u00B2 - 4(" + single(a) + ")(" + single(c) + ")";
    s.dterm = "2(" + single(a) + ")";
    return s;
}

int tickStep(int listIndex)
{
    static constexpr int steps[] = {1, 5, 10, 50, 100};
    return listIndex >= 0 && listIndex < 5 ? steps[listIndex] : 0;
}

std::vector<GraphOp> quadraticGraph(std::string_view aText, std::string_view bText, std::string_view cText, int sxi,
                                    int syi, int tickIndex, int w, int h)
{
    const float a = coefficient(aText), b = coefficient(bText), c = coefficient(cText);
    const float sx = static_cast<float>(sxi), sy = static_cast<float>(syi);
    const int step = tickStep(tickIndex);
    const double cx = w / 2, cy = h / 2;

    std::vector<GraphOp> ops;
    ops.reserve(600 + 5400);
    auto rect = [&](int r, int g, int bl, double x, double y, double rw, double rh) {
        if (!offCanvas(x, y, x + rw, y + rh, w, h))
            ops.push_back({GraphOp::Rect, r, g, bl, 1, x, y, rw, rh});
    };
    auto line = [&](int r, int g, int bl, double pen, double x1, double y1, double x2, double y2) {
        ops.push_back({GraphOp::Line, r, g, bl, pen, x1, y1, x2, y2});
    };

    rect(175, 175, 175, 0, 0, w, h);
    line(100, 100, 100, 1, cx, 0, cx, h);
    // The horizontal axis has always stopped six pixels short of the edge.
    line(100, 100, 100, 1, 0, 133, 260, 133);

    if (step != 0) {
        for (int i = 1; i <= 133; ++i) {
            if (i % step != 0)
                continue;
            const float fi = static_cast<float>(i);
            const double dx = fi * sx, dy = fi * sy;  // products in single precision
            rect(150, 150, 150, cx + dx, cy - 3, 2, 7);
            rect(150, 150, 150, cx - dx, cy - 3, 2, 7);
            rect(150, 150, 150, cx - 3, cy + dy, 7, 2);
            rect(150, 150, 150, cx - 3, cy - dy, 7, 2);
        }
    }

    if (a == 0 && b == 0 && c == 0)
        return ops;
    // x accumulates in single precision from −w/2, as the samples always have.
    // Samples lie a twentieth of a unit apart, many to a pixel: a stroke runs
    // from sample to sample until it has gone a pixel, so the curve keeps its
    // shape to within a pixel with a line per pixel instead of twenty.
    const float stepX = 0.05f;
    float x = static_cast<float>(-w / 2);
    float prevx = 0, prevy = 0;
    const float half = static_cast<float>(w / 2);
    bool stroking = false;
    double fromX = 0, fromY = 0, toX = 0, toY = 0;
    auto stroke = [&] {
        if (stroking && (toX != fromX || toY != fromY) && !offCanvas(fromX, fromY, toX, toY, w, h))
            line(255, 0, 0, 2, fromX, fromY, toX, toY);
        fromX = toX;
        fromY = toY;
    };
    while (half > x) {
        x = x + stepX;
        const float y = -(((x * a) * x + x * b) + c);
        const double px = cx + double(sx * x), py = cy + double(sy * y);
        const bool finite = std::isfinite(px) && std::isfinite(py) && std::isfinite(prevx) && std::isfinite(prevy);
        if (!(prevx == 0 && prevy == 0) && std::fabs(y) <= h && finite) {
            // A line from the previous sample to this one.
            if (!stroking) {
                stroking = true;
                fromX = prevx;
                fromY = prevy;
            }
            toX = px;
            toY = py;
            if (std::fabs(toX - fromX) >= 1 || std::fabs(toY - fromY) >= 1)
                stroke();
        } else if (stroking) {
            stroke();
            stroking = false;
        }
        prevx = static_cast<float>(px);
        prevy = static_cast<float>(py);
    }
    stroke();
    return ops;
}

} // namespace velmora::calculators
