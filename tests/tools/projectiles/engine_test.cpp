// The projectile engine against the worked values of the simulator and its
// bounded cases.

#include "tools/projectiles/engine/flight.h"
#include "tools/projectiles/engine/grid.h"
#include "tools/projectiles/engine/memory.h"
#include "tools/projectiles/engine/motion.h"
#include "tools/projectiles/engine/plot.h"
#include "tools/projectiles/engine/readout.h"
#include "tools/projectiles/engine/texts.h"

#include "platform/num/num.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

using namespace velmora::projectiles;
namespace num = velmora::num;
namespace draw = velmora::draw;

namespace {

LaunchInputs defaults()
{
    return LaunchInputs{};
}

// The stepping search, one step at a time, for inputs where that ends soon.
// Launched below the landing level it first steps up to the drag path's peak
// (and finds no landing where that peak is not above the landing level).
DragSearchResult walkSearch(const LaunchInputs &in)
{
    DragSearchResult r;
    r.step = searchStep(std::fabs(in.v0));
    const DragPath p = searchDragPath(in);
    double x = 0, h = 10;
    std::uint64_t n = 0;
    if (in.y0 < in.landing) {
        const double up = std::max(p.v0 * std::sin(p.thetaR), 0.0);
        const double peak = std::log1p(p.k * up / p.g) / p.k;
        if (!(p.y(peak) - in.landing > 0)) {
            r.outcome = SearchOutcome::NeverRises;
            return r;
        }
        while (x < peak) {
            x = x + r.step;
            ++n;
        }
        h = p.y(x) - in.landing;
    }
    while (h > 0) {
        x = x + r.step;
        ++n;
        h = p.y(x) - in.landing;
    }
    r.time = x;
    r.steps = n;
    r.outcome = SearchOutcome::Landed;
    return r;
}

std::array<std::string, 6> cells(std::initializer_list<const char *> l)
{
    std::array<std::string, 6> a;
    std::size_t i = 0;
    for (const char *s : l)
        a[i++] = s;
    return a;
}

} // namespace

TEST(ProjectileFlight, DefaultIdealFlight)
{
    const IdealFlight f = idealFlight(defaults());
    EXPECT_NEAR(f.vy0, 5.0, 1e-6);
    EXPECT_NEAR(f.T, 2.3327, 1e-4);
    EXPECT_NEAR(f.R, 20.202, 1e-3);
    EXPECT_NEAR(f.tH, 0.5102, 1e-4);
    EXPECT_NEAR(f.Hmax, 16.276, 1e-3);
    EXPECT_NEAR(f.tHd, 0.5038, 1e-4);
    ASSERT_TRUE(f.extent().has_value());
    EXPECT_EQ(*f.extent(), f.R);
    EXPECT_TRUE(f.possible());
}

// Thrown down fast from 15 m at -30º it covers 15 m / tan 30º = 25.98 m
// whatever the speed; the flight time 15 m / (v0/2) must keep its digits.
TEST(ProjectileFlight, FastDownwardThrowKeepsItsFlightTime)
{
    for (double v0 : {10.0, 1e6, 1e9, 1e12, 1e15}) {
        LaunchInputs in = defaults();
        in.v0 = v0;
        in.theta = -30;
        const IdealFlight f = idealFlight(in);
        // vy0 < 0: the later root of 4.9t^2 + |vy0|t - 15 = 0 as a sum.
        const double vy = -f.vy0;
        const double T = 2 * 15 / (vy + std::sqrt(vy * vy + 2 * 9.8 * 15));
        ASSERT_TRUE(f.possible()) << v0;
        EXPECT_NEAR(f.T, T, 1e-12 * T) << v0;
        if (v0 >= 1e6) {
            EXPECT_NEAR(f.R, 25.9808, 1e-3) << v0;
        }
    }
}

TEST(ProjectileFlight, ImpossibleAndDegenerateFlights)
{
    LaunchInputs high = defaults();
    high.landing = 20;  // above the peak
    EXPECT_FALSE(idealFlight(high).possible());

    LaunchInputs still = defaults();
    still.v0 = 0;  // dropped: no range, the launch height is the peak and sets the scale
    const IdealFlight s = idealFlight(still);
    EXPECT_TRUE(s.possible());
    EXPECT_EQ(s.R, 0);
    EXPECT_EQ(s.tH, 0);
    EXPECT_EQ(s.Hmax, 15);
    EXPECT_EQ(s.extent(), std::optional<double>(15));

    // Thrown downward or level it only falls: the peak is the launch point,
    // for the drag path too.
    for (double theta : {-30.0, -90.0, 0.0, 200.0}) {
        LaunchInputs down = defaults();
        down.theta = theta;
        const IdealFlight d = idealFlight(down);
        EXPECT_EQ(d.tH, 0) << theta;
        EXPECT_EQ(d.Hmax, 15) << theta;
        EXPECT_EQ(d.tHd, 0) << theta;
    }
    // A negative speed at a negative angle is thrown upward.
    LaunchInputs reversed = defaults();
    reversed.v0 = -10;
    reversed.theta = -30;
    EXPECT_NEAR(idealFlight(reversed).Hmax, 16.276, 1e-3);
    EXPECT_NEAR(idealFlight(reversed).tHd, 0.5038, 1e-4);

    LaunchInputs up = defaults();
    up.theta = 90;  // cos is tiny but positive: the height sets the scale
    const IdealFlight u = idealFlight(up);
    EXPECT_GT(u.R, 0);
    EXPECT_TRUE(u.heightSetsScale());

    LaunchInputs flat = defaults();
    flat.g = 0;  // infinite flight time passes the test
    EXPECT_TRUE(idealFlight(flat).possible());

    LaunchInputs negative = defaults();
    negative.g = -9.8;  // the main pass takes the magnitude
    EXPECT_EQ(idealFlight(negative).T, idealFlight(defaults()).T);
}

TEST(ProjectileDragSearch, DefaultFlightTime)
{
    const DragSearchResult r = searchDragFlightTime(defaults(), 10);
    EXPECT_EQ(r.outcome, SearchOutcome::Landed);
    EXPECT_EQ(r.step, 0.00001);
    EXPECT_EQ(r.steps, 235319u);
    EXPECT_NEAR(r.time, 2.35319, 1e-9);
    const DragSearchResult w = walkSearch(defaults());
    EXPECT_EQ(r.time, w.time);  // the same double as adding the step 235,319 times
}

TEST(ProjectileDragSearch, SameStopAsSteppingOneByOne)
{
    struct Case {
        double v0, theta, y0, g, landing, k;
    };
    const Case cases[] = {
        {10, 30, 15, 9.8, 0, 0.05},    {10, 0, 0, 9.8, 0, 0.05},      {5, 45, 0, 9.8, 0, 0.2},
        {50, 60, 3, 9.8, 1, 0.1},      {150, 10, 100, 1.62, 0, 0.01}, {2000, 45, 0, 9.8, 0, 0.5},
        {20000, 80, 0, 274, 0, 2},     {-10, 30, 15, 9.8, 0, 0.05},   {10, -40, 15, 9.8, 0, 0.05},
        {10, 120, 15, 9.8, 0, 0.05},   {10, 30, 15, -9.8, 0, 0.05},
        // Launched below the landing level: down onto it after the peak
        // (just after it at 14.4 m, the drag peak being 14.46 m at 1.69 s),
        // or never up to it (5 m above a peak of 1.25 m; 14.5 m; thrown down).
        {20, 60, 0, 9.8, 5, 0.05},     {20, 60, 0, 9.8, 14.4, 0.05},  {20, 60, -3, 9.8, 2, 0.05},
        {10, 30, 0, 9.8, 5, 0.05},     {20, 60, 0, 9.8, 14.5, 0.05},  {10, -30, -5, 9.8, 0, 0.05},
        {8, 90, 0, 9.8, 0, 0.05},      {10, 30, 15, 9.8, 0, 0.001},
        // Negative speeds throw the other way; -2000 m/s at 30º goes down far
        // faster than the terminal speed g/k and slows all the way down.
        {-10, 150, 15, 9.8, 0, 0.05},  {-10, -30, 15, 9.8, 0, 0.05},  {-2000, 30, 100, 9.8, 0, 0.05},
        // Speeds outside the bands, searched with the nearest band's step.
        {0, 45, 10, 9.8, 0, 0.1},      {2000000, 45, 10, 9.8, 0, 0.1},
    };
    for (const Case &c : cases) {
        const LaunchInputs in{.v0 = c.v0, .theta = c.theta, .y0 = c.y0, .g = c.g, .landing = c.landing, .k = c.k};
        const DragSearchResult fast = searchDragFlightTime(in, std::fabs(c.v0));
        const DragSearchResult walk = walkSearch(in);
        SCOPED_TRACE(testing::Message() << "v0 " << c.v0 << " theta " << c.theta << " y0 " << c.y0 << " k " << c.k);
        EXPECT_EQ(fast.outcome, walk.outcome);
        EXPECT_EQ(fast.steps, walk.steps);
        EXPECT_EQ(fast.time, walk.time);
    }
}

// A negative speed is the flight thrown the other way at the same size: the
// search times that flight, the one the main pass draws, and it lands there.
TEST(ProjectileDragSearch, NegativeSpeedTimesTheFlightDrawn)
{
    struct Case {
        double v0, theta, mirrorTheta;
    };
    const Case cases[] = {{-10, 30, 210}, {-10, 150, -30}, {-10, -30, 150}, {-2000, 30, 210}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "v0 " << c.v0 << " theta " << c.theta);
        LaunchInputs in = defaults();
        in.v0 = c.v0;
        in.theta = c.theta;
        LaunchInputs mirror = in;
        mirror.v0 = -c.v0;
        mirror.theta = c.mirrorTheta;
        const DragSearchResult r = searchDragFlightTime(in, std::fabs(c.v0));
        const DragSearchResult m = searchDragFlightTime(mirror, std::fabs(c.v0));
        ASSERT_EQ(r.outcome, SearchOutcome::Landed);
        EXPECT_NEAR(r.time, m.time, 1.5 * r.step);
        const DragPath drawn = mainDragPath(in);
        EXPECT_LT(drawn.y(r.time), 1e-6);
        EXPECT_GT(drawn.y(r.time - 2 * r.step), 0);
    }
    // -10 m/s at 30º: 5 m/s downward from 15 m, down in 1.335 s, not in the
    // 2.353 s of the upward throw.
    LaunchInputs down = defaults();
    down.v0 = -10;
    EXPECT_NEAR(searchDragFlightTime(down, 10).time, 1.33507, 1e-9);  // the first step past 1.335064 s
}

