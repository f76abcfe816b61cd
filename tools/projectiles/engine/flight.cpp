#include "tools/projectiles/engine/flight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace velmora::projectiles {

bool IdealFlight::rangeSetsScale() const
{
    return R > Hmax || (R == Hmax && R != 0 && std::isfinite(R));
}

std::optional<double> IdealFlight::extent() const
{
    if (rangeSetsScale())
        return R;
    if (Hmax > R)
        return Hmax;
    return std::nullopt;
}

double directionOfMotion(double atanDegrees, double vx)
{
    if (!std::signbit(vx) || std::isnan(atanDegrees))
        return atanDegrees;
    return atanDegrees > 0 ? atanDegrees - 180 : atanDegrees + 180;
}

double landingDiscriminantSlack(double v0, double theta, double thetaR, double vy0, double g, double y0, double yl)
{
    // The sine is taken of an angle short by s = |theta|*(pi/180 - kDegToRad)
    // radians, which moves it by at most s*|cos| + s^2/2, so vy0 by at most
    // vs = |v0|*s*(|cos| + s) and vy0^2 by at most vs*(2|vy0| + vs). Past a
    // microradian (about 1,900º, five turns) the shortfall is no longer a
    // rounding of the angle but another angle: the discriminant is then
    // taken as it comes.
    const double shortfall = std::fabs(theta) * (std::numbers::pi / 180 - kDegToRad);
    double speedSlack = 0;
    if (shortfall <= 1e-6)
        speedSlack = std::fabs(v0) * shortfall * (std::fabs(std::cos(thetaR)) + shortfall);
    // Twice what the factor can put there, and sixteen roundings of double
    // precision of the terms, the heights as typed among them (the 19.6 m
    // between 1000.1 m and 1019.7 m keeps only the digits those leave).
    const double rounding = 8 * std::numeric_limits<double>::epsilon() *
                            (vy0 * vy0 + 2 * g * (std::fabs(y0) + std::fabs(yl)));
    return 2 * speedSlack * (2 * std::fabs(vy0) + speedSlack) + rounding;
}

IdealFlight idealFlight(const LaunchInputs &in)
{
    IdealFlight f;
    const double v0 = in.v0;
    const double theta = in.theta;
    const double y0 = in.y0;
    const double g = std::fabs(in.g);
    const double yl = in.landing;
    const double k = in.k;
    f.g = g;
    f.thetaR = kDegToRad * theta;
    f.vy0 = std::sin(f.thetaR) * v0;
    double disc = f.vy0 * f.vy0 - 4 * (g * 0.5) * (-(y0 - yl));
    // A landing height at the very peak is a double root: the discriminant
    // is 0 by hand, and a hair either side of it here (19.6 m/s straight up
    // onto a 19.6 m ledge gives -8.5e-13, whose root no flight has; 39.2 m/s
    // at 150º onto 19.6 m gives +1e-4 and lands 0.001 s late). Within what
    // the angle factor and the rounding can put there it is 0, so the flight
    // reaches its ledge at the peak. A slack too large for a double (heights
    // of 1e308 m) says nothing.
    const double slack = landingDiscriminantSlack(v0, theta, f.thetaR, f.vy0, g, y0, yl);
    if (std::fabs(disc) <= slack && std::isfinite(slack))
        disc = 0;
    const double root = std::sqrt(disc);
    f.T = (f.vy0 + root) / (2 * (g * 0.5));
    // Thrown downward, vy0 + root is the difference of two nearly equal
    // speeds once the throw is fast beside the drop (1e9 m/s down at 30º
    // from 15 m keeps no digit of its 3e-8 s): the same root written as
    // 2(y0 - yl)/(root - vy0) is a sum. Without gravity, or with a root too
    // large for a double, the formula stands as it was.
    if (f.vy0 < 0 && g > 0 && std::isfinite(root))
        f.T = 2 * (y0 - yl) / (root - f.vy0);
    f.vx0 = v0 * std::cos(f.thetaR);
    f.R = f.vx0 * f.T;
    // Only the upward part of the launch velocity carries the projectile
    // above its launch point: thrown level or downward (or dropped) it only
    // falls, and its highest point is where it starts, at t = 0.
    const double up = std::max(f.vy0, 0.0);
    f.tH = up / g;
    f.Hmax = y0 + (up * up) / (2 * g);
    f.tHd = dragPeakTime(k, up, g);
    return f;
}

namespace {

// Where |k*t| lies below this, the drag factors come from their series: the
// closed forms would keep only about 2e-16/|k*t| of their relative precision
// in dragFallFactor, and a k*t too small for a normal double none at all.
// Eleven terms reach the last bit at 0.1.
constexpr double kSeriesBelow = 0.1;

// sum over n >= 0 of (-x)^n / (n + first)!, for |x| < kSeriesBelow.
double dragSeries(double x, int first)
{
    double term = 1;
    for (int n = 2; n <= first; ++n)
        term /= n;
    double sum = term;
    for (int n = 1; n <= 10; ++n) {
        term *= -x / (n + first);
        sum += term;
    }
    return sum;
}

} // namespace

