#include "tools/thermo/engine/graphs.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::thermo {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kFrame{100, 100, 100};
constexpr Rgb kCanvasGrid{212, 233, 255};
constexpr Rgb kPictureGrid{238, 243, 254};
constexpr Rgb kLabel{180, 180, 180};

DrawOp line(Rgb c, double x1, double y1, double x2, double y2)
{
    return DrawOp{DrawOp::Kind::Line, c, x1, y1, x2, y2, {}};
}

DrawOp box(DrawOp::Kind k, Rgb c, double x, double y, double w, double h)
{
    return DrawOp{k, c, x, y, w, h, {}};
}

// The grid over a W × H area: horizontal lines 30 pixels apart counted out
// from the middle row m = ceil(H / 2), with no line on m itself, so the two
// middle lines stand 60 apart; vertical lines every 30 pixels from x = 0.
void grid(Rgb c, DrawList &out)
{
    const int w = kCanvasWidth, h = kCanvasHeight;
    const int m = (h + 1) / 2;
    for (int y = m; y > 0;) {
        y -= 30;
        out.push_back(line(c, 0, y, w, y));
    }
    for (int y = m; y < h;) {
        y += 30;
        out.push_back(line(c, 0, y, w, y));
    }
    for (int x = 0; x < w; x += 30)
        out.push_back(line(c, x, 0, x, h));
}

} // namespace

DrawList canvasBackground()
{
    DrawList out;
    out.push_back(box(DrawOp::Kind::FillRect, kWhite, 1, 1, kCanvasWidth - 1, kCanvasHeight - 1));
    grid(kCanvasGrid, out);
    out.push_back(box(DrawOp::Kind::Rect, kFrame, 0, 0, kCanvasWidth - 1, kCanvasHeight - 1));
    return out;
}

float labelTemperature(int k, float ta0, float tb0)
{
    const bool aHotter = ta0 > tb0;
    const float hot = aHotter ? ta0 : tb0;
    const float cold = aHotter ? tb0 : ta0;
    const double y = 30.0 * k - 1.0;
    return float(double(hot) - double(hot - cold) * y / double(kPictureSize));
}

std::string labelText(int k, float ta0, float tb0)
{
    return num::format(labelTemperature(k, ta0, tb0), "##.#");
}

DrawList pictureBackground(Graph g, float ta0, float tb0)
{
    DrawList out;
    out.push_back(box(DrawOp::Kind::FillRect, kWhite, 1, 1, kCanvasWidth - 1, kCanvasHeight - 1));
    if (g == Graph::Temperature)
        for (int k = 1; k <= 13; ++k)
            out.push_back(DrawOp{DrawOp::Kind::Text, kLabel, 5, 30.0 * k - 2, 0, 0, labelText(k, ta0, tb0)});
    grid(kPictureGrid, out);
    // The temperature graph's frame is grey; the others keep the grid colour.
    out.push_back(box(DrawOp::Kind::Rect, g == Graph::Temperature ? kFrame : kPictureGrid, 0, 0, kCanvasWidth - 1,
                      kCanvasHeight - 1));
    return out;
}

void temperatureDots(const Dots &d, DrawList &out)
{
    // With equal start temperatures there is no scale to place them on.
    if (!d.temperature)
        return;
    const double first = d.aStartedHotter ? d.yA : d.yB;
    const double second = d.aStartedHotter ? d.yB : d.yA;
    out.push_back(box(DrawOp::Kind::Oval, kHotDot, d.x, first, 2, 2));
    out.push_back(box(DrawOp::Kind::Oval, kColdDot, d.x, second, 2, 2));
}

void entropyDots(const Dots &d, DrawList &out)
{
    out.push_back(box(DrawOp::Kind::Oval, kEntropyDot, d.x, d.ySA, 2, 2));
    out.push_back(box(DrawOp::Kind::Oval, kEntropyDot, d.x, d.ySB, 2, 2));
}

} // namespace velmora::thermo