TEST(ProjectileDragSearch, ShortAndNoSearches)
{
    LaunchInputs in = defaults();
    // A drag constant of 0, however it is typed ("0", "0.0"): no drag, not
    // a landing at the first step on the path's 0/0.
    in.k = 0;
    EXPECT_EQ(searchDragFlightTime(in, 10).outcome, SearchOutcome::NoDrag);
    EXPECT_FALSE(searchDragFlightTime(in, 10).flightTime().has_value());
    // Thrown down from below the landing height: it never gets there (not
    // a landing at the first step, below the level it has yet to reach).
    in = defaults();
    in.y0 = -5;
    in.theta = -10;
    EXPECT_EQ(searchDragFlightTime(in, 10).outcome, SearchOutcome::NeverRises);
    EXPECT_FALSE(searchDragFlightTime(in, 10).flightTime().has_value());
    // A band speed that is not a number has no step: no drag flight.
    in = defaults();
    EXPECT_EQ(searchDragFlightTime(in, std::nan("")).outcome, SearchOutcome::NoSearch);
    EXPECT_FALSE(searchDragFlightTime(in, std::nan("")).flightTime().has_value());
}

TEST(ProjectileDragSearch, SpeedBands)
{
    EXPECT_EQ(searchStep(10), 0.00001);
    EXPECT_EQ(searchStep(10.0001), 0.0001);
    EXPECT_EQ(searchStep(100), 0.0001);
    EXPECT_EQ(searchStep(1000), 0.001);
    EXPECT_EQ(searchStep(10000), 0.01);
    EXPECT_EQ(searchStep(1000000), 0.1);
    EXPECT_EQ(searchStep(1e-300), 0.00001);
    // Outside the bands: the nearest band's step.
    EXPECT_EQ(searchStep(0), 0.00001);
    EXPECT_EQ(searchStep(1000000.5), 0.1);
    EXPECT_EQ(searchStep(INFINITY), 0.1);
    EXPECT_EQ(searchStep(std::nan("")), 0);
}

// Which searches hand on a drag flight time, and which find no drag flight
// at all: the window shows dashes for the latter, never a time of 0.
TEST(ProjectileDragSearch, NoDragFlight)
{
    struct Case {
        const char *what;
        double v0, g, y0, k;
        SearchOutcome outcome;
        std::optional<double> flightTime;
    };
    const Case cases[] = {
        {"defaults", 10, 9.8, 15, 0.05, SearchOutcome::Landed, 2.3531879793729121},
        {"gravity 0", 10, 0, 15, 0.05, SearchOutcome::NeverLands, std::nullopt},
        {"gravity 0, fast", 2000000, 0, 15, 0.05, SearchOutcome::NeverLands, std::nullopt},
        {"negative drag", 10, 9.8, 15, -0.05, SearchOutcome::NeverLands, std::nullopt},
        {"negative drag, fast", 500, 9.8, 15, -0.05, SearchOutcome::NeverLands, std::nullopt},
        // Terminal speed 2e-8 m/s from some 65 m up: about 3e14 steps.
        {"down after the bound", 10, 1e-9, 15, 0.05, SearchOutcome::NoLanding, std::nullopt},
        {"far too high", 10, 9.8, 1e300, 0.05, SearchOutcome::NoLanding, std::nullopt},
        {"far too fast", 1e300, 9.8, 15, 0.05, SearchOutcome::NoLanding, std::nullopt},
        {"infinitely fast", INFINITY, 9.8, 15, 0.05, SearchOutcome::NoLanding, std::nullopt},
        // No drag: the drag path's formulas are 0/0 throughout.
        {"drag constant 0", 10, 9.8, 15, 0, SearchOutcome::NoDrag, std::nullopt},
        // Speeds outside the bands still fly: a dropped ball falls its 15 m,
        // a fast one comes down at its terminal speed g/k.
        {"speed 0", 0, 9.8, 15, 0.05, SearchOutcome::Landed, 1.7755220426135803},
        // Inside the last of 1,020,609 steps of 0.1.
        {"above the speed bands", 2000000, 9.8, 15, 0.05, SearchOutcome::Landed, 102060.89010030139},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LaunchInputs in = defaults();
        in.v0 = c.v0;
        in.g = c.g;
        in.y0 = c.y0;
        in.k = c.k;
        const DragSearchResult r = searchDragFlightTime(in, c.v0);
        EXPECT_EQ(r.outcome, c.outcome);
        ASSERT_EQ(r.flightTime().has_value(), c.flightTime.has_value());
        if (c.flightTime) {
            EXPECT_NEAR(*r.flightTime(), *c.flightTime, 1e-9);
        }
    }
}

TEST(ProjectileDragSearch, FindsAVeryTallDropWithoutSteppingThroughIt)
{
    // A very tall drop: millions of seconds of flight at the smallest step,
    // about 5e11 steps, found without taking them (its speed is measured by
    // BM_DragSearchTallDrop; a search that stepped would time the test out).
    LaunchInputs tall = defaults();
    tall.y0 = 1e9;
    const DragSearchResult r = searchDragFlightTime(tall, 10);
    EXPECT_EQ(r.outcome, SearchOutcome::Landed);
    const DragPath p = searchDragPath(tall);
    EXPECT_LE(p.y(r.time), 0);
    EXPECT_GT(p.y(accumulatedTime(r.step, r.steps - 1)), 0);
    EXPECT_NEAR(r.time, 1e9 / 196, 2e3);  // terminal speed g/k = 196 m/s
}

TEST(ProjectileDragSearch, AccumulatedTimeMatchesRepeatedAddition)
{
    for (double step : {0.1, 0.01, 0.001, 0.0001, 0.00001, 0.05, 0.3, 0.7}) {
        double x = 0;
        for (std::uint64_t n = 1; n <= 400000; ++n) {
            x = x + step;
            if (n < 3000 || n % 7919 == 0) {
                ASSERT_EQ(accumulatedTime(step, n), x) << "step " << step << " n " << n;
            }
        }
    }
    EXPECT_EQ(accumulatedTime(0.1, 0), 0);
}

namespace {

// The linear-drag flight for a small k*t from the series of e^(-k*t), summed
// in long double: no difference of two nearly equal numbers anywhere.
struct SeriesDragFlight {
    long double v0, c, s, g, y0, k;

    // sum over n >= 0 of (-x)^n / (n + first)!
    static long double series(long double x, int first)
    {
        long double term = 1;
        for (int n = 2; n <= first; ++n)
            term /= n;
        long double sum = term;
        for (int n = 1; n < 40; ++n) {
            term *= -x / (n + first);
            sum += term;
        }
        return sum;
    }
    long double x(long double t) const { return v0 * c * t * series(k * t, 1); }
    long double y(long double t) const { return y0 + v0 * s * t * series(k * t, 1) - g * t * t * series(k * t, 2); }
    long double vx(long double t) const { return v0 * c * std::exp(-k * t); }
    long double vy(long double t) const { return v0 * s * std::exp(-k * t) - g * t * series(k * t, 1); }
    // ln(1 + k*a)/k with a = vy0/g, as a*(1 - k*a/2 + (k*a)^2/3 - ...)
    long double peakTime() const
    {
        const long double a = v0 * s / g, q = -k * a;
        long double sum = 0, p = 1;
        for (int n = 0; n < 40; ++n, p *= q)
            sum += p / (n + 1);
        return a * sum;
    }
    // The descending crossing of y = 0, by bisection.
    long double landing(long double lo, long double hi) const
    {
        for (int i = 0; i < 200; ++i) {
            const long double mid = (lo + hi) / 2;
            (y(mid) > 0 ? lo : hi) = mid;
        }
        return hi;
    }
};

} // namespace

// The defaults with ever smaller drag constants, as a student checks that
// drag -> 0 gives the ideal flight: the drag flight time, range, landing
// speed and peak lie within 1e-4 of the series reference and close in on the
// ideal 2.3327 s, 20.202 m, 19.849 m/s and 16.276 m, about k*T of them away.
TEST(ProjectileDragResults, SmallDragConstantTendsToTheIdealFlight)
{
    const IdealFlight ideal = idealFlight(defaults());
    const double idealVf = std::sqrt(10.0 * 10.0 + 2 * 9.8 * 15);
    for (int j = 3; j <= 15; ++j) {
        LaunchInputs in = defaults();
        in.k = std::pow(10.0, -j);
        SCOPED_TRACE(testing::Message() << "k = 1e-" << j);
        const DragSearchResult search = searchDragFlightTime(in, 10);
        ASSERT_TRUE(search.flightTime().has_value());
        const double T = *search.flightTime();
        const DragPath p = mainDragPath(in);
        const double X = p.x(T);
        const double Vf = std::hypot(p.vx(T), p.vy(T));
        const double Hm = p.y(idealFlight(in).tHd);

        const SeriesDragFlight ref{10, std::cos(kDegToRad * 30.0L), std::sin(kDegToRad * 30.0L), 9.8L, 15, in.k};
        const long double Tref = ref.landing(2, 3);
        const long double Vref = std::sqrt(ref.vx(Tref) * ref.vx(Tref) + ref.vy(Tref) * ref.vy(Tref));
        EXPECT_NEAR(T, Tref, 1e-4 * Tref);
        EXPECT_NEAR(T, Tref, 1e-13 * Tref);  // the landing itself, not the search step past it
        EXPECT_NEAR(X, ref.x(Tref), 1e-4 * ref.x(Tref));
        EXPECT_NEAR(Vf, Vref, 1e-4 * Vref);
        EXPECT_NEAR(Hm, ref.y(ref.peakTime()), 1e-4 * 16.276);

        const double near = 2 * in.k * ideal.T + 1e-5;  // and one search step
        EXPECT_NEAR(T, ideal.T, near * ideal.T);
        EXPECT_NEAR(X, ideal.R, near * ideal.R);
        EXPECT_NEAR(Vf, idealVf, near * idealVf);
        EXPECT_NEAR(Hm, ideal.Hmax, near * ideal.Hmax);
    }
}

