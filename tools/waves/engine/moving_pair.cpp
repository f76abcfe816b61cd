#include "tools/waves/engine/moving_pair.h"

#include "tools/waves/engine/sine_samples.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <vector>

namespace velmora::waves {

namespace {

using Complex = std::complex<double>;
constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 1 / (2 * kPi);

// Beyond this many radians one step of a double time turns an offset's
// phase by more than the tolerance can take: W is not placed there.
constexpr double kPlacedPhase = 0x1p40;

// The halvings of one stretch at most; past them its highest bound stands.
constexpr int kMostHalvings = 512;

// Grid cells across W's greatest height, each way.
constexpr double kCellsAcross = 32;

// Grids kept from one picture to the next.
constexpr std::size_t kGridsKept = 4;

// The bounds a column's greatest or least may take on average, in three
// columns searched first, for the search to go on over the picture.
constexpr double kProbePoints = 11;

// And so many stretches searched after them, looked at together.
constexpr int kWatched = 16;

// The bounds a stretch may take on average each way, in those, before the
// stretches are taken a period at a time.
constexpr double kPeriodPoints = 8;

// Points round the ring of a lock in step at most, before those halved
// where G bends, each at most so many times.
constexpr double kMostRing = 4096;
constexpr int kMostRingHalvings = 12;

// The stretches searched whose starts are kept, to bound those that start
// alike (Along::recall), at most.
constexpr std::size_t kMostColumns = 4096;

// A start is looked up where the stretches searched took more than this
// many bounds on average: fewer cost no more than the look-up.
constexpr double kRecallFrom = 6;

// Cells of starts each way, at most.
constexpr double kMostCells = 0x1p20;

// Columns taken a period at a time in each weighing of their cost against
// searching them whole, the weighings at most, and what bounding a part of
// a period from those searched costs against bounding a point of a search.
constexpr int kTried = 16;
constexpr int kTrials = 5;
constexpr double kCutCost = 0.2;

// The swells of the beat a stretch looks at, at most.
constexpr double kMostSwells = 1024;

// A stretch is taken a period at a time from this many periods of the
// beat or of the drift, and up to kMostPeriods; the periods searched are
// kept up to kMostKnown.
constexpr double kPeriodsFrom = 1;
constexpr double kMostPeriods = 256;
constexpr std::size_t kMostKnown = 8192;

// The periods are taken where each part of a period searched may bound
// kReused others over a picture of about kStretches stretches.
constexpr double kReused = 2;
constexpr double kStretches = 1000;

// A period is cut in parts of phi alike, so that a stretch holds
// kCutsFrom parts or more, up to kMostParts parts.
constexpr double kCutsFrom = 8;
constexpr double kMostParts = 32;

double rate(const SineTerm &k)
{
    return std::abs(k.angular);
}

// A term's phasor as for a positive angular frequency, its sign in it.
Complex phasorOf(const SineTerm &k)
{
    return k.amp * std::polar(1.0, turnedPhase(k));
}

// The pair seen from its other voice's phase (moving_pair.h).
struct Frame {
    double nw = 1, nc = 1; // the moving voice's multiple of w, the other's
    double height = 0;     // |C|
    Complex m, b;          // the member's and the beating wave's phasors at t = 0
    double dm = 0, db = 0; // their offsets, rad/s
    double bend = 0;       // |W''| at most
    double outer = 0;      // |W| at most
};

Frame frameOf(const LockedPair &pair)
{
    const SineTerm &member = pair.withFaster ? pair.k : pair.j, &other = pair.withFaster ? pair.j : pair.k;
    Frame f;
    f.nw = pair.withFaster ? pair.lock.p : pair.lock.q;
    f.nc = pair.withFaster ? pair.lock.q : pair.lock.p;
    const double w = rate(other) / f.nc;
    const Complex c = phasorOf(other);
    f.height = std::abs(c);
    const Complex turn = std::polar(1.0, -f.nw * std::arg(c) / f.nc);
    f.m = phasorOf(member) * turn;
    f.b = phasorOf(pair.with) * turn;
    // an offset within the rounding of the angular frequencies is none
    // (locked_pair.h)
    const auto offset = [&](const SineTerm &k) {
        const double d = rate(k) - f.nw * w;
        return withinRounding(d, rate(k)) ? 0 : d;
    };
    f.dm = offset(member);
    f.db = offset(pair.with);
    f.bend = std::abs(f.m) * f.dm * f.dm + std::abs(f.b) * f.db * f.db;
    f.outer = std::abs(f.m) + std::abs(f.b);
    return f;
}

// G at the corners of a square grid in W's plane, each worked out as it is
// first needed. G depends on the pair's other voice's height, the multiples,
// the tolerance and the step alone, so the corners are kept from one
// picture to the next while all of those stay bit for bit: a height typed
// into the member or the wave beside it keeps them, the step a power of two
// (16 to 32 cells across W's greatest height). A corner is the same number
// whichever picture first asked for it.
struct Grid {
    double tolerance = NAN, h = NAN, nw = 0, nc = 0, height = NAN;
    int n = 0; // corners from -n to n each way
    std::vector<double> g;
};

std::shared_ptr<Grid> gridFor(const Frame &f, double tolerance)
{
    // kCellsAcross cells across W's greatest height, or up to half as
    // many, and corners enough for the most
    const double h = f.outer > 0 ? std::exp2(std::ceil(std::log2(f.outer / kCellsAcross))) : 1;
    // the last few grids: a height typed back and forth across a power
    // of two of W's greatest height moves the step and back
    static thread_local std::array<std::shared_ptr<Grid>, kGridsKept> kept;
    static thread_local std::size_t newest = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::shared_ptr<Grid> &g = kept[(newest + kept.size() - i) % kept.size()];
        if (g && sameBits(g->h, h) && sameBits(g->tolerance, tolerance) && sameBits(g->nw, f.nw) &&
            sameBits(g->nc, f.nc) && sameBits(g->height, f.height))
            return g;
    }
    // a grid a search still holds is left to it
    newest = (newest + 1) % kept.size();
    std::shared_ptr<Grid> &made = kept[newest];
    made = std::make_shared<Grid>();
    made->tolerance = tolerance;
    made->h = h;
    made->nw = f.nw;
    made->nc = f.nc;
    made->height = f.height;
    made->n = int(kCellsAcross) + 1;
    made->g.assign(std::size_t(2 * made->n + 1) * std::size_t(2 * made->n + 1), NAN);
    return made;
}

// The pair seen from its other voice, and G over W's plane.
struct Plane {
    Frame f;
    double tolerance = NAN;
    std::shared_ptr<Grid> grid;

    // The turns of the two phasors by t, each at its own offset, kept for
    // the last stretch's ends: the greatest and the least search the same
    // stretches, and each turns its phasors alike there.
    struct Spin {
        double t = NAN, a = NAN, b = NAN;
        std::complex<double> turnA, turnB;
    };
    std::array<Spin, 2> spins;
    std::size_t spun = 0;

    const Spin &spin(double t, double a, double b)
    {
        for (const Spin &s : spins)
            if (sameBits(s.t, t) && sameBits(s.a, a) && sameBits(s.b, b))
                return s;
        spun = (spun + 1) % spins.size();
        spins[spun] = {t, a, b, std::polar(1.0, a * t), std::polar(1.0, b * t)};
        return spins[spun];
    }

