#include "tools/motion/engine/motion.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::motion {

namespace {

std::string cell(double v)
{
    return num::format(v, "-#.00");
}

Sign signOf(double v)
{
    return v > 0 ? Sign::Positive : v < 0 ? Sign::Negative : Sign::Zero;
}

// x = v₀·t + ½·a·t² + x₀ and v = v₀ + a·t from t in single precision,
// each rounded to single precision.
double cellValue(const Motion &m, float t, int col)
{
    const double td = t;
    switch (col) {
    case 0: return td;
    case 1: return float(m.vi * td + 0.5 * m.A * td * td + m.xo);
    case 2: return float(m.vi + m.A * td);
    default: return m.A;
    }
}

TableRow rowAt(const Motion &m, float t)
{
    return {cell(cellValue(m, t, 0)), cell(cellValue(m, t, 1)), cell(cellValue(m, t, 2)), cell(cellValue(m, t, 3))};
}

} // namespace

float zoomFromSlider(int value)
{
    return float(value / 10.0);
}

std::string zoomLabel(float zoom)
{
    return " = " + num::format(double(zoom) * 100, "####") + "%";
}

MotionReadout motionReadout(const Motion &m, double X, double W)
{
    const float t = float(X * m.time / W);
    const double td = t;
    const float x = float(m.vi * td + (0.5 * m.A) * td * td + m.xo);
    const float v = float(m.vi + m.A * td);
    MotionReadout r;
    r.acceleration = "a =  " + num::format(m.A, "-#.00") + " m/s\u00b2";
    r.velocity = "v = " + num::format(v, "-#.00") + " m/s";
    r.position = "x = " + num::format(x, "-#.00") + " m";
    r.time = "t = " + num::format(td, "-#.00") + " s"; // a negative time span reads back negative
    r.xSign = signOf(x);
    r.vSign = signOf(v);
    r.aSign = signOf(float(m.A));
    return r;
}

float tableStep(const std::string &stepText)
{
    float s = float(num::val(stepText));
    if (!(s > 0))
        s = 0.01f;
    return s;
}

MotionTableRows motionTableRows(const Motion &m, const std::string &stepText)
{
    MotionTableRows r;
    r.step = tableStep(stepText);
    // N is a whole number (or infinite, or NaN); rows k = 0, 1, … while k < N + 1.
    const float N = float(std::ceil(m.time / double(r.step)));
    if (!(N >= 0))
        return r;
    r.stopped = double(N) + 1 > double(kMaxTableRows);
    r.count = r.stopped ? kMaxTableRows : int(N) + 1;
    return r;
}

std::string tableCell(const Motion &m, float step, int row, int col)
{
    // k in single precision, as the times are counted; exact below 2^24.
    return cell(cellValue(m, step * float(row), col));
}

TableRow tableRow(const Motion &m, float step, int row)
{
    return rowAt(m, step * float(row));
}

TableRow specificRow(const Motion &m, const std::string &timeText, bool absolute)
{
    float t = float(num::val(timeText));
    if (absolute)
        t = std::fabs(t);
    return rowAt(m, t);
}

} // namespace velmora::motion
