// The sums and differences of rows that are single steps on the way to a
// result, and the position-time roots, against the formulas as they stood
// before (written out below as the reference): over many random ordinary rows
// every result keeps its last bit, and only a root that cancels moves, by no
// more than the old formula's own error, to within two float steps of the
// true root (or the projectile's later root with g < 0, to the same). Last,
// the roots of a difference of squares at a turning point: ordinary speeds
// keep their bits, and the tops of typed throws are reached.
#include "support.h"

#include "formulas/catalogue/single_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace velmora::formulas::test {
namespace {

constexpr unsigned kSeed = 20261215;
constexpr int kCases = 100000;

float at(const Rows &r, int i)
{
    return static_cast<float>(r[static_cast<std::size_t>(i - 1)]);
}
double w(float v)
{
    return static_cast<double>(v);
}

// Ordinary rows: either sign, four significant digits, 1e-4 to 1e5.
class RandomRows {
public:
    Rows next()
    {
        Rows r{};
        for (double &v : r) {
            const double mantissa = std::round(digits_(gen_)) / 1000.0;
            v = (sign_(gen_) ? -1.0 : 1.0) * mantissa * std::pow(10.0, power_(gen_));
            v = static_cast<float>(v);
        }
        return r;
    }

private:
    std::mt19937 gen_{kSeed};
    std::uniform_real_distribution<double> digits_{1000.0, 9999.0};
    std::uniform_int_distribution<int> power_{-4, 4};
    std::bernoulli_distribution sign_{0.5};
};

struct OldForm {
    const char *what;
    const Section &(*section)();
    int listRow, unknown;
    double (*old)(const Rows &);
};

// As the catalogue formed them before: the sum or difference in float.
const OldForm kOldForms[] = {
    {"Horizontal Position vi", kinematicsSection, 0, 2,
     [](const Rows &r) {
         const float xi = at(r, 1), a = at(r, 3), t = at(r, 4), x = at(r, 5);
         return (w(x - xi) - ((0.5 * w(a)) * w(t)) * w(t)) / w(t);
     }},
    {"Linear Acceleration dt", kinematicsSection, 2, 3,
     [](const Rows &r) { return w(at(r, 2) - at(r, 1)) / w(at(r, 4)); }},
    {"Linear Acceleration a", kinematicsSection, 2, 4,
     [](const Rows &r) { return w(at(r, 2) - at(r, 1)) / w(at(r, 3)); }},
    {"Instantaneous Velocity a", kinematicsSection, 4, 2,
     [](const Rows &r) { return w(at(r, 4) - at(r, 1)) / w(at(r, 3)); }},
    {"Instantaneous Velocity t", kinematicsSection, 4, 3,
     [](const Rows &r) { return w(at(r, 4) - at(r, 1)) / w(at(r, 2)); }},
    {"Average Velocity (1) dt", kinematicsSection, 6, 3,
     [](const Rows &r) { return w(at(r, 1) - at(r, 2)) / w(at(r, 4)); }},
    {"Average Velocity (1) v", kinematicsSection, 6, 4,
     [](const Rows &r) { return w(at(r, 1) - at(r, 2)) / w(at(r, 3)); }},
    {"Average Velocity (2) v", kinematicsSection, 7, 3,
     [](const Rows &r) { return w(at(r, 1) + at(r, 2)) / 2.0; }},
    {"Projectiles Horizontal Position vix", projectilesSection, 2, 2,
     [](const Rows &r) { return w(at(r, 4) - at(r, 1)) / w(at(r, 3)); }},
    {"Projectiles Horizontal Position t", projectilesSection, 2, 3,
     [](const Rows &r) { return w(at(r, 4) - at(r, 1)) / w(at(r, 2)); }},
    {"Projectiles Vertical Position g", projectilesSection, 3, 4,
     [](const Rows &r) {
         const float yi = at(r, 1), viy = at(r, 2), t = at(r, 3), y = at(r, 5);
         const double rise = singleStep(w(yi - y) + singleProduct(t, viy));
         return (2.0 * rise) / singleProduct(t, t);
     }},
    {"Vertical Velocity (time) g", projectilesSection, 7, 2,
     [](const Rows &r) { return w(at(r, 1) - at(r, 4)) / w(at(r, 3)); }},
    {"Vertical Velocity (time) t", projectilesSection, 7, 3,
     [](const Rows &r) { return w(at(r, 1) - at(r, 4)) / w(at(r, 2)); }},
    {"Conservation of Energy Ui", energySection, 6, 1,
     [](const Rows &r) { return w((at(r, 3) + at(r, 4)) - at(r, 2)); }},
    {"Conservation of Energy Ki", energySection, 6, 2,
     [](const Rows &r) { return w((at(r, 3) - at(r, 1)) + at(r, 4)); }},
    {"Conservation of Energy Uf", energySection, 6, 3,
     [](const Rows &r) { return w((at(r, 2) + at(r, 1)) - at(r, 4)); }},
    {"Conservation of Energy Kf", energySection, 6, 4,
     [](const Rows &r) { return w((at(r, 2) - at(r, 3)) + at(r, 1)); }},
    {"Change in Momentum m", momentumSection, 2, 1,
     [](const Rows &r) { return w(at(r, 4)) / w(at(r, 3) - at(r, 2)); }},
    {"Change in Momentum dp", momentumSection, 2, 4,
     [](const Rows &r) { return w((at(r, 3) - at(r, 2)) * at(r, 1)); }},
    {"Elastic Collision v1", momentumSection, 3, 2,
     [](const Rows &r) {
         const float m1 = at(r, 1), m2 = at(r, 3), v2 = at(r, 4);
         return singleProduct(v2, m1 + m2) / singleStep(2.0 * w(m1));
     }},
    {"Elastic Collision v2", momentumSection, 3, 4,
     [](const Rows &r) {
         const float m1 = at(r, 1), v1 = at(r, 2), m2 = at(r, 3);
         return singleStep((2.0 * w(m1)) * w(v1)) / w(m1 + m2);
     }},
    {"Inelastic Collision m1", momentumSection, 4, 1,
     [](const Rows &r) {
         const float v1 = at(r, 2), m2 = at(r, 3), v2 = at(r, 4), v = at(r, 5);
         return singleProduct(v - v2, m2) / w(v1 - v);
     }},
    {"Inelastic Collision v1", momentumSection, 4, 2,
     [](const Rows &r) {
         const float m1 = at(r, 1), m2 = at(r, 3), v2 = at(r, 4), v = at(r, 5);
         return singleProduct(v - v2, m2) / w(m1) + w(v);
     }},
    {"Inelastic Collision m2", momentumSection, 4, 3,
     [](const Rows &r) {
         const float m1 = at(r, 1), v1 = at(r, 2), v2 = at(r, 4), v = at(r, 5);
         return singleProduct(v - v1, m1) / w(v2 - v);
     }},
    {"Inelastic Collision v2", momentumSection, 4, 4,
     [](const Rows &r) {
         const float m1 = at(r, 1), v1 = at(r, 2), m2 = at(r, 3), v = at(r, 5);
         return singleProduct(v - v1, m1) / w(m2) + w(v);
     }},
    {"Inelastic Collision v", momentumSection, 4, 5,
     [](const Rows &r) {
         const float m1 = at(r, 1), v1 = at(r, 2), m2 = at(r, 3), v2 = at(r, 4);
         return singleStep(singleProduct(m1, v1) + singleProduct(m2, v2)) / w(m1 + m2);
     }},
    {"Resistors in Series R1", circuitsSection, 4, 1,
     [](const Rows &r) { return w(((at(r, 5) - at(r, 2)) - at(r, 3)) - at(r, 4)); }},
    {"Resistors in Series R2", circuitsSection, 4, 2,
     [](const Rows &r) { return w(((-at(r, 1) + at(r, 5)) - at(r, 3)) - at(r, 4)); }},
    {"Resistors in Series R3", circuitsSection, 4, 3,
     [](const Rows &r) { return w(((-at(r, 2) - at(r, 1)) + at(r, 5)) - at(r, 4)); }},
    {"Resistors in Series R4", circuitsSection, 4, 4,
     [](const Rows &r) { return w(((-at(r, 3) - at(r, 2)) - at(r, 1)) + at(r, 5)); }},
    {"Resistors in Series Rt", circuitsSection, 4, 5,
     [](const Rows &r) { return w(((at(r, 4) + at(r, 3)) + at(r, 2)) + at(r, 1)); }},
};

TEST(CatalogueSingleSteps, OrdinaryResultsKeepTheirLastBit)
{
    for (const OldForm &form : kOldForms) {
        SCOPED_TRACE(form.what);
        RandomRows rows;
        int differing = 0;
        for (int i = 0; i < kCases; ++i) {
            const Rows r = rows.next();
            const float got = handedOver(form.section(), form.listRow, form.unknown, r);
            const float old = static_cast<float>(form.old(r));
            if (!sameResult(got, old) && ++differing <= 3)
                ADD_FAILURE() << "rows " << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << ", " << r[4]
                              << ": got " << Bits{got} << ", before " << Bits{old};
        }
        EXPECT_EQ(differing, 0);
    }
}

// The two roots of x = xi + vi·t + ½·a·t² from the typed floats, in long
// double with the exact vi²; which one the solver gives is its own rule: the
// +√D root, unless it lies before the start while the other does not.
struct Root {
    long double value;
    bool cancels; // the form −vi ± √D would subtract nearly equal numbers
    bool moved = false; // the old formula gave the other root
};
Root positionRoot(float xi, float vi, float a, float x)
{
    const long double v = vi, dx = static_cast<long double>(x) - xi;
    const long double s = std::sqrt(v * v + 2.0L * a * dx);
    const long double plus = vi > 0 ? 2.0L * dx / (v + s) : (-v + s) / a;
    const long double minus = vi < 0 ? 2.0L * dx / (v - s) : (-v - s) / a;
    if (plus < 0 && minus >= 0)
        return {minus, vi < 0};
    return {plus, vi > 0};
}

// The old root formula, as the solver had it.
float oldPositionTime(float xi, float vi, float a, float x)
{
    const double q = singleProduct(vi, vi);
    const float d = xi - x;
    const double root = std::sqrt(q - (2.0 * w(d)) * w(a));
    const double plus = (-w(vi) + root) / w(a), minus = (-w(vi) - root) / w(a);
    return static_cast<float>(plus < 0.0 && minus >= 0.0 ? minus : plus);
}
float oldProjectileTime(float yi, float viy, float g, float y)
{
    const double vv = singleProduct(viy, viy);
    const float drop = yi - y;
    return static_cast<float>((w(viy) + std::sqrt(vv + (2.0 * w(drop)) * w(g))) / w(g));
}

// Checks one time. The old formula's error in the root that cancels is about
// 2⁻²⁴·vi²/|2·a·(x − xi)| relative (vi² rounded to single before the
// subtraction); where that is small, the old result was right but for
// rounding: the root that does not cancel keeps its bits, and the one that
// cancels moved by no more than that error. Where it is not, the old +√D root
// could even take the wrong sign and the rule the wrong root. Either way a
// root that cancels, or an old one that was unsound, lies within two float
// steps of the true root, plus what the single vi² costs through √D where D
// itself is small beside vi² (near the turning point; that D is kept). A root
// the old formula did not give (the projectile's later root with g < 0) is
// held to the same two float steps. Returns whether the result moved.
bool checkTime(float got, float old, const Root &root, float vi, float a, float dx, const std::string &rows)
{
    const double oldError = std::ldexp(4.0, -24) * (1.0 + w(vi) * w(vi) / std::fabs(2.0 * w(a) * w(dx)));
    const bool oldSound = oldError < 0.5;
    if (std::isnan(static_cast<double>(root.value)) || (!root.cancels && !root.moved && oldSound)) {
        EXPECT_TRUE(sameResult(got, old)) << rows << ": got " << Bits{got} << ", before " << Bits{old};
        return false;
    }
    const long double step = std::fabs(std::nextafter(got, kInf) - got);
    const double s = std::sqrt(std::fabs(w(vi) * w(vi) + 2.0 * w(a) * w(dx)));
    const double throughD = std::ldexp(1.0, -23) * w(vi) * w(vi) / (s * (std::fabs(w(vi)) + s));
    EXPECT_LE(std::fabs(got - root.value), 2 * step + throughD * std::fabs(w(got))) << rows << ": got " << Bits{got} << ", root "
                                                     << static_cast<double>(root.value);
    if (root.cancels && !root.moved && oldSound) {
        EXPECT_LE(std::fabs(w(old) - w(got)), oldError * std::fabs(w(got)) + 2 * step)
            << rows << ": got " << Bits{got} << ", before " << Bits{old};
    }
    return root.cancels || root.moved;
}

TEST(CatalogueSingleSteps, OnlyTheCancellingPositionTimeMoves)
{
    RandomRows rows;
    int cancelling = 0, kept = 0, moved = 0;
    for (int i = 0; i < kCases; ++i) {
        const Rows r = rows.next();
        const float xi = at(r, 1), vi = at(r, 2), a = at(r, 3), x = at(r, 5);
        const std::string typed = "xi " + std::to_string(xi) + ", vi " + std::to_string(vi) + ", a "
                                  + std::to_string(a) + ", x " + std::to_string(x);
        const Root root = positionRoot(xi, vi, a, x);
        const float old = oldPositionTime(xi, vi, a, x);
        for (int listRow : {0, 1}) {
            const float got = handedOver(kinematicsSection(), listRow, 4, r);
            (checkTime(got, old, root, vi, a, x - xi, typed) ? cancelling : kept)++;
        }
        // The projectile's y = yi + viy·t − ½·g·t², the +√D root of
        // (viy ± √D)/g unless that lies before the launch while the other does
        // not (g < 0): the position relation with vi = −viy and a = g.
        const float yi = xi, viy = vi, g = a, y = x;
        const Rows pr{yi, viy, 0, g, y};
        const long double drop = static_cast<long double>(yi) - y;
        const long double s = std::sqrt(static_cast<long double>(viy) * viy + 2.0L * g * drop);
        const Root taken = viy < 0 ? Root{2.0L * drop / (s - viy), true} : Root{(viy + s) / g, false};
        const long double other = viy > 0 ? -2.0L * drop / (viy + s) : (viy - s) / g;
        const Root later = taken.value < 0 && other >= 0 ? Root{other, viy > 0, true} : taken;
        moved += later.moved;
        const float got = handedOver(projectilesSection(), 3, 3, pr);
        (checkTime(got, oldProjectileTime(yi, viy, g, y), later, viy, g, yi - y, typed) ? cancelling : kept)++;
        if (HasFailure())
            return;
    }
    // Every kind was met.
    EXPECT_GT(cancelling, 0);
    EXPECT_GT(kept, 0);
    EXPECT_GT(moved, 0);
}

// ---- Roots of a difference of squares at a turning point ----------------

// The four speeds through a displacement as they stood before: the root of
// whatever the single square and the double product left, negative or not.
const OldForm kOldSpeedRoots[] = {
    {"Velocity thru Displacement vi", kinematicsSection, 5, 1,
     [](const Rows &r) { return std::sqrt(singleProduct(at(r, 4), at(r, 4)) - (2.0 * w(at(r, 2))) * w(at(r, 3))); }},
    {"Velocity thru Displacement vf", kinematicsSection, 5, 4,
     [](const Rows &r) { return std::sqrt((2.0 * w(at(r, 2))) * w(at(r, 3)) + singleProduct(at(r, 1), at(r, 1))); }},
    {"Vertical Velocity (displacement) viy", projectilesSection, 8, 1,
     [](const Rows &r) { return std::sqrt(singleProduct(at(r, 4), at(r, 4)) + (2.0 * w(at(r, 2))) * w(at(r, 3))); }},
    {"Vertical Velocity (displacement) vfy", projectilesSection, 8, 4,
     [](const Rows &r) { return std::sqrt(-((2.0 * w(at(r, 2))) * w(at(r, 3))) + singleProduct(at(r, 1), at(r, 1))); }},
};

// A decimal as the student types it, units · 10^-places, read as the window
// reads it.
double typedDecimal(long long units, int places)
{
    const std::string digits = std::to_string(units < 0 ? -units : units);
    const std::string padded = std::string(digits.size() <= static_cast<std::size_t>(places)
                                               ? static_cast<std::size_t>(places) + 1 - digits.size()
                                               : 0,
                                           '0')
                               + digits;
    const std::string text = (units < 0 ? "-" : "") + padded.substr(0, padded.size() - static_cast<std::size_t>(places))
                             + "." + padded.substr(padded.size() - static_cast<std::size_t>(places));
    return std::strtod(text.c_str(), nullptr);
}

TEST(CatalogueTurningPoints, OrdinarySpeedsKeepTheirLastBit)
{
    for (const OldForm &form : kOldSpeedRoots) {
        SCOPED_TRACE(form.what);
        RandomRows rows;
        int differing = 0, roots = 0;
        for (int i = 0; i < kCases; ++i) {
            const Rows r = rows.next();
            const float got = handedOver(form.section(), form.listRow, form.unknown, r);
            const float old = static_cast<float>(form.old(r));
            roots += !std::isnan(old);
            if (!sameResult(got, old) && ++differing <= 3)
                ADD_FAILURE() << "rows " << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << ": got "
                              << Bits{got} << ", before " << Bits{old};
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(roots, kCases / 4);
    }
}

// Tops of throws typed as round decimals: after 0.5 to 4 s in steps of
// 0.01 s, under six gravities, from the ground, a roof and 100 m up, and
// braking bodies that stop after as long. viy = g·t and the top yi + g·t²/2
// are exact decimals, so by hand D is 0. The top is reached at its time to
// the shown digits, and a height 1e-5 of itself higher is never reached. The
// speed there is 0, whichever side of 0 the rounding put D.
TEST(CatalogueTurningPoints, EveryTopIsReachedAndNothingAbove)
{
    const long long gravities[] = {98000, 98100, 98066, 16200, 37100, 247900}; // 10^-4 m/s²
    const long long heights[] = {0, 25, 1000};                                 // 10^-1 m
    int tops = 0, mended = 0;
    const auto near = [](float got, double hand) { return std::isfinite(got) && std::fabs(w(got) - hand) < 0.005; };
    for (const long long g : gravities) {
        for (long long t = 50; t <= 400; ++t) { // 10^-2 s
            const double time = typedDecimal(t, 2), speed = typedDecimal(g * t, 6), gf = typedDecimal(g, 4);
            const double rise = typedDecimal(g * t * t * 5, 9), above = rise * (1.0 + 1e-5), higher = 1.0 + 1e-5;
            const std::string at = "g " + std::to_string(gf) + ", t " + std::to_string(time);
            for (const long long h : heights) {
                SCOPED_TRACE(at + ", from " + std::to_string(h / 10.0));
                const double yi = typedDecimal(h, 1), y = typedDecimal(h * 100000000 + g * t * t * 5, 9);
                // Projectiles Vertical Position, t; Kinematics Vertical Position, t.
                const float flight = handedOver(projectilesSection(), 3, 3, {yi, speed, 0, gf, y});
                EXPECT_TRUE(near(flight, time)) << "t " << Bits{flight};
                mended += std::isnan(oldProjectileTime(static_cast<float>(yi), static_cast<float>(speed),
                                                       static_cast<float>(gf), static_cast<float>(y)));
                EXPECT_TRUE(std::isnan(handedOver(projectilesSection(), 3, 3, {yi, speed, 0, gf, y * higher})));
                const float thrown = handedOver(kinematicsSection(), 1, 4, {yi, speed, -gf, 0, y});
                EXPECT_TRUE(near(thrown, time)) << "t " << Bits{thrown};
                EXPECT_TRUE(std::isnan(handedOver(kinematicsSection(), 1, 4, {yi, speed, -gf, 0, y * higher})));
                ++tops;
            }
            // A braking body of deceleration g/2 stops after t at speed·t/2.
            const double braking = -gf / 2.0, stop = rise / 2.0;
            const float stops = handedOver(kinematicsSection(), 0, 4, {0, speed / 2.0, braking, 0, stop});
            EXPECT_TRUE(near(stops, time)) << at << ": braking t " << Bits{stops};
            EXPECT_TRUE(std::isnan(handedOver(kinematicsSection(), 0, 4, {0, speed / 2.0, braking, 0, stop * higher})));
            // The speed at the top, and at the start of a fall from rest.
            const struct {
                const Section &(*section)();
                int listRow, unknown;
                Rows rows, higher;
            } speeds[] = {
                {kinematicsSection, 5, 4, {speed, -gf, rise, 0, 0}, {speed, -gf, above, 0, 0}},
                {kinematicsSection, 5, 1, {0, gf, rise, speed, 0}, {0, gf, above, speed, 0}},
                {projectilesSection, 8, 4, {speed, gf, rise, 0, 0}, {speed, gf, above, 0, 0}},
                {projectilesSection, 8, 1, {0, gf, -rise, speed, 0}, {0, gf, -above, speed, 0}},
            };
            for (const auto &s : speeds) {
                const float v = handedOver(s.section(), s.listRow, s.unknown, s.rows);
                EXPECT_EQ(v, 0.0f) << at << ", eq " << s.listRow << " unknown "
                                                                        << s.unknown << ": " << Bits{v};
                EXPECT_TRUE(std::isnan(handedOver(s.section(), s.listRow, s.unknown, s.higher)))
                    << at << ", eq " << s.listRow << " unknown " << s.unknown << " a little higher";
            }
            if (HasFailure())
                return;
        }
    }
    // The sweep meets the fault: about half its tops read "--" before.
    EXPECT_GT(mended, tops / 4);
}

// The 19.6 m/s throw under 9.8 m/s² with every speed, g and height scaled by
// 10^k: the top is still reached after 2 s and the speed there is 0, from
// sizes whose squares underflow single precision to sizes whose squares
// overflow it.
TEST(CatalogueTurningPoints, TheTopKeepsItsTimeAtEverySize)
{
    for (int k = -30; k <= 30; ++k) {
        SCOPED_TRACE("scaled by 1e" + std::to_string(k));
        const double s = std::pow(10.0, k);
        const float flight = handedOver(projectilesSection(), 3, 3, {0, 19.6 * s, 0, 9.8 * s, 19.6 * s});
        EXPECT_NEAR(flight, 2.0, 1e-6);
        const float thrown = handedOver(kinematicsSection(), 1, 4, {0, 19.6 * s, -9.8 * s, 0, 19.6 * s});
        EXPECT_NEAR(thrown, 2.0, 1e-6);
        EXPECT_EQ(handedOver(projectilesSection(), 8, 4, {19.6 * s, 9.8 * s, 19.6 * s, 0, 0}), 0.0f);
        EXPECT_EQ(handedOver(kinematicsSection(), 5, 4, {19.6 * s, -9.8 * s, 19.6 * s, 0, 0}), 0.0f);
        // 1e-5 of the height above the top is never reached.
        const double above = 19.6 * s * (1 + 1e-5);
        EXPECT_TRUE(std::isnan(handedOver(projectilesSection(), 3, 3, {0, 19.6 * s, 0, 9.8 * s, above})));
        EXPECT_TRUE(std::isnan(handedOver(kinematicsSection(), 1, 4, {0, 19.6 * s, -9.8 * s, 0, above})));
    }
}

// Beside the tops, what is no top at any size: back at the start of a
// throw from 1000 m after 2·.09/9.8 s, not at its top; a body pushed back at
// .2 m/s against 1 m/s² back at 50 km after .4 s; speeds of .01 and .02 by
// hand, √(231.04 − 231.0399) and √(806.56 − 806.5596), a speed and no 0
// (single rows leave them within a quarter of it). Every row scaled by 10^k.
TEST(CatalogueTurningPoints, AStartAndASpeedAboveZeroAtEverySize)
{
    for (int k = -30; k <= 30; ++k) {
        SCOPED_TRACE("scaled by 1e" + std::to_string(k));
        const double s = std::pow(10.0, k);
        EXPECT_NEAR(handedOver(projectilesSection(), 3, 3, {1000 * s, 0.09 * s, 0, 9.8 * s, 1000 * s}),
                    2 * 0.09 / 9.8, 1e-8);
        EXPECT_NEAR(handedOver(kinematicsSection(), 0, 4, {5e4 * s, -0.2 * s, s, 0, 5e4 * s}), 0.4, 1e-6);
        EXPECT_NEAR(handedOver(kinematicsSection(), 1, 4, {5e4 * s, -0.2 * s, s, 0, 5e4 * s}), 0.4, 1e-6);
        EXPECT_NEAR(handedOver(kinematicsSection(), 5, 4, {15.2 * s, -4.9 * s, 23.5755 * s, 0, 0}) / s, 0.01, 0.0025);
        EXPECT_NEAR(handedOver(kinematicsSection(), 5, 1, {0, 4.9 * s, 23.5755 * s, 15.2 * s, 0}) / s, 0.01, 0.0025);
        EXPECT_NEAR(handedOver(projectilesSection(), 8, 4, {28.4 * s, 9.8 * s, 41.151 * s, 0, 0}) / s, 0.02, 0.005);
        EXPECT_NEAR(handedOver(projectilesSection(), 8, 1, {0, 9.8 * s, -41.151 * s, 28.4 * s, 0}) / s, 0.02, 0.005);
    }
}

} // namespace
} // namespace velmora::formulas::test
