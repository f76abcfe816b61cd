#include "tools/projectiles/engine/plot.h"

#include <cmath>

namespace velmora::projectiles {

namespace {

constexpr draw::Color kBackground = 0xFAFAFA;
constexpr draw::Color kGrid = 0x0080FF;
constexpr draw::Color kBorder = 0x7D7D7D;
constexpr draw::Color kTopLine = 0xC8C8C8;
constexpr draw::Color kIdealPath = 0x969696;
constexpr draw::Color kIdealDots = 0x000000;
constexpr draw::Color kDragPath = 0xFF0000;
constexpr draw::Color kCrosshair = 0xFF8000;

// A grid far denser than one line per pixel says nothing; stop well before
// the drawing itself would take noticeable time.
constexpr int kMaxGridLines = 4000;

bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// The one scale of both axes: 500 pixels for the extent E, the larger of
// range and height (px = 500*x/E, py = 500 - 500*y/E). Only E divides, so a
// flight with no range (a ball dropped straight down) is drawn to scale too.
struct Mapping {
    double E;
    double px(double x) const { return (x / E) * 500; }
    double py(double y) const { return 500 - (y / E) * 500; }
};

} // namespace

draw::DrawList plotOps(const PlotRequest &req)
{
    draw::DrawList ops;
    const double W = req.width;
    const double H = req.height;

    ops.ForeColor(kBackground);
    ops.FillRect(1, 1, W - 1, H - 1);

    const double step = 500 / req.cells;
    ops.ForeColor(kGrid);
    if (step > 0 && std::isfinite(step) && H / step < kMaxGridLines && W / step < kMaxGridLines) {
        double a = std::ceil(H);
        while (a > 0) {
            a = a - step;
            ops.DrawLine(0, a, W, a);
        }
        a = 0;
        while (a < W) {
            ops.DrawLine(a, 0, a, H);
            a = a + step;
        }
    }

    ops.ForeColor(kBorder);
    ops.DrawRect(0, 0, W, H);
    ops.ForeColor(kTopLine);
    ops.DrawLine(0, 1, W, 1);

    const IdealFlight &f = req.flight;
    const std::optional<double> extent = f.extent();
    if (!extent || !req.graphShown)
        return ops;

    const Mapping map{*extent};
    const DragPath drag = mainDragPath(req.inputs);
    const double T = f.T;
    const bool dragPath = req.drag && req.dragTime.has_value();
    const double Td = req.dragTime.value_or(0);
    float idealPrevX = 0, idealPrevY = 0;
    float dragPrevX = 0, dragPrevY = 0;

    for (int i = -19; i <= 1000; ++i) {
        const bool dot = i % 20 == 0;
        if (req.ideal) {
            const double u = double(i) / 500;
            const double px = map.px(idealSampleX(f, T, u));
            const double py = map.py(idealSampleY(f, req.inputs.y0, T, u));
            ops.ForeColor(kIdealPath);
            if (finite(px, py) && finite(idealPrevX, idealPrevY))
                ops.DrawLine(idealPrevX, idealPrevY, px, py);
            idealPrevX = float(px);
            idealPrevY = float(py);
            if (dot) {
                ops.ForeColor(kIdealDots);
                ops.PenWidth(2);
                if (finite(px, py))
                    ops.FillOval(px, py, 6, 6);
            }
        }
        if (dragPath) {
            const double td = (double(i) / 500) * Td;
            const double px = map.px(drag.x(td));
            const double py = map.py(drag.y(td));
            ops.ForeColor(kDragPath);
            if (finite(px, py) && finite(dragPrevX, dragPrevY))
                ops.DrawLine(dragPrevX, dragPrevY, px, py);
            dragPrevX = float(px);
            dragPrevY = float(py);
            if (dot) {
                ops.PenWidth(2);
                if (finite(px, py))
                    ops.FillOval(px, py, 6, 6);
            }
        }
    }

    if (req.crosshair) {
        // The ideal path's time under the column: x = mx*E/500 = vx0*T*u.
        const double r = f.rangeSetsScale() ? 1.0 : double(float(f.Hmax / f.R));
        const double mx = double(req.mouseX);
        const double u = r * mx / 500;
        const double y = idealSampleY(f, req.inputs.y0, T, u);
        const double py = map.py(y);
        ops.ForeColor(kCrosshair);
        ops.DrawLine(mx, 0, mx, H);
        if (std::isfinite(py)) {
            ops.DrawLine(0, py, W, py);
            ops.DrawOval(mx - 9, py - 9, 20, 20);
        }
    }
    return ops;
}

} // namespace velmora::projectiles
