#include "tools/waves/engine/superposition.h"

#include "platform/num/num.h"
#include "tools/waves/engine/repeating_sum.h"
#include "tools/waves/engine/sine_range.h"

#include <algorithm>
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

// A wave as a term of a sum: A sin(2 pi F t + phi), with 2 pi F formed as
// waveSine forms it, so that the two give the same bits.
SineTerm termOf(const SuperpositionInputs &in, int i)
{
    const Wave &w = in.waves[i];
    return {scale(in, i), 2 * std::numbers::pi * (w.freq / 100), w.offset};
}

// The time of a point of the picture, s: a column is a hundredth of a
// gridline.
double timeAt(double x, double timeadjust)
{
    return x * timeadjust / 100;
}

// Whether one point per column would misdraw the curve of these terms.
// Between two columns a chord sags from the curve by at most |f''| / 8 in
// pixels, |f''| <= sum |A| w^2 with w the angle each term turns per column;
// beyond half a pixel a crest or trough would be cut short, and a wave
// turning near a half or a whole period per column would show as a flat
// line or a slower wave. Such curves are drawn column by column from their
// least to their greatest value. A curve keeps the point per column where a
// term is not finite, where its phase leaves double range within the
// picture, or where its phase is so large that double precision no longer
// follows it through a column (a step of its argument, 2^-52 of its size,
// above a sixteenth of its turn per column): such a wave's value only
// jumps from one flat stretch to the next, as the picture has always shown.
bool drawnByRange(std::span<const SineTerm> terms, double timeadjust)
{
    double sag = 0;
    const double last = timeAt(kSuperWidth + 1, timeadjust);
    for (const SineTerm &k : terms) {
        const double w = k.angular * timeadjust / 100;
        const double reach = std::abs(k.phase) + std::abs(k.angular * last);
        if (!std::isfinite(k.amp) || !std::isfinite(k.phase) || !std::isfinite(w * (kSuperWidth + 1)) ||
            !std::isfinite(reach))
            return false;
        if (k.amp != 0 && w != 0 && reach * 0x1p-52 > std::abs(w) / 16)
            return false;
        sag += std::abs(k.amp) * w * w / 8;
    }
    return sag > 0.5;
}

// A height this far from the axis, either way, lies far past the picture's
// edge (rows 0 to 325): the search for a column's extreme ends there, as a
// greater one would draw nothing more. Heights within it are drawn true to
// the quarter pixel, seen or not.
constexpr double kBeyondPicture = 1000;

// The curve of a sum of terms, drawn column by column: column c stands for
// the time from c - 1/2 to c + 1/2 of a hundredth of a gridline, and its
// points are the value at its start, its least and greatest values inside
// it (where they are taken, in the order of time) and the value at its end,
// which the next column starts from. So the ink of each column spans
// exactly the heights the curve takes in that column's time, and neighbours
// join where their times meet.
std::vector<draw::Point> rangeCurve(std::span<const SineTerm> terms, double timeadjust)
{
    // Within a quarter pixel, or far finer than a pixel for the heights
    // that leave the picture.
    double total = 0;
    for (const SineTerm &k : terms)
        total += std::abs(k.amp);
    const double tolerance = std::max(0.25, total * 1e-12);

    SineSumRanges ranges(terms, tolerance, kBeyondPicture);
    const auto rangeOfColumn = [&](int c) { return ranges(timeAt(c - 0.5, timeadjust), timeAt(c + 0.5, timeadjust)); };

    // The sum's value where column `before` ends and `after` begins. Where
    // the terms' phases there are so large that their rounding could move
    // it by more than the tolerance (a part in 10^16 of a phase of 10^16
    // radians is a radian), it is no value the sum takes there, and is kept
    // within the range of both columns: two light waves locked 2 : 3, 4e14
    // and 6e14 Hz at 1 s a gridline, reach +-190.6 of their 200 px, where
    // their rounded phases, two angles with nothing between them, reach
    // anywhere in +-200.
    const auto endValue = [&](double t, const SineRange *before, const SineRange *after) {
        const double value = sineSum(terms, t);
        if (!(phaseRounding(terms, t) > tolerance))
            return value;
        double least = -INFINITY, greatest = INFINITY;
        for (const SineRange *r : {after, before})
            if (r && std::max(least, r->least.value) <= std::min(greatest, r->greatest.value)) {
                least = std::max(least, r->least.value);
                greatest = std::min(greatest, r->greatest.value);
            }
        return std::clamp(value, least, greatest);
    };

    std::vector<draw::Point> pts;
    pts.reserve(3 * (kSuperWidth + 1) + 1);
    auto add = [&](double x, double height) { pts.push_back({x, kAxis - height}); };
    // each column's range, and the next one's, which its end needs too
    SineRange r = rangeOfColumn(0), next;
    add(-0.5, endValue(timeAt(-0.5, timeadjust), nullptr, &r));
    for (int c = 0; c <= kSuperWidth; ++c, r = next) {
        const double xa = c - 0.5, xb = c + 0.5;
        const double ta = timeAt(xa, timeadjust), tb = timeAt(xb, timeadjust);
        if (c < kSuperWidth)
            next = rangeOfColumn(c + 1);
        SineValue inside[2];
        int n = 0;
        for (const SineValue &v : {r.least, r.greatest})
            if (v.t != ta && v.t != tb)
                inside[n++] = v;
        if (n == 2 && (inside[0].t > inside[1].t) == (tb > ta))
            std::swap(inside[0], inside[1]);
        for (int i = 0; i < n; ++i)
            add(std::clamp(inside[i].t * 100 / timeadjust, xa, xb), inside[i].value);
        add(xb, endValue(tb, &r, c < kSuperWidth ? &next : nullptr));
    }
    return pts;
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
        const SineTerm term[] = {termOf(in, i)};
        if (drawnByRange(term, in.timeadjust)) {
            g.DrawPolyline(rangeCurve(term, in.timeadjust));
            continue;
        }
        for (int t = 0; t < kColumns; ++t)
            pts[size_t(t)] = {double(t), kAxis - values[i][size_t(t)]};
        g.DrawPolyline(pts);
    }
    if (in.showSum) {
        g.ForeColor(kSumColor);
        g.PenWidth(4);
        std::vector<SineTerm> terms;
        for (int i = 0; i < 3; ++i)
            if (in.waves[i].included)
                terms.push_back(termOf(in, i));
        if (drawnByRange(terms, in.timeadjust)) {
            g.DrawPolyline(rangeCurve(terms, in.timeadjust));
            return g;
        }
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
