#include "tools/waves/engine/sine_range.h"

#include "tools/waves/engine/locked_pair.h"
#include "tools/waves/engine/moving_pair.h"
#include "tools/waves/engine/near_harmonics.h"
#include "tools/waves/engine/pair_beside_term.h"
#include "tools/waves/engine/sine_samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <queue>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora::waves {

namespace {

constexpr double kPi = std::numbers::pi;

// Stretches searched again, finer, per extreme before the best value
// found is taken (Search::branch).
constexpr int kMaxParts = 160;

// Beyond that many periods the sum is first sampled kSamplesPerTurn times a
// period of its fastest term (kMaxSamples times at most), and only around
// the best sample of each extreme is it searched, in at most kRefineParts
// parts. Sampled so finely, a sample lies within sum |A| (2 pi / 32)^2 / 8,
// under half a percent of the amplitudes, of every crest, so the search
// starts beside the true extreme; past kMaxSamples the samples grow sparser
// and the extremes may fall a few percent short.
constexpr double kScanTurns = 16;
constexpr double kMaxSamples = kSamplesPerTurn * kFinelySampledTurns;
constexpr int kRefineParts = 32;
// The parts of a stretch whose crests of the fastest term are sampled or
// not, as the envelope of beats allows.
constexpr double kCrestParts = 8;
// The crests sampled in a stretch at most, in windows of kWindowCrests
// where it holds more: as many as a lone term has below kFillingTurns.
constexpr double kMostCrests = kFillingTurns;
constexpr double kWindowCrests = 64;
// The crests sampled first, before twice as many more, and so on, until
// the sampled terms come near enough their greatest.
constexpr double kFirstCrests = 128;

// Samples that sparse can fall on nearly one phase of a wave all through
// the stretch, where it turns close to a whole or half number of periods
// from one sample to the next: 51,200 Hz and 51,200.5 Hz at 1 s a gridline,
// half a period a sample, are sampled at their zero crossings where their
// sum swells to its full 100 px. Where close frequencies beat, the sum is
// therefore searched again around the swell of their envelope, and that
// search is taken where it finds more than this share of the amplitudes
// beyond the first: the few percent the sparse samples may fall short
// elsewhere are kept as they were.
constexpr double kFewPercent = 0.02;

// A term of more periods than this in the stretch is taken to reach its
// crest and its trough wherever the rest of the sum stands.
constexpr double kSaturateTurns = kFillingTurns;

// A term counts as that fast from a billionth short of it. The time of a
// column of the picture, the difference of its ends, comes out a few parts
// in 10^13 either side of its true length; counted from exactly 4,096, a
// wave of 4,096 periods a column would be fast in one column and not in
// the next, and drawn with a close neighbour as beats in some columns and
// as a full band, or far short of its swing, in others.
constexpr double kSaturateFrom = kFillingFrom;

// A term as seen from inside one search: its sign folded in (the least of
// the sum is the greatest of its negative) and turned so that its phase
// grows with time, using sin(theta) = sin(pi - theta) for a term whose
// angular frequency is negative.
struct Turned {
    double amp;   // +/- amplitude
    double w;     // |angular|, rad/s
    bool flipped; // angular < 0
    const SineTerm *term;
    // while a stretch is scanned: the sine and cosine of its phase, and
    // those of its turn from one sample to the next; A w and A w^2, or
    // their multiples of the half gap's
    double s = 0, c = 0, sd = 0, cd = 0, w1 = 0, w2 = 0;
};

// The greatest of sin over [beta - h, beta + h], beta given by its sine and
// cosine: 1 where the crest at pi/2 lies within h of beta, else the value at
// the end nearer to it.
double greatestSine(double sb, double cb, double h)
{
    if (h >= kPi || sb >= std::cos(h))
        return 1;
    return sb * std::cos(h) + std::abs(cb) * std::sin(h);
}

// The greatest of sign A sin(w t + p) over [lo, hi].
double termGreatest(const SineTerm &k, double sign, double lo, double hi)
{
    const double theta = k.angular * (lo + hi) / 2 + k.phase;
    return std::abs(k.amp) * greatestSine(sign * (k.amp < 0 ? -1 : 1) * std::sin(theta),
                                          sign * (k.amp < 0 ? -1 : 1) * std::cos(theta),
                                          std::abs(k.angular) * (hi - lo) / 2);
}

// A stretch still to be searched, and a bound above every value in it.
struct Part {
    double a, b, ub;
    bool operator<(const Part &o) const { return ub < o.ub; }
};

// The search for the greatest of sign x sum over [lo, hi].
class Search {
public:
    Search(std::span<const SineTerm> terms, double sign, double lo, double hi, double negligible)
        : terms_(terms), sign_(sign), lo_(lo), hi_(hi), bestT_(lo)
    {
        for (const SineTerm &k : terms)
            if (std::abs(k.amp) > negligible) {
                const double w = std::abs(k.angular);
                ks_.push_back({sign * k.amp, w, k.angular < 0, &k});
                fastest_ = std::max(fastest_, w);
            }
        // sum |A| w^3 as a multiple of the fastest's cube, which overflows
        // beyond 10^102 rad/s
        if (!(fastest_ > 0))
            fastest_ = 1;
        for (const Turned &k : ks_) {
            const double w = k.w / fastest_;
            m3_ += std::abs(k.amp) * (w * w * w);
        }
    }

    double bestT() const { return bestT_; }
    double best() const { return best_; }
    double sign() const { return sign_; }
    // A bound above every value over what the last branch searched: the
    // best found and the tolerance, or, where its limit or `enough` ended
    // it first, the highest bound of the stretches it left.
    double ceiling() const { return ceiling_; }

    // A bound above every value over the whole stretch: each term at its
    // own greatest there.
    double reach() const
    {
        double ub = 0;
        for (const Turned &k : ks_)
            ub += termGreatest(*k.term, sign_, lo_, hi_);
        return ub;
    }

    // Takes t as the best so far where the sum, `sum` there, is greater.
    void consider(double t) { consider(t, sineSum(terms_, t)); }
    void consider(double t, double sum)
    {
        if (const double v = sign_ * sum; v > best_ || std::isnan(best_)) {
            best_ = v;
            bestT_ = t;
        }
    }

