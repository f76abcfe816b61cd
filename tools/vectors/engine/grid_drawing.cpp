#include "tools/vectors/engine/grid_drawing.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::vectors {

namespace {
using draw::rgb;
constexpr draw::Color kCycle[8] = {rgb(38, 150, 127), rgb(38, 79, 127), rgb(191, 79, 53),  rgb(10, 181, 53),
                                   rgb(4, 160, 245),  rgb(245, 107, 25), rgb(138, 25, 228), rgb(189, 137, 81)};
float single(double v) { return static_cast<float>(v); }
} // namespace

draw::Color vectorColor(int i)
{
    return kCycle[((i - 1) % 8 + 8) % 8];
}

draw::DrawList gridPicture(GridState &s, const GridOptions &o, float unit, int width, int height)
{
    draw::DrawList d, front;
    gridBackground(d, s, o, width, height);
    gridForeground(front, s, o, unit, width, height);
    d.append(front);
    return d;
}

void gridBackground(draw::DrawList &d, GridState &s, const GridOptions &o, int width, int height)
{
    d.clear();
    const double W = width, H = height, g = s.gridsizevalue;
    const double cx = W / 2, cy = H / 2;

    // A fresh picture starts white.
    d.ForeColor(rgb(255, 255, 255));
    d.FillRect(0, 0, W, H);

    // Grid: no line through the centre; the main axes come later.
    d.ForeColor(rgb(180, 222, 255));
    d.PenWidth(1);
    if (g > 0) {
        for (int k = 1; k <= static_cast<int>(std::ceil(W / g)); ++k) {
            d.DrawLine(cx + k * g, 0, cx + k * g, H);
            d.DrawLine(cx - k * g, 0, cx - k * g, H);
        }
        for (int k = 1; k <= static_cast<int>(std::ceil(H / g)); ++k) {
            d.DrawLine(0, cy + k * g, W, cy + k * g);
            d.DrawLine(0, cy - k * g, W, cy - k * g);
        }
    }

    s.xfvector[0] = 0;
    s.yfvector[0] = 0;
    layOutTypedHeads(s, o.method);
    d.PenWidth(3);
    const int n = s.count();
    for (int i = 1; i <= n; ++i) {
        s.xivector[i] = s.xfvector[i - 1];
        s.yivector[i] = s.yfvector[i - 1];
        const double tx = single(cx + s.xivector[i]), ty = single(cy + s.yivector[i]);
        const double ex = single(cx + s.xfvector[i]), ey = single(cy + s.yfvector[i]);
        d.ForeColor(vectorColor(i));
        if (o.method == Method::HeadToTail)
            d.DrawLine(tx, ty, ex, ey);
        else
            d.DrawLine(cx, cy, ex, ey);
        d.FillOval(ex - 5, ey - 5, 10, 10);
        if (o.vectorNumbers)
            d.DrawString(num::strInt(i), ex + 12, ey + 12);
    }
    const double lx = s.xfvector[n], ly = s.yfvector[n]; // the last head, the origin when none

    d.ForeColor(rgb(200, 200, 200));
    d.PenWidth(2);
    if (o.method == Method::HeadToTail && o.secondaryAxes) {
        d.DrawLine(0, cy + ly, W, cy + ly);
        d.DrawLine(cx + lx, 0, cx + lx, H);
    }
}

void gridForeground(draw::DrawList &d, const GridState &s, const GridOptions &o, float unit, int width, int height)
{
    d.clear();
    const double W = width, H = height;
    const double cx = W / 2, cy = H / 2;
    // read-out factors: W/g·u and H/g·u
    const float fx = single(W / s.gridsizevalue * 1 * unit);
    const float fy = single(H / s.gridsizevalue * 1 * unit);
    const int n = s.count();
    const double lx = s.xfvector[n], ly = s.yfvector[n]; // the last head, the origin when none
    const double px = static_cast<double>(s.xposition), py = static_cast<double>(s.yposition);

    const double sx = o.method == Method::HeadToTail ? lx : 0;
    const double sy = o.method == Method::HeadToTail ? ly : 0;
    if (s.candidate) {
        d.PenWidth(1);
        d.ForeColor(rgb(75, 75, 75));
        if (o.guidelines) {
            d.DrawLine(cx + px, cy + sy, cx + px, cy + py);
            d.DrawLine(cx + sx, cy + py, cx + px, cy + py);
        }

        d.ForeColor(rgb(0, 0, 0));
        d.PenWidth(3);
        d.DrawLine(cx + sx, cy + sy, cx + px, cy + py);
        d.FillOval(cx + px - 5, cy + py - 5, 10, 10);
    }

    d.ForeColor(rgb(0, 0, 0));
    d.PenWidth(3);

    d.DrawLine(cx, 0, cx, H);
    d.DrawLine(0, cy, W, cy);

    d.PenWidth(1);
    d.ForeColor(rgb(125, 125, 125));
    d.DrawRect(0, 0, W, H);

    d.ForeColor(rgb(55, 55, 55));
    d.DrawString("From Origin: X =" + componentText(double(fx) * px / W) + ", " +
                     componentText(-double(fy) * py / H),
                 25, 20);

    if (o.overallVector && unit != 0 && std::isfinite(unit)) {
        d.PenWidth(7);
        d.ForeColor(rgb(255, 0, 0));
        d.TextSize(10);
        // The listed vectors plus the candidate: head to tail the end of the
        // chain at the pointer, from the origin the pointer moved by the sum.
        // Without a candidate (the manual table just changed) it is the sum
        // of the rows in both methods, as the overall row shows it.
        double ex = cx + px, ey = cy + py;
        if (!s.candidate || o.method == Method::FromOrigin) {
            const double ax = s.candidate ? px : 0, ay = s.candidate ? py : 0;
            // sum · g / u in double: the sum times g alone passes 3.4e38 in
            // single once the sum passes 1.36e37, a length the grid still
            // draws at such a unit.
            ex = cx + ax + double(s.vxsum) * s.gridsizevalue / unit;
            ey = cy + ay - double(s.vysum) * s.gridsizevalue / unit;
        }
        d.DrawLine(cx, cy, ex, ey);
        d.FillOval(ex - 5, ey - 5, 10, 10);
        d.DrawString("Overall Vector", ex + 15, ey + 15);
    }
}

} // namespace velmora::vectors
