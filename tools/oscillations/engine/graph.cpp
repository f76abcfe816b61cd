#include "tools/oscillations/engine/graph.h"

#include <cmath>
#include <vector>

namespace velmora::oscillations {

namespace {

constexpr int kGridX[] = {62, 125, 126, 187, 250, 251, 312, 375, 376, 437};

template <class F>
std::vector<draw::Point> samples(double dt, F &&valueAt)
{
    std::vector<draw::Point> pts;
    pts.reserve(kGraphWidth + 1);
    for (int i = 0; i <= kGraphWidth; ++i)
        pts.push_back({double(i), valueAt(i * dt)});
    return pts;
}

} // namespace

double zoomFactor(double percent)
{
    return percent / 100;
}

draw::DrawList oscillationGraph(const GraphRequest &req)
{
    draw::DrawList g;
    const int W = kGraphWidth, H = kGraphHeight;
    const int c = (H + 1) / 2;

    g.ForeColor(draw::rgb(255, 255, 255));
    g.FillRect(1, 1, W - 1, H - 1);
    g.ForeColor(draw::rgb(0, 0, 0));
    g.DrawLine(0, c, W, c);
    g.ForeColor(draw::rgb(180, 222, 255));
    for (int x : kGridX)
        g.DrawLine(x, 0, x, 300);
    g.ForeColor(draw::rgb(0, 0, 0));
    g.DrawRect(0, 0, W - 1, H - 1);

    const double dt = timeStep(req.row);
    Oscillator o = req.osc;
    o.A = 0.3 * req.osc.A;
    const double mult = req.mult;
    auto row = [mult](double q) { return 150 - mult * q; };

    if (req.showX) {
        g.ForeColor(kPositionColor);
        g.PenWidth(2);
        g.DrawPolyline(samples(dt, [&](double t) { return row(motionAt(o, t).x); }));
    }
    if (req.showV) {
        g.ForeColor(kVelocityColor);
        g.PenWidth(2);
        g.DrawPolyline(samples(dt, [&](double t) { return row(motionAt(o, t).v); }));
    }
    if (req.showA) {
        g.ForeColor(kAccelerationColor);
        g.PenWidth(2);
        g.DrawPolyline(samples(dt, [&](double t) { return row(motionAt(o, t).a); }));
    }
    // The spare page's two waves take whatever colour and width the curves
    // left; with their fields empty they lie on the centre row.
    if (!req.showA)
        g.ForeColor(kVelocityColor);
    for (auto [Ak, fk] : {std::pair{req.A2, req.f2}, std::pair{req.A3, req.f3}})
        g.DrawPolyline(samples(dt, [&](double t) { return 150 - Ak * mult * std::cos(2 * 3.141592 * fk * t); }));
    return g;
}

} // namespace velmora::oscillations