    double corner(int ix, int iy)
    {
        const int n = grid->n;
        double &v = grid->g[std::size_t(ix) * std::size_t(2 * n + 1) + std::size_t(iy)];
        if (std::isnan(v)) {
            const double h = grid->h;
            const Complex w((ix - n) * h, (iy - n) * h);
            const SineTerm terms[] = {{std::abs(w), f.nw, std::arg(w)}, {f.height, f.nc, 0}};
            // the best value found and the tolerance it was found within:
            // never below the greatest
            v = greatestOver(terms, 1, 0, 2 * kPi, tolerance / 2) + tolerance / 2;
        }
        return v;
    }

    // Above G(w): on a triangle of the grid, the plane through its
    // corners' values.
    double above(Complex w)
    {
        const int n = grid->n;
        const double h = grid->h;
        const double x = std::clamp(w.real() / h + n, 0.0, 2.0 * n), y = std::clamp(w.imag() / h + n, 0.0, 2.0 * n);
        const int ix = std::min(int(x), 2 * n - 1), iy = std::min(int(y), 2 * n - 1);
        const double fx = x - ix, fy = y - iy;
        if (fx + fy <= 1) {
            const double v = corner(ix, iy);
            return v + fx * (corner(ix + 1, iy) - v) + fy * (corner(ix, iy + 1) - v);
        }
        const double v = corner(ix + 1, iy + 1);
        return v + (1 - fx) * (corner(ix, iy + 1) - v) + (1 - fy) * (corner(ix + 1, iy) - v);
    }
};

// The nearest whole number, ties to even, as std::nearbyint rounds by
// default, with no call: adding 1.5 2^52 leaves whole numbers only.
double nearest(double v)
{
    constexpr double kShift = 0x1.8p52;
    if (!(std::abs(v) < 0x1p51))
        return std::nearbyint(v);
    return std::copysign((v + kShift) - kShift, v);
}

// How far an angle lies from the nearest whole turn, within [lo, hi].
double offTurn(double lo, double hi)
{
    const double k = std::ceil(lo / (2 * kPi)) * 2 * kPi;
    if (k <= hi)
        return 0;
    return std::min(lo - (k - 2 * kPi), k - hi);
}

// One extreme of the pair along W's curve: the greatest of G(turn W(t)),
// turn 1 for the greatest, and for the least (minus it) the turn that
// makes it the greatest of the same G.
class Along {
public:
    std::uint64_t evaluated = 0; // the points bounded, in all
    std::uint64_t cut = 0;       // the parts of periods bounded from the others, in all
    double partsAStretch = 0;    // taken a period at a time, the parts of a stretch

    Along() = default;
    Along(Plane *plane, Complex turn, double eps) : p_(plane), eps_(eps)
    {
        const Frame &f = plane->f;
        // W = big + small, the larger phasor and the smaller, each turning
        // at its own offset; W's phase is the larger's moved by at most
        // asin r either way
        const bool mBig = std::abs(f.m) >= std::abs(f.b);
        big_ = turn * (mBig ? f.m : f.b);
        small_ = turn * (mBig ? f.b : f.m);
        dBig_ = mBig ? f.dm : f.db;
        dSmall_ = mBig ? f.db : f.dm;
        r_ = std::abs(big_) > 0 ? std::abs(small_) / std::abs(big_) : 0;
        sway_ = r_ < 1 ? std::asin(r_) : kPi;
        u0_ = std::arg(small_) - std::arg(big_);
        low_ = std::abs(std::abs(big_) - std::abs(small_));
        // the crests of both meet where nc arg(turn W) - (nc - nw) pi / 2
        // is a whole number of turns
        nc_ = f.nc;
        crests_ = (f.nc - f.nw) * kPi / 2;
        phase0_ = std::arg(big_) - crests_ / f.nc;
        s0_ = f.nw * f.nw / f.height;
        height_ = f.height;
        outer_ = f.outer;
        bend_ = f.bend;
        // how fast the mismatch turns: nc (dBig + the smaller's sway's
        // rate), which lies between du r / (1 + r) and -du r / (1 - r)
        const double du = dSmall_ - dBig_;
        if (r_ < 1) {
            const double sways[] = {du * r_ / (1 + r_), -du * r_ / (1 - r_)};
            mLo_ = f.nc * (dBig_ + std::min(sways[0], sways[1]));
            mHi_ = f.nc * (dBig_ + std::max(sways[0], sways[1]));
            monotone_ = mLo_ > 0 || mHi_ < 0;
        }
        // and W's height, at most
        riseRate_ = std::min(std::abs(big_), std::abs(small_)) * std::abs(du);
        if (dBig_ == 0 || dSmall_ == 0)
            ring(dBig_ == 0 ? big_ : small_, dBig_ == 0 ? small_ : big_, dBig_ == 0 ? dSmall_ : dBig_);
        alike_ = turnsAlike();
        speed_ = std::abs(big_ * dBig_) + std::abs(small_ * dSmall_);
        smaller_ = std::abs(small_);
        if (r_ > 0 && outer_ > 0)
            cells_ = cellsOf();
        argBig_ = std::arg(big_);
    }

    // The greatest over [lo, hi], never short, and when.
    SineValue greatest(double lo, double hi)
    {
        if (!ring_.empty())
            return {(lo + hi) / 2, onRing(lo, hi)};
        // starts are looked up only where the stretches searched so far
        // took more bounds than a look-up costs
        const bool recalling = searches_ == 0 || double(searched_) > kRecallFrom * double(searches_);
        const Start start = recalling ? startOf(lo) : Start{};
        if (const std::optional<SineValue> known = recall(start, lo, hi - lo))
            return *known;
        const std::uint64_t before = evaluated;
        Found found{NAN, NAN, NAN};
        if (period_.taken)
            found = byPeriods(lo, hi);
        if (!(found.ub == found.ub))
            found = search(lo, hi, eps_);
        searched_ += evaluated - before;
        ++searches_;
        remember(start, hi - lo, found.t - lo, found.ub);
        return {found.t, found.ub};
    }

    // Where the stretches are many periods of the beat, or of the drift of
    // the crests' mismatch, long: take each stretch a period at a time,
    // each period's greatest bounded from the periods already searched
    // (moving_pair.h). False where neither turns kPeriodsFrom times a
    // stretch of `length` and pays for the periods it would search.
    bool takePeriods(double length)
    {
        const double du = dSmall_ - dBig_, dn = nc_ * dBig_;
        const double beats = std::abs(du) * length / (2 * kPi), drifts = std::abs(dn) * length / (2 * kPi);
        const double beatSlope = outer_ / nc_, driftSlope = std::abs(small_);
        // and where the periods a part of them needs searched, psi within
        // 3 eps / 8 / slope of each, are fewer than a picture passes, by
        // kReused: else most stretches would search their own
        const auto pays = [&](double periods, double slope) {
            return periods >= kPeriodsFrom && std::isfinite(periods) &&
                   2 * kPi * slope / (3 * eps_ / 8) * kReused <= periods * kStretches;
        };
        const bool beat = pays(beats, beatSlope), drift = pays(drifts, driftSlope);
        // G turns with W by a whole turn of x's multiples only where nw
        // and nc share no factor
        if (!(r_ > 0) || !(beat || drift) || std::gcd(std::int64_t(nc_), std::int64_t(p_->f.nw)) != 1)
            return false;
        const double nu0 = nc_ * std::arg(big_) - crests_;
        const bool byDrift = drift && (!beat || driftSlope <= beatSlope);
        if (byDrift)
            period_ = {true, nu0, dn, 0, u0_, du, driftSlope};
        else
            period_ = {true, u0_ + kPi, du, kPi, nu0, dn, beatSlope};
        // parts enough that a stretch holds kCutsFrom of them
        period_.parts = std::clamp(std::ceil(kCutsFrom / (byDrift ? drifts : beats)), 1.0, kMostParts);
        partsAStretch = std::ceil((byDrift ? drifts : beats) * period_.parts) + 1;
        table_.assign(std::size_t(period_.parts), {});
        hints_.assign(std::size_t(period_.parts), 0);
        return true;
    }

