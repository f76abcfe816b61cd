// Quotients at the edge of their function's domain: round decimals typed so
// that by hand an arcsine or arccosine takes exactly ±1 (a 45º range, a flat
// incline, a force across the field, a flux along it, a fringe at 90º, a
// refraction at 90º) or a network's sum of reciprocals is exactly 0 (a
// resistor that is not needed). Each gives its hand value; one unit of the
// fifth significant digit past the edge gives no angle, and the same unit
// inside gives the hand angle. Over random ordinary rows every result farther
// from the edge than the rows' rounding keeps its last bit.
#include "support.h"

#include "formulas/catalogue/degrees.h"
#include "formulas/catalogue/single_step.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace velmora::formulas::test {
namespace {

// A decimal m·10^e exactly as typed.
struct Decimal {
    std::int64_t m;
    int e;
};

std::int64_t pow10(int k)
{
    std::int64_t p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

int significantDigits(Decimal d)
{
    std::int64_t m = std::llabs(d.m);
    while (m != 0 && m % 10 == 0)
        m /= 10;
    int n = 0;
    for (; m != 0; m /= 10)
        ++n;
    return n;
}

Decimal times(Decimal a, Decimal b)
{
    return {a.m * b.m, a.e + b.e};
}

Decimal negated(Decimal a)
{
    return {-a.m, a.e};
}

// a / b where it ends after a few digits, else nothing.
std::optional<Decimal> over(Decimal a, Decimal b)
{
    for (int k = 0; k <= 10; ++k) {
        const __int128 n = static_cast<__int128>(a.m) * pow10(k);
        if (n % b.m == 0 && n / b.m < pow10(17))
            return Decimal{static_cast<std::int64_t>(n / b.m), a.e - b.e - k};
    }
    return std::nullopt;
}

// One unit of the fifth significant digit added (+1) or taken away (-1).
Decimal nudged(Decimal d, int direction)
{
    int digits = 0;
    for (std::int64_t m = std::llabs(d.m); m != 0; m /= 10)
        ++digits;
    const int unitExp = d.e + digits - 1 - 4;
    // The digits of m below its last non-zero one are zeros: strip them.
    while (d.m % 10 == 0 && d.m != 0) {
        d.m /= 10;
        ++d.e;
    }
    const int e = std::min(d.e, unitExp);
    const std::int64_t sign = d.m < 0 ? -1 : 1;
    return {d.m * pow10(d.e - e) + sign * direction * pow10(unitExp - e), e};
}

std::string text(Decimal d)
{
    return std::to_string(d.m) + "e" + std::to_string(d.e);
}

// The row as the solver reads the typed text: the decimal parse, rounded to
// single in the single-precision sections.
double typed(const Section &s, Decimal d)
{
    const double v = std::strtod(text(d).c_str(), nullptr);
    return s.doublePrecision ? v : static_cast<float>(v);
}

long double exact(Decimal d)
{
    return std::strtold(text(d).c_str(), nullptr);
}

// Round decimals: the mantissas 1 to maxMantissa (but those ending in 0,
// met at the next power) times 10^lowExp to 10^highExp.
std::vector<Decimal> roundDecimals(int maxMantissa, int lowExp, int highExp)
{
    std::vector<Decimal> out;
    for (int e = lowExp; e <= highExp; ++e)
        for (int m = 1; m <= maxMantissa; ++m)
            if (m % 10 != 0)
                out.push_back({m, e});
    return out;
}

const std::vector<Decimal> kGravities = {{98, -1}, {981, -2}, {980665, -5}, {10, 0}, {162, -2}};

// One equation's sweep: rows by hand at the edge, the result there, and the
// edge row nudged by one unit of its fifth digit past and inside the edge,
// whose results are compared with the hand's within `absolute` plus
// `relative` times the hand value (a hand value of no number asks for none).
class Sweep {
public:
    Sweep(const Section &section, int listRow, int unknown, long double absolute, long double relative)
        : section_(section), listRow_(listRow), unknown_(unknown), absolute_(absolute), relative_(relative)
    {
    }

    // rows(d): the typed rows with the edge row d; hand(d): the answer by
    // hand from the decimals; `expected`: the float at the edge; past: which
    // way of the edge row lies past the edge (+1 larger).
    void run(const std::function<Rows(Decimal)> &rows, Decimal edge, float expected, int past,
             const std::function<long double(Decimal)> &hand)
    {
        ++cases_;
        const float got = handedOver(section_, listRow_, unknown_, rows(edge));
        if (!sameResult(got, expected))
            note(wrong_, rows(edge), got);
        for (int side : {past, -past}) {
            const Decimal nudge = nudged(edge, side);
            const float near = handedOver(section_, listRow_, unknown_, rows(nudge));
            const long double byHand = hand(nudge);
            const bool right = std::isnan(byHand) ? std::isnan(near)
                                                  : std::fabs(near - byHand) <= absolute_ + relative_ * std::fabs(byHand);
            if (!right)
                note(side == past ? pastWrong_ : insideWrong_, rows(nudge), near);
        }
    }

    void check(const std::string &what) const
    {
        SCOPED_TRACE(what);
        EXPECT_GT(cases_, 100);
        EXPECT_EQ(wrong_, 0) << "of " << cases_ << " at the edge; first: " << first_;
        EXPECT_EQ(pastWrong_, 0) << "of " << cases_ << " past the edge; first: " << first_;
        EXPECT_EQ(insideWrong_, 0) << "of " << cases_ << " inside the edge; first: " << first_;
    }

private:
    void note(int &count, const Rows &r, float got)
    {
        if (count++ == 0 && first_.empty())
            first_ = "rows " + std::to_string(r[0]) + ", " + std::to_string(r[1]) + ", " + std::to_string(r[2]) + ", "
                     + std::to_string(r[3]) + ", " + std::to_string(r[4]) + " gave " + std::to_string(got);
    }

    const Section &section_;
    int listRow_, unknown_;
    long double absolute_, relative_;
    int cases_ = 0, wrong_ = 0, pastWrong_ = 0, insideWrong_ = 0;
    std::string first_;
};

constexpr long double kDeg = 57.295779513082320876798L;

long double asinDegrees(long double q)
{
    return std::fabs(q) > 1 ? NAN : std::asin(q) * kDeg;
}
long double acosDegrees(long double q)
{
    return std::fabs(q) > 1 ? NAN : std::acos(q) * kDeg;
}

// An angle within this many degrees of its hand value shows the hand's two
// decimals but at a rounding tie; near the edge an arcsine magnifies the
// rows' rounding (a unit of the fifth digit inside 45º moves it by 2e-3º).
constexpr long double kAngleTolerance = 5e-3L;

TEST(CatalogueDomainEdges, RangeAtFortyFiveDegrees)
{
    // Beside the round speeds, those whose square g = 9.81 (3²·109/100) and
    // g = 9.80665 (5·7·28019/10⁵) divide: 3.27 m/s and 19.6133 m/s.
    std::vector<Decimal> speeds = roundDecimals(999, -2, 1);
    for (int k = 1; k <= 30; ++k)
        for (int e = -2; e <= 0; ++e)
            speeds.push_back({327 * k, e});
    for (int k = 1; k <= 9; ++k)
        for (int e = -5; e <= -3; ++e)
            speeds.push_back({196133 * k, e});
    Sweep sweep(projectilesSection(), 4, 2, kAngleTolerance, 0);
    for (Decimal g : kGravities)
        for (const Decimal vi : speeds) {
            const std::optional<Decimal> dx = over(times(vi, vi), g);
            if (!dx || significantDigits(*dx) > 8)
                continue;
            const Section &s = projectilesSection();
            sweep.run([&](Decimal x) { return Rows{typed(s, vi), 0, typed(s, g), typed(s, x), 0}; }, *dx, 45.0f, +1,
                      [&](Decimal x) { return asinDegrees(exact(g) * exact(x) / (exact(vi) * exact(vi))) / 2; });
        }
    sweep.check("Horizontal Range, θ, g·∆x = vi²");
}

TEST(CatalogueDomainEdges, InclineAtZeroDegrees)
{
    Sweep sweep(dynamicsSection(), 4, 3, kAngleTolerance, 0);
    for (Decimal g : kGravities)
        for (const Decimal m : roundDecimals(999, -2, 1)) {
            const Decimal normal = times(m, g);
            if (significantDigits(normal) > 8)
                continue;
            const Section &s = dynamicsSection();
            sweep.run([&](Decimal n) { return Rows{typed(s, m), typed(s, g), 0, typed(s, n), 0}; }, normal, 0.0f, +1,
                      [&](Decimal n) { return acosDegrees(exact(n) / (exact(g) * exact(m))); });
        }
    sweep.check("Normal Force on an Incline, θ, N = m·g");
}

// One- and two-digit decimals from 0.1 to 90, the rows of the field sweeps.
std::vector<Decimal> fieldRows()
{
    std::vector<Decimal> out;
    for (int e = -1; e <= 0; ++e)
        for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 18, 25, 45, 75})
            out.push_back({m, e});
    return out;
}

