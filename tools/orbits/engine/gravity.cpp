#include "tools/orbits/engine/gravity.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::orbits {

BodyTexts bodyTexts(const Body &b)
{
    return {num::format(b.mass, "#.000e"), num::format(b.radius, "#.000e"), num::format(b.distance, "#.000e")};
}

namespace {
// T = √(4π²ρ³ / GM)
double period(double rho, double gm)
{
    return std::sqrt(4 * kGravityPi * kGravityPi * std::pow(rho, 3) / gm);
}
} // namespace

GravityTables gravityTables(const GravityInputs &in)
{
    // Accelerations and forces keep their sign: a negative mass must not
    // read as a positive one.
    GravityTables t;
    const double gm = kG * in.M;
    for (int k = 1; k <= 10; ++k) {
        const double rho = k * in.R;
        auto &row = t.multiples[std::size_t(k - 1)];
        row[0] = num::strInt(k) + "R";
        row[1] = num::format(gm / std::pow(rho, 2), "-#.000");
        row[2] = num::format(gm * in.m / std::pow(rho, 2), "-#.000");
        row[3] = num::format(std::sqrt(gm / rho), "#.000e");
        row[4] = num::format(period(rho, gm), "#.000e");
    }
    const double gms = kG * in.Ms;
    const double d2 = std::pow(in.d, 2);
    t.sun[0] = num::format(gms / d2, "-#.000000");
    t.sun[1] = num::format(gms * in.m / d2, "-#.000");
    t.sun[2] = num::format(gms * in.M / d2, "-#.000e");
    t.sun[3] = num::format(std::sqrt(gms / in.d), "#.000e");
    t.sun[4] = num::format(period(in.d, gms), "#.000e");
    const double r2 = std::pow(in.r, 2);
    t.distance[0] = num::format(gm / r2, "-#.000");
    t.distance[1] = num::format(gm * in.m / r2, "-#.000e");
    t.distance[2] = num::format(std::sqrt(gm / in.r), "#.000e");
    t.distance[3] = num::format(period(in.r, gm), "#.000e");
    return t;
}

} // namespace velmora::orbits