    // The greatest over [a, b] (within the stretch) within the tolerance,
    // or, before, the best value found once `limit` stretches have been
    // sampled or it reaches `enough`. Within r of a sample the sum is its
    // quadratic f + f' u + f'' u^2 / 2 to within e = m3 r^3 / 6, m3 =
    // sum |A| w^3, so the greatest vertex of the samples' quadratics, each
    // over the r either side, lies within 2 e of the greatest: within the
    // tolerance where r = cbrt(3 tolerance / m3), some 23 samples a period
    // of the fastest term for 300 px of amplitudes and a quarter pixel.
    // Where that would take more than kMaxSamples samples, the stretch is
    // sampled that often, and the gaps whose quadratic, with e, may still
    // hold a better value are sampled again in turn, the highest first.
    void branch(double a, double b, int limit, double tolerance, double enough)
    {
        a = std::max(a, lo_);
        b = std::min(b, hi_);
        ceiling_ = INFINITY;
        if (ks_.empty() || !(a < b))
            return;
        std::priority_queue<Part> parts;
        parts.push({a, b, INFINITY});
        const double r = std::cbrt(3 * tolerance / m3_) / fastest_;
        for (int n = 0; n < limit && !parts.empty() && best_ < enough; ++n) {
            const Part p = parts.top();
            if (p.ub <= best_ + tolerance)
                break;
            parts.pop();
            scan(p.a, p.b, std::clamp(std::ceil((p.b - p.a) / (2 * r)), 1.0, kMaxSamples));
            const double gap = (p.b - p.a) / double(tops_.size()), u = fastest_ * gap / 2, e = m3_ * (u * u * u) / 6;
            if (e > tolerance / 2)
                for (std::size_t j = 0; j < tops_.size(); ++j)
                    if (const double ub = tops_[j] + e; ub > best_ + tolerance && p.a + j * gap < p.a + (j + 1) * gap)
                        parts.push({p.a + j * gap, p.a + (j + 1) * gap, ub});
        }
        ceiling_ = std::max(best_ + tolerance, parts.empty() ? -INFINITY : parts.top().ub);
    }

private:
    // Samples [a, b] at the midpoints of n even gaps, each term's phase
    // carried from one to the next by a rotation; keeps the greatest of
    // each sample's quadratic over its gap in tops_, and considers the
    // highest vertex.
    void scan(double a, double b, double n)
    {
        const double step = (b - a) / n, half = step / 2;
        // The slope and the bend as multiples of the half gap's: A w^2
        // overflows beyond about 10^154 rad/s, where a pair of 2e190 and
        // 3e190 Hz drew its common period's range as a point or two.
        bool scaled = false;
        for (const Turned &k : ks_)
            scaled = scaled || !std::isfinite(k.amp * k.w * k.w);
        const double r = scaled ? 1 : half;
        for (Turned &k : ks_) {
            k.s = std::sin(k.term->angular * (a + half) + k.term->phase);
            k.c = std::cos(k.term->angular * (a + half) + k.term->phase);
            k.cd = std::cos(k.term->angular * step);
            k.sd = std::sin(k.term->angular * step);
            k.w1 = scaled ? k.amp * (k.w * half) : k.amp * k.w;
            k.w2 = scaled ? k.amp * (k.w * half) * (k.w * half) : k.amp * k.w * k.w;
        }
        tops_.resize(std::size_t(n));
        sumsEvaluated += tops_.size();
        double most = -INFINITY, at = a;
        for (std::size_t j = 0; j < tops_.size(); ++j) {
            double f = 0, f1 = 0, f2 = 0;
            for (Turned &k : ks_) {
                f += k.amp * k.s;
                f1 += k.w1 * (k.flipped ? -k.c : k.c);
                f2 -= k.w2 * k.s;
                const double sn = k.s * k.cd + k.c * k.sd;
                k.c = k.c * k.cd - k.s * k.sd;
                k.s = sn;
            }
            double u = f1 >= 0 ? r : -r, q = f + std::abs(f1) * r + f2 * r * r / 2;
            if (f2 < 0 && std::abs(f1) <= -f2 * r) {
                u = -f1 / f2;
                q = f + f1 * u / 2;
            }
            tops_[j] = q;
            if (q > most) {
                most = q;
                at = a + (double(j) + 0.5) * step + (scaled ? u * half : u);
            }
        }
        consider(std::clamp(at, lo_, hi_));
    }

    std::span<const SineTerm> terms_;
    double sign_, lo_, hi_;
    std::vector<Turned> ks_;
    double m3_ = 0, fastest_ = 0; // m3_ in units of fastest_^3
    std::vector<double> tops_;
    double best_ = -INFINITY, bestT_ = 0, ceiling_ = INFINITY;
};

// When term k first stands at `target` of its phase from lo, turned to grow
// with time as in Turned.
double firstAt(const SineTerm &k, double lo, double target)
{
    const double theta = k.angular * lo + k.phase;
    const double at = std::atan2(std::sin(theta), k.angular < 0 ? -std::cos(theta) : std::cos(theta));
    const double d = std::remainder(target - at, 2 * kPi);
    return lo + (d < 0 ? d + 2 * kPi : d) / std::abs(k.angular);
}

// A term alone: its ends, and its first crest and trough inside, if any.
SineRange singleRange(const SineTerm &k, double lo, double hi)
{
    const SineValue start{lo, sineSum({&k, 1}, lo)};
    SineRange r{start, start};
    for (const double t : {hi, firstAt(k, lo, kPi / 2), firstAt(k, lo, -kPi / 2)}) {
        if (!(t <= hi))
            continue;
        const SineValue v{t, sineSum({&k, 1}, t)};
        if (v.value < r.least.value)
            r.least = v;
        if (v.value > r.greatest.value)
            r.greatest = v;
    }
    return r;
}

// How fast a term turns.
constexpr auto rate = [](const SineTerm &k) { return std::abs(k.angular); };

// Whether a pair's member moves with a wave beating with it.
bool moves(const LockedPair &pair)
{
    return pair.with.amp != 0;
}

SineRange rangeOf(std::span<const SineTerm> terms, double t0, double t1, double tolerance, double enough,
                  bool envelope, double few, StretchMemory *memory = nullptr);

// A term of thousands of periods in the stretch, as the phasor sum P of
// those of one angular frequency w: P e^(i w t), whose imaginary part is
// their sum.
struct Phasor {
    double w, re, im;
};

// Adds term k to the phasor of its angular frequency in ps (a new one where
// none has it yet).
void addPhasor(std::vector<Phasor> &ps, const SineTerm &k)
{
    const double w = std::abs(k.angular);
    // A sin(-w t + p) = A sin(w t + pi - p)
    const double p = k.angular < 0 ? kPi - k.phase : k.phase;
    auto same = std::find_if(ps.begin(), ps.end(), [w](const Phasor &q) { return q.w == w; });
    if (same == ps.end())
        same = ps.insert(ps.end(), {w, 0, 0});
    same->re += k.amp * std::cos(p);
    same->im += k.amp * std::sin(p);
}

// The greatest over [lo, hi] of the envelope E(t) = |sum P_i e^(i w_i t)| of
// such terms: their sum Im(sum P_i e^(i w_i t)) reaches +E and -E within a
// period of any moment. E^2 is a constant plus sines of the differences of
// the frequencies,
//   E^2 = sum |P_i|^2 + sum_{i<j} 2 |P_i| |P_j| cos((w_i - w_j) t + arg P_i - arg P_j),
// so the beats of close frequencies pinch where they cancel. Its greatest is
// searched like any sum of sines, short by at most `tolerance` in E; where
// the differences themselves turn thousands of periods, that search widens
// by their amplitudes, up to E = sum |P_i|, the crests of all terms taken to
// line up. Worked with the phasors scaled to sum |P_i| = 1, so that no
// square overflows. Also gives when E is greatest (NaN for a lone term).
SineValue envelopeReach(std::span<const Phasor> group, double lo, double hi, double tolerance);

// E^2 of such terms over (sum |P_i|)^2: `constant` plus `beats`, with
// `total` = sum |P_i|.
struct EnvelopeSquare {
    double total = 0, constant = 0;
    std::vector<SineTerm> beats;
};
EnvelopeSquare envelopeSquare(std::span<const Phasor> group)
{
    EnvelopeSquare e;
    for (const Phasor &p : group)
        e.total += std::hypot(p.re, p.im);
    if (group.size() < 2 || !(e.total > 0) || !std::isfinite(e.total))
        return e;
    const double total = e.total;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const double ai = group[i].re / total, bi = group[i].im / total;
        e.constant += ai * ai + bi * bi;
        for (std::size_t j = i + 1; j < group.size(); ++j) {
            const double aj = group[j].re / total, bj = group[j].im / total;
            // P_i conj(P_j); cos(x) = sin(x + pi/2)
            const double re = ai * aj + bi * bj, im = bi * aj - ai * bj;
            e.beats.push_back({2 * std::hypot(re, im), group[i].w - group[j].w, std::atan2(im, re) + kPi / 2});
        }
    }
    return e;
}

// E from that square's value, within 0 and sum |P_i|.
double envelopeOf(const EnvelopeSquare &e, double square)
{
    return std::min(e.total, e.total * std::sqrt(std::clamp(e.constant + square, 0.0, 1.0)));
}

