#include "tools/projectiles/engine/motion.h"

#include <cmath>

namespace velmora::projectiles {

namespace {

bool usableStep(double h)
{
    return h > 0 && std::isfinite(h);
}

MotionRow idealRow(double vx0, double vy0, double g, double y0, double t)
{
    MotionRow r;
    r.t = t;
    r.vy = vy0 - g * t;
    r.angle = directionOfMotion(std::atan(r.vy / vx0) * kRadToDeg, vx0);
    r.x = vx0 * t;
    r.y = vy0 * t - (0.5 * g) * std::pow(t, 2) + y0;
    r.speed = std::sqrt(vx0 * vx0 + r.vy * r.vy);
    return r;
}

MotionRow dragRow(const DragPath &path, double t)
{
    MotionRow r;
    r.t = t;
    const double vx = path.vx(t);
    r.vy = path.vy(t);
    r.angle = directionOfMotion(std::atan(r.vy / vx) * kRadToDeg, vx);
    r.x = path.x(t);
    r.y = path.y(t);
    r.speed = std::sqrt(vx * vx + r.vy * r.vy);
    return r;
}

} // namespace

MotionTable idealMotionTable(const LaunchInputs &in, double T, double step)
{
    MotionTable table;
    const double thetaR = kDegToRad * in.theta;
    const double g = std::fabs(in.g);
    const double h = std::fabs(step);
    const double vx0 = in.v0 * std::cos(thetaR);
    const double vy0 = in.v0 * std::sin(thetaR);
    if (!(T > 0)) {
        table.end = TableEnd::NoFlight;
        return table;
    }
    if (!usableStep(h)) {
        table.end = TableEnd::StepRefused;
        return table;
    }
    float t = 0;
    while (T > double(t)) {
        const float next = float(double(t) + h);
        if (!(next > t)) {
            // The step is below the single-precision spacing of the time: the
            // table would never end.
            table.end = TableEnd::StepRefused;
            return table;
        }
        if (table.rows.size() >= kMaxTableRows) {
            table.end = TableEnd::Capped;
            return table;
        }
        t = next;
        table.rows.push_back(idealRow(vx0, vy0, g, in.y0, double(t)));
    }
    return table;
}

MotionTable dragMotionTable(const LaunchInputs &in, std::optional<double> dragTime, double step)
{
    MotionTable table;
    const DragPath path = mainDragPath(in);
    const double h = std::fabs(step);
    const double Td = dragTime.value_or(0);
    if (!(Td > 0)) {
        table.end = TableEnd::NoFlight;
        return table;
    }
    if (!usableStep(h)) {
        table.end = TableEnd::StepRefused;
        return table;
    }
    double t = 0;
    while (Td > t) {
        const double next = t + h;
        if (!(next > t)) {
            table.end = TableEnd::StepRefused;
            return table;
        }
        if (table.rows.size() >= kMaxTableRows) {
            table.end = TableEnd::Capped;
            return table;
        }
        t = next;
        table.rows.push_back(dragRow(path, t));
    }
    return table;
}

MotionRow idealMotionAt(const LaunchInputs &in, double t)
{
    const double thetaR = in.theta * kDegToRad;
    const double vx0 = in.v0 * std::cos(thetaR);
    const double vy0 = in.v0 * std::sin(thetaR);
    return idealRow(vx0, vy0, std::fabs(in.g), in.y0, t);
}

MotionRow dragMotionAt(const LaunchInputs &in, double t)
{
    return dragRow(mainDragPath(in), t);
}

} // namespace velmora::projectiles
