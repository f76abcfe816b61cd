#include "tools/spectrum/engine/spectrum.h"

#include "platform/num/num.h"

#include <algorithm>
#include <cmath>

namespace velmora::spectrum {

namespace {
struct Band {
    double above, below; // hertz, both exclusive
    const char *name;
};
// Visible light is 750 to 400 nm, 4.0e14 to 7.5e14 Hz, the span the spectrum
// picture paints as its rainbow: the red hydrogen line at 656 nm is visible,
// 300 nm is ultraviolet.
constexpr Band kBands[] = {
    {5e5, 2e6, "AM Radio"},
    {2e6, 5e7, "Shortwave Radio"},
    {5e7, 8e8, "Television & FM Radio"},
    {8e8, 2e10, "Microwaves Radar"},
    {2e10, 2e12, "Telemetry"},
    {2e12, 4.0e14, "Infared"},
    {4.0e14, 7.5e14, "Visible Light"},
    {7.5e14, 5e16, "Ultraviolet"},
    {5e16, HUGE_VAL, "X-Rays and Gamma Rays"},
};

int clampSlider(int v)
{
    return std::clamp(v, 0, kSliderMax);
}
} // namespace

double wavelengthAt(int sliderValue)
{
    const float t = float(kSliderMax - clampSlider(sliderValue));
    return 1e-11 * std::exp(32.2361913 * (double(t) / 1000.0));
}

float frequencyAt(int sliderValue)
{
    return float(3e8 / wavelengthAt(sliderValue));
}

std::string bandName(double f)
{
    for (const Band &b : kBands)
        if (b.above < f && f < b.below)
            return b.name;
    return "";
}

Reading readingAt(int sliderValue)
{
    const float f = frequencyAt(sliderValue);
    Reading r;
    r.frequency = "Frequency: " + num::format(double(f), "##.#e") + " Hz";
    r.wavelength = "Wavelength: " + num::format(wavelengthAt(sliderValue), "##.#e") + " m";
    r.band = bandName(double(f));
    return r;
}

draw::DrawList waveDrawing(std::int64_t freqVal, double canvasHeight)
{
    draw::DrawList d;
    d.PenWidth(3);
    d.ForeColor(draw::rgb(255, 0, 0));
    const double half = canvasHeight / 2;
    float previous = float(half);
    for (float x = 0; x < 500; x += 1) {
        const float y = float(half + (half - 10) * std::sin(double(x) * double(freqVal) / 2000.0) + 5);
        d.DrawLine(double(x) - 1, previous, x, y);
        previous = y;
    }
    return d;
}

double markerX(int sliderValue)
{
    const float p = float(double(kSliderMax - clampSlider(sliderValue)) / 1000.0 + 0.05);
    return 585 - 585 * double(p) + 95;
}

draw::DrawList markerDrawing(int sliderValue)
{
    draw::DrawList d;
    d.ForeColor(draw::rgb(255, 155, 0));
    d.PenWidth(3);
    const double x = markerX(sliderValue);
    d.DrawLine(x, 105, x, 190);
    return d;
}

} // namespace velmora::spectrum
