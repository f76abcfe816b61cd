#include "tools/thermo/engine/graphs.h"

#include "platform/num/num.h"

namespace velmora::thermo {

namespace {

constexpr draw::Color kWhite = draw::rgb(255, 255, 255);
constexpr draw::Color kFrame = draw::rgb(100, 100, 100);
constexpr draw::Color kCanvasGrid = draw::rgb(212, 233, 255);
constexpr draw::Color kPictureGrid = draw::rgb(238, 243, 254);
constexpr draw::Color kLabel = draw::rgb(180, 180, 180);

// The grid over a W × H area in the current colour: horizontal lines 30
// pixels apart counted out from the middle row m = ceil(H / 2), with no line
// on m itself, so the two middle lines stand 60 apart; vertical lines every
// 30 pixels from x = 0.
void grid(draw::DrawList &out)
{
    const int w = kCanvasWidth, h = kCanvasHeight;
    const int m = (h + 1) / 2;
    for (int y = m; y > 0;) {
        y -= 30;
        out.DrawLine(0, y, w, y);
    }
    for (int y = m; y < h;) {
        y += 30;
        out.DrawLine(0, y, w, y);
    }
    for (int x = 0; x < w; x += 30)
        out.DrawLine(x, 0, x, h);
}

void dot(draw::DrawList &out, draw::Color c, double x, double y)
{
    out.ForeColor(c);
    out.DrawOval(x, y, 2, 2);
}

} // namespace

draw::DrawList canvasBackground()
{
    draw::DrawList out;
    out.ForeColor(kWhite);
    out.FillRect(1, 1, kCanvasWidth - 1, kCanvasHeight - 1);
    out.ForeColor(kCanvasGrid);
    grid(out);
    out.ForeColor(kFrame);
    out.DrawRect(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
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

draw::DrawList pictureBackground(Graph g, float ta0, float tb0)
{
    draw::DrawList out;
    out.ForeColor(kWhite);
    out.FillRect(1, 1, kCanvasWidth - 1, kCanvasHeight - 1);
    if (g == Graph::Temperature) {
        out.ForeColor(kLabel);
        for (int k = 1; k <= 13; ++k)
            out.DrawString(labelText(k, ta0, tb0), 5, 30.0 * k - 2);
    }
    out.ForeColor(kPictureGrid);
    grid(out);
    // The temperature graph's frame is grey; the others keep the grid colour.
    if (g == Graph::Temperature)
        out.ForeColor(kFrame);
    out.DrawRect(0, 0, kCanvasWidth - 1, kCanvasHeight - 1);
    return out;
}

void temperatureDots(const Dots &d, draw::DrawList &out)
{
    // With equal start temperatures there is no scale to place them on.
    if (!d.temperature)
        return;
    dot(out, kHotDot, d.x, d.aStartedHotter ? d.yA : d.yB);
    dot(out, kColdDot, d.x, d.aStartedHotter ? d.yB : d.yA);
}

void entropyDots(const Dots &d, draw::DrawList &out)
{
    dot(out, kEntropyDot, d.x, d.ySA);
    dot(out, kEntropyDot, d.x, d.ySB);
}

} // namespace velmora::thermo