TEST(CatalogueDomainEdges, MagneticForceAtNinetyDegrees)
{
    for (int sign : {1, -1}) {
        Sweep sweep(electromagnetismSection(), 1, 4, kAngleTolerance, 0);
        for (const Decimal q : fieldRows())
            for (const Decimal v : fieldRows())
                for (const Decimal B : fieldRows()) {
                    Decimal force = times(times(q, v), B);
                    if (sign < 0)
                        force = negated(force);
                    const Section &s = electromagnetismSection();
                    sweep.run([&](Decimal F) { return Rows{typed(s, q), typed(s, v), typed(s, B), 0, typed(s, F)}; },
                              force, sign * 90.0f, +1,
                              [&](Decimal F) { return asinDegrees(exact(F) / (exact(B) * exact(q) * exact(v))); });
                }
        sweep.check(sign > 0 ? "Magnetic Force, θ, F = q·v·B" : "Magnetic Force, θ, F = -q·v·B");
    }
}

TEST(CatalogueDomainEdges, FluxesAtZeroAndOneEightyDegrees)
{
    for (int listRow : {2, 3})
        for (int sign : {1, -1}) {
            Sweep sweep(electromagnetismSection(), listRow, 3, kAngleTolerance, 0);
            for (const Decimal field : fieldRows())
                for (const Decimal A : fieldRows()) {
                    Decimal phi = times(A, field);
                    if (sign < 0)
                        phi = negated(phi);
                    const Section &s = electromagnetismSection();
                    sweep.run([&](Decimal p) { return Rows{typed(s, field), typed(s, A), 0, typed(s, p), 0}; }, phi,
                              sign > 0 ? 0.0f : 180.0f, +1,
                              [&](Decimal p) { return acosDegrees(exact(p) / (exact(A) * exact(field))); });
                }
            sweep.check(listRow == 2 ? "Electric Flux, θ, φ = ±E·A" : "Magnetic Flux, θ, φ = ±B·A");
        }
}