double dragTimeFactor(double k, double t)
{
    const double x = k * t;
    if (k != 0 && std::fabs(x) < kSeriesBelow)
        return t * dragSeries(x, 1);
    return -std::expm1(-x) / k;
}

double dragFallFactor(double k, double t)
{
    const double x = k * t;
    if (k != 0 && std::fabs(x) < kSeriesBelow)
        return t * t * dragSeries(x, 2);
    return (std::expm1(-x) + x) / k / k;
}

double dragPeakTime(double k, double up, double g)
{
    const double x = k * up / g;
    // A product below the normal doubles has lost its digits; there the
    // logarithm is the product itself, and the peak the ideal one.
    if (k != 0 && x != 0 && std::fabs(x) < std::numeric_limits<double>::min())
        return up / g;
    return std::log1p(x) / k;
}

double idealSampleX(const IdealFlight &f, double T, double u)
{
    return (T * u) * f.vx0;
}

double idealSampleY(const IdealFlight &f, double y0, double T, double u)
{
    return (f.vy0 * T) * u - ((0.5 * f.g) * T * u) * T * u + y0;
}

double DragPath::x(double t) const
{
    return v0 * dragTimeFactor(k, t) * std::cos(thetaR);
}

double DragPath::y(double t) const
{
    return v0 * dragTimeFactor(k, t) * std::sin(thetaR) - g * dragFallFactor(k, t) + y0;
}

double DragPath::vx(double t) const
{
    return v0 * std::exp(-k * t) * std::cos(thetaR);
}

double DragPath::vy(double t) const
{
    return v0 * std::exp(-k * t) * std::sin(thetaR) - g * dragTimeFactor(k, t);
}

DragPath mainDragPath(const LaunchInputs &in)
{
    return DragPath{in.v0, kDegToRad * in.theta, std::fabs(in.g), in.y0, in.k};
}

DragPath searchDragPath(const LaunchInputs &in)
{
    // The speed as typed, as the drawn path and the results take it: a
    // negative speed throws the other way, and the flight time searched must
    // be that flight's, not the one thrown forward at the same size.
    return DragPath{in.v0, kDegToRadSearch * in.theta, std::fabs(in.g), in.y0, in.k};
}

double searchStep(double s)
{
    if (s > 10000 && s <= 1000000)
        return 0.1;
    if (s > 1000 && s <= 10000)
        return 0.01;
    if (s > 100 && s <= 1000)
        return 0.001;
    if (s > 10 && s <= 100)
        return 0.0001;
    if (s > 1000000)
        return 0.1;
    // A speed of 0 still falls from its height: it is searched with the
    // finest step, as the slowest launches are.
    if (s <= 10)
        return 0.00001;
    return 0;  // not a number
}

double accumulatedTime(double step, std::uint64_t n)
{
    // Within one binade every double is a multiple of its ulp, so after one
    // addition that starts and ends inside the binade the rounded increment
    // stays the same (a tie leaves the last bit even, and it stays even).
    // That lets whole runs of additions be taken as one multiplication, and
    // only the ~60 binade changes are stepped one by one.
    double x = 0;
    std::uint64_t left = n;
    while (left > 0) {
        const double before = x;
        x = x + step;
        --left;
        if (x == before)
            return x;  // the additions no longer move x
        if (left == 0 || before <= 0 || !std::isfinite(x))
            continue;
        const int e = std::ilogb(x);
        if (std::ilogb(before) != e)
            continue;  // came from another binade: the increment may not be settled yet
        const double inc = x - before;  // exact: both in one binade
        const double top = std::ldexp(1.0, e + 1);
        const double room = std::floor((top - x - 4 * step) / inc) - 2;
        if (!(room >= 1))
            continue;
        std::uint64_t jump = room >= double(left) ? left : std::uint64_t(room);
        // jump * inc is a multiple of the binade's ulp below `top`, so both the
        // product and the sum are exact.
        x = x + double(jump) * inc;
        left -= jump;
    }
    return x;
}

std::optional<double> DragSearchResult::flightTime() const
{
    if (outcome != SearchOutcome::Landed)
        return std::nullopt;
    return landing;
}

namespace {

// True where the stepping search would stop: height at or below the landing
// level, or not a number.
bool landedAt(const DragPath &path, double landing, double t)
{
    const double h = path.y(t) - landing;
    return !(h > 0);
}

// The first step after lo at which `reached` holds, for a `reached` that
// stays true once it holds: hi, then twice as far each time up to the search
// bound, is tried until one is reached, and the last stretch is bisected.
// None when even the bound is not reached.
template <class Reached>
std::optional<std::uint64_t> firstStepReached(std::uint64_t lo, std::uint64_t hi, Reached reached)
{
    while (!reached(hi)) {
        lo = hi;
        if (hi >= kMaxSearchSteps)
            return std::nullopt;
        hi = hi * 2 > kMaxSearchSteps ? kMaxSearchSteps : hi * 2;
    }
    while (hi - lo > 1) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        if (reached(mid))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

// The first time after `lo` at which the path is at or below the landing
// level (or its height is not a number), for a path above it at lo and not
// at hi: the stretch is halved until no double lies inside it. Should the
// path not change sides within it (the drawn path and the path searched
// differ in the last digits of their angle), the time found is one of the
// ends, so it never leaves the stretch.
double landingWithin(const DragPath &path, double landing, double lo, double hi)
{
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi))
            return hi;
        if (landedAt(path, landing, mid))
            hi = mid;
        else
            lo = mid;
    }
}