// The tolerance in E^2 that leaves E within `within` of sum |P_i| = 1, from
// the greatest of E^2 found within `within`: E^2 short by d leaves E short
// by d / (2 E) at most, so 0 (none finer) where E reaches a half, else 2
// within E, or within^2 where E is all but nothing.
double finerWithin(const EnvelopeSquare &e, double within, double square)
{
    const double found = envelopeOf(e, square) / e.total;
    return found < 0.5 ? std::max(within * within, 2 * within * found) : 0;
}

SineValue envelopeReach(std::span<const Phasor> group, double lo, double hi, double tolerance)
{
    const EnvelopeSquare e = envelopeSquare(group);
    if (e.beats.empty())
        return {NAN, e.total};
    const double within = tolerance / e.total;
    SineRange r = rangeOf(e.beats, lo, hi, within, INFINITY, false, 0);
    if (const double finer = finerWithin(e, within, r.greatest.value); finer > 0)
        r = rangeOf(e.beats, lo, hi, finer, INFINITY, false, 0);
    return {r.greatest.t, envelopeOf(e, r.greatest.value)};
}

// How far such terms reach together, and when the most: sorted by
// frequency and split where two neighbours too differ by thousands of
// periods in the stretch, each group's envelope follows its own beats, and
// the groups, whose crests then meet wherever they stand, add their
// greatest envelopes. 1 MHz and 1,000,001 Hz beside 1.5 MHz at 1 s a
// gridline: the pair's beats pinch to 3 px, plus 1.5 MHz's 100 px, where
// the three taken as one envelope reach 223 px at the pinch.
SineValue fastReach(std::vector<Phasor> fast, double lo, double hi, double tolerance)
{
    std::sort(fast.begin(), fast.end(), [](const Phasor &a, const Phasor &b) { return a.w < b.w; });
    std::vector<std::size_t> cuts{0};
    std::size_t beating = 0; // groups of more than one frequency
    for (std::size_t i = 1; i <= fast.size(); ++i)
        if (i == fast.size() || (fast[i].w - fast[i - 1].w) * (hi - lo) > 2 * kPi * kSaturateTurns) {
            beating += i - cuts.back() > 1;
            cuts.push_back(i);
        }
    SineValue out{NAN, 0};
    double most = -INFINITY;
    for (std::size_t g = 0; g + 1 < cuts.size(); ++g) {
        const SineValue e = envelopeReach(std::span(fast).subspan(cuts[g], cuts[g + 1] - cuts[g]), lo, hi,
                                          tolerance / double(std::max<std::size_t>(beating, 1)));
        out.value += e.value;
        if (!std::isnan(e.t) && e.value > most) {
            most = e.value;
            out.t = e.t;
        }
    }
    return out;
}

// Where close frequencies among terms of up to thousands of periods in the
// stretch beat most: sorted by frequency and split where two neighbours
// differ by more than kScanTurns periods in the stretch, the group of two
// or more frequencies of at least that many periods each, whose sum then
// turns at its carrier within the slower envelope of its beats; `t` is when
// that envelope is greatest (found within `tolerance`), NaN where no such
// group stands; `others` are the terms outside the group. `above` and
// `below` bound the sum's greatest and minus its least
// over the stretch: the group's greatest envelope, never short of it, and
// each other frequency's greatest and least there, its terms added as
// phasors; so a sum that never lines up its crests is seen not to, and the
// searches that could find no more are not run.
struct Swell {
    double t = NAN, above = INFINITY, below = INFINITY;
    std::vector<SineTerm> others;
    EnvelopeSquare square; // the group's
    // How fast E and the others change, and bend, at most: E by the
    // group's phasors turning against the one they are seen from (`turning`,
    // height a second), E^2 by its beats' bends (`bendSquare`, height^2 a
    // second^2), the others by their slopes and bends.
    double turning = INFINITY, bendSquare = INFINITY, othersSlope = 0, othersBend = 0;
    // the period of the group's slowest frequency, within which its
    // carrier passes a crest and a trough wherever it stands
    double period = 0;

    // A bound on sign x the sum over [a, b]: the greatest of the group's
    // envelope there, each of its beats at its own greatest, and the others
    // at theirs.
    double greatest(double sign, double a, double b) const
    {
        double beats = 0;
        for (const SineTerm &k : square.beats)
            beats += termGreatest(k, 1, a, b);
        double out = envelopeOf(square, beats) * (1 + 1e-12);
        for (const SineTerm &k : others)
            out += termGreatest(k, sign, a, b);
        return out;
    }

    // E and the others' sum at n + 1 times a step h apart from t0, each
    // term's phase carried from one to the next by a rotation; false where
    // there are more beats or others than it carries.
    bool sweep(double t0, double h, int n, std::vector<double> &env, std::vector<double> &rest) const
    {
        env.resize(std::size_t(n) + 1);
        rest.resize(std::size_t(n) + 1);
        sumsEvaluated += env.size();
        const std::size_t b = square.beats.size(), o = others.size();
        // the usual counts with their loops unrolled: one beat (two close
        // frequencies) or three (three), one other or none
        if (b == 1 && o == 1)
            sweepOf<1, 1>(t0, h, env, rest);
        else if (b == 1 && o == 0)
            sweepOf<1, 0>(t0, h, env, rest);
        else if (b == 3 && o == 0)
            sweepOf<3, 0>(t0, h, env, rest);
        else if (b <= 4 && o <= 4)
            sweepOf<4, 4>(t0, h, env, rest);
        else
            return false;
        return true;
    }

    // With B and O places for beats and others, the unused ones idle (no
    // amplitude, no turn).
    template <std::size_t B, std::size_t O>
    void sweepOf(double t0, double h, std::vector<double> &env, std::vector<double> &rest) const
    {
        struct Rotor {
            double amp = 0, s = 0, c = 0, sd = 0, cd = 1;
        };
        std::array<Rotor, B> bs;
        std::array<Rotor, O> os;
        const auto set = [&](std::span<const SineTerm> from, auto &to) {
            for (std::size_t j = 0; j < from.size(); ++j) {
                const SineTerm &k = from[j];
                to[j] = {k.amp, std::sin(k.angular * t0 + k.phase), std::cos(k.angular * t0 + k.phase),
                         std::sin(k.angular * h), std::cos(k.angular * h)};
            }
        };
        set(square.beats, bs);
        set(others, os);
        const auto turn = [](Rotor &r) {
            const double sn = r.s * r.cd + r.c * r.sd;
            r.c = r.c * r.cd - r.s * r.sd;
            r.s = sn;
        };
        for (std::size_t i = 0; i < env.size(); ++i) {
            double beats = 0, other = 0;
            for (Rotor &r : bs) {
                beats += r.amp * r.s;
                turn(r);
            }
            for (Rotor &r : os) {
                other += r.amp * r.s;
                turn(r);
            }
            env[i] = square.total * std::sqrt(std::clamp(square.constant + beats, 0.0, 1.0));
            rest[i] = other;
        }
    }
};

// The greatest over [lo, hi] of sign |P| sin(w t + arg P), a phasor's part.
double phasorGreatest(const Phasor &p, double sign, double lo, double hi)
{
    return termGreatest({std::hypot(p.re, p.im), p.w, std::atan2(p.im, p.re)}, sign, lo, hi);
}
// Whether closeSwell finds a group: two frequencies of at least kScanTurns
// periods in the stretch, no more than that apart.
bool beating(std::span<const SineTerm> live, double lo, double hi)
{
    const double close = 2 * kPi * kScanTurns / (hi - lo);
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            const double a = std::abs(live[i].angular), b = std::abs(live[j].angular);
            if (a != b && std::min(a, b) >= close && std::abs(a - b) <= close)
                return true;
        }
    return false;
}

