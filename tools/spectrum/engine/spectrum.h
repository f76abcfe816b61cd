#pragma once
// The electromagnetic spectrum swept by one slider of 1000 steps: the
// wavelength (metres) over fourteen decades on a logarithmic scale, the
// frequency (hertz) of light of that wavelength, the band the frequency lies
// in, a sine wave whose density follows the slider, and a marker on the
// picture of the spectrum.
//
// Precision: the reversed slider step and the frequency are single precision,
// the wavelength double; the wave's points are single precision, computed in
// double; the marker's fraction p is single precision.
#include "platform/draw/drawlist.h"

#include <cstdint>
#include <string>

namespace velmora::spectrum {

inline constexpr int kSliderMax = 1000;

// λ = 1e-11 · e^(32.2361913 · (1000 − v) / 1000)   (metres; 32.2361913 ≈ 14 ln 10)
// 1e-11 m at v = 1000, just under 1e3 m at v = 0.
double wavelengthAt(int sliderValue);

// f = 3e8 / λ   (hertz, kept in single precision)
float frequencyAt(int sliderValue);

// The band a frequency lies in, bounds exclusive; "" below the lowest band
// (5e5 Hz and under) and exactly on a bound, which no slider value reaches.
// Visible light is 4.0e14 to 7.5e14 Hz (750 to 400 nm).
std::string bandName(double frequencyHz);

// What the window shows for one slider position.
struct Reading {
    std::string frequency;  // "Frequency: 3e19 Hz"
    std::string wavelength; // "Wavelength: 1e-11 m"
    std::string band;       // "X-Rays and Gamma Rays", or "" below the lowest band
};
// The reading for a slider value (clamped to 0..1000).
Reading readingAt(int sliderValue);

// The wave on a canvas of the given height: red, pen 3, 500 segments from
// x = −1 to 499, y = H/2 + (H/2 − 10)·sin(x·freqVal/2000) + 5   (pixels).
draw::DrawList waveDrawing(std::int64_t freqVal, double canvasHeight);

// x = 680 − 585·p, p = (1000 − v)/1000 + 0.05   (window pixels)
double markerX(int sliderValue);

// The orange marker over the spectrum picture, from y 105 to 190.
draw::DrawList markerDrawing(int sliderValue);

} // namespace velmora::spectrum