// The drag rows at a chosen time, and the drag table, for drag constants far
// below any that shows: the ideal rows, cell for cell.
TEST(ProjectileTables, TinyDragConstantRowsAreTheIdealRows)
{
    for (double k : {1e-7, 1e-9, 1e-12, 1e-15}) {
        LaunchInputs in = defaults();
        in.k = k;
        for (double t : {0.5, 1.0, 2.5, -1.0})
            EXPECT_EQ(motionCells(dragMotionAt(in, t)), motionCells(idealMotionAt(in, t))) << k << " at " << t;
        const MotionTable table = dragMotionTable(in, searchDragFlightTime(in, 10).flightTime(), 0.25);
        ASSERT_EQ(table.rows.size(), 10u) << k;  // to 2.5 s, past the landing at 2.333 s
        for (const MotionRow &r : table.rows)
            EXPECT_EQ(motionCells(r), motionCells(idealMotionAt(in, r.t))) << k << " at " << r.t;
    }
}

TEST(ProjectileGrid, Bands)
{
    struct Case {
        double e;
        double count;
        const char *caption;
    };
    const Case cases[] = {
        {20.2, 2.02, "Gridsize = 10 m"},         {100, 10, "Gridsize = 10 m"},
        {100.5, 1.005, "Gridsize = 100 m"},      {3000, 3, "Gridsize = 1000 m"},
        {999999.8, 9.999998, "Gridsize = 100,000 m"}, {50000, 5, "Gridsize = 10000 m"},
        {5, 5, "Gridsize = 1 m"},                {0.5, 5, "Gridsize = .1 m"},
        {0.05, 5, "Gridsize = .01 m"},
        // Past the old ends of the scale the powers go on, the caption with them.
        {999999.9, 9.999999, "Gridsize = 100,000 m"}, {1000000, 10, "Gridsize = 100,000 m"},
        {2551035.41, 2.55103541, "Gridsize = 1,000,000 m"}, {4e8, 4, "Gridsize = 100,000,000 m"},
        {3e12, 3, "Gridsize = 10\u00B9\u00B2 m"},  {0.01, 10, "Gridsize = .001 m"},
        {0.0025, 2.5, "Gridsize = .001 m"},     {2e-6, 2, "Gridsize = .000001 m"},
        {4e-9, 4, "Gridsize = 10\u207B\u2079 m"},
    };
    for (const Case &c : cases) {
        const auto g = chooseGrid(c.e, c.e);
        ASSERT_TRUE(g.has_value()) << c.e;
        EXPECT_NEAR(g->count, c.count, 1e-9) << c.e;
        EXPECT_EQ(g->caption, c.caption) << c.e;
    }
    // The far ends of the doubles still get a grid of one to ten cells.
    for (double e : {1.7e308, 5e-324, 3e-310, 1e-300}) {
        const auto g = chooseGrid(e, e);
        ASSERT_TRUE(g.has_value()) << e;
        EXPECT_GT(g->count, 1 - 1e-9) << e;
        EXPECT_LE(g->count, 10 + 1e-9) << e;
    }
    for (double e : {0.0, -5.0, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(chooseGrid(e, e).has_value()) << e;
}

TEST(ProjectileTables, DefaultIdealTable)
{
    const LaunchInputs in = defaults();
    const MotionTable t = idealMotionTable(in, idealFlight(in).T, 0.05);
    EXPECT_EQ(t.end, TableEnd::Reached);
    ASSERT_EQ(t.rows.size(), 47u);
    EXPECT_EQ(motionCells(t.rows.front()), cells({"0.05", "27.509", "9.764", "4.51", "0.433", "15.238"}));
    EXPECT_EQ(motionCells(t.rows.back()), cells({"2.35", "-64.344", "20.002", "-18.03", "20.352", "-0.31"}));
}

TEST(ProjectileTables, DefaultDragTable)
{
    const LaunchInputs in = defaults();
    const double Td = num::val(num::strDouble(*searchDragFlightTime(in, 10).flightTime()));
    const MotionTable t = dragMotionTable(in, Td, 0.05);
    ASSERT_EQ(t.rows.size(), 48u);
    EXPECT_EQ(motionCells(t.rows.front()), cells({"0.05", "27.506", "9.74", "4.498", "0.432", "15.237"}));
    EXPECT_EQ(motionCells(t.rows.back()), cells({"2.4", "-66.576", "19.321", "-17.729", "19.586", "-0.82"}));
    for (const MotionRow &r : t.rows) {
        // Speed, angle and vertical velocity belong to the row's own time.
        const double vx = in.v0 * std::exp(-in.k * r.t) * std::cos(kDegToRad * in.theta);
        EXPECT_NEAR(r.speed * r.speed, vx * vx + r.vy * r.vy, 1e-9);
    }
}

TEST(ProjectileTables, StepsAndEnds)
{
    const LaunchInputs in = defaults();
    const double T = idealFlight(in).T;
    // A step longer than the flight: one row, past the landing.
    const MotionTable one = idealMotionTable(in, T, 5000);
    ASSERT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(one.rows[0].t, 5000);
    // A negative step counts by its magnitude.
    EXPECT_EQ(idealMotionTable(in, T, -0.05).rows.size(), 47u);
    // No flight: no rows.
    EXPECT_EQ(idealMotionTable(in, -1, 0.05).end, TableEnd::NoFlight);
    EXPECT_EQ(dragMotionTable(in, std::nan(""), 0.05).end, TableEnd::NoFlight);
    EXPECT_TRUE(dragMotionTable(in, 0, 0.05).rows.empty());
    EXPECT_EQ(dragMotionTable(in, std::nullopt, 0.05).end, TableEnd::NoFlight);  // no drag flight
    // Steps that would never end a table.
    for (double step : {0.0, std::nan(""), double(INFINITY)}) {
        const MotionTable t = idealMotionTable(in, T, step);
        EXPECT_EQ(t.end, TableEnd::StepRefused) << step;
        EXPECT_TRUE(t.rows.empty());
    }
    EXPECT_EQ(dragMotionTable(in, 2.35, 0).end, TableEnd::StepRefused);
    EXPECT_EQ(dragMotionTable(in, 2.35, -INFINITY).end, TableEnd::StepRefused);
    // Very small steps stop at the cap.
    EXPECT_EQ(idealMotionTable(in, T, 1e-12).rows.size(), kMaxTableRows);
    const MotionTable capped = dragMotionTable(in, 2.35, 1e-9);
    EXPECT_EQ(capped.end, TableEnd::Capped);
    EXPECT_EQ(capped.rows.size(), kMaxTableRows);
}

TEST(ProjectileTables, SinglePrecisionTimeDrifts)
{
    LaunchInputs in = defaults();
    in.v0 = 600;
    in.theta = 80;
    const IdealFlight f = idealFlight(in);
    ASSERT_GT(f.T, 100);
    const MotionTable t = idealMotionTable(in, f.T, 0.1);
    ASSERT_GT(t.rows.size(), 1000u);
    EXPECT_EQ(num::format(t.rows[999].t, "-0.0##"), "99.999");
    const MotionTable d = dragMotionTable(in, 150, 0.1);
    EXPECT_EQ(num::format(d.rows[999].t, "-0.0##"), "100.0");
}

TEST(ProjectileTables, MotionAtChosenTime)
{
    const LaunchInputs in = defaults();
    struct Case {
        double t;
        std::array<std::string, 6> ideal, drag;
    };
    const Case cases[] = {
        {0, cells({"0.0", "30.0", "10.0", "5.0", "0.0", "15.0"}), cells({"0.0", "30.0", "10.0", "5.0", "0.0", "15.0"})},
        {1, cells({"1.0", "-28.998", "9.902", "-4.8", "8.66", "15.1"}),
         cells({"1.0", "-30.243", "9.536", "-4.803", "8.447", "15.058"})},
        {2.5, cells({"2.5", "-66.053", "21.337", "-19.5", "21.651", "-3.125"}),
         cells({"2.5", "-67.682", "20.126", "-18.618", "20.352", "-2.638"})},
        {-1, cells({"-1.0", "59.666", "17.148", "14.8", "-8.66", "5.1"}),
         cells({"-1.0", "59.254", "17.809", "15.305", "-8.88", "4.89"})},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(motionCells(idealMotionAt(in, c.t)), c.ideal) << c.t;
        EXPECT_EQ(motionCells(dragMotionAt(in, c.t)), c.drag) << c.t;
    }
    LaunchInputs back = defaults();
    back.theta = 120;
    EXPECT_EQ(motionCells(idealMotionAt(back, 0))[1], "120.0");  // the launch angle, not its opposite
    LaunchInputs up = defaults();
    up.theta = 90;
    EXPECT_EQ(motionCells(idealMotionAt(up, 0))[1], "90.0");
    LaunchInputs negative = defaults();
    negative.g = -9.8;  // gravity by its size, as everywhere else in the window
    for (double t : {1.0, 2.5, -1.0}) {
        EXPECT_EQ(motionCells(idealMotionAt(negative, t)), motionCells(idealMotionAt(in, t))) << t;
        EXPECT_EQ(motionCells(dragMotionAt(negative, t)), motionCells(dragMotionAt(in, t))) << t;
    }
}

// Thrown backward, the direction column is measured as the launch angle is:
// a ball rising to the left reads between 90 and 180, falling to the left
// between -90 and -180, never the opposite direction that the arctangent of
// vy/vx alone gives.
TEST(ProjectileTables, BackwardMotionKeepsItsDirection)
{
    struct Case {
        double theta, t;
        const char *ideal;  // direction column of the ideal row at t
        const char *drag;   // and of the drag row
    };
    const Case cases[] = {
        {120, 0, "120.0", "120.0"},           // launched up and to the left
        {120, 1, "-167.159", "-164.476"},     // ideal: vy 8.66 - 9.8 = -1.14 against vx -5
        {150, 1, "-151.002", "-149.757"},     // falling to the left
        {180, 0, "180.0", "180.0"},           // level, to the left
        {180, 1, "-135.579", "-134.86"},      // ideal: vy -9.8 against vx -10
        {270, 0.5, "-90.0", "-90.0"},         // dropped straight down, not "90.0"
        {30, 1, "-28.998", "-30.243"},        // forward motion as before
    };
    for (const Case &c : cases) {
        LaunchInputs in = defaults();
        in.theta = c.theta;
        EXPECT_EQ(motionCells(idealMotionAt(in, c.t))[1], c.ideal) << c.theta << " at " << c.t;
        EXPECT_EQ(motionCells(dragMotionAt(in, c.t))[1], c.drag) << c.theta << " at " << c.t;
    }
    LaunchInputs back = defaults();
    back.theta = 150;
    const MotionTable table = idealMotionTable(back, idealFlight(back).T, 0.05);
    ASSERT_FALSE(table.rows.empty());
    for (const MotionRow &r : table.rows)
        EXPECT_TRUE(r.vy > 0 ? r.angle > 90 && r.angle < 180 : r.angle < -90 && r.angle >= -180) << r.t;
}

// Every read-out value with its sign: below the launch point's zero, moving
// left, rising or falling. A row per case: inputs, column, the seven texts.
TEST(ProjectileReadout, SignedValues)
{
    struct Case {
        const char *what;
        double v0, theta, y0, landing;
        int column;
        std::array<std::string, 7> texts;  // y, x, t, vx, vy, v, theta
    };
    const Case cases[] = {
        // T = (5 + sqrt(25 + 2*9.8*20))/9.8 = 2.5939 s; column 400 is t = 2.0751 s,
        // y = 5*2.0751 - 4.9*2.0751^2 = -10.72 m.
        {"thrown from a cliff top", 10, 30, 0, -20, 400,
         {"y = -10.72 m", "x = 17.97 m", "t = 2.08 s", "vx = 8.66 m/s", "vy = -15.34 m/s", "v = 17.61 m/s",
          "\u03B8 = -60.55\u00BA"}},
        // T = (5 + sqrt(25 + 2*9.8*25))/9.8 = 2.8259 s; t = 0.9*T = 2.5433 s,
        // y = 15 + 5*2.5433 - 4.9*2.5433^2 = -3.98 m.
        {"defaults into a pit", 10, 30, 15, -10, 450,
         {"y = -3.98 m", "x = 22.03 m", "t = 2.54 s", "vx = 8.66 m/s", "vy = -19.92 m/s", "v = 21.73 m/s",
          "\u03B8 = -66.51\u00BA"}},
        // Thrown back from 20 m below zero: R = -8.84 m lies above H = -18.72 m and
        // sets the scale; column 250 is the peak, reached moving straight left.
        {"backward, at the peak", 10, 150, -20, -20, 250,
         {"y = -18.72 m", "x = -4.42 m", "t = 0.51 s", "vx = -8.66 m/s", "vy = 0.00 m/s", "v = 8.66 m/s",
          "\u03B8 = 180.00\u00BA"}},
        // Still rising to the left: vy = 8.66 - 9.8*0.3535 = 5.20 against vx = -5.
        {"backward, rising", 10, 120, -30, -30, 100,
         {"y = -27.55 m", "x = -1.77 m", "t = 0.35 s", "vx = -5.00 m/s", "vy = 5.20 m/s", "v = 7.21 m/s",
          "\u03B8 = 133.90\u00BA"}},
        {"defaults, unchanged", 10, 30, 15, 0, 250,
         {"y = 14.17 m", "x = 10.10 m", "t = 1.17 s", "vx = 8.66 m/s", "vy = -6.43 m/s", "v = 10.79 m/s",
          "\u03B8 = -36.59\u00BA"}},
        // 1e20 m/s: at t = T/5, vy = 0.6*5e19 = 3e19 beside vx = 8.660e19, so
        // v = 1e19*sqrt(75 + 9) = 9.165e19 m/s, though vy squared passes
        // the single-precision range.
        {"fast throw", 1e20, 30, 15, 0, 100,
         {"y = 81632648650278192507178845911205806080.00 m", "x = 176739875140028428935477745723031683072.00 m",
          "t = 2040816271393782784.00 s", "vx = 86602541158358810624.00 m/s", "vy = 29999998842007715840.00 m/s",
          "v = 91651515767500832768.00 m/s", "\u03B8 = 19.11\u00BA"}},
    };
    for (const Case &c : cases) {
        LaunchInputs in = defaults();
        in.v0 = c.v0;
        in.theta = c.theta;
        in.y0 = c.y0;
        in.landing = c.landing;
        const Readout r = cursorReadout(in, c.column);
        ASSERT_EQ(r.kind, Readout::Kind::Values) << c.what;
        EXPECT_EQ(readoutTexts(r), c.texts) << c.what;
    }

    // Tiny speeds square below the single-precision range too: 1e-30 m/s
    // from the ground reads its own speed at the launch, not vx = 8.66e-31.
    LaunchInputs slow = defaults();
    slow.v0 = 1e-30;
    slow.y0 = 0;
    EXPECT_NEAR(cursorReadout(slow, 0).v, 1e-30, 1e-36);

    // Thrown down from 1 m below zero to a landing at 0: the later root is
    // T = (-5 + sqrt(25 - 2*9.8*1))/9.8 = -0.27 s, no flight. No column reads
    // a point of it (it would read one before the launch).
    LaunchInputs none = defaults();
    none.theta = -30;
    none.y0 = -1;
    ASSERT_FALSE(idealFlight(none).possible());
    for (int col : {0, 100, 499})
        EXPECT_EQ(cursorReadout(none, col).kind, Readout::Kind::Unchanged) << col;
}

TEST(ProjectileReadout, Columns)
{
    using K = Readout::Kind;
    auto texts = [](const LaunchInputs &in, int col) { return readoutTexts(cursorReadout(in, col)); };
    const LaunchInputs in = defaults();
    EXPECT_EQ(texts(in, 250), (std::array<std::string, 7>{"y = 14.17 m", "x = 10.10 m", "t = 1.17 s", "vx = 8.66 m/s",
                                                           "vy = -6.43 m/s", "v = 10.79 m/s", "\u03B8 = -36.59\u00BA"}));
    EXPECT_EQ(texts(in, 0), (std::array<std::string, 7>{"y = 15.00 m", "x = 0.00 m", "t = 0.00 s", "vx = 8.66 m/s",
                                                         "vy = 5.00 m/s", "v = 10.00 m/s", "\u03B8 = 30.00\u00BA"}));
    const auto end = texts(in, 499);
    EXPECT_EQ(end[2], "t = 2.33 s");
    EXPECT_EQ(end[0], "y = 0.08 m");

    LaunchInputs steep = defaults();
    steep.v0 = 20;
    steep.theta = 80;
    steep.y0 = 0;
    EXPECT_EQ(texts(steep, 100), (std::array<std::string, 7>{"y = 16.08 m", "x = 3.96 m", "t = 1.14 s", "vx = 3.47 m/s",
                                                              "vy = 8.53 m/s", "v = 9.21 m/s", "\u03B8 = 67.84\u00BA"}));
    EXPECT_EQ(cursorReadout(steep, 352).kind, K::Values);
    EXPECT_EQ(cursorReadout(steep, 353).kind, K::Dashes);
    EXPECT_EQ(cursorReadout(steep, 499).kind, K::Dashes);

    LaunchInputs up = defaults();
    up.theta = 90;
    up.y0 = 0;
    EXPECT_EQ(texts(up, 0), (std::array<std::string, 7>{"y = 0.00 m", "x = 0.00 m", "t = 0.00 s", "vx = 0.00 m/s",
                                                         "vy = 10.00 m/s", "v = 10.00 m/s", "\u03B8 = 90.00\u00BA"}));
    EXPECT_EQ(cursorReadout(up, 1).kind, K::Dashes);

    LaunchInputs backwards = defaults();
    backwards.theta = 120;
    backwards.y0 = 0;
    for (int col : {0, 100, 499})
        EXPECT_EQ(cursorReadout(backwards, col).kind, K::Dashes);

    // Dropped straight down: the fall lies on column 0, the landing column.
    LaunchInputs still = defaults();
    still.v0 = 0;
    EXPECT_EQ(cursorReadout(still, 0).kind, K::Unchanged);
    EXPECT_EQ(cursorReadout(still, 100).kind, K::Dashes);
    // Thrown downward: the launch height sets the scale, as on the plot.
    LaunchInputs down = defaults();
    down.theta = -30;
    EXPECT_EQ(texts(down, 100)[1], "x = 3.00 m");  // 100 columns of 15 m / 500
    EXPECT_EQ(cursorReadout(down, 378).kind, K::Values);  // the landing at 11.37 m, column 378.8
    EXPECT_EQ(cursorReadout(down, 379).kind, K::Dashes);
    LaunchInputs flat = defaults();
    flat.g = 0;
    EXPECT_EQ(cursorReadout(flat, 100).kind, K::Unchanged);

    // A negative speed throws the other way, as the plot draws it: -10 m/s
    // at 150º is 10 m/s at -30º; at 30º it flies off the plot to the left.
    LaunchInputs reversed = down;
    reversed.v0 = -10;
    reversed.theta = 150;
    for (int col : {0, 100, 250, 378})
        EXPECT_EQ(texts(reversed, col), texts(down, col)) << col;
    EXPECT_EQ(cursorReadout(reversed, 379).kind, K::Dashes);
    reversed.theta = 30;
    for (int col : {0, 250, 499})
        EXPECT_EQ(cursorReadout(reversed, col).kind, K::Dashes) << col;
}

TEST(ProjectileMemory, SlotsRotateAndWrap)
{
    InputMemory mem;
    mem.setN(1);  // as the window's opening leaves it
    LaunchInputs in = defaults();
    in.v0 = 12;
    mem.store(in);
    mem.advance();
    EXPECT_EQ(mem.slot(1), (MemorySlot{12, 30, 9.8, 15, 0, 1, 0.05}));
    EXPECT_EQ(mem.n(), 2);
    mem.store(in);
    mem.advance();
    mem.store(in);
    mem.advance();
    EXPECT_EQ(mem.n(), 4);
    in.v0 = 99;
    mem.store(in);  // full cycle: nothing stored, restart
    EXPECT_EQ(mem.n(), 0);
    EXPECT_EQ(mem.slot(0)[0], 0);
    mem.advance();
    EXPECT_EQ(mem.n(), 1);

    // Nested recomputes can push N past 4; the memory keeps rotating.
    mem.setN(5);
    mem.store(in);
    EXPECT_EQ(mem.n(), 0);
    mem.store(in);
    EXPECT_EQ(mem.slot(0)[0], 99);

    // A recall steps on and wraps.
    mem.setN(3);
    EXPECT_EQ(&mem.recall(), &mem.slot(0));
    EXPECT_EQ(mem.n(), 0);
    mem.setN(4);
    mem.recall();
    EXPECT_EQ(mem.n(), 0);
}

namespace {

using Kind = draw::Op::Kind;

std::vector<draw::Op> ofKind(const draw::DrawList &ops, Kind k)
{
    return ops.ofKind(k);
}

PlotRequest request(const LaunchInputs &in)
{
    PlotRequest req;
    req.inputs = in;
    req.flight = idealFlight(in);
    const auto grid = chooseGrid(*req.flight.extent(), *req.flight.extent());
    req.cells = grid->count;
    return req;
}

} // namespace

// Range and peak height can come out bit for bit equal: launched from the
// ground to the ground, R = H exactly where vy0 = 4 vx, at the angle whose
// tangent is 4 in the simulator's degree factor (76.0º in the main pass's
// radians). Both scales are then one; the plot draws to the range's, and the
// read-out with it, so that the landing column still reads the landing.
// Equal values of 0 (a ball dropped from the ground) or of infinity (no
// gravity) are no length to scale by.
TEST(ProjectileFlight, RangeEqualToPeakHeightSetsTheScale)
{
    struct Tie {
        double v0, g;
    };
    // Found by trying the launch speeds 1 to 2000 m/s at the doubles nearest
    // atan(4) / 0.017453292 degrees and keeping those where R == Hmax exactly.
    for (const Tie tie : {Tie{159, 9.8}, Tie{318, 9.8}, Tie{555, 1.62}}) {
        SCOPED_TRACE(tie.v0);
        LaunchInputs in = defaults();
        in.v0 = tie.v0;
        in.theta = 75.96375879507617;
        in.y0 = 0;
        in.g = tie.g;
        const IdealFlight f = idealFlight(in);
        ASSERT_EQ(f.R, f.Hmax);
        ASSERT_GT(f.R, 0);
        EXPECT_TRUE(f.rangeSetsScale());
        EXPECT_FALSE(f.heightSetsScale());
        EXPECT_EQ(f.extent(), std::optional<double>(f.R));

        PlotRequest req = request(in);
        req.crosshair = true;
        req.mouseX = 250;
        const auto ops = plotOps(req);
        const auto dots = ofKind(ops, Kind::FillOval);
        ASSERT_EQ(dots.size(), 51u);
        EXPECT_NEAR(dots[0].b, 500, 1e-9);   // launched from the ground, at the left edge
        EXPECT_NEAR(dots[25].a, 500, 1e-9);  // the landing in the bottom right corner
        EXPECT_NEAR(dots[25].b, 500, 1e-9);
        // Half way, at the peak, the path touches the top edge: y = H = E.
        const auto circles = ofKind(ops, Kind::DrawOval);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_NEAR(circles[0].b + 9, 0, 1e-6);

        const Readout top = cursorReadout(in, 250);
        ASSERT_EQ(top.kind, Readout::Kind::Values);
        EXPECT_NEAR(top.x, f.R / 2, 1e-9 * f.R);
        EXPECT_NEAR(top.y, f.Hmax, 1e-9 * f.R);
        EXPECT_NEAR(top.t, f.T / 2, 1e-12 * f.T);
        EXPECT_EQ(cursorReadout(in, 499).kind, Readout::Kind::Values);
    }

    LaunchInputs ground = defaults();
    ground.v0 = 0;
    ground.y0 = 0;
    ground.landing = -5;  // dropped from the ground into a pit: R = H = 0
    const IdealFlight g0 = idealFlight(ground);
    ASSERT_TRUE(g0.possible());
    ASSERT_EQ(g0.R, g0.Hmax);
    EXPECT_EQ(g0.extent(), std::nullopt);
    EXPECT_EQ(cursorReadout(ground, 100).kind, Readout::Kind::Unchanged);

    LaunchInputs flat = defaults();
    flat.g = 0;  // R = H = infinity
    ASSERT_EQ(idealFlight(flat).R, idealFlight(flat).Hmax);
    EXPECT_EQ(idealFlight(flat).extent(), std::nullopt);
    EXPECT_FALSE(idealFlight(flat).rangeSetsScale());
}

TEST(ProjectilePlot, DefaultPathsAndDots)
{
    PlotRequest req = request(defaults());
    const auto ops = plotOps(req);
    const auto dots = ofKind(ops, Kind::FillOval);
    ASSERT_EQ(dots.size(), 51u);
    EXPECT_EQ(dots[0].a, 0);
    EXPECT_NEAR(dots[0].b, 500 - 500 * 15 / req.flight.R, 1e-9);
    EXPECT_NEAR(dots[0].b, 128.7, 0.05);
    EXPECT_NEAR(dots[25].a, 500, 1e-9);  // sample 500, the landing
    EXPECT_NEAR(dots[25].b, 500, 1e-9);
    EXPECT_EQ(dots[0].c, 6);
    // Pen width 1 until the first dot, 2 from then on.
    std::size_t firstPen = 0;
    while (ops[firstPen].kind != Kind::PenWidth)
        ++firstPen;
    EXPECT_EQ(ops[firstPen].a, 2);
    EXPECT_EQ(ops[firstPen + 1].kind, Kind::FillOval);
    // No crosshair unless asked for.
    EXPECT_TRUE(ofKind(ops, Kind::DrawOval).empty());

    req.drag = true;
    req.dragTime = 2.35319;
    req.crosshair = true;
    req.mouseX = 0;
    const auto withDrag = plotOps(req);
    EXPECT_EQ(ofKind(withDrag, Kind::FillOval).size(), 102u);
    const auto circles = ofKind(withDrag, Kind::DrawOval);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].a, -9);
    EXPECT_NEAR(circles[0].b, dots[0].b - 9, 1e-9);
}