Swell closeSwell(std::span<const SineTerm> live, double lo, double hi, double tolerance)
{
    std::vector<Phasor> ps;
    for (const SineTerm &k : live)
        addPhasor(ps, k);
    std::sort(ps.begin(), ps.end(), [](const Phasor &a, const Phasor &b) { return a.w < b.w; });
    const double close = 2 * kPi * kScanTurns / (hi - lo);
    std::size_t from = 0, to = 0; // the group, [from, to)
    for (std::size_t i = 0, start = 0; i < ps.size(); ++i)
        if (i + 1 == ps.size() || !(ps[i + 1].w - ps[i].w <= close)) {
            if (i > start && ps[start].w >= close) {
                from = start;
                to = i + 1;
            }
            start = i + 1;
        }
    Swell out;
    const auto outside = [&](std::size_t from, std::size_t to) {
        out.above = out.below = 0;
        for (std::size_t i = 0; i < ps.size(); ++i)
            if (i < from || i >= to) {
                out.above += phasorGreatest(ps[i], 1, lo, hi);
                out.below += phasorGreatest(ps[i], -1, lo, hi);
            }
    };
    if (to - from < 2) {
        outside(0, 0);
        return out;
    }
    // Only the greatest of E^2 is needed here, not its least.
    const EnvelopeSquare e = envelopeSquare(std::span(ps).subspan(from, to - from));
    if (e.beats.empty()) {
        outside(0, 0);
        return out;
    }
    const double within = tolerance / e.total;
    Search greatest(e.beats, 1, lo, hi, 0);
    greatest.consider(lo);
    greatest.consider(hi);
    greatest.branch(lo, hi, kMaxParts, within, INFINITY);
    if (const double finer = finerWithin(e, within, greatest.best()); finer > 0)
        greatest.branch(lo, hi, kMaxParts, finer, INFINITY);
    out.t = greatest.bestT();
    outside(from, to);
    // the square's bound taken to E, and widened by a few parts in 10^12
    // for the roundings of taking it there
    const double envelope = envelopeOf(e, greatest.ceiling()) * (1 + 1e-12);
    out.above += envelope;
    out.below += envelope;
    out.square = e;
    for (std::size_t r = from; r < to; ++r) {
        double turning = 0;
        for (std::size_t k = from; k < to; ++k)
            turning += std::hypot(ps[k].re, ps[k].im) * std::abs(ps[k].w - ps[r].w);
        out.turning = std::min(out.turning, turning);
    }
    out.bendSquare = 0;
    for (const SineTerm &k : e.beats)
        out.bendSquare += std::abs(k.amp) * k.angular * k.angular * e.total * e.total;
    out.period = 2 * kPi / ps[from].w;
    for (const SineTerm &k : live)
        if (std::abs(k.angular) < ps[from].w || std::abs(k.angular) > ps[to - 1].w) {
            out.others.push_back(k);
            out.othersSlope += std::abs(k.amp * k.angular);
            out.othersBend += std::abs(k.amp) * k.angular * k.angular;
        }
    return out;
}

// Close frequencies beating beside terms that turn slowly, each a few
// periods or less in the stretch, where every term that turns fast is one
// of the group: the sum times sign never exceeds g = E + sign x the others,
// E the group's envelope, and where the beats and the others turn
// kCarrierRatio times slower than the group's carrier or more, the sum
// comes near g within a period of the carrier wherever it stands. g is
// sampled evenly, so finely that between samples it bends by a quarter
// of `few` or so, and the sum searched within that period of where g is
// greatest (found closer, an eighth of the gap at a time); then g bounds
// each gap between samples, by its slope or, where E stays away from 0
// there, by its bend (E's from E^2's, |E''| <= |E^2''| / 2E + E'^2 / E).
// Where no gap's bound lies more than `few` above what was found, for the
// least as for the greatest, that is taken and true: 440 and 442 Hz
// beside 1 Hz at 50 s a gridline take a few dozen samples a column where
// sampling the crests of the fastest took 220 and found no more. False,
// and the searches only improved, where a bound leaves room.
constexpr double kCarrierRatio = 32;
bool besideBeats(const Swell &swell, double lo, double hi, double tolerance, double enough, double few,
                 Search &greatest, Search &least)
{
    if (std::isnan(swell.t) || !std::isfinite(swell.turning) || !std::isfinite(swell.bendSquare) ||
        !std::isfinite(swell.othersBend) || !(few > 0))
        return false;
    // every fast term in the group: the others a few periods at most, and
    // they and the beats turning far slower than the group's carrier, so
    // that g changes little over its period
    const double carrier = 2 * kPi / swell.period;
    for (const SineTerm &k : swell.others)
        if (std::abs(k.angular) * (hi - lo) > 2 * kPi * kScanTurns || kCarrierRatio * std::abs(k.angular) > carrier)
            return false;
    for (const SineTerm &k : swell.square.beats)
        if (kCarrierRatio * std::abs(k.angular) > carrier)
            return false;
    const double total = swell.square.total;
    // the bend of g where E is a quarter of its most, to choose the samples
    // (the bound itself takes E as it is)
    const double guess = swell.othersBend + 2 * swell.bendSquare / total + 4 * swell.turning * swell.turning / total;
    constexpr double kMostSamples = 512;
    const double n = std::clamp(std::ceil((hi - lo) * std::sqrt(guess / (4 * few))), 8.0, kMostSamples);
    const double h = (hi - lo) / n;
    std::vector<double> env, others;
    if (!swell.sweep(lo, h, int(n), env, others))
        return false;
    // roundings of E and of the sums
    const double slack = 1e-12 * (total + swell.othersSlope * (hi - lo) + std::abs(swell.above) + std::abs(swell.below));
    // where E + sign x the others is greatest among samples; the best so far
    // kept in a register, not read back from the samples
    const auto greatestAt = [](const std::vector<double> &e, const std::vector<double> &o, double sign) {
        std::size_t at = 0;
        double most = -INFINITY;
        for (std::size_t i = 0; i < e.size(); ++i)
            if (const double g = e[i] + sign * o[i]; g > most) {
                most = g;
                at = i;
            }
        return at;
    };
    bool told = true;
    for (Search *search : {&greatest, &least}) {
        const double sign = search->sign();
        const std::size_t top = greatestAt(env, others, sign);
        // g's greatest found closer, each time within an eighth of the gap,
        // until the gap is no longer than a period of the group
        double t = lo + double(top) * h, gap = h;
        std::vector<double> e, o;
        for (int zoom = 0; zoom < 8 && gap > swell.period; ++zoom) {
            const double from = std::max(lo, t - gap), to = std::min(hi, t + gap);
            gap /= 8;
            const double steps = std::ceil((to - from) / gap);
            if (!(steps >= 1) || !swell.sweep(from, (to - from) / steps, int(steps), e, o))
                break;
            t = from + double(greatestAt(e, o, sign)) * (to - from) / steps;
        }
        search->consider(t);
        search->branch(t - gap - swell.period, t + gap + swell.period, kRefineParts, tolerance, enough);
        if (search->best() >= enough)
            continue;
        const double room = search->best() + few - slack;
        const double slope = (swell.turning + swell.othersSlope) * h / 2, othersBend = swell.othersBend * h * h / 8;
        const double bendOfE = (swell.bendSquare / 2 + swell.turning * swell.turning) * h * h / 8;
        for (std::size_t i = 0; i + 1 < env.size() && told; ++i) {
            const double ga = env[i] + sign * others[i], gb = env[i + 1] + sign * others[i + 1];
            if ((ga + gb) / 2 + slope <= room)
                continue;
            // the bend's bound, E's part over the least E in the gap, as
            // a product
            const double least = std::min(env[i], env[i + 1]) - swell.turning * h / 2;
            const double left = room - std::max(ga, gb) - othersBend;
            told = least > 0 && left >= 0 && bendOfE <= left * least;
        }
    }
    return told;
}

