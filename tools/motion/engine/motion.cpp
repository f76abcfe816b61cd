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

TableRow rowAt(const Motion &m, float t)
{
    const double td = t;
    const float x = float(m.vi * td + 0.5 * m.A * td * td + m.xo);
    const float v = float(m.vi + m.A * td);
    return {cell(td), cell(x), cell(v), cell(m.A)};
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
    r.time = "t = " + num::format(td, "#.00") + " s";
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

std::vector<TableRow> motionTable(const Motion &m, const std::string &stepText)
{
    const float s = tableStep(stepText);
    const float N = float(std::ceil(m.time / double(s)));
    std::vector<TableRow> rows;
    if (!std::isfinite(N))
        return rows;
    // k counts in single precision as the times do; the cap keeps a huge
    // span or a tiny step from building an endless table.
    for (float k = 0; double(k) < double(N) + 1 && int(rows.size()) < kMaxTableRows; k += 1)
        rows.push_back(rowAt(m, s * k));
    return rows;
}

TableRow specificRow(const Motion &m, const std::string &timeText, bool absolute)
{
    float t = float(num::val(timeText));
    if (absolute)
        t = std::fabs(t);
    return rowAt(m, t);
}

} // namespace velmora::motion