    // Back to searching each stretch whole.
    void leavePeriods() { period_.taken = false; }

private:
    struct Found {
        double t, lb, ub; // where, what is surely reached, and above the greatest
    };

    // Stretches of one length alike. Over a stretch from lo, W is the
    // larger phasor from its phase there, beta, and the smaller from beta
    // + u, each turning at its own offset: the stretch's greatest is a
    // function of beta and u alone. Turning both by theta turns W, and so
    // moves G by |W| theta at most, and G is the same again after a turn
    // of 2 pi / nc (G turns with W by a whole turn of x's multiples);
    // moving u alone moves the smaller phasor, and G, by |smaller| u at
    // most; and a stretch longer by l reaches at most W's speed times l
    // further. So a stretch whose start lies that near one searched before
    // is bounded from it: where that is within a quarter of eps, its
    // greatest is taken so, unsearched. Columns of a beat and a drift of
    // whole or simple turns a column start alike again and again.
    struct Start {
        bool placed = false;
        double theta = 0, u = 0; // beta within [0, 2 pi / nc), u within [0, 2 pi)
        double slack = 0;        // their rounding, rad
    };
    struct Column {
        double theta, u, length, at, ub, slack; // at: where its greatest lay, from its start
        int next;                               // the next in its cell, or -1
    };

    // How many turns of W within a whole turn leave G the same: nc, where
    // nw and nc share no factor.
    double turnsAlike() const
    {
        return std::gcd(std::int64_t(nc_), std::int64_t(p_->f.nw)) == 1 ? nc_ : 1;
    }

    // The cells holding starts, each with its first and last start in
    // columns_, in a table of open slots (a look-up costs no division).
    struct Slot {
        std::uint64_t cell = 0;
        int first = -1, last = -1;
    };

    static std::size_t spread(std::uint64_t cell, std::size_t slots)
    {
        return std::size_t((cell * 0x9E3779B97F4A7C15ull) >> 32) & (slots - 1);
    }

    const Slot *slotOf(std::uint64_t cell) const
    {
        if (slots_.empty())
            return nullptr;
        for (std::size_t i = spread(cell, slots_.size());; i = (i + 1) & (slots_.size() - 1)) {
            const Slot &slot = slots_[i];
            if (slot.first < 0)
                return nullptr;
            if (slot.cell == cell)
                return &slot;
        }
    }

    Slot &slotFor(std::uint64_t cell)
    {
        if (2 * (used_ + 1) > slots_.size()) {
            std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
            old.swap(slots_);
            for (const Slot &slot : old)
                if (slot.first >= 0) {
                    std::size_t i = spread(slot.cell, slots_.size());
                    while (slots_[i].first >= 0)
                        i = (i + 1) & (slots_.size() - 1);
                    slots_[i] = slot;
                }
        }
        std::size_t i = spread(cell, slots_.size());
        while (slots_[i].first >= 0 && slots_[i].cell != cell)
            i = (i + 1) & (slots_.size() - 1);
        if (slots_[i].first < 0) {
            slots_[i].cell = cell;
            ++used_;
        }
        return slots_[i];
    }

    Start startOf(double lo) const
    {
        Start s;
        const double b = dBig_ * lo, d = dSmall_ * lo;
        if (!(std::abs(b) < kPlacedPhase && std::abs(d) < kPlacedPhase) || !(r_ > 0) || !(outer_ > 0))
            return s;
        const double turn = 2 * kPi / alike_;
        const double beta = argBig_ + b, u = u0_ + (dSmall_ - dBig_) * lo;
        s.placed = true;
        s.theta = beta - turn * std::floor(beta / turn);
        s.u = u - 2 * kPi * std::floor(u * kTurn);
        s.slack = 8 * std::numeric_limits<double>::epsilon() * (std::abs(b) + std::abs(d) + 4 * 2 * kPi);
        if (!(s.theta >= 0 && s.theta < turn && s.u >= 0 && s.u < 2 * kPi))
            s.placed = false;
        return s;
    }

    // The starts searched are kept in cells of theta and u at least as wide
    // as a quarter of eps allows each, so that any start near enough to
    // bound another lies in the cells about it.
    struct Cells {
        double width[2] = {0, 0};
        std::uint64_t count[2] = {1, 1};
    };

    Cells cellsOf() const
    {
        const double within = eps_ / 4, spans[] = {2 * kPi / turnsAlike(), 2 * kPi};
        const double reaches[] = {within / outer_, within / std::abs(small_)};
        Cells c;
        for (int i = 0; i < 2; ++i) {
            const double n = std::clamp(std::floor(spans[i] / reaches[i]), 1.0, double(kMostCells));
            c.count[i] = std::uint64_t(n);
            c.width[i] = spans[i] / n;
        }
        return c;
    }

    std::uint64_t index(int i, double x) const
    {
        return std::min(std::uint64_t(x / cells_.width[i]), cells_.count[i] - 1);
    }

    // The greatest of the stretch from lo, bounded from the nearest start
    // searched before, where one lies near enough.
    std::optional<SineValue> recall(const Start &s, double lo, double length) const
    {
        if (!s.placed || columns_.empty())
            return std::nullopt;
        const double within = eps_ / 4, turn = 2 * kPi / alike_;
        const double speed = speed_, smaller = smaller_;
        const Cells &cells = cells_;
        const std::uint64_t i0 = index(0, s.theta), j0 = index(1, s.u);
        const Column *best = nullptr;
        double bestOff = INFINITY;
        // its own cell, and the one beside it either way where the start
        // lies nearer its edge than a start that bounds it may lie
        const double reach[] = {within / outer_, within / smaller};
        const auto beside = [&](int i, double x, std::uint64_t at) {
            const double from = double(at) * cells.width[i], to = from + cells.width[i];
            const std::uint64_t n = cells.count[i];
            return x - from < reach[i] ? (at == 0 ? n - 1 : at - 1) : to - x < reach[i] ? (at + 1 == n ? 0 : at + 1) : at;
        };
        const std::uint64_t is[] = {i0, beside(0, s.theta, i0)}, js[] = {j0, beside(1, s.u, j0)};
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
                if ((a == 1 && is[1] == is[0]) || (b == 1 && js[1] == js[0]))
                    continue;
                const Slot *slot = slotOf(is[a] * cells.count[1] + js[b]);
                for (int k = slot ? slot->first : -1; k >= 0; k = columns_[std::size_t(k)].next) {
                    const Column &c = columns_[std::size_t(k)];
                    const double aside = std::abs(s.theta - c.theta), dTheta = std::min(aside, turn - aside);
                    const double apart = std::abs(s.u - c.u), dU = std::min(apart, 2 * kPi - apart);
                    const double off = outer_ * (dTheta + s.slack + c.slack) + smaller * (dU + s.slack + c.slack) +
                                       speed * std::abs(length - c.length);
                    if (off <= within && off < bestOff) {
                        best = &c;
                        bestOff = off;
                    }
                }
            }
        if (!best)
            return std::nullopt;
        return SineValue{best->at + lo, best->ub + bestOff};
    }