TEST(CatalogueDomainEdges, InterferenceAtNinetyDegrees)
{
    Sweep sweep(opticsSection(), 3, 3, kAngleTolerance, 0);
    for (int n = 1; n <= 6; ++n)
        for (int nm = 380; nm <= 750; ++nm) {
            const Decimal lambda{nm, -9};
            const Decimal spacing = times({n, 0}, lambda);
            const Section &s = opticsSection();
            // A narrower spacing lies past the edge.
            sweep.run([&](Decimal d) { return Rows{static_cast<double>(n), typed(s, lambda), 0, typed(s, d), 0}; },
                      spacing, 90.0f, -1,
                      [&](Decimal d) { return asinDegrees(n * exact(lambda) / exact(d)); });
        }
    sweep.check("Interference Fringes, θ, n·λ = d");
}

TEST(CatalogueDomainEdges, SnellAtNinetyDegrees)
{
    // sin 30º and sin 150º are ½ by hand, so n₂ = 2·n₁ refracts at ±90º.
    for (int degrees : {30, 150, 390, -30, -150, 210, 330}) {
        const float expected = std::sin(degrees * 3.14159265358979323846 / 180) > 0 ? 90.0f : -90.0f;
        for (int unknown : {2, 4}) {
            Sweep sweep(opticsSection(), 2, unknown, kAngleTolerance, 0);
            for (const Decimal n1 : roundDecimals(99, -2, 0)) {
                const Decimal n2 = times(n1, {2, 0});
                const Section &s = opticsSection();
                // Rows n₁, θ₁, n₂, θ₂; solving θ₁ the given angle is θ₂ and the
                // wider index n₂, solving θ₂ the other way about.
                sweep.run(
                    [&](Decimal slow) {
                        return unknown == 2 ? Rows{typed(s, slow), 0, typed(s, n2), static_cast<double>(degrees), 0}
                                            : Rows{typed(s, n2), static_cast<double>(degrees), typed(s, slow), 0, 0};
                    },
                    n1, expected, -1,
                    [&](Decimal slow) {
                        return asinDegrees(exact(n2) * std::sin(degrees / kDeg) / exact(slow));
                    });
            }
            sweep.check(("Snell's Law at " + std::to_string(degrees) + "º, unknown " + std::to_string(unknown)));
        }
    }
}

