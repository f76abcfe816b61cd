#pragma once

// What a column of the superposition picture shows against what the sum
// really does over that column's time: the heights a curve's ink reaches,
// and the sum's least and greatest found by sampling it densely.

#include "tools/waves/engine/superposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace velmora::waves::ink {

struct Span {
    double lo = INFINITY, hi = -INFINITY;
};

// The heights (above the axis) a polyline's ink reaches between x = a and
// x = b: every point there, and the segments' ends cut at a and b.
inline Span inkBetween(const std::vector<draw::Point> &pts, double a, double b)
{
    Span s;
    auto take = [&](double y) {
        s.lo = std::min(s.lo, 163 - y);
        s.hi = std::max(s.hi, 163 - y);
    };
    for (std::size_t i = 1; i < pts.size(); ++i) {
        draw::Point p = pts[i - 1], q = pts[i];
        if (p.x > q.x)
            std::swap(p, q);
        if (q.x < a || p.x > b)
            continue;
        auto at = [&](double x) { return q.x == p.x ? p.y : p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x); };
        take(p.x >= a ? p.y : at(a));
        take(q.x <= b ? q.y : at(b));
    }
    return s;
}

// A wave as typed: amplitude (px), frequency (Hz), phase (radians).
struct Hz {
    double amp, hertz, phase;
};

// The least and greatest of sum A sin(2 pi F t + phi) over [t0, t1], the sum
// sampled n + 1 times. Each wave's phase is carried from one sample to the
// next by a rotation and set afresh from its sine every 4,096 samples, so
// that a million samples a column take milliseconds and rounding cannot
// build up.
inline Span sampledSpan(const std::vector<Hz> &waves, double t0, double t1, double n)
{
    // Beyond about 2^40 radians a step of a double time turns a phase by a
    // good part of a turn, and samples in double agree with the drawing's
    // own noise: such a check needs the phases worked exactly.
    for (const Hz &w : waves)
        if (std::abs(2 * std::numbers::pi * w.hertz * std::max(std::abs(t0), std::abs(t1))) > 0x1p40)
            ADD_FAILURE() << "sampled in double at phases beyond 2^40 rad: " << w.hertz << " Hz at " << t1 << " s";
    const double step = (t1 - t0) / n;
    const std::size_t count = waves.size();
    std::vector<double> s(count), c(count), sd(count), cd(count);
    for (std::size_t i = 0; i < count; ++i) {
        sd[i] = std::sin(2 * std::numbers::pi * waves[i].hertz * step);
        cd[i] = std::cos(2 * std::numbers::pi * waves[i].hertz * step);
    }
    Span out;
    for (double from = 0; from <= n; from += 4096) {
        for (std::size_t i = 0; i < count; ++i) {
            const double th = 2 * std::numbers::pi * waves[i].hertz * (t0 + step * from) + waves[i].phase;
            s[i] = std::sin(th);
            c[i] = std::cos(th);
        }
        const double to = std::min(n, from + 4095);
        for (double k = from; k <= to; ++k) {
            double y = 0;
            for (std::size_t i = 0; i < count; ++i) {
                y += waves[i].amp * s[i];
                const double sn = s[i] * cd[i] + c[i] * sd[i];
                c[i] = c[i] * cd[i] - s[i] * sd[i];
                s[i] = sn;
            }
            out.lo = std::min(out.lo, y);
            out.hi = std::max(out.hi, y);
        }
    }
    return out;
}

// The same sampled 64 times a period of its fastest wave: within 0.12 % of
// the sum of the amplitudes of the truth, since a crest lies within 1/128
// period of a sample.
inline Span denseSpan(const std::vector<Hz> &waves, double t0, double t1)
{
    double fastest = 0;
    for (const Hz &w : waves)
        fastest = std::max(fastest, std::abs(w.hertz));
    return sampledSpan(waves, t0, t1, std::ceil(64 * fastest * std::abs(t1 - t0)) + 64);
}

// Two of a sum's waves locked p : q: wave `fast` turns p times, and wave
// `slow` q times, one frequency (p > q, whole and in lowest terms).
struct Locked {
    int fast = -1, slow = -1;
    double p = 0, q = 0;
};

// Where the fastest wave turns more than this many periods a column, the sum
// sampled densely takes too long for a test, and a column is checked
// against the band by hand.
inline constexpr double kDensePeriods = 20000;