// What the crest search steps through: the fastest of `rest`, or, where it
// keeps its phase against another of them (lockOf), the two together. Such
// a pair turns p and q times one frequency and stands as it stood a period
// of that frequency before, or nearly: its crests are the times it is
// greatest, once a period, and not the fastest one's, which line up with
// the other's only where their phases let them. 8,000 and 12,000 Hz beside
// 443 Hz at 50 s a gridline, 2 : 3, 2,000 periods of 4,000 Hz a column,
// reach -125.1 px where the 443 Hz wave meets the pair's trough, and were
// drawn from -108.2 to -116.4 px.
struct Carrier {
    std::vector<SineTerm> part;   // the fastest, or the locked pair
    std::vector<SineTerm> others; // the rest of `rest`
    double period = 0;            // of the fastest, or the pair's common one
    // how fast the pair's greatest (or least) can change as their phase
    // against each other turns, height a second: q w_k - p w_j turns it,
    // and a change of it moves the greatest by at most |A_k| / q of it (or
    // |A_j| / p)
    double change = 0;
    bool drifts = false; // a pair whose crest moves within the stretch
    // how far above the crest crestOf finds the pair's greatest may lie:
    // the sag between its samples
    double within = 0;
};

Carrier chooseCarrier(std::span<const SineTerm> rest, double length, double few, double negligible)
{
    const auto fast = std::ranges::max_element(rest, {}, rate);
    Carrier c;
    c.part.push_back(*fast);
    c.period = 2 * kPi / rate(*fast);
    for (auto j = rest.begin(); j != rest.end(); ++j) {
        if (j == fast)
            continue;
        if (const Lock lock = c.part.size() == 1 ? lockOf(*fast, *j, length, few, negligible) : Lock{}; lock.p > 0) {
            c.part.push_back(*j);
            c.period = 2 * kPi * lock.p / rate(*fast);
            // a turn within the rounding of the two angular frequencies is
            // none (locked_pair.h)
            double turning = std::abs(lock.q * rate(*fast) - lock.p * rate(*j));
            if (withinRounding(turning, lock.q * rate(*fast) + lock.p * rate(*j)))
                turning = 0;
            c.change = std::min(std::abs(fast->amp) / lock.q, std::abs(j->amp) / lock.p) * turning;
            // moved by more than a sixty-fourth of a turn over the stretch
            c.drifts = turning * length > 2 * kPi / 64;
            const double gap = 2 * kPi / (kSamplesPerTurn * rate(*fast)); // as crestOf samples it
            // and the samples' single precision, with room
            for (const SineTerm &k : c.part)
                c.within += std::abs(k.amp) * ((rate(k) * gap) * (rate(k) * gap) / 8 + 1e-5);
            continue;
        }
        c.others.push_back(*j);
    }
    return c;
}

// Chosen once for the columns of a picture (columnLength).
Carrier carrierOf(std::span<const SineTerm> rest, double length, double few, double negligible)
{
    struct Chosen {
        std::vector<SineTerm> rest;
        double length = 0, few = 0, negligible = 0;
        Carrier c;
    };
    static thread_local Chosen last;
    const double rounded = columnLength(length);
    if (!(last.length == rounded && last.few == few && last.negligible == negligible && sameTerms(rest, last.rest)))
        last = {{rest.begin(), rest.end()}, rounded, few, negligible, chooseCarrier(rest, rounded, few, negligible)};
    return last.c;
}

// The carrier's first crest and first trough from t, each with sign x its
// value there (sign +1 for the crest, -1 for the trough): a lone term's
// exactly, a pair's best samples over one period.
struct CrestAndTrough {
    SineValue crest, trough;
    const SineValue &of(double sign) const { return sign > 0 ? crest : trough; }
};
CrestAndTrough crestsOf(const Carrier &c, double t)
{
    if (c.part.size() == 1) {
        const SineTerm &f = c.part.front();
        const double up = f.amp < 0 ? -1 : 1;
        return {{firstAt(f, t, up * kPi / 2), std::abs(f.amp)}, {firstAt(f, t, -up * kPi / 2), std::abs(f.amp)}};
    }
    // sampled kSamplesPerTurn times a period of its fastest term: its
    // greatest lies at most `within` above the best sample, which is where
    // the crest search starts
    const double n = std::ceil(kSamplesPerTurn * rate(c.part.front()) * c.period / (2 * kPi));
    const Samples s = sample(c.part, t, t + c.period, n);
    return {{s.topT, s.top}, {s.bottomT, -s.bottom}};
}

// The carrier's first crest (for sign -1, trough) from t, as crestsOf.
SineValue crestOf(const Carrier &c, double sign, double t)
{
    return crestsOf(c, t).of(sign);
}

// A lone term faster than the samples follow, beside slower ones, reaches
// its crest and its trough within half its period of wherever they stand,
// so the sum reaches the slower ones' greatest plus its amplitude, less
// what they lose over that time, within its period of where they peak:
// searched there first (samples that fall in step with it need not see
// it there). So does a locked pair, the carrier, with the greatest (and
// least) it reaches over its common period, give or take what the turn of
// their phases may add over the stretch. Where that comes within `few` of
// the slower ones' greatest plus the carrier's, and their least less it,
// nothing else need run.
bool besideSlowPeaks(const Carrier &carrier, double lo, double hi, double tolerance, double enough, double few,
                     Search &greatest, Search &least)
{
    const SineRange r = rangeOf(carrier.others, lo, hi, tolerance, INFINITY, false, 0);
    const double period = carrier.period;
    bool reached = true;
    const bool pair = carrier.part.size() > 1;
    // a pair whose greatest changes by more than `few` over the stretch
    // reaches no one greatest wherever the slower ones stand
    if (pair && carrier.change * (hi - lo) > few)
        return false;
    for (auto [search, v] : {std::pair{&greatest, r.greatest}, std::pair{&least, r.least}}) {
        const double sign = search->sign();
        if (!pair) {
            const double a = std::clamp(v.t - period, lo, std::max(lo, hi - 2 * period));
            search->branch(a, a + 2 * period, kRefineParts, tolerance, enough);
            reached = reached && search->best() >= std::min(enough, sign * v.value + std::abs(carrier.part.front().amp) - few);
            continue;
        }
        // The pair's crest nearest where the slower ones peak, searched
        // half a period of its fastest term either side; the most it
        // reaches anywhere in the stretch from its crest in the middle,
        // within the turn of its phases of the rest.
        const double from = std::clamp(v.t - period / 2, lo, std::max(lo, hi - period));
        const double at = crestOf(carrier, sign, from).t;
        const double half = kPi / rate(carrier.part.front());
        search->consider(std::clamp(at, lo, hi));
        search->branch(at - half, at + half, kRefineParts, tolerance, enough);
        const double reach = crestOf(carrier, sign, (lo + hi - period) / 2).value + carrier.within + tolerance +
                             carrier.change * (hi - lo) / 2;
        reached = reached && search->best() >= std::min(enough, sign * v.value + reach - few);
    }
    return reached;
}

