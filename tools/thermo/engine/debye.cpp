#include "tools/thermo/engine/debye.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velmora::thermo {

namespace {

// Nodes and weights of 10-point Gauss–Legendre quadrature on [−1, 1], found
// by Newton's method on the Legendre polynomial.
struct GaussLegendre {
    static constexpr int kPoints = 10;
    std::array<double, kPoints> node{}, weight{};
    GaussLegendre()
    {
        for (int i = 0; i < kPoints; ++i) {
            double x = std::cos(std::numbers::pi * (i + 0.75) / (kPoints + 0.5));
            double derivative = 1;
            for (int iteration = 0; iteration < 100; ++iteration) {
                double p0 = 1, p1 = x;
                for (int n = 2; n <= kPoints; ++n) {
                    const double p2 = ((2 * n - 1) * x * p1 - (n - 1) * p0) / n;
                    p0 = p1;
                    p1 = p2;
                }
                derivative = kPoints * (x * p1 - p0) / (x * x - 1);
                const double dx = p1 / derivative;
                x -= dx;
                if (std::fabs(dx) < 1e-15)
                    break;
            }
            node[size_t(i)] = x;
            weight[size_t(i)] = 2 / ((1 - x * x) * derivative * derivative);
        }
    }
};

// x⁴eˣ/(eˣ − 1)², which tends to x² at 0.
double debyeIntegrand(double x)
{
    const double e = std::expm1(x);
    return x * x * x * x * (e + 1) / (e * e);
}

// x³/(eˣ − 1), which tends to x² at 0.
double energyIntegrand(double x)
{
    return x * x * x / std::expm1(x);
}

// ∫₀^y f(x) dx in pieces no longer than 2, which keeps the quadrature exact
// to double's digits for these smooth integrands.
template <class F> double integrateTo(double y, F f)
{
    static const GaussLegendre rule;
    const int pieces = std::max(1, int(std::ceil(y / 2)));
    const double h = y / pieces;
    double integral = 0;
    for (int p = 0; p < pieces; ++p) {
        const double mid = (p + 0.5) * h;
        for (int i = 0; i < GaussLegendre::kPoints; ++i)
            integral += rule.weight[size_t(i)] * f(mid + 0.5 * h * rule.node[size_t(i)]);
    }
    return integral * 0.5 * h;
}

constexpr double kPiToTheFourth = std::numbers::pi * std::numbers::pi * std::numbers::pi * std::numbers::pi;

// ∫₀^{1/t} x³/(eˣ − 1) dx. Beyond x = 50 the integrand is below 1e-17 of
// its whole, so the integral there is its full value π⁴/15.
double energyIntegral(double t)
{
    const double y = 1 / t;
    return y > 50 ? kPiToTheFourth / 15 : integrateTo(y, energyIntegrand);
}

} // namespace

double debyeFunction(double t)
{
    if (!(t > 0))
        return 0;
    const double y = 1 / t;
    // Beyond x = 50 the integrand is below 1e-14 of its whole, so the
    // integral there is its full value 4π⁴/15 and D(t) = (4π⁴/5)·t³.
    if (y > 50)
        return 4 * kPiToTheFourth / 5 * t * t * t;
    return 3 * t * t * t * integrateTo(y, debyeIntegrand);
}

double debyeEnergy(double t)
{
    if (!(t > 0))
        return 0;
    return 3 * t * t * t * t * energyIntegral(t);
}

double debyeEntropy(double t)
{
    if (!(t > 0))
        return 0;
    return 4 * t * t * t * energyIntegral(t) - std::log(-std::expm1(-1 / t));
}

float debyeCapacity(float t, float debye, float cSolid)
{
    if (!(debye > 0) || !std::isfinite(debye))
        return cSolid;
    return float(double(cSolid) * debyeFunction(double(t) / double(debye)));
}

} // namespace velmora::thermo