// 1/Rt of resistors in parallel, when it ends after a few digits.
std::optional<Decimal> parallelTotal(const std::vector<Decimal> &resistors)
{
    // Σ 1/R = num/den with the resistors as integers of a common scale.
    const int scale = -2;
    std::int64_t num = 0, den = 1;
    for (Decimal r : resistors) {
        const std::int64_t ri = r.m * pow10(r.e - scale);
        num = num * ri + den;
        den *= ri;
        const std::int64_t g = std::gcd(num, den);
        num /= g;
        den /= g;
    }
    return over({den, scale}, {num, 0});
}

TEST(CatalogueDomainEdges, ResistorsNotNeeded)
{
    std::vector<Decimal> values;
    for (int m : {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 16, 20, 24, 25, 30, 40, 50, 60, 75, 80, 100, 120, 150, 200, 250, 400, 500})
        for (int e : {-1, 0, 2})
            values.push_back({m, e});
    for (int count : {3, 4}) {
        const int listRow = count == 3 ? 6 : 7;
        for (int unknown = 1; unknown <= count; ++unknown) {
            Sweep sweep(circuitsSection(), listRow, unknown, 0, 2e-2L);
            const Section &s = circuitsSection();
            auto each = [&](const std::vector<Decimal> &others) {
                const std::optional<Decimal> total = parallelTotal(others);
                if (!total || significantDigits(*total) > 7)
                    return;
                // Rows: the others around the unknown's place, then Rt.
                const auto rows = [&](Decimal rt) {
                    Rows r{};
                    std::size_t k = 0;
                    for (int i = 1; i <= count; ++i)
                        r[static_cast<std::size_t>(i - 1)] = i == unknown ? 0.0 : typed(s, others[k++]);
                    r[static_cast<std::size_t>(count)] = typed(s, rt);
                    return r;
                };
                const auto hand = [&](Decimal rt) {
                    long double sum = 1 / exact(rt);
                    for (Decimal r : others)
                        sum -= 1 / exact(r);
                    return 1 / sum;
                };
                // A smaller total leaves a finite resistor to find, as does a
                // larger one (negative): both are answers, within the
                // rounding of the rows that cancel.
                sweep.run(rows, *total, kInf, +1, hand);
            };
            for (std::size_t a = 0; a < values.size(); ++a)
                for (std::size_t b = a; b < values.size(); ++b) {
                    if (count == 3) {
                        each({values[a], values[b]});
                        continue;
                    }
                    for (std::size_t c = b; c < values.size(); c += 3)
                        each({values[a], values[b], values[c]});
                }
            sweep.check((std::to_string(count) + " in parallel, unknown R" + std::to_string(unknown)));
        }
    }
}