TEST(ProjectilePlot, GridLines)
{
    LaunchInputs in = defaults();
    PlotRequest req = request(in);
    req.cells = 5;  // an extent of 50 m in 10 m blocks
    const auto lines = ofKind(plotOps(req), Kind::DrawLine);
    std::vector<double> horizontal, vertical;
    for (const draw::Op &l : lines) {
        if (l.a == 0 && l.c == 500 && l.b == l.d && l.b != 1)
            horizontal.push_back(l.b);
        if (l.b == 0 && l.d == 500 && l.a == l.c)
            vertical.push_back(l.a);
    }
    EXPECT_EQ(horizontal, (std::vector<double>{400, 300, 200, 100, 0}));
    EXPECT_EQ(vertical, (std::vector<double>{0, 100, 200, 300, 400}));

    // A cell count that gives no usable spacing draws no grid and ends.
    for (double cells : {0.0, -3.0, std::nan(""), 1e9}) {
        req.cells = cells;
        const auto ops = plotOps(req);
        EXPECT_LT(ops.size(), 3000u) << cells;
    }
}

// Let go with no speed, the ball has no range: the scale is its height alone,
// and the fall runs down the left edge from the top-left corner to the ground.
TEST(ProjectilePlot, DroppedBallFallsDownTheLeftEdge)
{
    LaunchInputs still = defaults();
    still.v0 = 0;
    const PlotRequest req = request(still);
    EXPECT_EQ(req.cells, 1.5);  // 15 m in 10 m blocks
    const auto dots = ofKind(plotOps(req), Kind::FillOval);
    ASSERT_EQ(dots.size(), 51u);
    for (const draw::Op &d : dots)
        EXPECT_EQ(d.a, 0);
    EXPECT_EQ(dots[0].b, 0);     // launch, 15 m up
    EXPECT_EQ(dots[25].b, 500);  // landing after T
    // A fifth of the flight time down: 500 px * g (T/5)^2 / 2 / 15 m = 20 px.
    EXPECT_NEAR(dots[5].b, 500 * 0.5 * 9.8 * std::pow(idealFlight(still).T / 5, 2) / 15, 1e-9);
    EXPECT_NEAR(dots[5].b, 20, 1e-9);
}