// Samples off the beat fall in step with a fast term too, where it turns
// close to a simple fraction of a period from one to the next as their
// uneven steps see it: 458 Hz beside 1.5 and 0.088 Hz at 395 s a gridline,
// 0.887 of a period a sample, was seen at about two phases drifting slowly,
// not where the slow ones peak, and drew columns 18 px short. And three or
// more fast terms meet at their crests where no sample need fall: 278.14,
// 27.81 and 207.07 Hz at 920 s a gridline drew 136.6 of the 141.0 px the
// sum falls to. Wherever the terms come near their greatest together, the
// fastest is near its own crest, and the others move less than it between,
// so the sum is sampled again at every crest of the fastest of `rest` (for
// the least, every trough), the others there a period apart, and searched
// within half its period of the two best of those samples; taken into
// `found` where that finds more than `few` beyond what it holds.
void crestSearch(std::span<const SineTerm> terms, std::span<const SineTerm> rest, const Carrier &carrier,
                 const SineValue &first, Search &found, double lo, double hi, double tolerance, double enough,
                 double few, double negligible, const Swell &swell)
{
    const double sign = found.sign(), was = found.best();
    // There the carrier stands at its crest (or its trough) in every
    // sample, the first from lo, a period apart: a lone term or a pair that
    // keeps its phases exactly, so that only the other terms need be
    // sampled; a pair whose crest moves as it stands there.
    const double period = carrier.period;
    const bool pair = carrier.part.size() > 1;
    const std::span<const SineTerm> sampled =
        (pair && carrier.drifts) || carrier.others.empty() ? rest : std::span<const SineTerm>(carrier.others);
    const double from = first.t, steps = std::floor((hi - from) / period);
    if (!(steps >= 1))
        return;
    Search search(terms, sign, lo, hi, negligible);
    // Sampled only in the parts of the stretch where the sum could reach
    // more than `few` beyond what was found, each term at its greatest there
    // (a locked pair at the greatest it reaches, give or take what its
    // phases' turn may add) or, where close frequencies beat, their
    // envelope (in one part where neither tells parts apart), neighbouring
    // parts in one sweep.
    const double slowest = rate(*std::ranges::min_element(rest, {}, rate));
    const bool apart = pair || !std::isnan(swell.t) || slowest * (hi - lo) < 2 * kPi * kCrestParts;
    const double parts = apart ? std::min(steps, kCrestParts) : 1, per = std::ceil(steps / parts);
    const auto bound = [&](double s0) {
        const double a = from + s0 * period - period / 2, b = from + std::min(steps, s0 + per) * period + period / 2;
        if (!std::isnan(swell.t))
            if (const double beats = swell.greatest(sign, a, b); beats <= was + few)
                return beats;
        double each = 0;
        for (const SineTerm &k : carrier.others)
            each += termGreatest(k, sign, a, b);
        double part = 0;
        for (const SineTerm &k : carrier.part)
            part += termGreatest(k, sign, a, b);
        if (pair)
            part = std::min(part, first.value + tolerance + carrier.within +
                                      carrier.change * std::max(std::abs(a - from), b - from));
        return each + part;
    };
    std::array<bool, std::size_t(kCrestParts)> worth{};
    for (double s0 = 0, i = 0; s0 < steps; s0 += per, ++i)
        worth[std::size_t(i)] = parts == 1 || bound(s0) > was + few;
    std::array<double, kCandidates> best, when{};
    best.fill(-INFINITY);
    const auto keep = [&](double v, double t) {
        for (std::size_t j = 0; j < kCandidates; ++j)
            if (v > best[j]) {
                std::copy_backward(best.begin() + j, best.end() - 1, best.end());
                std::copy_backward(when.begin() + j, when.end() - 1, when.end());
                best[j] = v;
                when[j] = t;
                return;
            }
    };
    // Beyond kMostCrests crests in the stretch (a pair whose common period
    // is that short, beside a term in step with it), windows of
    // kWindowCrests crests each are sampled, spread evenly over each sweep,
    // kMostCrests crests in all: within a window the terms in step with the
    // carrier stand at each phase they take beside its crest, and from one
    // window to the next they drift less than a sixty-fourth of a turn.
    const double thin = steps > kMostCrests ? kMostCrests / steps : 1;
    // The sampled terms at their greatest over the stretch, within the
    // tolerance: a crest where they come that near it is as good as any,
    // and the sampling ends there. Beside a term that turns against the
    // carrier, whose phase at its crests spreads round the circle, that is
    // within the first hundred or so crests.
    double most = -tolerance;
    for (const SineTerm &k : sampled)
        most += termGreatest(k, sign, lo, hi);
    const auto sweep = [&](double start, double m) {
        Candidates c;
        c.side = sign > 0 ? 1 : -1;
        for (double c0 = 0, c1 = 0, chunk = kFirstCrests; c0 <= m && best[0] < most; c0 = c1 + 1, chunk *= 2) {
            c1 = std::min(m, c0 + chunk);
            if (c1 == c0) {
                keep(sign * sineSum(sampled, start + c0 * period), start + c0 * period);
                continue;
            }
            sample(sampled, start + c0 * period, start + c1 * period, c1 - c0, Spacing::even, &c);
            for (std::size_t i = 0; i < c.count; ++i)
                keep(sign > 0 ? c.top[i] : -c.bottom[i], sign > 0 ? c.topT[i] : c.bottomT[i]);
        }
    };
    for (double s0 = 0, s1 = 0; s0 < steps && best[0] < most; s0 = s1) {
        s1 = std::min(steps, s0 + per);
        if (!worth[std::size_t(s0 / per)])
            continue;
        while (s1 < steps && worth[std::size_t(s1 / per)])
            s1 = std::min(steps, s1 + per);
        const double n = s1 - s0;
        const double windows = thin < 1 ? std::max(1.0, std::ceil(n * thin / kWindowCrests)) : 1;
        const double each = thin < 1 ? std::min(n, kWindowCrests) : n;
        for (double w = 0; w < windows && best[0] < most; ++w) {
            double start = from + (s0 + (windows > 1 ? std::round(w * (n - each) / (windows - 1)) : 0)) * period;
            double m = each;
            // A pair whose crest moves is found again where each sweep starts.
            if (pair && carrier.drifts && (s0 > 0 || w > 0)) {
                start = crestOf(carrier, sign, start - period / 2).t;
                while (m > 0 && start + m * period > hi)
                    --m;
            }
            if (m < 1) {
                if (start <= hi)
                    keep(sign * sineSum(sampled, start), start);
                continue;
            }
            sweep(start, m);
        }
    }
    // searched within half a period of the fastest term: a pair's crest,
    // where the rest moves the sum's little, no further off; the next best
    // only where the best lies short of the sampled terms' greatest
    const double half = kPi / rate(carrier.part.front());
    for (std::size_t i = 0; i < kCandidates && best[i] > -INFINITY && (i == 0 || best[0] < most); ++i) {
        const double t = std::clamp(when[i], lo, hi);
        search.consider(t);
        search.branch(t - half, t + half, kRefineParts, tolerance, enough);
    }
    if (search.best() > was + few)
        found.consider(search.bestT());
}

