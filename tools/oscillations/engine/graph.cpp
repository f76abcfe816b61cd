#include "tools/oscillations/engine/graph.h"

#include "tools/oscillations/engine/damped_turns.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

// Whether one point per column would misdraw the curve. It turns (or
// decays) through |−β + iω|·Δ radians a column, and between two columns its
// chord sags from it by at most |q''|·Δ²/8 ≤ R·e^(−βt)·(|−β + iω|·Δ)²/8
// pixels, R its height at t = 0. Past a quarter radian a column (one point
// a column then falls up to 0.8 % of the height short of a crest, and
// near a whole or half turn draws a flat line or a slower wave), or past
// half a pixel of sag, the curve is drawn column by column from its least
// to its greatest value. It keeps the point per column where a value is
// not finite, or where its phase is so large that double precision no
// longer follows it through a sixteenth of a radian or of its turn per
// column: its drawn value only jumps from one flat stretch to the next, as
// the graph has always shown.
bool drawnByRange(const DampedWave &q, double dt, double mult)
{
    const double span = kGraphWidth * dt;
    const double turn = std::hypot(q.omega, q.beta) * dt;
    const double height = std::hypot(q.P, q.Q) * std::abs(mult);
    const double reach = std::abs(q.delta) + 3 * std::numbers::pi + std::abs(q.omega * span);
    if (!std::isfinite(turn) || !std::isfinite(height) || !std::isfinite(reach) || height == 0 || turn == 0)
        return false;
    if (reach * 0x1p-52 > std::min(1.0, std::abs(q.omega * dt)) / 16)
        return false;
    const double envelope = std::max(1.0, std::exp(-q.beta * span)); // greatest over the graph
    return turn > 0.25 || !(height * envelope * turn * turn / 8 <= 0.5);
}

// The curve drawn column by column: column i stands for the time from
// i − 1/2 to i + 1/2 columns (within the graph's 0 to 500), and its points
// are its greatest and least values inside (where they are taken, in the
// order of time) and its value at its end, which the next column starts
// from. So the ink of each column spans exactly the rows the curve takes in
// that column's time, every one of them a value of the curve, and the curve
// starts at its own value at t = 0.
template <class F>
std::vector<draw::Point> rangeCurve(const DampedWave &q, double dt, F &&rowAt)
{
    std::vector<draw::Point> pts;
    pts.reserve(3 * (kGraphWidth + 1) + 1);
    pts.push_back({0, rowAt(0.0)});
    for (int i = 0; i <= kGraphWidth; ++i) {
        const double xa = std::max(0.0, i - 0.5), xb = std::min(double(kGraphWidth), i + 0.5);
        const Turns turns = turnsWithin(q, xa * dt, xb * dt);
        for (int k = 0; k < turns.count; ++k)
            pts.push_back({std::clamp(turns.t[k] / dt, xa, xb), rowAt(turns.t[k])});
        pts.push_back({xb, rowAt(xb * dt)});
    }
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

    const MotionWaves waves = motionWaves(o);
    const struct {
        bool shown;
        draw::Color color;
        const DampedWave &wave;
        double MotionValues::*value;
    } curves[] = {
        {req.showX, kPositionColor, waves.x, &MotionValues::x},
        {req.showV, kVelocityColor, waves.v, &MotionValues::v},
        {req.showA, kAccelerationColor, waves.a, &MotionValues::a},
    };
    for (const auto &c : curves) {
        if (!c.shown)
            continue;
        g.ForeColor(c.color);
        g.PenWidth(2);
        const auto rowAt = [&](double t) { return row(motionAt(o, t).*c.value); };
        g.DrawPolyline(drawnByRange(c.wave, dt, mult) ? rangeCurve(c.wave, dt, rowAt) : samples(dt, rowAt));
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