    void remember(const Start &s, double length, double at, double ub)
    {
        if (!s.placed || !(ub == ub) || columns_.size() >= kMostColumns)
            return;
        const int k = int(columns_.size());
        columns_.push_back({s.theta, s.u, length, std::isnan(at) ? length / 2 : at, ub, s.slack, -1});
        Slot &slot = slotFor(index(0, s.theta) * cells_.count[1] + index(1, s.u));
        if (slot.first < 0)
            slot.first = k;
        else
            columns_[std::size_t(slot.last)].next = k;
        slot.last = k;
    }

    // The greatest over [lo, hi], searched until what is found lies within
    // `within` of the highest bound.
    Found search(double lo, double hi, double within)
    {
        within_ = within;
        points_.clear();
        heap_.clear();
        rotors_.clear();
        turns_.clear();
        length_ = hi - lo;
        // a column starts where the last one ended
        points_.push_back(lastEnd_.t == lo && !std::isnan(lastEnd_.t) ? lastEnd_ : at(lo, polarAtEnd(lo)));
        points_.push_back(at(hi, polarAtEnd(hi)));
        lastEnd_ = points_.back();
        best_ = std::max(points_[0].surely, points_[1].surely);
        bestT_ = points_[0].surely >= points_[1].surely ? lo : hi;
        swells(lo, hi);
        const Piece whole = piece(0, 1, 0);
        if (whole.ub <= best_ + within_)
            return {bestT_, best_, whole.ub};
        if (!seed(lo, hi))
            heap_.push_back(whole);
        for (int n = 0; n < kMostHalvings; ++n) {
            std::pop_heap(heap_.begin(), heap_.end());
            const Piece top = heap_.back();
            const Point &a = points_[std::size_t(top.a)], &b = points_[std::size_t(top.b)];
            if (top.leaf || top.ub <= best_ + within_)
                return {top.leaf ? (a.t + b.t) / 2 : bestT_, best_, top.ub};
            heap_.pop_back();
            if (!std::isnan(top.crossing)) {
                split(top);
                continue;
            }
            // midway each phasor has turned half its turn over the piece;
            // each half's halves, half that again
            const double t = (a.t + b.t) / 2;
            Parts mid;
            int turn = -1;
            if (top.depth >= 0) {
                const Parts &r = rotor(top.depth);
                mid = {a.parts.big * r.big, a.parts.small * r.small};
            } else {
                const double half = (b.t - a.t) / 2;
                const Parts r = top.turn >= 0 ? turns_[std::size_t(top.turn)]
                                              : Parts{std::polar(1.0, dBig_ * half), std::polar(1.0, dSmall_ * half)};
                mid = {a.parts.big * r.big, a.parts.small * r.small};
                turns_.push_back({halved(r.big, dBig_ * half), halved(r.small, dSmall_ * half)});
                turn = int(turns_.size()) - 1;
            }
            const int m = add(t, mid);
            const int depth = top.depth >= 0 ? top.depth + 1 : -1;
            push(piece(top.a, m, depth, turn));
            push(piece(m, top.b, depth, turn));
        }
        return {bestT_, best_, heap_.front().ub};
    }

    // The periods: the phase phi = a + b t turns a whole turn in each, and
    // across them the greatest depends on the other phase, psi = a2 + b2 t,
    // at phi = 2 pi k + at alone, and moves with it by no more than `slope`
    // a radian. Over a beat (phi = u + pi) the curve of (|W|, mismatch) is
    // one and the same but for the mismatch at the swell, which turns W by
    // psi / nc: G, moving no more than W, moves by |W| / nc a radian of it.
    // Over a turn of the drift (phi = the mismatch's turning part) the
    // curve is one and the same but for where the beat stands as it
    // starts, which moves the smaller phasor: by |small| a radian.
    struct Period {
        bool taken = false;
        double a = 0, b = 0, at = 0, a2 = 0, b2 = 0, slope = 0;
        double parts = 1; // each period cut in so many parts of phi alike
        double slack = 0; // psi's rounding, rad
    };
    struct Known {
        double psi, lb, ub;
        bool operator<(const Known &o) const { return psi < o.psi; }
    };
    struct Cut {
        double lo, hi, psi;
        std::size_t part;
        bool whole, searched;
        double lb, ub;
        // bounded from a period searched so near psi that a search of its
        // own would find no better: where the grid's allowance keeps the
        // best bound above eps of what is surely reached, each period alike
        // was searched again to the same end
        bool settled = false;
    };

    // What the periods searched so far say of the one at psi.
    void bound(Cut &c)
    {
        const std::vector<Known> &table = table_[c.part];
        if (c.searched || table.empty())
            return;
        std::size_t &hint = hints_[c.part];
        hint = after(table, c.psi, hint);
        const Known &after = hint == table.size() ? table.front() : table[hint];
        const Known &before = hint == 0 ? table.back() : table[hint - 1];
        for (const Known *k : {&before, &after}) {
            const double apart = std::abs(c.psi - k->psi), off = std::min(apart, 2 * kPi - apart) + period_.slack;
            c.ub = std::min(c.ub, k->ub + period_.slope * off);
            if (c.whole) {
                c.lb = std::max(c.lb, k->lb - period_.slope * off);
                c.settled = c.settled || period_.slope * off <= eps_ / 4;
            }
        }
    }

    // The first period kept past psi, looked for from where the last look
    // in the same part ended: the periods of a stretch, and of one stretch
    // and the next, pass psi in order.
    static std::size_t after(const std::vector<Known> &table, double psi, std::size_t from)
    {
        const std::size_t n = table.size();
        const auto at = [&](std::size_t i) { return table.begin() + std::ptrdiff_t(i); };
        const auto past = [&](std::size_t lo, std::size_t hi) {
            return std::size_t(std::upper_bound(at(lo), at(hi), Known{psi, 0, 0}) - table.begin());
        };
        from = std::min(from, n);
        if (from < n && !(psi < table[from].psi)) {
            // further on: gallop forward from there
            std::size_t known = from, step = 1;
            while (known + step < n && !(psi < table[known + step].psi)) {
                known += step;
                step *= 2;
            }
            return past(known + 1, std::min(known + step, n));
        }
        if (from == 0 || !(psi < table[from - 1].psi))
            return from;
        // further back
        std::size_t known = from - 1, step = 1;
        while (known >= step && psi < table[known - step].psi) {
            known -= step;
            step *= 2;
        }
        return past(known >= step ? known - step + 1 : 0, known);
    }