// Where the drawn path comes down to the landing level, for a search that
// saw its own path above that level at `lo` (the step before the stop, the
// launch, or the peak of a path launched from below) and not at `stop`. A
// few steps of a fast flight can carry the stop far past the landing (1000
// m/s thrown down from 15 m lands in 0.030014 s, the search stops at 0.031 s,
// 0.86 m farther than the ball goes without drag), so the time is found
// inside that stretch. The drawn path's angle differs from the searched
// one's in its last digits, so beside a step's end it may come down just
// before the stretch or just after it: the stretch then reaches back to the
// drawn path's peak (after which it only falls) or on by doubling steps.
double landingInLastStep(const DragPath &drawn, double landing, double lo, double stop, double step)
{
    auto above = [&](double t) { return drawn.y(t) - landing > 0; };
    if (!above(lo)) {
        const double top = dragPeakTime(drawn.k, std::max(drawn.v0 * std::sin(drawn.thetaR), 0.0), drawn.g);
        if (top < lo && above(top))
            lo = top;
    }
    double hi = stop;
    for (int i = 0; i < 64 && above(hi); ++i) {
        lo = hi;
        hi = stop + std::ldexp(step, i);
    }
    if (above(hi))
        return stop;
    return landingWithin(drawn, landing, lo, hi);
}

} // namespace

DragSearchResult searchDragFlightTime(const LaunchInputs &in, double bandSpeed)
{
    DragSearchResult r;
    const double step = searchStep(bandSpeed);
    r.step = step;
    const double g = std::fabs(in.g);
    // Without gravity, or with a drag constant that pushes rather than holds
    // back, the path need never come down: there is no drag flight.
    if (g == 0 || in.k < 0) {
        r.outcome = SearchOutcome::NeverLands;
        return r;
    }
    // A drag constant of 0 (however it is typed) leaves every drag formula
    // 0/0: there is no drag path to follow, and no flight time to show.
    if (in.k == 0) {
        r.outcome = SearchOutcome::NoDrag;
        return r;
    }
    if (step == 0) {
        r.outcome = SearchOutcome::NoSearch;
        return r;
    }
    const DragPath path = searchDragPath(in);
    const double yl = in.landing;
    auto landed = [&](std::uint64_t n) { return landedAt(path, yl, accumulatedTime(step, n)); };

    // The first step the stop may fall on. Launched below the landing level
    // the projectile is below it on its way up too, and lands only where it
    // comes back down: from the first step at or past the drag path's peak,
    // tHd = ln(1 + k*vy+/g)/k, which must lie above the landing level.
    std::uint64_t first = 1;
    double peak = 0;
    if (in.y0 < yl) {
        const double up = std::max(path.v0 * std::sin(path.thetaR), 0.0);
        peak = dragPeakTime(in.k, up, g);
        if (!(path.y(peak) - yl > 0)) {
            r.outcome = SearchOutcome::NeverRises;
            return r;
        }
        // The running time only grows, step by step: the first step that
        // reaches the peak is bracketed and bisected like the stop below.
        const auto atPeak =
            firstStepReached(0, 1, [&](std::uint64_t n) { return !(accumulatedTime(step, n) < peak); });
        if (!atPeak) {
            r.outcome = SearchOutcome::NoLanding;
            return r;
        }
        first = *atPeak;
    }

    std::uint64_t hi = first;
    if (!landed(first)) {
        // For positive drag and gravity the vertical speed (vy0 + g/k)e^(-kt)
        // - g/k either starts above -g/k and the path is concave, or starts
        // at or below it (thrown down harder than the terminal speed) and
        // the path falls all the way; either way, once above the landing
        // level at the first step (or at the peak) it stays above until it
        // crosses down once: the stop is a single switch and can be
        // bracketed and bisected.
        const auto stop = firstStepReached(first, first * 2 > kMaxSearchSteps ? kMaxSearchSteps : first * 2, landed);
        if (!stop) {
            r.outcome = SearchOutcome::NoLanding;
            return r;
        }
        hi = *stop;
        // Rounding can make the computed height flicker around the landing
        // level where the path grazes it; step through the last stretch one
        // step at a time so the first stop is the one the stepping would see.
        const std::uint64_t window = 64;
        std::uint64_t n = hi > first + window ? hi - window : first;
        double t = accumulatedTime(step, n);
        for (; n < hi; ++n, t = t + step) {
            if (landedAt(path, yl, t)) {
                hi = n;
                break;
            }
        }
    }
    r.steps = hi;
    r.time = accumulatedTime(step, hi);
    r.landing = landingInLastStep(mainDragPath(in), yl, std::max(accumulatedTime(step, hi - 1), peak), r.time, step);
    r.outcome = SearchOutcome::Landed;
    return r;
}

} // namespace velmora::projectiles
