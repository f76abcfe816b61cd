#include "tools/waves/engine/superposition.h"

#include "platform/num/num.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <vector>

namespace velmora::waves {

namespace {

constexpr double kAxis = 163;

constexpr draw::Color kAxisColor = draw::rgb(128, 190, 255);
constexpr draw::Color kFrameColor = draw::rgb(125, 125, 125);
constexpr draw::Color kWaveColor[3] = {draw::rgb(255, 147, 0), draw::rgb(15, 127, 255), draw::rgb(16, 127, 0)};
constexpr draw::Color kSumColor = draw::rgb(25, 25, 25);

double scale(const SuperpositionInputs &in, int i)
{
    return (in.zoomy / 100) * in.waves[i].amp;
}

// sin(2 pi F t + phi) of one wave at a column, F in hertz, t = column x
// timeadjust / 100 in seconds, phi in radians. The one place the sine is formed, so the curves, the sum
// and the kept sines agree bit for bit.
double waveSine(const Wave &w, double timeadjust, double column)
{
    const double hertz = w.freq / 100;
    const double t = column * timeadjust / 100;
    return std::sin(2 * std::numbers::pi * hertz * t + w.offset);
}

} // namespace

SuperpositionInputs SuperpositionInputs::opening()
{
    SuperpositionInputs in;
    in.waves[0].shown = true;
    return in;
}

double storedFrequency(double typedHertz)
{
    return typedHertz * 100;
}

double storedPhase(double typed)
{
    return typed * std::numbers::pi;
}

int sliderMaximum(double timeadjust)
{
    const std::int64_t m = num::toInt64(100 * timeadjust);
    if (m <= 0)
        return 0; // NaN, zero and negative scales alike
    return m > INT_MAX ? INT_MAX : int(m);
}

std::string amplitudeSliderText(int value)
{
    return num::strInt(value);
}

std::string frequencySliderText(int value)
{
    return num::strDouble(value / 10.0);
}

std::string phaseSliderText(int value)
{
    return num::strDouble(value / 100.0);
}

std::string timeLabel(int k, double timeadjust)
{
    return num::strDouble(k * timeadjust) + " s";
}

double waveHeight(const SuperpositionInputs &in, int wave, double column)
{
    return waveSine(in.waves[wave], in.timeadjust, column) * scale(in, wave);
}

double waveRow(const SuperpositionInputs &in, int wave, double column)
{
    return kAxis - waveHeight(in, wave, column);
}

double sumHeight(const SuperpositionInputs &in, double column)
{
    double s = 0;
    for (int i = 0; i < 3; ++i)
        if (in.waves[i].included)
            s = waveHeight(in, i, column) + s;
    return s;
}

draw::DrawList superpositionDrawing(const SuperpositionInputs &in, SuperpositionSines *kept)
{
    draw::DrawList g;
    g.ForeColor(draw::rgb(255, 255, 255));
    g.FillRect(0, 0, kSuperWidth, kSuperHeight);

    g.ForeColor(kAxisColor);
    g.DrawLine(0, 163, kSuperWidth, 163);
    g.DrawLine(0, 162, kSuperWidth, 162);

    g.ForeColor(kFrameColor);
    g.DrawRect(0, 0, kSuperWidth, kSuperHeight);

    g.ForeColor(kAxisColor);
    for (int x = 100; x <= 900; x += 100)
        g.DrawLine(x, 0, x, 430);
    g.TextFont("System");
    g.TextSize(12);
    for (int k = 1; k <= 9; ++k)
        g.DrawString(timeLabel(k, in.timeadjust), 100 * k + 5, 320);

    // One point per column, column 0 included, so that every curve begins at
    // its own first value rather than at a corner of the picture. Each wave
    // is worked out once per column and its values serve both its own curve
    // and the sum, added in the order sumHeight adds them.
    constexpr int kColumns = kSuperWidth + 1;
    SuperpositionSines local;
    SuperpositionSines &sines = kept ? *kept : local;
    std::vector<double> values[3];
    for (int i = 0; i < 3; ++i) {
        if (!in.waves[i].shown && !(in.showSum && in.waves[i].included))
            continue;
        // A sin(2 pi F t + phi), as waveHeight forms it, with the sine kept
        // while F, the time scale and phi are bit for bit the same.
        SuperpositionSines::Wave &w = sines.waves[i];
        const Wave &wave = in.waves[i];
        const auto same = [](double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
        if (w.sines.size() != size_t(kColumns) || !same(w.freq, wave.freq) || !same(w.timeadjust, in.timeadjust) ||
            !same(w.offset, wave.offset)) {
            w.freq = wave.freq;
            w.timeadjust = in.timeadjust;
            w.offset = wave.offset;
            w.sines.resize(kColumns);
            for (int t = 0; t < kColumns; ++t)
                w.sines[size_t(t)] = waveSine(wave, in.timeadjust, double(t));
        }
        const double A = scale(in, i);
        values[i].resize(kColumns);
        for (int t = 0; t < kColumns; ++t)
            values[i][size_t(t)] = w.sines[size_t(t)] * A;
    }
    std::vector<draw::Point> pts(kColumns);
    for (int i = 0; i < 3; ++i) {
        if (!in.waves[i].shown)
            continue;
        g.PenWidth(2);
        g.ForeColor(kWaveColor[i]);
        for (int t = 0; t < kColumns; ++t)
            pts[size_t(t)] = {double(t), kAxis - values[i][size_t(t)]};
        g.DrawPolyline(pts);
    }
    if (in.showSum) {
        g.ForeColor(kSumColor);
        g.PenWidth(4);
        for (int t = 0; t < kColumns; ++t) {
            double s = 0;
            for (int i = 0; i < 3; ++i)
                if (in.waves[i].included)
                    s = values[i][size_t(t)] + s;
            pts[size_t(t)] = {double(t), kAxis - s};
        }
        g.DrawPolyline(pts);
    }
    return g;
}

} // namespace velmora::waves