    Found byPeriods(double lo, double hi)
    {
        const Period &p = period_;
        const double ends[] = {p.a + p.b * lo, p.a + p.b * hi}, step = 2 * kPi / p.parts;
        const double first = std::floor(std::min(ends[0], ends[1]) / step);
        const double last = std::floor(std::max(ends[0], ends[1]) / step);
        if (!(std::abs(ends[0]) < kPlacedPhase && std::abs(ends[1]) < kPlacedPhase) || !(last - first < kMostPeriods))
            return {NAN, NAN, NAN};
        cuts_.clear();
        // room for the rounding of psi here and where each period kept was
        const double most = std::max(std::abs(ends[0]), std::abs(ends[1]));
        period_.slack = 8 * std::numeric_limits<double>::epsilon() * most * (1 + std::abs(p.b2 / p.b));
        // each part's period, and psi there, worked out once a period
        double k = std::floor(first / p.parts), part = first - k * p.parts, psi = NAN;
        double edge = (step * first - p.a) / p.b;
        for (double m = first; m <= last; ++m) {
            double from = edge, to = (step * (m + 1) - p.a) / p.b;
            edge = to;
            if (from > to)
                std::swap(from, to);
            if (psi != psi || part == 0) {
                const double t = (2 * kPi * k + p.at - p.a) / p.b, phase = p.a2 + p.b2 * t;
                if (!(std::abs(phase) < kPlacedPhase))
                    return {NAN, NAN, NAN};
                psi = phase - 2 * kPi * std::floor(phase * kTurn);
            }
            const bool whole = from >= lo && to <= hi;
            cuts_.push_back({std::max(from, lo), std::min(to, hi), psi, std::size_t(part), whole, false, -INFINITY,
                             INFINITY});
            bound(cuts_.back());
            ++cut;
            if (++part == p.parts) {
                part = 0;
                ++k;
            }
        }
        for (std::size_t n = 0; n <= cuts_.size(); ++n) {
            double best = -INFINITY, bestT = lo;
            Cut *top = nullptr;
            for (Cut &c : cuts_) {
                if (c.lb > best) {
                    best = c.lb;
                    bestT = (c.lo + c.hi) / 2;
                }
                if (!top || c.ub > top->ub)
                    top = &c;
            }
            if (top->ub <= best + eps_ || top->searched || top->settled)
                return {bestT, best, top->ub};
            // a period kept for the rest is searched closer, so that
            // those near it are bounded within eps_ from it alone
            const Found found = search(top->lo, top->hi, top->whole ? eps_ / 4 : eps_);
            top->searched = true;
            top->lb = found.lb;
            top->ub = found.ub;
            if (std::vector<Known> &table = table_[top->part]; top->whole && table.size() < kMostKnown) {
                const Known k{top->psi, found.lb, found.ub};
                table.insert(std::upper_bound(table.begin(), table.end(), k), k);
                for (Cut &c : cuts_)
                    if (c.part == top->part)
                        bound(c);
            }
        }
        return {NAN, NAN, NAN};
    }

    struct Parts {
        Complex big, small;
    };
    struct Point {
        double t;
        Parts parts;
        double crest, trough; // the turns of u passed, counted from its crest and from its trough
        double height;        // |W(t)|
        double above;         // G(W(t)) at most
        double surely;        // and at least
        double mismatch;      // of the crests, within half a turn, rad
    };
    struct Piece {
        int a, b;
        double ub;
        int turn;          // cut elsewhere: its phasors' turn over half of it, in turns_, or -1
        std::int16_t depth; // halvings of the stretch, -1 where it was cut elsewhere
        bool leaf;
        double crossing; // where the crests' mismatch passes a whole turn, once, or NaN
        bool operator<(const Piece &o) const { return ub < o.ub; }
    };

    // Each phasor's turn over half a piece of a depth: the stretch's half
    // turn, halved again each depth (cos(x / 2) = sqrt((1 + cos x) / 2),
    // sin(x / 2) = sin x / (2 cos(x / 2)), within a quarter turn).
    const Parts &rotor(int depth)
    {
        while (int(rotors_.size()) <= depth) {
            const double half = length_ / std::ldexp(2.0, int(rotors_.size()));
            const auto halfOf = [&](Complex e, double d) {
                if (rotors_.empty() || !(std::abs(d * half) <= kPi / 4))
                    return std::polar(1.0, d * half);
                const double c = std::sqrt((1 + e.real()) / 2);
                return Complex(c, e.imag() / (2 * c));
            };
            const Parts last = rotors_.empty() ? Parts{} : rotors_.back();
            rotors_.push_back({halfOf(last.big, dBig_), halfOf(last.small, dSmall_)});
        }
        return rotors_[std::size_t(depth)];
    }

    // Where the mismatch turns one way, the sum comes nearest H + C at the
    // crossings beside where W stands highest: the stretch is cut there
    // first (any cut will do; these leave little to search). False where
    // it turns either way.
    bool seed(double lo, double hi)
    {
        if (!(monotone_ && r_ < 1))
            return false;
        const double du = dSmall_ - dBig_;
        // W is highest where the smaller lines up with the larger
        double top = points_[0].height >= points_[1].height ? lo : hi;
        if (du != 0) {
            const double k = std::ceil((du * (du > 0 ? lo : hi) + u0_) / (2 * kPi));
            if (const double t = (2 * kPi * k - u0_) / du; t > lo && t < hi)
                top = t;
        }
        const Point at = this->at(top, polar(top));
        const double rate = (mLo_ + mHi_) / 2;
        const double behind = std::remainder(at.mismatch, 2 * kPi), turned = rate > 0 ? behind : -behind;
        const double before = turned >= 0 ? turned : turned + 2 * kPi; // since the last crossing
        const double cuts[] = {top - before / std::abs(rate), top, top + (2 * kPi - before) / std::abs(rate)};
        int last = 0;
        for (const double t : cuts)
            if (t > points_[std::size_t(last)].t && t < hi) {
                const int m = add(t, t == top ? at.parts : polar(t));
                heap_.push_back(piece(last, m, -1));
                last = m;
            }
        heap_.push_back(piece(last, 1, -1));
        std::make_heap(heap_.begin(), heap_.end());
        return true;
    }

    // At each swell, where the smaller phasor lines up with the larger, W
    // stands outer_ high at the larger's phase: what G surely reaches
    // there, worked out without a sine, raises the best found, so that
    // pieces of the beats that cannot pass it are dropped unsearched.
    void swells(double lo, double hi)
    {
        const double du = dSmall_ - dBig_;
        if (du == 0 || !(r_ > 0))
            return;
        const double a = (du > 0 ? lo : hi) * du + u0_, b = (du > 0 ? hi : lo) * du + u0_;
        if (!(std::abs(a) < kPlacedPhase && std::abs(b) < kPlacedPhase))
            return;
        const double first = std::ceil(a / (2 * kPi)), last = std::floor(b / (2 * kPi));
        if (!(last - first < kMostSwells))
            return;
        const double phase = argBig_, cost = outer_ / (2 * (nc_ * nc_ + s0_ * outer_));
        for (double k = first; k <= last; ++k) {
            const double t = (2 * kPi * k - u0_) / du;
            if (!(std::abs(dBig_ * t) < kPlacedPhase))
                continue;
            const double turned = nc_ * (phase + dBig_ * t) - crests_;
            const double mismatch = turned - 2 * kPi * nearest(turned * kTurn);
            const double surely = outer_ + height_ - mismatch * mismatch * cost;
            if (surely > best_) {
                best_ = surely;
                bestT_ = t;
            }
        }
    }

    int add(double t, const Parts &parts)
    {
        points_.push_back(at(t, parts));
        if (points_.back().surely > best_) {
            best_ = points_.back().surely;
            bestT_ = t;
        }
        return int(points_.size()) - 1;
    }

    void push(const Piece &p)
    {
        heap_.push_back(p);
        std::push_heap(heap_.begin(), heap_.end());
    }