TEST(ProjectilePlot, NonFinitePointsAreNotDrawn)
{
    PlotRequest req = request(defaults());
    req.inputs.k = 0;  // every drag coordinate is 0/0
    req.drag = true;
    req.dragTime = 2.35;
    const auto ops = plotOps(req);
    for (const draw::Op &op : ops)
        for (double v : {op.a, op.b, op.c, op.d})
            ASSERT_TRUE(std::isfinite(v));
    EXPECT_EQ(ofKind(ops, Kind::FillOval).size(), 51u);  // the ideal dots only

    // No drag flight: the ideal path alone, nothing in the drag path's red.
    req = request(defaults());
    req.drag = true;
    req.dragTime = std::nullopt;
    const auto noDrag = plotOps(req);
    EXPECT_EQ(ofKind(noDrag, Kind::FillOval).size(), 51u);
    for (const draw::Op &op : ofKind(noDrag, Kind::ForeColor))
        EXPECT_NE(op.color, 0xFF0000u);

    // No scale (range equal to height, or not a number): grid and frame only.
    LaunchInputs flat = defaults();
    flat.g = 0;  // range and height both infinite
    PlotRequest none;
    none.inputs = flat;
    none.flight = idealFlight(flat);
    none.crosshair = true;
    const auto bare = plotOps(none);
    EXPECT_TRUE(ofKind(bare, Kind::FillOval).empty());
    EXPECT_TRUE(ofKind(bare, Kind::DrawOval).empty());
}

