#pragma once

// The gravitational inspector's tables: for a body of mass M (kg) and radius
// R (m), the gravitational acceleration, the force on a secondary mass m,
// and the speed and period of a circular orbit at one to ten radii, at a
// typed distance r from the centre, and about the sun (mass Ms) at the
// body's distance d. SI units, double precision, G = 6.67e-11. Values without
// a number (a zero or negative distance or mass) show the number text's
// fixed "INF"/"NaN".

#include <array>
#include <string>

namespace velmora::orbits {

inline constexpr double kG = 6.67e-11;
inline constexpr double kGravityPi = 3.141592653589793;

struct Body {
    const char *name;
    double mass;     // kg
    double radius;   // m
    double distance; // m from the sun
};

inline constexpr std::array<Body, 9> kBodies{{
    {"Mercury", 3.302e23, 2.44e6, 5.79e10},
    {"Venus", 4.8685e24, 6.052e6, 1.082e11},
    {"Earth", 5.9736e24, 6.378e6, 1.496e11},
    {"Mars", 6.4185e23, 3.397e6, 2.279e11},
    {"Jupiter", 1.8986e27, 7.1492e7, 7.786e11},
    {"Saturn", 5.6846e26, 6.0268e7, 1.4335e12},
    {"Uranus", 8.6832e25, 2.5559e7, 2.8725e12},
    {"Neptune", 1.0243e26, 2.4622e7, 4.4951e12},
    {"Pluto", 1.5e22, 1.151e6, 5.87e12},
}};

inline constexpr int kOpeningBody = 2; // Earth

// The texts a body row writes into the mass, radius and distance fields.
struct BodyTexts {
    std::string mass, radius, distance; // "#.000e"
};
BodyTexts bodyTexts(const Body &b);

struct GravityInputs {
    double M = 0, R = 0, r = 0, m = 0, d = 0, Ms = 0;
};

inline constexpr std::array<const char *, 5> kMultiplesHeadings{
    // The rows count radii of the body (1R to 10R), not metres.
    "Radius from Center", "Acceleration (m/s²)", "Force (N)", "Orbital Velocity (m/s)", "Orbital Time (s)"};
inline constexpr std::array<const char *, 5> kSunHeadings{"Acceleration (m/s²)", "Force on Secondary Mass (N)",
                                                          "Force on Planet (N)", "Orbital Velocity (m/s)",
                                                          "Orbital Time (s)"};
inline constexpr std::array<const char *, 4> kDistanceHeadings{"Acceleration (m/s²)", "Force (N)",
                                                               "Orbital Velocity (m/s)", "Orbital Time (s)"};

struct GravityTables {
    std::array<std::array<std::string, 5>, 10> multiples; // rows 1R..10R
    std::array<std::string, 5> sun;
    std::array<std::string, 4> distance;
};

// g = G·M/ρ², F = G·M·m/ρ², v = √(G·M/ρ), T = √(4π²ρ³/(G·M)) at ρ = k·R
// (k = 1..10) and at ρ = r; about the sun the same with G·Ms at d, plus the
// force on the body G·Ms·M/d².
GravityTables gravityTables(const GravityInputs &in);

} // namespace velmora::orbits