    // A piece the crests' mismatch passes a whole turn in, once: cut where
    // it does, and as far either side as W's height moves by half of eps_
    // in, so that the piece about the crossing is within eps_ of what it
    // surely reaches there, and those beside it start where the mismatch
    // already costs something.
    void split(const Piece &top)
    {
        const double a = points_[std::size_t(top.a)].t, b = points_[std::size_t(top.b)].t;
        const double near = riseRate_ > 0 ? within_ / (2 * riseRate_) : b - a;
        double cuts[] = {top.crossing - near, top.crossing, top.crossing + near};
        // the phasors at the crossing, turned back and on by near
        if (!sameBits(near, near_)) {
            near_ = near;
            nearTurn_ = {std::polar(1.0, dBig_ * near), std::polar(1.0, dSmall_ * near)};
        }
        std::optional<Parts> there;
        int last = top.a;
        for (int i = 0; i < 3; ++i) {
            const double t = cuts[i];
            if (!(t > points_[std::size_t(last)].t + 1e-3 * (b - a) && t < b - 1e-3 * (b - a)))
                continue;
            if (!there)
                there = polar(top.crossing);
            const Parts parts = i == 1   ? *there
                                : i == 0 ? Parts{there->big * std::conj(nearTurn_.big), there->small * std::conj(nearTurn_.small)}
                                         : Parts{there->big * nearTurn_.big, there->small * nearTurn_.small};
            const int m = add(t, parts);
            push(piece(last, m, -1));
            last = m;
        }
        if (last == top.a) {
            // no cut fell inside: halve it
            const int m = add((a + b) / 2, polar((a + b) / 2));
            push(piece(top.a, m, -1));
            last = m;
        }
        push(piece(last, top.b, -1));
    }

    // A turn by x / 2, from the turn e by x, with no sine to work out: the
    // square root of e, cos and sin of half its angle within half a turn
    // ((1 + cos) / 2 and (1 - cos) / 2 their squares, sin / 2 their
    // product; the larger of the two from its square), turned over where
    // x / 2 lies more than a quarter turn from a whole one. Where it lies
    // near a quarter turn either way, the sign of its sine, sure there,
    // says which of the two it is.
    static Complex halved(Complex e, double x)
    {
        if (!(std::abs(x) < kPlacedPhase))
            return std::polar(1.0, x / 2);
        Complex root;
        if (e.real() >= 0) {
            const double c = std::sqrt((1 + e.real()) / 2);
            root = {c, e.imag() / (2 * c)};
        } else {
            const double s = std::sqrt((1 - e.real()) / 2);
            root = {std::abs(e.imag()) / (2 * s), e.imag() < 0 ? -s : s};
        }
        // x / 2 within about half a turn of none (where x is placed, the
        // nearest whole turn fits an integer)
        const double turns = x * (kTurn / 2);
        const double y = x / 2 - 2 * kPi * double(std::int64_t(turns + (turns < 0 ? -0.5 : 0.5)));
        const bool over = std::abs(std::abs(y) - kPi / 2) < 0.25 ? (root.imag() < 0) != (y < 0) : std::abs(y) > kPi / 2;
        return over ? -root : root;
    }

    Parts polar(double t) const
    {
        return {big_ * std::polar(1.0, dBig_ * t), small_ * std::polar(1.0, dSmall_ * t)};
    }

    // The same at a stretch's ends, which the greatest and the least share.
    Parts polarAtEnd(double t) const
    {
        const Plane::Spin &turn = p_->spin(t, dBig_, dSmall_);
        return {big_ * turn.turnA, small_ * turn.turnB};
    }

    // W(t), how high it stands, and what G surely reaches there: the two
    // crests as near as the mismatch of their phases lets them, shared as
    // the bend of each asks (cos x >= 1 - x^2 / 2).
    Point at(double t, const Parts &parts)
    {
        ++sumsEvaluated; // a bound in place of a sample, counted as one
        ++evaluated;
        if (!(std::abs(dBig_ * t) < kPlacedPhase && std::abs(dSmall_ * t) < kPlacedPhase))
            return {t, parts, NAN, NAN, outer_, outer_ + height_, -INFINITY, NAN};
        const double u = (u0_ + (dSmall_ - dBig_) * t) * kTurn;
        const Complex w = parts.big + parts.small;
        const double height = std::sqrt(std::norm(w));
        const double turned = nc_ * std::arg(w) - crests_;
        const double mismatch = turned - 2 * kPi * nearest(turned * kTurn);
        const double surely = height + height_ - mismatch * mismatch * height / (2 * (nc_ * nc_ + s0_ * height));
        return {t, parts, std::floor(u), std::floor(u + 0.5), height, p_->above(w), surely, mismatch};
    }

    // Above G over the piece: the greater end's bound and the sag of the
    // curve from the chord between them; and the height W reaches there,
    // less what the crests' mismatch costs at least: over the piece the
    // phase of W is the larger phasor's, linear in t, give or take asin r.
    Piece piece(int ia, int ib, int depth, int turn = -1) const
    {
        const Point &a = points_[std::size_t(ia)], &b = points_[std::size_t(ib)];
        const double length = b.t - a.t, sag = bend_ * length * length / 8;
        // at a fraction s of the way the curve lies within 4 sag s (1 - s)
        // of the chord, where G lies under the straight line between the
        // ends' bounds: the greatest of that line and that sag together
        const double rise = b.above - a.above, bow = 4 * sag;
        double ub = std::abs(rise) >= bow ? std::max(a.above, b.above)
                                          : (a.above + b.above) / 2 + sag + rise * rise / (4 * bow);
        if (!(a.crest == a.crest && b.crest == b.crest))
            return {ia, ib, ub, turn, std::int16_t(depth), sag <= within_, NAN};
        // where the two phasors line up (u a whole turn) W is highest,
        // where they stand opposed lowest; else at an end
        const double hi = a.crest != b.crest ? outer_ : std::max(a.height, b.height);
        const double lo = a.trough != b.trough ? low_ : std::min(a.height, b.height);
        double penalty = 0, crossing = NAN;
        if (r_ < 1 && lo > 0) {
            // Where the mismatch turns one way, at a rate between mLo_ and
            // mHi_, and less than a whole turn over the piece, it runs from
            // one end's to the other's: through a whole turn, or staying
            // as near one as the nearer end
            const double turn = b.mismatch - a.mismatch, mid = (mLo_ + mHi_) / 2 * length;
            const double run = turn + 2 * kPi * nearest((mid - turn) / (2 * kPi));
            if (monotone_ && std::max(std::abs(mLo_), std::abs(mHi_)) * length < 2 * kPi &&
                run >= mLo_ * length - 1e-9 && run <= mHi_ * length + 1e-9) {
                const double from = std::min(a.mismatch, a.mismatch + run), to = std::max(a.mismatch, a.mismatch + run);
                if (const double k = std::ceil(from / (2 * kPi)) * 2 * kPi; k <= to)
                    crossing = run != 0 ? a.t + (k - a.mismatch) / run * length : a.t;
                else
                    penalty = mismatchCost(std::min(std::abs(a.mismatch), std::abs(b.mismatch)), lo);
            } else {
                const double p0 = phase0_ + dBig_ * a.t, p1 = phase0_ + dBig_ * b.t;
                const double from = nc_ * (std::min(p0, p1) - sway_), to = nc_ * (std::max(p0, p1) + sway_);
                if (std::abs(from) < kPlacedPhase && std::abs(to) < kPlacedPhase)
                    penalty = mismatchCost(offTurn(from, to), lo);
            }
        }
        ub = std::min(ub, hi + height_ - penalty);
        const bool leaf = sag <= within_;
        return {ia, ib, ub, turn, std::int16_t(depth), leaf, leaf || ub <= best_ + within_ ? NAN : crossing};
    }