namespace {

std::map<std::string, std::string> byName(const std::vector<LabelText> &v)
{
    std::map<std::string, std::string> m;
    for (const LabelText &l : v)
        m[std::string(l.name)] = l.text;
    return m;
}

} // namespace

TEST(ProjectileResults, IdealDefaults)
{
    const LaunchInputs in = defaults();
    const auto texts = resultTexts(in, idealFlight(in), 0.01, true, false);
    ASSERT_EQ(texts.size(), 11u + 15u);
    EXPECT_EQ(texts.front().name, "initialvelocityd");
    const auto m = byName(texts);
    EXPECT_EQ(m.at("initialvelocityd"), "Vi = 10.00 m/s\r");
    EXPECT_EQ(m.at("vhorizontalcomponentd"), "Vxi = 8.66 m/s\r");
    EXPECT_EQ(m.at("vverticalcomponentd"), "Vyi = 5.00 m/s\r");
    EXPECT_EQ(m.at("finalvelocityd"), "Vf = 19.85 m/s\r");
    EXPECT_EQ(m.at("gravityd"), "g = 9.80 m/s\u00B2\r");
    EXPECT_EQ(m.at("thetad"), "\u03B8 = 30.00 \u00BA\r");
    EXPECT_EQ(m.at("timed"), "T = 2.333 s\r");
    EXPECT_EQ(m.at("distanced"), "X = 20.20 m\r");
    EXPECT_EQ(m.at("heightmaximumdistanced"), "Hm = 16.28 m\r");
    EXPECT_EQ(m.at("heighttimed"), "Hmt = 0.51 s\r");
    EXPECT_EQ(m.at("StaticText22"), "Fke = 197.00 J");
    EXPECT_EQ(m.at("basictime"), "T: 2.333 s\r");
    EXPECT_EQ(m.at("basicdistance"), "D: 20.202 m\r");
    EXPECT_EQ(m.at("compareheightmaxtime"), "Hmt: 0.510 s");
    EXPECT_EQ(m.at("cheightmax"), "Hm: 16.276 m");
    EXPECT_EQ(m.at("cfinalvelocity"), "Vf: 19.849 m/s");
    for (const char *drag : {"dragtime", "dragdistance", "compareheightmaxtimedrag", "cdheightmax", "cdfinalvelocity"})
        EXPECT_EQ(m.at(drag).back(), ' ') << drag;
    EXPECT_EQ(m.at("dragtime"), "T: ");
    for (const char *diff : {"minustime", "minusdistance", "heighttimedifference", "cheightdifference", "vfdifference"})
        EXPECT_EQ(m.at(diff), "") << diff;
}

TEST(ProjectileResults, DragDefaultsShowTheirSigns)
{
    const LaunchInputs in = defaults();
    const double Td = num::val(num::strDouble(*searchDragFlightTime(in, 10).flightTime()));
    const auto texts = resultTexts(in, idealFlight(in), Td, true, true);
    ASSERT_EQ(texts.size(), 11u + 11u + 15u);
    EXPECT_EQ(texts.front().name, "draginitialvelocity");
    const auto m = byName(texts);
    EXPECT_EQ(m.at("timedrag"), "T = 2.353 s\r");
    EXPECT_EQ(m.at("draggingdistance"), "X = 19.23 m\r");
    EXPECT_EQ(m.at("dragfinalvelocity"), "Vf = 18.95 m/s\r");
    EXPECT_EQ(m.at("dragheighttime"), "Hmt = 0.504 s");
    EXPECT_EQ(m.at("dragfke"), "Fke = 179.48 J\r");
    EXPECT_EQ(m.at("dragheightmax"), "Hm = 16.254 m");
    EXPECT_EQ(m.at("dragtime"), "T: 2.353 s\r");
    EXPECT_EQ(m.at("dragdistance"), "D: 19.23 m\r");
    EXPECT_EQ(m.at("compareheightmaxtimedrag"), "Hmt: 0.504 s");
    EXPECT_EQ(m.at("cdheightmax"), "Hm: 16.254 m");
    EXPECT_EQ(m.at("cdfinalvelocity"), "Vf: 18.946 m/s");
    EXPECT_EQ(m.at("minusdistance"), "0.976 m\r");
    EXPECT_EQ(m.at("heighttimedifference"), "0.006 s");
    EXPECT_EQ(m.at("cheightdifference"), "0.021 m");
    EXPECT_EQ(m.at("vfdifference"), "0.903 m/s");
    // With drag the flight lasts longer: the difference is negative and says so.
    EXPECT_EQ(m.at("minustime"), "-0.020 s\r");
}

TEST(ProjectileResults, NegativeAngleAndSwitches)
{
    LaunchInputs in = defaults();
    in.theta = -30;
    auto m = byName(resultTexts(in, idealFlight(in), 0.01, true, false));
    EXPECT_EQ(m.at("heightmaximumdistanced"), "Hm = 15.00 m");
    EXPECT_EQ(m.at("cheightmax"), "Hm: 15.0 m");  // thrown downward, it peaks where it starts
    in.theta = 0;
    m = byName(resultTexts(in, idealFlight(in), 0.01, true, false));
    EXPECT_EQ(m.at("heightmaximumdistanced").back(), '\r');

    // Thrown level from the landing height, it lands at once at its launch
    // speed: Vf = 10 m/s and Fke = ½·1·10² = 50 J, not NaN.
    in.y0 = 0;
    m = byName(resultTexts(in, idealFlight(in), 0.01, true, false));
    EXPECT_EQ(m.at("timed"), "T = 0.000 s\r");
    EXPECT_EQ(m.at("finalvelocityd"), "Vf = 10.00 m/s\r");
    EXPECT_EQ(m.at("StaticText22"), "Fke = 50.00 J");

    in = defaults();
    const auto dragOnly = resultTexts(in, idealFlight(in), 2.35319, false, true);
    EXPECT_EQ(dragOnly.size(), 11u + 15u);
    m = byName(dragOnly);
    EXPECT_EQ(m.count("timed"), 0u);
    EXPECT_EQ(m.at("basictime"), "T: ");
    EXPECT_EQ(m.at("minustime"), "");
    const auto neither = resultTexts(in, idealFlight(in), 2.35319, false, false);
    EXPECT_EQ(neither.size(), 15u);

    // The mass counts by its magnitude.
    in.mass = -1;
    EXPECT_EQ(byName(resultTexts(in, idealFlight(in), 2.35319, true, true)).at("dragfke"),
              byName(resultTexts(defaults(), idealFlight(defaults()), 2.35319, true, true)).at("dragfke"));
}

// No drag flight (gravity 0, a negative drag constant, no landing within the
// search's bound): every drag number and every difference is "--" under its
// caption and unit, while the ideal numbers stand.
TEST(ProjectileResults, NoDragFlightShowsDashes)
{
    LaunchInputs in = defaults();
    in.k = -0.05;
    const auto m = byName(resultTexts(in, idealFlight(in), std::nullopt, true, true));
    const std::map<std::string, std::string> dashes = {
        {"draginitialvelocity", "Vi = -- m/s\r"},
        {"dragvxvelocity", "Vxi = -- m/s\r"},
        {"dragvyvelocity", "Vyi = -- m/s\r"},
        {"dgravity", "g = -- m/s\u00B2\r"},
        {"dangle", "\u03B8 = -- \u00BA\r"},
        {"timedrag", "T = -- s\r"},
        {"draggingdistance", "X = -- m\r"},
        {"dragfinalvelocity", "Vf = -- m/s\r"},
        {"dragheighttime", "Hmt = -- s"},
        {"dragfke", "Fke = -- J\r"},
        {"dragheightmax", "Hm = -- m"},
        {"dragtime", "T: -- s\r"},
        {"dragdistance", "D: -- m\r"},
        {"compareheightmaxtimedrag", "Hmt: -- s"},
        {"cdheightmax", "Hm: -- m"},
        {"cdfinalvelocity", "Vf: -- m/s"},
        {"minustime", "-- s\r"},
        {"minusdistance", "-- m\r"},
        {"heighttimedifference", "-- s"},
        {"cheightdifference", "-- m"},
        {"vfdifference", "-- m/s"},
    };
    for (const auto &[name, text] : dashes)
        EXPECT_EQ(m.at(name), text) << name;
    // The ideal flight is the default one, drag or no drag.
    EXPECT_EQ(m.at("timed"), "T = 2.333 s\r");
    EXPECT_EQ(m.at("basictime"), "T: 2.333 s\r");
    EXPECT_EQ(m.at("cfinalvelocity"), "Vf: 19.849 m/s");

    // With the ideal results off the differences stay empty, as always.
    const auto dragOnly = byName(resultTexts(in, idealFlight(in), std::nullopt, false, true));
    EXPECT_EQ(dragOnly.at("timedrag"), "T = -- s\r");
    EXPECT_EQ(dragOnly.at("basictime"), "T: ");
    EXPECT_EQ(dragOnly.at("minustime"), "");
}