// The band of a column by hand, where a locked pair turns thousands of its
// common periods in it and the other waves turn against it: the pair's least
// and greatest over one common period, at each phase of one of its waves
// against the other that the column passes (sampled at 17 of them where it
// passes more than a billionth of a turn), each sampled 1,024 times a period
// of its faster wave, added to the range of the other waves over the column
// sampled densely.
inline Span bandByHand(const std::vector<Hz> &waves, const Locked &pair, double t0, double t1)
{
    const Hz &a = waves[std::size_t(pair.fast)], &b = waves[std::size_t(pair.slow)];
    // A sin(p x) + B sin(q x + beta), x = 2 pi F t + phi_a / p, F = F_a / p
    const double drift = b.hertz - pair.q * a.hertz / pair.p; // Hz
    const int betas = std::abs(drift * (t1 - t0)) > 1e-9 ? 16 : 0;
    Span pairs;
    for (int m = 0; m <= betas; ++m) {
        const double t = betas ? t0 + (t1 - t0) * m / betas : t0;
        const double beta = b.phase - pair.q / pair.p * a.phase + 2 * std::numbers::pi * drift * t;
        const Span s = sampledSpan({{a.amp, pair.p, 0}, {b.amp, pair.q, beta}}, 0, 1, 1024 * pair.p);
        pairs.lo = std::min(pairs.lo, s.lo);
        pairs.hi = std::max(pairs.hi, s.hi);
    }
    std::vector<Hz> rest;
    for (std::size_t i = 0; i < waves.size(); ++i)
        if (int(i) != pair.fast && int(i) != pair.slow)
            rest.push_back(waves[i]);
    const Span others = rest.empty() ? Span{0, 0} : denseSpan(rest, t0, t1);
    return {pairs.lo + others.lo, pairs.hi + others.hi};
}

// The overall wave alone of the sum (up to three waves) at timeScale
// seconds a gridline.
inline SuperpositionInputs overallWaveOf(const std::vector<Hz> &sum, double timeScale)
{
    SuperpositionInputs in = SuperpositionInputs::opening();
    in.timeadjust = timeScale;
    in.waves[0].shown = false;
    for (std::size_t i = 0; i < 3; ++i) {
        in.waves[i].included = i < sum.size();
        if (!in.waves[i].included)
            continue;
        in.waves[i].freq = storedFrequency(sum[i].hertz);
        in.waves[i].amp = sum[i].amp;
        in.waves[i].offset = sum[i].phase;
    }
    return in;
}

// Draws the overall wave of `sum` at timeScale seconds a gridline and
// checks every `every`-th column (from `first`) against the sum sampled
// densely over the column's time (or, where `pair` is given and the fastest
// wave turns more than kDensePeriods a column, against the band by hand):
// its ink reaches each extreme within the few percent the sampled search
// may fall short (2 % of the amplitudes and a quarter pixel), counting the
// ink of the neighbouring columns too where `neighbours` is set, and is
// nowhere a pixel wider. Returns the columns that fail.
inline int expectColumnsTrue(const std::vector<Hz> &sum, double timeScale, int every = 1, int first = 0,
                             bool neighbours = false, const Locked &pair = {})
{
    double fastest = 0;
    for (const Hz &w : sum)
        fastest = std::max(fastest, std::abs(w.hertz));
    const bool byHand = pair.fast >= 0 && fastest * timeScale / 100 > kDensePeriods;
    const auto curves = superpositionDrawing(overallWaveOf(sum, timeScale)).ofKind(draw::Op::Kind::DrawPolyline);
    EXPECT_EQ(curves.size(), 1u);
    if (curves.empty())
        return 1;
    const auto &pts = curves.front().points;
    double total = 0;
    for (const Hz &w : sum)
        total += std::abs(w.amp);
    const double few = 0.02 * total + 0.25;
    int failed = 0;
    for (int col = first; col <= kSuperWidth; col += every) {
        const Span ink = inkBetween(pts, col - 0.5, col + 0.5);
        Span reach = ink;
        if (neighbours)
            for (int next : {col - 1, col + 1})
                if (next >= 0 && next <= kSuperWidth) {
                    const Span beside = inkBetween(pts, next - 0.5, next + 0.5);
                    reach.lo = std::min(reach.lo, beside.lo);
                    reach.hi = std::max(reach.hi, beside.hi);
                }
        const double t0 = (col - 0.5) * timeScale / 100, t1 = (col + 0.5) * timeScale / 100;
        const Span truth = byHand ? bandByHand(sum, pair, t0, t1) : denseSpan(sum, t0, t1);
        const bool fine = reach.lo <= truth.lo + few && reach.hi >= truth.hi - few && ink.lo >= truth.lo - 1 &&
                          ink.hi <= truth.hi + 1;
        EXPECT_TRUE(fine) << "column " << col << ": ink " << ink.lo << " to " << ink.hi << " (with its neighbours "
                          << reach.lo << " to " << reach.hi << "), the sum " << truth.lo << " to " << truth.hi
                          << ", short by at most " << few;
        failed += !fine;
    }
    return failed;
}

} // namespace velmora::waves::ink