// Terms of so many periods in the stretch that they reach their crest and
// their trough wherever the rest stands, their phase against it turning
// all through the stretch: the range of the rest widened by theirs, those
// of one frequency added first, so that waves which cancel stay
// cancelled; none where no term turns so fast, the terms to search left in
// `rest`. A term that keeps its phase against another, a harmonic series
// or one a little out of tune (phaseLocked), reaches no crest wherever the
// other stands, and is searched with the rest: 1,000, 2,000 and 3,000 Hz
// at 140 s a gridline drew +-183 px where their sum spans +-144.05. But two
// that keep their phases against each other alone, of thousands of their
// common periods, are one such part, which reaches its own greatest and
// least wherever the rest stands (locked_pair.h): searched at each of their
// crests, 1 MHz and 1.5 MHz beside 101 Hz at 1,000 s a gridline took
// seconds, and two light waves froze the window.
std::optional<SineRange> filled(std::span<const SineTerm> terms, double lo, double hi, double tolerance, double enough,
                                bool envelope, double few, double negligible, std::vector<SineTerm> &rest,
                                StretchMemory *memory)
{
    const auto fast = [&](const SineTerm &k) { return std::abs(k.angular) * (hi - lo) > 2 * kPi * kSaturateFrom; };
    // used before any search below asks for those of other terms
    const Locks *locks = envelope && std::ranges::any_of(terms, fast) ? &locksOf(terms, hi - lo, few, negligible) : nullptr;
    const std::vector<LockedPair> pairs = locks ? locks->pairs : std::vector<LockedPair>{};
    const auto paired = [&](const SineTerm &k) { return locks && locks->pairOf[std::size_t(&k - terms.data())] >= 0; };
    const auto locked = [&](const SineTerm &k) { return locks && locks->locked[std::size_t(&k - terms.data())]; };
    // A term in step with others is searched with them at its own crests,
    // but not where double no longer places a crest in time: where the
    // rounding of its phase at the stretch's far end alone exceeds its
    // share of the tolerance, any value found there is one of a phase
    // nobody asked for. Such a term then reaches its crest and its trough
    // wherever the rest stands, as one that turns against them does: the
    // band is never short, and wide by at most what the lock withholds.
    const auto placed = [&](const SineTerm &k) {
        return !(std::max(phaseRounding({&k, 1}, lo), phaseRounding({&k, 1}, hi)) * double(terms.size()) > tolerance);
    };
    std::vector<Phasor> saturated;
    for (const SineTerm &k : terms) {
        if (!(std::abs(k.amp) > negligible) || paired(k))
            continue;
        if (!fast(k) || (locked(k) && placed(k)))
            rest.push_back(k);
        else
            addPhasor(saturated, k);
    }
    // A slower term close enough in frequency to beat with one of those
    // goes with them through the search of their envelope. Left with the
    // rest, its swing would be added to theirs in every stretch: 4,095.99
    // and 4,096.01 periods a full band where their sum pinches to nothing.
    // Close enough: nearer in frequency to a fast term than to
    // standing still, which keeps it within the distance at which fastReach
    // follows beats, lets it too turn thousands of periods, and keeps their
    // envelope turning slower than either. A term of a period or so, which
    // reaches only part of its swing in the stretch, stays with the rest,
    // where the envelope would take its whole swing, and so does one that
    // keeps its phase against another. The search of beats itself follows
    // no envelope, and moves no term.
    if (envelope && !saturated.empty()) {
        const double nearest = std::ranges::min(saturated, {}, &Phasor::w).w; // the slowest fast term
        std::vector<SineTerm> stays;
        for (const SineTerm &k : rest) {
            if (2 * std::abs(k.angular) > nearest && !phaseLocked(k, terms, hi - lo, few, negligible))
                addPhasor(saturated, k);
            else
                stays.push_back(k);
        }
        rest = std::move(stays);
    }
    if (saturated.empty() && pairs.empty())
        return std::nullopt;
    // how far they widen the rest's greatest (up) and its least (down)
    double up = 0, slowest = INFINITY;
    for (const Phasor &s : saturated) {
        up += std::hypot(s.re, s.im);
        slowest = std::min(slowest, s.w);
    }
    double swellAt = lo; // when the fast terms' envelope is greatest
    if (envelope && saturated.size() > 1) {
        const SineValue e = fastReach(saturated, lo, hi, tolerance);
        up = e.value;
        if (!std::isnan(e.t))
            swellAt = e.t;
    }
    double down = up;
    for (const LockedPair &pair : pairs)
        slowest = std::min(slowest, commonAngular(pair));
    // A pair's greatest (and least) changes as its phases turn against each
    // other; where the one term beside it moves as well, both doing a good
    // part of their swing in the stretch, the two come at different times,
    // and the sum of their greatest is no value the sum takes (10,000 and
    // 30,001 Hz beside 2 Hz at 50 s a gridline drew 13 px above the sum's
    // greatest): what they reach together is searched (pair_beside_term.h).
    // Elsewhere the rest's range is widened by the pairs' reach over the
    // betas the stretch passes.
    std::optional<SineRange> together;
    if (pairs.size() == 1 && rest.size() == 1 && !moves(pairs.front()))
        together = pairBesideTerm(pairs.front(), rest.front(), lo, hi, tolerance, std::max(tolerance, few / 2));
    SineRange r;
    if (together)
        r = *together;
    else {
        r = rest.empty() ? SineRange{{swellAt, 0}, {swellAt, 0}}
                         : rangeOf(rest, lo, hi, tolerance, enough - std::min(up, down), envelope, few, memory);
        StretchMemory alone; // a stretch searched on its own
        for (const LockedPair &pair : pairs) {
            const PairReach reach = moves(pair) ? movingPairReach(pair, lo, hi, tolerance, few, memory ? *memory : alone)
                                                : pairReach(pair, lo, hi, tolerance);
            r.least.value += reach.least;
            r.greatest.value += reach.greatest;
        }
    }
    r.least.value -= down;
    r.greatest.value += up;
    // The bounds of a pair's reach and of the search beside it may lie a
    // tolerance beyond the sum of the amplitudes, which no sum passes, nor
    // that of the waves its terms of one frequency make (60 px and 5 px of
    // 5,000 Hz in opposite phase are 55 px).
    if (!pairs.empty()) {
        r.greatest.value = std::min(r.greatest.value, locks->height);
        r.least.value = std::max(r.least.value, -locks->height);
    }
    // The widened extreme is not the sum's value at the rest's extreme
    // (or, with no rest, where the envelope of beats is greatest) but a
    // crest or trough of the fast terms beside it, within one period of
    // the slowest of them. Where the rest's extreme is an end
    // of the stretch, it is reported that period inside, so that it is
    // never mistaken for the sum's value at the end.
    const double period = 2 * kPi / slowest;
    for (SineValue *v : {&r.least, &r.greatest}) {
        double t = v->t;
        if (t <= lo)
            t = lo + period;
        else if (t >= hi)
            t = hi - period;
        if (!(lo < t && t < hi))
            t = lo + (hi - lo) / 2;
        if (lo < t && t < hi)
            v->t = t;
    }
    return r;
}