// Random ordinary rows against the formulas as they stood before: only a
// quotient within the rows' rounding of its edge moves, and then to the edge.
constexpr unsigned kSeed = 20261215;
constexpr int kCases = 100000;

class NearEdgeRows {
public:
    // Four significant digits, 1e-4 to 1e5, either sign where `signs`.
    double next(bool signs = true)
    {
        const double mantissa = std::round(digits_(gen_)) / 1000.0;
        const double v = (signs && sign_(gen_) ? -1.0 : 1.0) * mantissa * std::pow(10.0, power_(gen_));
        return static_cast<float>(v);
    }
    // A line number from 1 to 5.
    int order() { return order_(gen_); }
    // A ratio from -1.3 to 1.3; a third of them within twelve units of `unit`
    // of ±1, where the rows' rounding decides.
    double ratio(double unit)
    {
        const double r = ratio_(gen_);
        if (third_(gen_) != 0)
            return r;
        return std::copysign(1.0, r) + unit * steps_(gen_);
    }

private:
    std::mt19937 gen_{kSeed};
    std::uniform_real_distribution<double> digits_{1000.0, 9999.0};
    std::uniform_int_distribution<int> power_{-4, 4};
    std::bernoulli_distribution sign_{0.5};
    std::uniform_int_distribution<int> order_{1, 5};
    std::uniform_real_distribution<double> ratio_{-1.3, 1.3};
    std::uniform_int_distribution<int> third_{0, 2};
    std::uniform_int_distribution<int> steps_{-12, 12};
};

float at(const Rows &r, int i)
{
    return static_cast<float>(r[static_cast<std::size_t>(i - 1)]);
}
double w(float v)
{
    return static_cast<double>(v);
}
float single(double v)
{
    return static_cast<float>(v);
}

constexpr double kSingle = 4.0 * FLT_EPSILON, kDouble = 4.0 * DBL_EPSILON;
constexpr double kRadToDeg = 57.29577951308232, kDegToRad = 0.017453292519943;

struct OldAngle {
    const char *what;
    const Section &(*section)();
    int listRow, unknown;
    double rounding;
    // Rows whose quotient lies near `ratio`.
    Rows (*rows)(NearEdgeRows &, double ratio);
    // The quotient as the rows give it, and the old result from a quotient.
    double (*quotient)(const Rows &);
    double (*old)(double quotient);
};

// Electric and Magnetic Flux: rows E or B, A, θ, φ.
Rows fluxRows(NearEdgeRows &g, double ratio)
{
    const double field = g.next(), A = g.next();
    return Rows{field, A, 0, ratio * field * A, 0};
}
double fluxQuotient(const Rows &r)
{
    return r[3] / (r[1] * r[0]);
}
double fluxAngle(double q)
{
    return std::acos(q) * kRadToDeg;
}

