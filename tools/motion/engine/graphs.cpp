#include "tools/motion/engine/graphs.h"

#include <cmath>

namespace velmora::motion {

namespace {

constexpr double kQuarterTurn = -1.57079632;

// The divisor D of the time lines: the span measured in the band's spacing.
double timeDivisor(double T)
{
    if (T <= 1)
        return 10 * T;
    if (T < 25)
        return T;
    if (T < 100)
        return T / 4;
    return T / 10;
}

// Marks per graph width: T up to 25 s, T/2 up to 50 s, T/5 beyond, none for
// a span of 0 or less.
float markCount(double T)
{
    if (!(T > 0))
        return 0;
    if (T <= 25)
        return float(T);
    if (T <= 50)
        return float(T / 2);
    return float(T / 5);
}

void valueLines(draw::DrawList &g, int W, int H, float Z)
{
    const float spacing = float(H * double(Z) / 16);
    if (!(spacing > 0) || !std::isfinite(spacing))
        return;
    const double count = std::ceil((H / 32.0) / Z);
    // Lines beyond the picture's edges show nothing; stop at the first pair
    // outside it, whatever the zoom.
    const double needed = std::ceil((H / 2.0) / spacing) + 1;
    const double m = std::min(count, needed);
    for (int k = 1; k <= m; ++k) {
        g.DrawLine(0, H / 2.0 + k * spacing, W, H / 2.0 + k * spacing);
        g.DrawLine(0, H / 2.0 - k * spacing, W, H / 2.0 - k * spacing);
    }
}

void frameAndTitles(draw::DrawList &g, int W, int H, const char *title, double titleY)
{
    g.ForeColor(kFrameColor);
    g.DrawRect(0, 0, W, H);
    g.PenWidth(3);
    g.DrawLine(0, H / 2.0, W, H / 2.0);
    g.DrawLine(0, 0, 0, H);
    g.TextSize(9);
    g.DrawString("Time (s) >", W - 48, H / 2.0 + 12);
    draw::TextShape s;
    s.text = title;
    s.size = 9;
    s.color = kFrameColor;
    s.rotation = kQuarterTurn;
    g.DrawObject(s, 15, titleY);
}

} // namespace

std::vector<double> timeLineColumns(double T, int W)
{
    std::vector<double> cols;
    const double D = timeDivisor(T);
    if (!(D - 1 > 0) || !std::isfinite(D))
        return cols; // an endless span has no spacing to mark
    const double lines = std::ceil(D - 1); // k = 1 … while k − 1 < D − 1
    if (lines <= W) {
        for (int k = 1; k - 1 < D - 1; ++k)
            cols.push_back(double(W * k) / D);
        return cols;
    }
    // More lines than columns: they fill every column from the first line
    // on, so one line per column draws the same picture.
    const double first = W / D;
    for (int c = int(std::ceil(first)); c < W; ++c)
        cols.push_back(c);
    return cols;
}

MotionGraphs motionGraphs(const GraphInputs &in)
{
    MotionGraphs out;
    draw::DrawList &px = out.position, &pv = out.velocity, &pa = out.acceleration;
    const int W = in.W, H = in.H;
    const double mid = H / 2.0;
    const Motion &m = in.motion;
    const double T = m.time;

    for (draw::DrawList *g : {&px, &pv, &pa}) {
        g->ForeColor(draw::rgb(255, 255, 255));
        g->FillRect(0, 0, W, H);
    }

    if (in.grid) {
        const std::vector<double> cols = timeLineColumns(T, W);
        for (draw::DrawList *g : {&px, &pv, &pa}) {
            g->ForeColor(kGridColor);
            for (double c : cols)
                g->DrawLine(c, 0, c, H);
        }
        valueLines(px, W, H, in.zoomA);
        valueLines(pv, W, H, in.ZoomB);
        valueLines(pa, W, H, in.ZoomC);
    }

    frameAndTitles(px, W, H, "Position (m) >", 35);
    frameAndTitles(pv, W, H, "Velocity (m/s) >", 40);
    frameAndTitles(pa, W, H, "Acceleration (m/s\u00b2) >", 45);

    // Position: a running time, and a segment only where the previous
    // column's value is not exactly 0 (so the point at t = 0 is never drawn).
    const double dt = T / W;
    const double N = std::ceil(W / double(markCount(T)));
    {
        double t = 0, p = 0;
        long long k = 0;
        for (int j = 1; j <= W; ++j) {
            t += dt;
            ++k;
            if (double(k) == N + 1)
                k = 1;
            const double y = (m.vi * t + m.xo + 0.5 * m.A * t * t) * in.zoomA;
            if (p != 0) {
                px.ForeColor(kPositionColor);
                px.DrawLine(j - 1, mid - p, j, mid - y);
                if (double(k) == N) {
                    px.ForeColor(m.A * t + m.vi >= 0 ? kForwardMark : kBackwardMark);
                    px.FillOval(j, mid - y - 1, 6, 6);
                }
            }
            p = y;
        }
    }
    {
        double t = 0, p = 0;
        pv.ForeColor(kVelocityColor);
        for (int j = 1; j <= W; ++j) {
            t += dt;
            const double y = (t * m.A + m.vi) * in.ZoomB;
            if (p != 0)
                pv.DrawLine(j - 1, mid - p, j, mid - y);
            p = y;
        }
    }
    const double r = mid - (5 * m.A) * in.ZoomC;
    pa.ForeColor(kAccelerationColor);
    pa.DrawLine(0, r, W, r);

    const double u = in.xtime / W;
    const double X = (u * (u * (0.5 * m.A * T) * T) + (u * (m.vi * T) + m.xo)) * in.zoomA;
    const double U = (u * (m.A * T) + m.vi) * in.ZoomB;
    for (draw::DrawList *g : {&px, &pv, &pa}) {
        g->ForeColor(kTracerColor);
        g->PenWidth(1.5);
    }
    if (in.tracer) {
        const double xt = in.xtime;
        px.DrawLine(0, mid - X, W, mid - X);
        px.DrawLine(xt, 0, xt, H);
        px.PenWidth(3);
        px.DrawOval(xt - 6, mid - X - 6, 12, 12);
        px.PenWidth(1);

        pv.DrawLine(xt, 0, xt, H);
        pv.DrawLine(0, mid - U, W, mid - U);
        pv.PenWidth(3);
        pv.DrawOval(xt - 6, mid - U - 6, 12, 12);

        pa.DrawLine(xt, 0, xt, H);
        pa.PenWidth(3);
        pa.DrawOval(xt - 6, r - 6, 12, 12);
    }
    return out;
}

} // namespace velmora::motion