// The range of the sum; `envelope` asks for the beats of terms of thousands
// of periods to be followed, which the search of those beats themselves does
// not ask again, and for sparse samples to be searched again where bounds
// leave more than `few` (kFewPercent of the whole sum's amplitudes, also
// where only the slower of its terms are searched here).
SineRange rangeOf(std::span<const SineTerm> terms, double t0, double t1, double tolerance, double enough,
                  bool envelope, double few, StretchMemory *memory)
{
    const double lo = std::min(t0, t1), hi = std::max(t0, t1);
    if (!(lo < hi)) {
        const SineValue at{t0, sineSum(terms, t0)};
        return {at, at};
    }

    // A term too small to move the sum in double precision is left out of
    // the search (its value still counts where the sum is evaluated).
    double total = 0;
    for (const SineTerm &k : terms)
        total += std::abs(k.amp);
    const double negligible = total * 1e-17;

    std::vector<SineTerm> rest;
    if (const std::optional<SineRange> r = filled(terms, lo, hi, tolerance, enough, envelope, few, negligible, rest, memory))
        return *r;
    if (rest.empty()) {
        const SineValue at{lo, sineSum(terms, lo)};
        return {at, at};
    }
    if (rest.size() == 1)
        return singleRange(rest[0], lo, hi);

    Search least(terms, -1, lo, hi, negligible), greatest(terms, 1, lo, hi, negligible);
    const double atLo = sineSum(terms, lo), atHi = sineSum(terms, hi);
    for (Search *s : {&least, &greatest}) {
        s->consider(lo, atLo);
        s->consider(hi, atHi);
    }
    const auto found = [&]() -> SineRange {
        return {{least.bestT(), sineSum(terms, least.bestT())}, {greatest.bestT(), sineSum(terms, greatest.bestT())}};
    };

    const double fastest = rate(*std::ranges::max_element(rest, {}, rate));
    const double turns = fastest * (hi - lo) / (2 * kPi);
    // Even samples as sparse as kMaxSamples a stretch fall in step with a
    // wave that turns a whole or a simple fraction of a period from one to
    // the next, and see it at one phase or a few all through the stretch:
    // 1,000 and 1,024 periods a column, 1,024 samples, drew 71 of their
    // 100 px; and one such term beside a slow one is seen at its trough
    // only where the phase the samples see drifts past it, not where the
    // slow one is least (511 periods a column drew 33 px short). Where a
    // term turns that fast, the sum is sampled off the beat instead, twice
    // as often, and searched within the tolerance between the samples
    // either side of the best (three meet where the crests of the fastest
    // are sampled, below).
    // turning more than a thirty-second of a period a step
    const auto tooFast = [&](const SineTerm &k) {
        return std::abs(k.angular) * (hi - lo) / (2 * kPi) * kSamplesPerTurn > kMaxSamples;
    };
    const int sparse = int(std::ranges::count_if(rest, tooFast));
    const bool offBeat = envelope && sparse > 0;
    // fewer of them than kSamplesPerTurn a period of the fastest term
    const bool fewer = offBeat && turns * kSamplesPerTurn > 2 * kMaxSamples;
    // the near harmonics' bounds on the greatest and minus the least
    double above = INFINITY, below = INFINITY;
    if (offBeat)
        if (const Harmonics h = nearHarmonics(rest, lo, hi, few); h.parts > 0) {
            // one period at each of m + 1 moments, the first at lo and the
            // last ending at hi, each within a period of its moment
            const double period = 2 * kPi / h.w0;
            const Samples s = sampleWindows(h.in, lo, period, h.samples, h.parts + 1, (hi - lo - period) / h.parts);
            const double top = s.top, topT = s.topT, bottom = s.bottom, bottomT = s.bottomT;
            above = top + h.slack;
            below = -bottom + h.slack;
            for (const SineTerm &k : h.out) {
                above += termGreatest(k, 1, lo, hi);
                below += termGreatest(k, -1, lo, hi);
            }
            if (h.all) {
                greatest.consider(topT);
                least.consider(bottomT);
            }
            if (h.all && above - greatest.best() <= few && below - least.best() <= few)
                return found();
        }
    // Close frequencies beating beside slow terms alone are searched where
    // their envelope and the slow terms together are greatest, and nothing
    // else runs where a bound shows that nothing more is there.
    std::optional<Swell> swell;
    if (offBeat && fewer && beating(rest, lo, hi)) {
        swell = closeSwell(rest, lo, hi, std::max(tolerance, few / 2));
        if (besideBeats(*swell, lo, hi, tolerance, enough, few, greatest, least))
            return found();
    }
    // The crests the search steps through, and where the terms that turn
    // faster than the samples follow are those alone, beside slower ones,
    // the search of where those peak.
    std::optional<Carrier> carrier;
    if (offBeat && (fewer || sparse > 2))
        carrier = carrierOf(rest, hi - lo, few, negligible);
    if (fewer && !carrier->others.empty() && std::ranges::none_of(carrier->others, tooFast) &&
        besideSlowPeaks(*carrier, lo, hi, tolerance, enough, few, greatest, least))
        return found();
    // The crests of a locked pair (one here keeps in step with another
    // term, or turns fewer than 4,096 common periods), find where the rest
    // meets them, and where they come within `few` of a bound (the near
    // harmonics' is close: the pair's greatest over its period and the
    // others' over the stretch), nothing else need run; a pair whose crest
    // moves within the stretch is searched so only where the samples below
    // leave room. A lone term of thousands of periods is one that keeps its
    // phase against another; its own crests are not where the sum peaks,
    // and the search below does without them.
    const auto crests = [&](bool always) {
        bool room = false;
        std::optional<CrestAndTrough> firsts;
        for (Search *search : {&greatest, &least}) {
            // each term at its greatest first: it alone often leaves no
            // room, and the bounds that take longer then need not be found
            double bound = std::min(search->reach(), enough) - few;
            if (!always && !(search->best() < bound))
                continue;
            const double sign = search->sign();
            if (!swell)
                swell = closeSwell(rest, lo, hi, std::max(tolerance, few / 2));
            bound = std::min(bound, (sign > 0 ? std::min(above, swell->above) : std::min(below, swell->below)) - few);
            if (!firsts)
                firsts = crestsOf(*carrier, lo);
            const SineValue &first = firsts->of(sign);
            if (carrier->part.size() > 1) {
                // the pair at the greatest it reaches, the others at theirs
                double pair = first.value + carrier->within + tolerance + carrier->change * (hi - lo);
                for (const SineTerm &k : carrier->others)
                    pair += termGreatest(k, sign, lo, hi);
                bound = std::min(bound, pair - few);
            }
            if (!always && !(search->best() < bound))
                continue;
            crestSearch(terms, rest, *carrier, first, *search, lo, hi, tolerance, enough, few, negligible, *swell);
            room = room || search->best() < bound;
        }
        return room;
    };
    const bool pairFirst = carrier && carrier->part.size() > 1 && !carrier->drifts;
    if (pairFirst && !crests(true))
        return found();
    if (!(turns > kScanTurns)) {
        least.branch(lo, hi, kMaxParts, tolerance, enough);
        greatest.branch(lo, hi, kMaxParts, tolerance, enough);
    } else {
        const double n = std::min(std::ceil(turns * kSamplesPerTurn), offBeat ? 2 * kMaxSamples : kMaxSamples);
        // the longer gap between samples, or where terms in step with others
        // turn so fast they stay here, a period of the fastest beside the best
        const double gap = std::min((offBeat ? std::numbers::phi : 1) * (hi - lo) / n,
                                    turns < kSaturateFrom ? INFINITY : 2 * kPi / fastest);
        const Samples s = offBeat ? sample(rest, lo, hi, n, Spacing::offBeat) : sample(terms, lo, hi, n);
        greatest.consider(s.topT);
        least.consider(s.bottomT);
        // Searched a gap either side, or as wide beside an end: the best
        // sample at an end need not lie within a gap of the crest of a
        // fast term in step with the samples (512 periods a column, half a
        // period a step, beside a slow wave rising to the end drew 26 px
        // short of the last crest, a period inside).
        const auto around = [&](Search &search, double t) {
            const double a = std::clamp(t - gap, lo, std::max(lo, hi - 2 * gap));
            search.branch(a, a + 2 * gap, kRefineParts, tolerance, enough);
        };
        around(greatest, s.topT);
        around(least, s.bottomT);
    }
    // Samples sparser than kSamplesPerTurn a period may miss the swell of
    // beats (kFewPercent), fall in step, or miss a meeting of crests: where
    // each term at its greatest, or the bounds of near harmonics and of the
    // envelope of beats (within half of `few`), leave room, crestSearch.
    if (carrier && !pairFirst && (turns < kSaturateFrom || carrier->part.size() > 1))
        crests(false);
    return found();
}

} // namespace

double phaseRounding(std::span<const SineTerm> terms, double t)
{
    double rounding = 0;
    for (const SineTerm &k : terms)
        rounding += std::abs(k.amp) * std::abs(k.angular * t + k.phase) * 0x1p-52;
    return rounding;
}

double sineSum(std::span<const SineTerm> terms, double t)
{
    ++sumsEvaluated;
    double s = 0;
    for (const SineTerm &k : terms)
        s = k.amp * std::sin(k.angular * t + k.phase) + s;
    return s;
}

std::uint64_t sumEvaluations()
{
    return sumsEvaluated;
}

double greatestOver(std::span<const SineTerm> terms, double sign, double lo, double hi, double tolerance)
{
    Search search(terms, sign, lo, hi, 0);
    search.consider(lo);
    search.consider(hi);
    search.branch(lo, hi, kMaxParts, tolerance, INFINITY);
    return search.best();
}

SineRange sineSumRange(std::span<const SineTerm> terms, double t0, double t1, double tolerance, double enough,
                       StretchMemory &memory)
{
    double total = 0;
    for (const SineTerm &k : terms)
        total += std::abs(k.amp);
    return rangeOf(terms, t0, t1, tolerance, enough, true, kFewPercent * total, &memory);
}

SineRange sineSumRange(std::span<const SineTerm> terms, double t0, double t1, double tolerance, double enough)
{
    StretchMemory fresh;
    return sineSumRange(terms, t0, t1, tolerance, enough, fresh);
}

} // namespace velmora::waves