const OldAngle kOldAngles[] = {
    {"Horizontal Range θ", projectilesSection, 4, 2, kSingle,
     [](NearEdgeRows &g, double ratio) {
         const double vi = g.next(), grav = g.next(false);
         return Rows{vi, 0, grav, single(ratio * vi * vi / grav), 0};
     },
     [](const Rows &r) { return singleProduct(at(r, 3), at(r, 4)) / singleProduct(at(r, 1), at(r, 1)); },
     [](double q) { return (kRadToDeg * std::asin(q)) / 2.0; }},
    {"Normal Force on an Incline θ", dynamicsSection, 4, 3, kSingle,
     [](NearEdgeRows &g, double ratio) {
         const double m = g.next(false), grav = g.next(false);
         return Rows{m, grav, 0, single(ratio * m * grav), 0};
     },
     [](const Rows &r) { return w(at(r, 4)) / singleProduct(at(r, 2), at(r, 1)); },
     [](double q) { return std::acos(q) * kRadToDeg; }},
    {"Magnetic Force θ", electromagnetismSection, 1, 4, kDouble,
     [](NearEdgeRows &g, double ratio) {
         const double q = g.next(), v = g.next(), B = g.next();
         return Rows{q, v, B, 0, ratio * q * v * B};
     },
     [](const Rows &r) { return r[4] / ((r[2] * r[0]) * r[1]); },
     [](double q) { return std::asin(q) * kRadToDeg; }},
    {"Electric Flux θ", electromagnetismSection, 2, 3, kDouble, fluxRows, fluxQuotient, fluxAngle},
    {"Magnetic Flux θ", electromagnetismSection, 3, 3, kDouble, fluxRows, fluxQuotient, fluxAngle},
    {"Interference Fringes θ", opticsSection, 3, 3, kSingle,
     [](NearEdgeRows &g, double ratio) {
         const double n = g.order(), lambda = single(g.next(false) * 1e-9);
         return Rows{n, lambda, 0, single(n * lambda / ratio), 0};
     },
     [](const Rows &r) { return singleProduct(at(r, 1), at(r, 2)) / w(at(r, 4)); },
     [](double q) { return kRadToDeg * std::asin(q); }},
    {"Snell's Law θ₁", opticsSection, 2, 2, kSingle,
     [](NearEdgeRows &g, double ratio) {
         const double n2 = g.next(false), theta2 = single(std::fmod(g.next(), 360.0));
         return Rows{single(n2 * sinDegrees(theta2, kDegToRad) / ratio), 0, n2, theta2, 0};
     },
     [](const Rows &r) { return (w(at(r, 3)) * sinDegrees(w(at(r, 4)), kDegToRad)) / w(at(r, 1)); },
     [](double q) { return kRadToDeg * std::asin(q); }},
    {"Snell's Law θ₂", opticsSection, 2, 4, kSingle,
     [](NearEdgeRows &g, double ratio) {
         const double n1 = g.next(false), theta1 = single(std::fmod(g.next(), 360.0));
         return Rows{n1, theta1, single(n1 * sinDegrees(theta1, kDegToRad) / ratio), 0, 0};
     },
     [](const Rows &r) { return (w(at(r, 1)) * sinDegrees(w(at(r, 2)), kDegToRad)) / w(at(r, 3)); },
     [](double q) { return kRadToDeg * std::asin(q); }},
};

// One form's random rows: each result against the old formula's and the
// expected one. Both kinds must be met: rows kept, and edge rows that the old
// formula missed.
class Tally {
public:
    void add(const Rows &r, float got, float old, float expected)
    {
        (sameResult(got, old) ? kept_ : moved_)++;
        if (!sameResult(got, expected) && ++differing_ <= 3)
            ADD_FAILURE() << "rows " << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << ", " << r[4]
                          << ": got " << Bits{got} << ", expected " << Bits{expected};
    }
    void check() const
    {
        EXPECT_EQ(differing_, 0);
        EXPECT_GT(kept_, kCases / 2);
        EXPECT_GT(moved_, 0);
    }

private:
    int differing_ = 0, kept_ = 0, moved_ = 0;
};

