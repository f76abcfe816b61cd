// The spectrum engine: read-outs and band names along the slider, the wave and
// the marker, as the window draws them.
#include "tools/spectrum/engine/spectrum.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora;
using namespace velmora::spectrum;

TEST(SpectrumReadings, EndsAndMiddleOfTheSweep)
{
    struct Case {
        int slider;
        const char *frequency, *wavelength, *band;
    };
    const Case cases[] = {
        {1000, "Frequency: 3e19 Hz", "Wavelength: 1e-11 m", "X-Rays and Gamma Rays"},
        {500, "Frequency: 3e12 Hz", "Wavelength: 1e-4 m", "Infared"},
        {0, "Frequency: 3e5 Hz", "Wavelength: 1e3 m", ""},
        {670, "Frequency: 7.2e14 Hz", "Wavelength: 4.2e-7 m", "Visible Light"},
    };
    for (const Case &c : cases) {
        const Reading r = readingAt(c.slider);
        EXPECT_EQ(r.frequency, c.frequency) << c.slider;
        EXPECT_EQ(r.wavelength, c.wavelength) << c.slider;
        EXPECT_EQ(r.band, c.band) << c.slider;
    }
    EXPECT_DOUBLE_EQ(wavelengthAt(1000), 1e-11);
    EXPECT_LT(wavelengthAt(0), 1e3);
    EXPECT_GT(wavelengthAt(0), 0.9999e3);
    EXPECT_FLOAT_EQ(frequencyAt(1000), 3e19f);
}

TEST(SpectrumReadings, BandAtEverySliderValue)
{
    struct Range {
        int from, to;
        const char *band;
    };
    const Range ranges[] = {
        {0, 15, ""},
        {16, 58, "AM Radio"},
        {59, 158, "Shortwave Radio"},
        {159, 244, "Television & FM Radio"},
        {245, 344, "Microwaves Radar"},
        {345, 487, "Telemetry"},
        {488, 651, "Infared"},
        {652, 671, "Visible Light"},
        {672, 801, "Ultraviolet"},
        {802, 1000, "X-Rays and Gamma Rays"},
    };
    for (const Range &r : ranges)
        for (int v = r.from; v <= r.to; ++v)
            EXPECT_EQ(readingAt(v).band, r.band) << "slider " << v;
}

TEST(SpectrumReadings, VisibleLightIs750To400Nanometres)
{
    struct Case {
        double frequency; // Hz
        const char *band;
    };
    const Case cases[] = {
        {3e8 / 656e-9, "Visible Light"}, // the red hydrogen line
        {3e8 / 700e-9, "Visible Light"},
        {3e8 / 420e-9, "Visible Light"},
        {3e8 / 300e-9, "Ultraviolet"},
        {3e8 / 800e-9, "Infared"},
        {3.99e14, "Infared"},
        {4.01e14, "Visible Light"},
        {7.49e14, "Visible Light"},
        {7.51e14, "Ultraviolet"},
        {1e15, "Ultraviolet"},
        {5e14, "Visible Light"},
        // Every bound is exclusive: a frequency exactly on one names no band,
        // the new visible bounds as much as the others.
        {4.0e14, ""},
        {7.5e14, ""},
        {2e12, ""},
        {5e16, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bandName(c.frequency), c.band) << c.frequency;
}

TEST(SpectrumReadings, TheMarkerStandsOnTheRainbowExactlyWhenTheBandIsVisibleLight)
{
    // The picture's bands sit where the marker stands for their wavelengths:
    // x = 680 − 585·(log10(λ / 1e-11) / 14 + 0.05); its rainbow runs from 750 to 400 nm.
    auto xOf = [](double lambda) { return 680 - 585 * (std::log10(lambda / 1e-11) / 14 + 0.05); };
    const double red = xOf(750e-9), violet = xOf(400e-9);
    for (int v = 0; v <= kSliderMax; ++v) {
        const bool onRainbow = red < markerX(v) && markerX(v) < violet;
        EXPECT_EQ(onRainbow, readingAt(v).band == "Visible Light") << "slider " << v << " x " << markerX(v);
    }
}

TEST(SpectrumReadings, OutOfRangeSliderValuesAreClamped)
{
    EXPECT_EQ(readingAt(-5).frequency, readingAt(0).frequency);
    EXPECT_EQ(readingAt(5000).wavelength, readingAt(1000).wavelength);
    EXPECT_DOUBLE_EQ(markerX(-1), markerX(0));
}

TEST(SpectrumDrawing, WaveSwingsAboutTheMiddleWithTheSliderDensity)
{
    const draw::DrawList flat = waveDrawing(0, 70);
    ASSERT_EQ(flat.size(), 502u); // pen width, colour, 500 segments
    auto it = flat.begin();
    EXPECT_EQ(it->kind, draw::Op::Kind::PenWidth);
    EXPECT_EQ(it->a, 3);
    ++it;
    EXPECT_EQ(it->kind, draw::Op::Kind::ForeColor);
    EXPECT_EQ(it->color, draw::rgb(255, 0, 0));
    ++it;
    // The first segment runs from (−1, 35) to (0, 40); at freqVal 0 the rest is flat at 40.
    EXPECT_EQ(it->a, -1);
    EXPECT_EQ(it->b, 35);
    EXPECT_EQ(it->c, 0);
    EXPECT_EQ(it->d, 40);
    for (++it; it != flat.end(); ++it) {
        EXPECT_EQ(it->b, 40);
        EXPECT_EQ(it->d, 40);
    }

    for (std::int64_t freq : {500, 1000}) {
        const draw::DrawList wave = waveDrawing(freq, 70);
        double low = 1e9, high = -1e9;
        int crossings = 0;
        double previous = 40;
        for (const draw::Op &op : wave) {
            if (op.kind != draw::Op::Kind::DrawLine)
                continue;
            low = std::min(low, op.d);
            high = std::max(high, op.d);
            if ((previous - 40) * (op.d - 40) < 0)
                ++crossings;
            previous = op.d;
        }
        EXPECT_NEAR(low, 15, 0.01) << freq;
        EXPECT_NEAR(high, 65, 0.01) << freq;
        // Period 2π·2000/freqVal pixels: two crossings of the middle per period.
        const double period = 2 * M_PI * 2000 / double(freq);
        EXPECT_NEAR(crossings, 2 * 500 / period, 2) << freq;
    }
}

TEST(SpectrumDrawing, MarkerSweepsTheSpectrumLeftToRight)
{
    EXPECT_NEAR(markerX(500), 680 - 0.55 * 585, 1e-4);
    EXPECT_NEAR(markerX(0), 680 - 1.05 * 585, 1e-4);
    EXPECT_NEAR(markerX(1000), 680 - 0.05 * 585, 1e-4);
    const draw::DrawList m = markerDrawing(1000);
    ASSERT_EQ(m.size(), 3u);
    auto it = m.begin();
    EXPECT_EQ(it->color, draw::rgb(255, 155, 0));
    ++it;
    EXPECT_EQ(it->a, 3);
    ++it;
    EXPECT_EQ(it->kind, draw::Op::Kind::DrawLine);
    EXPECT_EQ(it->a, it->c);
    EXPECT_EQ(it->b, 105);
    EXPECT_EQ(it->d, 190);
}