// The Drag and Comparison pages for the drag constant 0.000000001: the ideal
// flight's figures and differences of 0, not a flight of 9.378 s landing at
// 87.33 m/s.
TEST(ProjectileResults, TinyDragConstantShowsTheIdealFigures)
{
    LaunchInputs in = defaults();
    in.k = 0.000000001;
    const double Td = num::val(num::strDouble(*searchDragFlightTime(in, 10).flightTime()));
    const auto m = byName(resultTexts(in, idealFlight(in), Td, true, true));
    const std::map<std::string, std::string> shown = {
        {"timedrag", "T = 2.333 s\r"},     {"draggingdistance", "X = 20.20 m\r"},
        {"dragfinalvelocity", "Vf = 19.85 m/s\r"}, {"dragheighttime", "Hmt = 0.51 s"},
        {"dragheightmax", "Hm = 16.276 m"}, {"dragfke", "Fke = 197.00 J\r"},
        {"minustime", "0.000 s\r"},        {"minusdistance", "0.000 m\r"},
        {"heighttimedifference", "0.0 s"},  {"cheightdifference", "0.0 m"},
        {"vfdifference", "0.0 m/s"},
    };
    for (const auto &[name, text] : shown)
        EXPECT_EQ(m.at(name), text) << name;
}

// A ball that just reaches its ledge: a landing height at the peak is a
// double root of the landing equation, T = vy0/g. The degree factor left the
// discriminant a hair below 0 (sin 90º is 1 - 1.1e-15 there, sin 30º 2.7e-8
// low) and the flight was refused as impossible; thrown back over the
// shoulder, a hair above 0, it landed late (150º: 2.001 s and -67.93 m). The
// drag path peaks lower and never reaches such a ledge.
TEST(ProjectileResults, ALedgeAtThePeakIsReachedThere)
{
    struct Case {
        double v0, theta, y0, g, landing;
        const char *T, *X, *Vf;  // T nullptr: refused
    };
    const Case cases[] = {
        {19.6, 90, 0, 9.8, 19.6, "T = 2.000 s\r", "X = 0.00 m\r", "Vf = 0.00 m/s\r"},
        {39.2, 30, 0, 9.8, 19.6, "T = 2.000 s\r", "X = 67.90 m\r", "Vf = 33.95 m/s\r"},
        {14, 90, 0, 9.8, 10, "T = 1.429 s\r", "X = 0.00 m\r", "Vf = 0.00 m/s\r"},
        {9.81, 90, 0, 9.81, 4.905, "T = 1.000 s\r", "X = 0.00 m\r", "Vf = 0.00 m/s\r"},
        {20, 90, 0, 10, 20, "T = 2.000 s\r", "X = 0.00 m\r", "Vf = 0.00 m/s\r"},
        {19.6, 90, 5, 9.8, 24.6, "T = 2.000 s\r", "X = 0.00 m\r", "Vf = 0.00 m/s\r"},
        {19.6, 90, 1000.1, 9.8, 1019.7, "T = 2.000 s\r", "X = 0.00 m\r", "Vf = 0.00 m/s\r"},
        {20, 45, 0, 10, 10, "T = 1.414 s\r", "X = 20.00 m\r", "Vf = 14.14 m/s\r"},
        {20, 135, 0, 10, 10, "T = 1.414 s\r", "X = -20.00 m\r", "Vf = 14.14 m/s\r"},
        {39.2, 150, 0, 9.8, 19.6, "T = 2.000 s\r", "X = -67.90 m\r", "Vf = 33.95 m/s\r"},
        {7.2, -270, 0, 1.62, 16, "T = 4.444 s\r", "X = 0.00 m\r", "Vf = 0.00 m/s\r"},
        {-19.6, -90, 0, 9.8, 19.6, "T = 2.000 s\r", "X = 0.00 m\r", "Vf = 0.00 m/s\r"},
        // Just below the peak and just above it.
        {19.6, 90, 0, 9.8, 19.59, "T = 2.045 s\r", "X = 0.00 m\r", "Vf = 0.44 m/s\r"},
        {39.2, 30, 0, 9.8, 19.59, "T = 2.045 s\r", "X = 69.43 m\r", "Vf = 33.95 m/s\r"},
        {19.6, 90, 0, 9.8, 19.61, nullptr, nullptr, nullptr},
        {39.2, 30, 0, 9.8, 19.61, nullptr, nullptr, nullptr},
        // Thrown down, the ball never comes up to a ledge at its speed's height.
        {19.6, -90, 0, 9.8, 19.6, nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        LaunchInputs in = defaults();
        in.v0 = c.v0;
        in.theta = c.theta;
        in.y0 = c.y0;
        in.g = c.g;
        in.landing = c.landing;
        SCOPED_TRACE(testing::Message() << c.v0 << " " << c.theta << " " << c.y0 << " " << c.g << " " << c.landing);
        const IdealFlight f = idealFlight(in);
        if (!c.T) {
            EXPECT_FALSE(f.possible());
            continue;
        }
        ASSERT_TRUE(f.possible());
        const auto m = byName(resultTexts(in, f, std::nullopt, true, false));
        EXPECT_EQ(m.at("timed"), c.T);
        EXPECT_EQ(m.at("distanced"), c.X);
        EXPECT_EQ(m.at("finalvelocityd"), c.Vf);
        if (std::fabs(in.landing - f.Hmax) < 1e-9) {
            EXPECT_EQ(searchDragFlightTime(in, std::fabs(in.v0)).outcome, SearchOutcome::NeverRises);
        }
    }
}

// The 19.6 m ledge at the peak of a 19.6 m/s throw, at 90º and at 30º from
// twice the speed, with speed, gravity and heights scaled by 10^k: the ball
// still reaches its ledge after 2 s, and a ledge 1e-3 of the height higher
// is still out of reach.
TEST(ProjectileResults, ALedgeAtThePeakAtEverySize)
{
    for (int k = -30; k <= 30; ++k) {
        const double s = std::pow(10.0, k);
        for (const double theta : {90.0, 30.0}) {
            SCOPED_TRACE(testing::Message() << theta << "º scaled by 1e" << k);
            LaunchInputs in = defaults();
            in.v0 = (theta == 90 ? 19.6 : 39.2) * s;
            in.theta = theta;
            in.y0 = 0;
            in.g = 9.8 * s;
            in.landing = 19.6 * s;
            const IdealFlight f = idealFlight(in);
            ASSERT_TRUE(f.possible());
            EXPECT_NEAR(f.T, 2.0, 1e-6);
            in.landing = 19.6 * s * 1.001;
            EXPECT_FALSE(idealFlight(in).possible());
        }
    }
}

// Flights whose peak is their landing height, typed in round decimals: the
// launch speeds in hundredths whose peak above the launch is a decimal of at
// most four places, at every angle with a rational sin² (and a turn on, and
// the speed reversed), from six launch heights, under every gravity preset
// and 9.81, 10 and 9.80665. Each lands at its peak with T, X and Vf at the
// hand values to their shown digits; a hundredth lower it lands a little
// later, a hundredth higher it is refused.
TEST(ProjectileResults, SweepOfLedgesAtThePeak)
{
    struct Gravity {
        long long n;
        int places;
    };
    const Gravity gravities[] = {{37, 1},   {887, 2},  {98, 1},   {3711, 3}, {2479, 2}, {1044, 2}, {1115, 2},
                                 {58, 2},   {274, 0},  {162, 2},  {981, 2},  {10, 0},   {980665, 5}};
    struct Angle {
        double degrees;
        int sin2Num, sin2Den;  // sin² as a fraction
        long double sin, cos;
        int speedSign;
    };
    const long double h = std::sqrt(2.0L) / 2, t = std::sqrt(3.0L) / 2;
    const Angle angles[] = {{30, 1, 4, 0.5L, t, 1},     {45, 1, 2, h, h, 1},       {60, 3, 4, t, 0.5L, 1},
                            {90, 1, 1, 1, 0, 1},        {120, 3, 4, t, -0.5L, 1},  {135, 1, 2, h, -h, 1},
                            {150, 1, 4, 0.5L, -t, 1},   {390, 1, 4, 0.5L, t, 1},   {-270, 1, 1, 1, 0, 1},
                            {-30, 1, 4, -0.5L, t, -1},  {-90, 1, 1, -1, 0, -1}};
    const double launches[] = {0, 5, -3.5, 15, 100.25, 1000.1};
    // The shown number within half a unit of its last digit of the hand
    // value, or within the kept degree factor's reach of a rounding tie.
    auto near = [](const std::string &text, long double hand, double unit) {
        const double shown = num::val(text.substr(text.find("= ") + 2));
        return std::fabs(shown - double(hand)) <= unit / 2 + 1e-6 * std::fabs(double(hand)) + 1e-9;
    };
    int flights = 0;
    for (const Gravity &gr : gravities)
        for (const Angle &a : angles) {
            int found = 0;
            for (long long V = 1; V <= 30000 && found < 6; V += V < 100 ? 1 : 37) {
                // Peak above the launch, in ten-thousandths of a metre:
                // (V/100)² sin² / 2g with g = n/10^places.
                __int128 num = __int128(V) * V * a.sin2Num, den = __int128(a.sin2Den) * 2 * gr.n;
                for (int i = 0; i < gr.places; ++i)
                    num *= 10;
                if (num % den != 0)
                    continue;
                ++found;
                const long long rise = (long long)(num / den);
                for (double y0 : launches) {
                    LaunchInputs in = defaults();
                    in.v0 = a.speedSign * double(V) / 100;
                    in.theta = a.degrees;
                    in.y0 = y0;
                    in.g = double(gr.n) / std::pow(10.0, gr.places);
                    const long long y0e4 = std::llround(y0 * 10000);
                    in.landing = num::val(std::to_string(y0e4 + rise) + "e-4");
                    SCOPED_TRACE(testing::Message() << in.v0 << " " << in.theta << " " << y0 << " " << in.g << " "
                                                    << in.landing);
                    ++flights;
                    const long double v0 = a.speedSign * V / 100.0L;
                    const long double g = (long double)gr.n / std::pow(10.0L, gr.places);
                    const long double T = v0 * a.sin / g, vx = v0 * a.cos;
                    const IdealFlight f = idealFlight(in);
                    ASSERT_TRUE(f.possible());
                    const auto m = byName(resultTexts(in, f, std::nullopt, true, false));
                    EXPECT_TRUE(near(m.at("timed"), T, 0.001)) << m.at("timed");
                    EXPECT_TRUE(near(m.at("distanced"), vx * T, 0.01)) << m.at("distanced");
                    EXPECT_TRUE(near(m.at("finalvelocityd"), std::fabs(vx), 0.01)) << m.at("finalvelocityd");
                    if (rise < 200)
                        continue;
                    LaunchInputs higher = in, lower = in;
                    higher.landing = num::val(std::to_string(y0e4 + rise + 100) + "e-4");
                    lower.landing = num::val(std::to_string(y0e4 + rise - 100) + "e-4");
                    EXPECT_FALSE(idealFlight(higher).possible());
                    const IdealFlight l = idealFlight(lower);
                    ASSERT_TRUE(l.possible());
                    EXPECT_NEAR(l.T, double(T + std::sqrt(2 * g * 0.01L) / g), 1e-3 * double(T));
                }
            }
        }
    EXPECT_GT(flights, 2000);
}

// Away from the peak the flight time is the root it always was, bit for
// bit: over random flights of round inputs, the old formula written out.
TEST(ProjectileFlight, FlightTimeKeepsItsBitsAwayFromThePeak)
{
    std::mt19937_64 rng(20261215);
    auto round = [&rng](double lo, double hi, double unit) {
        return std::round(std::uniform_real_distribution<double>(lo, hi)(rng) / unit) * unit;
    };
    const double presets[] = {3.7, 8.87, 9.8, 3.711, 24.79, 10.44, 11.15, 0.58, 274, 1.62};
    int changed = 0;
    for (int i = 0; i < 200000; ++i) {
        LaunchInputs in = defaults();
        in.v0 = round(-50, 300, 0.01);
        in.theta = round(-90, 180, 0.1);
        in.y0 = round(-20, 200, 0.1);
        in.g = i % 3 ? presets[i % 10] : round(0, 50, 0.01);
        in.landing = i % 5 ? round(-20, 500, 0.1) : in.y0;
        const double theta = kDegToRad * in.theta, g = std::fabs(in.g), vy0 = std::sin(theta) * in.v0;
        const double root = std::sqrt(vy0 * vy0 - 4 * (g * 0.5) * (-(in.y0 - in.landing)));
        double T = (vy0 + root) / (2 * (g * 0.5));
        if (vy0 < 0 && g > 0 && std::isfinite(root))
            T = 2 * (in.y0 - in.landing) / (root - vy0);
        const double now = idealFlight(in).T;
        if (std::bit_cast<std::uint64_t>(now) != std::bit_cast<std::uint64_t>(T)) {
            // Only a launch at 180º from the landing height itself, a double
            // root at 0 by hand: the peak of the factor's own rise, 1e-8 s.
            EXPECT_EQ(in.theta, 180) << in.v0 << " " << in.theta << " " << in.y0 << " " << in.g << " " << in.landing;
            EXPECT_EQ(in.landing, in.y0);
            EXPECT_LT(std::fabs(now), 1e-5);
            ++changed;
        }
    }
    EXPECT_LT(changed, 200000 / 1000);
}

namespace {

// Where the linear-drag path y(t) = y0 + (vy0/k)(1 - e^(-kt)) - (g/k^2)(kt - 1 + e^(-kt))
// comes down to 0, by Newton's method in long double from the ideal flight
// time (or from `start`), with y'(t) = vy0 e^(-kt) - (g/k)(1 - e^(-kt)). The
// path is concave, so from any time past the landing Newton closes in on it
// from above.
long double dragLandingByNewton(long double v0, long double thetaDeg, long double y0, long double g, long double k,
                                long double start = 0)
{
    const long double vy0 = v0 * std::sin(static_cast<long double>(kDegToRad) * thetaDeg);
    long double t = start > 0 ? start : (vy0 + std::sqrt(vy0 * vy0 + 2 * g * y0)) / g;
    for (int i = 0; i < 100; ++i) {
        const long double lost = -std::expm1(-k * t);  // 1 - e^(-kt)
        const long double y = y0 + vy0 / k * lost - g / (k * k) * (k * t - lost);
        const long double dy = vy0 * (1 - lost) - g / k * lost;
        t -= y / dy;
    }
    return t;
}

} // namespace

// Thrown down hard, the flight lasts only a few search steps, and the stop
// lies far past the landing (1000 m/s: 0.031 s and 26.83 m, beyond the
// 25.97 m of the flight without drag). The results are taken where the drag
// path comes down, which never lies beyond the ideal landing.
TEST(ProjectileDragResults, FastThrowDownLandsWhereItsPathComesDown)
{
    struct Case {
        double v0;
        const char *time, *range, *compareRange;
    };
    const Case cases[] = {
        {150, "T = 0.198 s\r", "X = 25.65 m\r", "0.002 m\r"},       // hand 0.198417 s, 25.6477 m
        {1000, "T = 0.030 s\r", "X = 25.97 m\r", "0.000 m\r"},      // 0.0300137 s, 25.9731 m
        {10000, "T = 0.003 s\r", "X = 25.98 m\r", "0.000 m\r"},     // 0.00300022 s, 25.9807 m
        {1e8, "T = 0.000 s\r", "X = 25.98 m\r", "0.000 m\r"},       // 3.0e-7 s, 25.9808 m
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "v0 " << c.v0);
        LaunchInputs in = defaults();
        in.v0 = c.v0;
        in.theta = -30;
        const DragSearchResult search = searchDragFlightTime(in, c.v0);
        ASSERT_TRUE(search.flightTime().has_value());
        const double Td = num::val(num::strDouble(*search.flightTime()));
        const long double landing = dragLandingByNewton(c.v0, -30, 15, 9.8L, 0.05L);
        EXPECT_NEAR(Td, landing, 1e-4 * landing);
        EXPECT_LE(search.landing, search.time);  // inside the search's last step
        EXPECT_GT(search.landing, search.time - search.step);

        const IdealFlight ideal = idealFlight(in);
        const double Xd = mainDragPath(in).x(Td);
        EXPECT_LE(Xd, ideal.R);
        const auto m = byName(resultTexts(in, ideal, Td, true, true));
        EXPECT_EQ(m.at("timedrag"), c.time);
        EXPECT_EQ(m.at("draggingdistance"), c.range);
        EXPECT_EQ(m.at("minusdistance"), c.compareRange);
    }
}