TEST(CatalogueDomainEdges, OrdinaryAnglesKeepTheirLastBit)
{
    for (const OldAngle &form : kOldAngles) {
        SCOPED_TRACE(form.what);
        const Section &s = form.section();
        NearEdgeRows gen;
        Tally tally;
        for (int i = 0; i < kCases; ++i) {
            const Rows r = asRead(s, form.rows(gen, gen.ratio(form.rounding / 8.0)));
            const float got = handedOver(s, form.listRow, form.unknown, r);
            const double q = form.quotient(r);
            const float old = single(form.old(q));
            const bool nearEdge = std::fabs(std::fabs(q) - 1.0) <= form.rounding;
            tally.add(r, got, old, nearEdge ? single(form.old(std::copysign(1.0, q))) : old);
        }
        tally.check();
    }
}

// The networks' sums as the catalogue writes them, terms in order (0-based
// rows; Rt is row 3 of three, row 4 of four).
struct OldNetwork {
    int count, unknown;
    double (*sum)(const Rows &);
    std::vector<int> used;
};

double inv(const Rows &r, int i)
{
    return 1.0 / w(at(r, i + 1));
}

const OldNetwork kOldNetworks[] = {
    {3, 1, [](const Rows &r) { return (inv(r, 3) - inv(r, 1)) - inv(r, 2); }, {3, 1, 2}},
    {3, 2, [](const Rows &r) { return (-inv(r, 0) + inv(r, 3)) - inv(r, 2); }, {0, 3, 2}},
    {3, 3, [](const Rows &r) { return (-inv(r, 1) - inv(r, 0)) + inv(r, 3); }, {1, 0, 3}},
    {3, 4, [](const Rows &r) { return (inv(r, 2) + inv(r, 1)) + inv(r, 0); }, {2, 1, 0}},
    {4, 1, [](const Rows &r) { return ((inv(r, 4) - inv(r, 3)) - inv(r, 2)) - inv(r, 1); }, {4, 3, 2, 1}},
    {4, 2, [](const Rows &r) { return ((-inv(r, 0) + inv(r, 4)) - inv(r, 3)) - inv(r, 2); }, {0, 4, 3, 2}},
    {4, 3, [](const Rows &r) { return ((-inv(r, 1) - inv(r, 0)) + inv(r, 4)) - inv(r, 3); }, {1, 0, 4, 3}},
    {4, 4, [](const Rows &r) { return ((-inv(r, 2) - inv(r, 1)) - inv(r, 0)) + inv(r, 4); }, {2, 1, 0, 4}},
    {4, 5, [](const Rows &r) { return ((inv(r, 3) + inv(r, 2)) + inv(r, 1)) + inv(r, 0); }, {3, 2, 1, 0}},
};

TEST(CatalogueDomainEdges, OrdinaryNetworksKeepTheirLastBit)
{
    for (const OldNetwork &form : kOldNetworks) {
        SCOPED_TRACE(std::to_string(form.count) + " in parallel, unknown " + std::to_string(form.unknown));
        NearEdgeRows gen;
        Tally tally;
        for (int i = 0; i < kCases; ++i) {
            // Positive rows; a third of the time one row (Rt, or R₁ with Rt
            // unknown, then negative) makes the sum nearly 0.
            Rows r{};
            for (int k = 0; k <= form.count; ++k)
                r[static_cast<std::size_t>(k)] = gen.next(false);
            if (i % 3 == 0) {
                const std::size_t edge = form.unknown <= form.count ? static_cast<std::size_t>(form.count) : 0;
                r[edge] = kInf;
                const double others = form.sum(r);
                r[edge] = 1;
                const double sign = form.sum(r) - others;
                r[edge] = single(-sign / others);
            }
            const double sum = form.sum(r);
            double size = 0;
            for (int k : form.used)
                size += std::fabs(inv(r, k));
            const float old = single(1.0 / sum);
            const float got = handedOver(circuitsSection(), form.count == 3 ? 6 : 7, form.unknown, r);
            tally.add(r, got, old, std::fabs(sum) <= kSingle * size ? kInf : old);
        }
        tally.check();
    }
}

} // namespace
} // namespace velmora::formulas::test
