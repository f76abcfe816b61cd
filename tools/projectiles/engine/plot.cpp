#include "tools/projectiles/engine/plot.h"

#include <cmath>

namespace velmora::projectiles {

namespace {

constexpr std::uint32_t kBackground = 0xFAFAFA;
constexpr std::uint32_t kGrid = 0x0080FF;
constexpr std::uint32_t kBorder = 0x7D7D7D;
constexpr std::uint32_t kTopLine = 0xC8C8C8;
constexpr std::uint32_t kIdealPath = 0x969696;
constexpr std::uint32_t kIdealDots = 0x000000;
constexpr std::uint32_t kDragPath = 0xFF0000;
constexpr std::uint32_t kCrosshair = 0xFF8000;

// A grid far denser than one line per pixel says nothing; stop well before
// the drawing itself would take noticeable time.
constexpr int kMaxGridLines = 4000;

struct Ops {
    std::vector<PlotOp> list;
    void color(std::uint32_t rgb) { list.push_back({PlotOp::Kind::SetColor, 0, 0, 0, 0, rgb}); }
    void pen(double w) { list.push_back({PlotOp::Kind::SetPenWidth, w, 0, 0, 0, 0}); }
    void add(PlotOp::Kind k, double a, double b, double c, double d) { list.push_back({k, a, b, c, d, 0}); }
};

bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// The one scale of both axes: 500 pixels for the larger of range and height.
struct Mapping {
    double R, Hmax;
    bool rangeScale;
    double px(double x) const { return rangeScale ? (x / R) * 500 : ((x / R) * 500) * (R / Hmax); }
    double py(double y) const { return rangeScale ? 500 - ((y / Hmax) * 500) * (Hmax / R) : 500 - (y / Hmax) * 500; }
};

} // namespace

std::vector<PlotOp> plotOps(const PlotRequest &req)
{
    Ops ops;
    const double W = req.width;
    const double H = req.height;

    ops.color(kBackground);
    ops.add(PlotOp::Kind::FillRect, 1, 1, W - 1, H - 1);

    const double step = 500 / req.cells;
    ops.color(kGrid);
    if (step > 0 && std::isfinite(step) && H / step < kMaxGridLines && W / step < kMaxGridLines) {
        double a = std::ceil(H);
        while (a > 0) {
            a = a - step;
            ops.add(PlotOp::Kind::Line, 0, a, W, a);
        }
        a = 0;
        while (a < W) {
            ops.add(PlotOp::Kind::Line, a, 0, a, H);
            a = a + step;
        }
    }

    ops.color(kBorder);
    ops.add(PlotOp::Kind::DrawRect, 0, 0, W, H);
    ops.color(kTopLine);
    ops.add(PlotOp::Kind::Line, 0, 1, W, 1);

    const IdealFlight &f = req.flight;
    const bool scaled = f.R > f.Hmax || f.Hmax > f.R;
    if (!scaled || !req.graphShown)
        return ops.list;

    const Mapping map{f.R, f.Hmax, f.R > f.Hmax};
    const DragPath drag = mainDragPath(req.inputs);
    const double T = f.T;
    const double Td = req.dragTime;
    float idealPrevX = 0, idealPrevY = 0;
    float dragPrevX = 0, dragPrevY = 0;

    for (int i = -19; i <= 1000; ++i) {
        const bool dot = i % 20 == 0;
        if (req.ideal) {
            const double u = double(i) / 500;
            const double px = map.px(idealSampleX(f, T, u));
            const double py = map.py(idealSampleY(f, req.inputs.y0, T, u));
            ops.color(kIdealPath);
            if (finite(px, py) && finite(idealPrevX, idealPrevY))
                ops.add(PlotOp::Kind::Line, idealPrevX, idealPrevY, px, py);
            idealPrevX = float(px);
            idealPrevY = float(py);
            if (dot) {
                ops.color(kIdealDots);
                ops.pen(2);
                if (finite(px, py))
                    ops.add(PlotOp::Kind::FillOval, px, py, 6, 6);
            }
        }
        if (req.drag) {
            const double td = (double(i) / 500) * Td;
            const double px = map.px(drag.x(td));
            const double py = map.py(drag.y(td));
            ops.color(kDragPath);
            if (finite(px, py) && finite(dragPrevX, dragPrevY))
                ops.add(PlotOp::Kind::Line, dragPrevX, dragPrevY, px, py);
            dragPrevX = float(px);
            dragPrevY = float(py);
            if (dot) {
                ops.pen(2);
                if (finite(px, py))
                    ops.add(PlotOp::Kind::FillOval, px, py, 6, 6);
            }
        }
    }

    if (req.crosshair) {
        const double r = map.rangeScale ? 1.0 : double(float(f.Hmax / f.R));
        const double mx = double(req.mouseX);
        const double u = r * mx / 500;
        const double y = idealSampleY(f, req.inputs.y0, T, u);
        const double py = map.py(y);
        ops.color(kCrosshair);
        ops.add(PlotOp::Kind::Line, mx, 0, mx, H);
        if (std::isfinite(py)) {
            ops.add(PlotOp::Kind::Line, 0, py, W, py);
            ops.add(PlotOp::Kind::DrawOval, mx - 9, py - 9, 20, 20);
        }
    }
    return ops.list;
}

} // namespace velmora::projectiles