// The search follows its path with its own angle factor, 0.0174532925, the
// drawn path and the results take 0.017453292: where the two land on either
// side of a step's end, the landing shown is the drawn path's, a step before
// the stop (20 m/s onto a ledge under the Moon's gravity) or just after it
// (a slow fall through thick air, 25,862 s).
TEST(ProjectileDragResults, LandingIsTheDrawnPathsBesideTheSearchStep)
{
    struct Case {
        double v0, theta, y0, g, landing, k;
    };
    const Case cases[] = {{10, 60, 0, 1.62, 5, 1}, {10000, -30, 0, 0.58, -20, 1000}, {1, -30, 15, 1.62, 0, 0.01}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "v0 " << c.v0 << " theta " << c.theta << " g " << c.g);
        const LaunchInputs in{.v0 = c.v0, .theta = c.theta, .y0 = c.y0, .g = c.g, .landing = c.landing, .k = c.k};
        const DragSearchResult search = searchDragFlightTime(in, c.v0);
        ASSERT_EQ(search.outcome, SearchOutcome::Landed);
        const long double landing =
            dragLandingByNewton(c.v0, c.theta, c.y0 - c.landing, c.g, c.k, 4 * search.time);
        EXPECT_NEAR(*search.flightTime(), landing, 1e-12 * landing);
        EXPECT_NEAR(search.landing, search.time, 2 * search.step);
    }
}

TEST(ProjectileTables, CellTextsMatchTheMaskFormatting)
{
    std::vector<double> values = {0.0, -0.0, 0.0005, -0.0005, 0.0625, -0.0625, 0.1875, 2.9375, 9.9995, 99.9995,
                                  0.9999, -0.9996, 1e-300, -1e-300, 123456789.0625, 1e15 + 0.5, 1e22, -3.5e300,
                                  0.05, 27.509, -64.344, INFINITY, -INFINITY, std::nan("")};
    for (int m = 1; m < 400; m += 2) {
        values.push_back(m / 16.0);
        values.push_back(-m / 16.0);
    }
    std::uint64_t seed = 88172645463325252ull;
    auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; i < 20000; ++i) {
        const double mag = std::pow(10.0, double(next() % 14) - 5);
        const double v = (double(next() % 2000001) / 1000000.0 - 1) * mag;
        values.push_back(v);
        values.push_back(std::nextafter(std::round(v * 1000) / 1000 + 0.0005, 0.0));
        values.push_back(std::round(v * 1000) / 1000 + 0.0005);
    }
    for (double v : values)
        ASSERT_EQ(motionCell(v), num::format(v, "-0.0##")) << std::hexfloat << v;
}
