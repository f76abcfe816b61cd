#include "tools/thermo/engine/graphs.h"

#include "platform/num/num.h"

#include <algorithm>
#include <cmath>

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

EntropyScale entropyScale(double low, double high)
{
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (!std::isfinite(low) || !std::isfinite(high) || high - low == 0 || !std::isfinite(high - low))
        return {};
    // Twelve squares lie between the first and the thirteenth line.
    const double least = (high - low) / 12;
    double decade = std::pow(10.0, std::floor(std::log10(least)));
    if (!(decade > 0))
        return {};
    for (;;) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * decade;
            if (step < least)
                continue;
            const double lowLine = std::floor(low / step), highLine = std::ceil(high / step);
            if (highLine - lowLine > 12)
                continue;
            const auto spare = std::int64_t(12 - (highLine - lowLine));
            return EntropyScale{std::int64_t(highLine) + 1 + spare / 2, step};
        }
        decade *= 10;
    }
}

std::string entropyLabelText(const EntropyScale &scale, int k)
{
    return num::strSingle(float(scale.value(k)));
}

draw::DrawList pictureBackground(Graph g, float ta0, float tb0, const EntropyScale &entropy)
{
    draw::DrawList out;
    out.ForeColor(kWhite);
    out.FillRect(1, 1, kCanvasWidth - 1, kCanvasHeight - 1);
    if (g == Graph::Temperature || g == Graph::Entropy) {
        out.ForeColor(kLabel);
        for (int k = 1; k <= 13; ++k)
            out.DrawString(g == Graph::Temperature ? labelText(k, ta0, tb0) : entropyLabelText(entropy, k), 5,
                           30.0 * k - 2);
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

void entropyDots(const Dots &d, const EntropyScale &scale, draw::DrawList &out)
{
    dot(out, kEntropyDot, d.x, scale.y(d.sa));
    dot(out, kEntropyDot, d.x, scale.y(d.sb));
}

draw::DrawList entropyPicture(const EntropyScale &scale, const std::vector<Sample> &rows, float span)
{
    draw::DrawList out = pictureBackground(Graph::Entropy, 0, 0, scale);
    out.ForeColor(kEntropyDot);
    // A long run puts many rows on one pixel: one dot there is the same picture.
    struct Pixel {
        double x = -1, y = -1;
    } lastA, lastB;
    auto place = [&out](Pixel &last, double x, double y) {
        const Pixel p{std::floor(x), std::floor(y)};
        if (p.x == last.x && p.y == last.y)
            return;
        last = p;
        out.DrawOval(x, y, 2, 2);
    };
    for (const Sample &s : rows) {
        const double x = double(s.time) / double(span) * kPictureSize;
        if (!(x <= kPictureSize) || x < -2)
            break; // the time only grows: every later row lies further out
        place(lastA, x, scale.y(s.sa));
        place(lastB, x, scale.y(s.sb));
    }
    return out;
}

} // namespace velmora::thermo