    // The least of H (1 - cos a) + C (1 - cos c) where nc |a| + nw |c|
    // reaches `off`: 1 - cos x >= k(X) x^2 within |x| <= X, k(X) =
    // (1 - cos X) / X^2, and beyond it 1 - cos X; the best of a few X.
    double mismatchCost(double off, double height) const
    {
        if (!(off > 0))
            return 0;
        const double quadratic = off * off / (nc_ * nc_ / height + s0_);
        // 1 - cos X and (1 - cos X) / X^2 at X = pi / 8, pi / 4, pi / 2, pi
        static constexpr double kDrop[] = {0.07612046748871326, 0.2928932188134524, 1, 2};
        static constexpr double kBend[] = {0.4936074153833292, 0.47482060177589175, 0.40528473456935105,
                                           0.20264236728467555};
        double cost = 0;
        for (std::size_t i = 0; i < std::size(kDrop); ++i)
            cost = std::max(cost, std::min(kBend[i] * quadratic, std::min(height, height_) * kDrop[i]));
        return cost;
    }

    // A lock in step: one phasor stands still, and W runs round a circle
    // about it, |moving| high, once every 2 pi / |d| s, as its phase
    // against the fixed one turns. G is worked out at points round it, so
    // close that the circle between two strays from their chord by a
    // quarter of eps_ (|moving| step^2 / 8), and between two more where G
    // bends: G, convex, lies under the straight line between two points'
    // values, and over it by no more than twice as far as it lies under
    // that line midway (a convex function lies above the lines through its
    // midway value and either end), so a pair of points is halved until G
    // midway lies within a quarter of eps_ of their line. The greatest
    // over a run of the points is looked up in runs of 2^k of them.
    void ring(Complex fixed, Complex moving, double d)
    {
        const Frame &f = p_->f;
        radius_ = std::abs(moving);
        const double n = radius_ > 0 ? std::clamp(std::ceil(2 * kPi / std::sqrt(2 * eps_ / radius_)), 1.0, kMostRing) : 1;
        const double step = 2 * kPi / n, within = p_->tolerance / 2;
        ringSag_ = radius_ * step * step / 8;
        ringTurn_ = d;
        const auto g = [&](double angle) {
            const Complex w = fixed + moving * std::polar(1.0, angle);
            const SineTerm terms[] = {{std::abs(w), f.nw, std::arg(w)}, {f.height, f.nc, 0}};
            return greatestOver(terms, 1, 0, 2 * kPi, within) + within;
        };
        angles_.clear();
        std::vector<double> values;
        const std::function<void(double, double, double, double, int)> halve = [&](double a, double ga, double b,
                                                                                   double gb, int depth) {
            const double m = (a + b) / 2, gm = g(m);
            if (depth < kMostRingHalvings && (ga + gb) / 2 - gm > eps_ / 4) {
                halve(a, ga, m, gm, depth + 1);
                halve(m, gm, b, gb, depth + 1);
                return;
            }
            angles_.push_back(a);
            values.push_back(ga);
            if (depth > 0) {
                angles_.push_back(m);
                values.push_back(gm);
            }
        };
        const double first = g(0);
        double last = first;
        for (double k = 0; k < n; ++k) {
            const double next = k + 1 < n ? g((k + 1) * step) : first;
            halve(k * step, last, (k + 1) * step, next, 0);
            last = next;
        }
        // twice round, so that a run may wrap
        const std::size_t count = angles_.size();
        for (std::size_t i = 0; i < count; ++i) {
            angles_.push_back(angles_[i] + 2 * kPi);
            values.push_back(values[i]);
        }
        angles_.push_back(4 * kPi);
        values.push_back(values.front());
        ring_ = {values};
        for (std::size_t span = 1; 2 * span <= values.size(); span *= 2) {
            const std::vector<double> &below = ring_.back();
            std::vector<double> next(below.size() - span);
            for (std::size_t i = 0; i < next.size(); ++i)
                next[i] = std::max(below[i], below[i + span]);
            ring_.push_back(std::move(next));
        }
    }

    // The greatest over the stretch of W's turns on the ring: the points it
    // passes whole, and at each end the chord's value between the two
    // points about it, each with the circle's sag from its chord.
    double onRing(double lo, double hi) const
    {
        const std::size_t count = (angles_.size() - 1) / 2;
        double a = ringTurn_ * lo, b = ringTurn_ * hi;
        if (a > b)
            std::swap(a, b);
        if (!(b - a < 2 * kPi) || !(std::abs(a) < kPlacedPhase && std::abs(b) < kPlacedPhase))
            return runOf(0, count - 1) + ringSag_;
        const double base = std::floor(a / (2 * kPi)) * 2 * kPi;
        a -= base;
        b -= base;
        // the point at or before an angle, within the first two rounds
        const auto before = [&](double x) {
            return std::size_t(std::upper_bound(angles_.begin(), angles_.end(), x) - angles_.begin()) - 1;
        };
        const auto end = [&](std::size_t i, double x) {
            const double gap = angles_[i + 1] - angles_[i], fraction = gap > 0 ? (x - angles_[i]) / gap : 0;
            return (1 - fraction) * ring_.front()[i] + fraction * ring_.front()[i + 1] + radius_ * gap * gap / 8;
        };
        const std::size_t i = before(a), j = before(b);
        double most = std::max(end(i, a), end(j, b));
        if (i + 1 <= j)
            most = std::max(most, runOf(i + 1, j));
        return most + ringSag_;
    }

    // The greatest of the ring's points i to j (i <= j).
    double runOf(std::size_t i, std::size_t j) const
    {
        const std::size_t k = std::size_t(std::bit_width(j - i + 1)) - 1, from = j + 1 - (std::size_t(1) << k);
        return std::max(ring_[k][i], ring_[k][from]);
    }

    Plane *p_ = nullptr;
    double eps_ = 0;
    double within_ = 0; // the search's own
    std::vector<double> angles_;            // the ring's points, twice round
    std::vector<std::vector<double>> ring_; // G there, and the greatest over runs of them
    double radius_ = 0, ringSag_ = 0, ringTurn_ = 0;
    Complex big_, small_;
    double dBig_ = 0, dSmall_ = 0, r_ = 0, sway_ = 0, u0_ = 0, low_ = 0;
    double nc_ = 1, crests_ = 0, phase0_ = 0, s0_ = 0, height_ = 0, outer_ = 0, bend_ = 0;
    double mLo_ = 0, mHi_ = 0, riseRate_ = 0;
    bool monotone_ = false;
    std::vector<Point> points_;
    std::vector<Piece> heap_;
    std::vector<Parts> rotors_;
    std::vector<Parts> turns_; // the turns over half of pieces cut elsewhere, and their halves
    double near_ = NAN;        // how far either side of a crossing a piece is cut, and the turn by it
    Parts nearTurn_;
    Point lastEnd_{NAN, {}, 0, 0, 0, 0, 0, 0};
    double length_ = 0;
    double best_ = -INFINITY, bestT_ = 0;
    Period period_;
    std::vector<std::vector<Known>> table_; // the parts of periods searched, by psi, each part apart
    std::vector<std::size_t> hints_;        // where each part's last look in it ended
    std::vector<Cut> cuts_;
    std::vector<Column> columns_; // the starts searched
    std::vector<Slot> slots_;     // their cells
    std::size_t used_ = 0;        // the slots taken
    double alike_ = 1, speed_ = 0, smaller_ = 0; // turnsAlike(); |W|'s speed, |small| at most
    Cells cells_;
    double argBig_ = 0;
    std::uint64_t searched_ = 0, searches_ = 0; // the bounds the stretches searched took, and how many
};

} // namespace

double movingPairChange(const LockedPair &pair)
{
    const Frame f = frameOf(pair);
    return std::abs(f.m * f.dm) + std::abs(f.b * f.db);
}

// W's greatest height over [lo, hi], exact: where the two phasors line up
// inside, the sum of their heights.
double highest(const Frame &f, double lo, double hi)
{
    const double u0 = std::arg(f.b) - std::arg(f.m), du = f.db - f.dm;
    double a = u0 + du * lo, b = u0 + du * hi;
    if (a > b)
        std::swap(a, b);
    if (!(b - a < 2 * kPi) || !(std::abs(a) < kPlacedPhase && std::abs(b) < kPlacedPhase) ||
        std::ceil(a / (2 * kPi)) * 2 * kPi <= b)
        return f.outer;
    const double m = std::abs(f.m), s = std::abs(f.b);
    return std::sqrt(std::max(0.0, m * m + s * s + 2 * m * s * std::max(std::cos(a), std::cos(b))));
}

// The searches of the least and the greatest of one picture's pair, and
// what its columns so far have chosen.
struct StretchMemory::Kept {
    LockedPair pair;
    double tolerance = NAN, few = NAN;
    bool set = false;
    Plane plane;
    Along up, down;
    bool bounded = false; // the envelope's bound in place of the search
    bool periods = false; // a period at a time
    int watched = 0;      // the stretches searched since the last look at their cost
    std::uint64_t from = 0;
    // Taken a period at a time, the columns are weighed, kTried at a time,
    // against what they cost searched whole before; where none of the first
    // kTrials weighings comes out cheaper, they are searched whole again,
    // for good: the periods searched pay only where bounding a part of a
    // period from them spares more searching than it costs.
    double whole = 0;     // a column searched whole, both ways
    int trial = -1;       // the columns of this weighing so far, or -1
    int trials = 0;       // the weighings made
    double trialFrom = 0; // the work before this weighing
    bool tried = false;   // the choice stands

    // The work of the columns so far, in bounds: a part of a period
    // bounded from the others costs about kCutCost of one.
    double cost() const
    {
        return double(up.evaluated + down.evaluated) + kCutCost * double(up.cut + down.cut);
    }

    // Back to searching each column whole, for the rest of the picture.
    void searchWhole()
    {
        up.leavePeriods();
        down.leavePeriods();
        periods = false;
        tried = true;
        trial = -1;
    }
};

StretchMemory::StretchMemory() = default;
StretchMemory::~StretchMemory() = default;
StretchMemory::StretchMemory(StretchMemory &&) noexcept = default;
StretchMemory &StretchMemory::operator=(StretchMemory &&) noexcept = default;

StretchMemory::Kept &StretchMemory::kept()
{
    if (!kept_)
        kept_ = std::make_unique<Kept>();
    return *kept_;
}

PairReach movingPairReach(const LockedPair &pair, double lo, double hi, double tolerance, double few,
                          StretchMemory &memory)
{
    StretchMemory::Kept &kept = memory.kept();
    if (lo > hi)
        std::swap(lo, hi);
    if (!(kept.set && sameBits(kept.tolerance, tolerance) && sameBits(kept.few, few) && samePair(kept.pair, pair))) {
        kept.pair = pair;
        kept.tolerance = tolerance;
        kept.few = few;
        kept.set = true;
        kept.plane.f = frameOf(pair);
        kept.plane.tolerance = tolerance;
        kept.plane.grid = gridFor(kept.plane.f, tolerance);
        Plane &plane = kept.plane;
        // the least is minus the greatest of G with W turned by
        // pi (1 - nw / nc): x moved by pi / nc turns C's wave over
        const double eps = std::max(tolerance / 2, few / 8);
        kept.up = Along(&plane, 1, eps);
        kept.down = Along(&plane, std::polar(1.0, kPi * (1 - plane.f.nw / plane.f.nc)), eps);
        kept.bounded = kept.periods = false;
        kept.watched = 0;
        // Three columns of the picture searched first: where they take more
        // than kProbePoints bounds each way on average, and the bound every
        // build before drew, the envelope of the two that beat beside the
        // other's crest, holds within the few percent, the three take that
        // bound (never short): the lock's best moments, drifting a turn a
        // column or more, come where the beat, turning a turn or more,
        // stands within pi (beat turns) / (drift turns) of its best, where
        // the smaller of the two that beat loses at most
        // |B| (1 - cos(pi (beat turns) / (drift turns))). Elsewhere the
        // columns are searched whole, and watched.
        const double length = hi - lo;
        for (const double k : {0.0, 317.0, 634.0}) {
            kept.up.greatest(lo + k * length, hi + k * length);
            kept.down.greatest(lo + k * length, hi + k * length);
        }
        const Frame &f = plane.f;
        const double drift = std::abs(f.nc * f.dm) * length / (2 * kPi), beat = std::abs(f.db - f.dm) * length / (2 * kPi);
        const bool meets = drift >= 1 && beat >= 1 &&
                           std::min(std::abs(f.m), std::abs(f.b)) * (1 - std::cos(kPi * std::min(1.0, beat / drift))) <= few;
        const bool costly = double(kept.up.evaluated + kept.down.evaluated) > 6 * kProbePoints;
        kept.bounded = meets && costly;
        kept.trial = -1;
        kept.trials = 0;
        kept.tried = false;
        kept.from = kept.up.evaluated + kept.down.evaluated;
    }
    if (kept.bounded) {
        const double reach = highest(kept.plane.f, lo, hi) + kept.plane.f.height;
        return {-reach, reach};
    }
    const PairReach reach{-kept.down.greatest(lo, hi).value, kept.up.greatest(lo, hi).value};
    // stretches that turn out costly are taken a period at a time from
    // there on, and weighed
    if (!kept.periods && !kept.tried && ++kept.watched == kWatched) {
        const std::uint64_t now = kept.up.evaluated + kept.down.evaluated;
        if (double(now - kept.from) > 2 * kWatched * kPeriodPoints &&
            (kept.periods = kept.up.takePeriods(hi - lo) && kept.down.takePeriods(hi - lo))) {
            kept.whole = double(now - kept.from) / kWatched;
            kept.trial = 0;
            kept.trialFrom = kept.cost();
            // where bounding the parts alone costs more than half of
            // searching whole, the searches the periods still need make
            // up the rest: they are not tried
            if (kCutCost * (kept.up.partsAStretch + kept.down.partsAStretch) > kept.whole / 2)
                kept.searchWhole();
        }
        kept.watched = 0;
        kept.from = now;
    }
    if (kept.periods && kept.trial >= 0 && ++kept.trial == kTried) {
        const double now = kept.cost();
        ++kept.trials;
        kept.trial = 0;
        // the first columns fill the tables of periods searched, and cost
        // more for it
        if ((now - kept.trialFrom) / kTried < kept.whole) {
            kept.tried = true;
            kept.trial = -1;
        } else if (kept.trials == kTrials)
            kept.searchWhole();
        kept.trialFrom = now;
    }
    return reach;
}

} // namespace velmora::waves
