#pragma once

// The quantities of an orbit about the sun from its semi-axes A and B in
// astronomical units and its eccentricity e: the period by Kepler's third law
// (p² = a³, years and AU), the circumference by Ramanujan's first
// approximation, the average speed, perihelion, aphelion and focus distance;
// the slider reshaping that turns the two slider positions back into A, B and
// e; Calculate's eccentricity and slider positions; and the two converters
// between AU and metres. All in double precision.

#include <optional>
#include <string>

namespace velmora::orbits {

inline constexpr double kPi = 3.14159265359;
inline constexpr double kMetresPerAU = 1.49598e11;
inline constexpr double kSecondsPerYear = 60.0 * 60 * 24 * 365;

// The seven result captions.
struct OrbitTexts {
    std::string period;        // "Orbital Period: … yr"
    std::string circumference; // "Circumference: … AU"
    std::string scale;         // "Scale: … AU", or the bare "Scale:" when A = 0
    std::string velocity;      // "Average Velocity: … m/s", or the bare caption when A = 0
    std::string perihelion;    // "Perihelion: … AU"
    std::string aphelion;      // "Aphelion: … AU"
    std::string focus;         // "Focus Distance: … AU"
};

// T = √(A³) years; C = π[3(A + B) − √((3A + B)(A + 3B))] AU;
// V = C·1.49598e11 / (T·31 536 000) m/s; perihelion (1 − e)·M, aphelion
// (1 + e)·M and the centre-to-focus distance c = e·M, M the larger axis (B
// when equal). Values without a number show the number text's fixed
// "NaN"/"INF".
OrbitTexts orbitTexts(double a, double b, double e);

// The fields after a slider move.
struct ScrollTexts {
    std::string ecc; // "#.###0", or "0" for a circle
    std::string a;   // the larger extent, "#.###0"
    std::string b;   // the smaller extent, "#.###0"
};

// From Slider1 (s1, the width in steps) and Slider2 (s2; the height is
// 400 − s2): e = √(1 − (small/large)²); the extents in AU are steps / 400 ·
// graphscale.
ScrollTexts scrollShape(int s1, int s2, double graphscale);

// What Calculate writes.
struct CalculateResult {
    bool minorLarger = false; // B > A: the message is shown first
    std::string ecc;          // e = √(1 − (b/a)²), "#.###0"
    double graphscale = 0;    // A
    std::optional<int> slider2; // 400 − 400·r; none when r has no value
};
CalculateResult calculateOrbit(double a, double b);

// metres = AU · 1.49598e11, "#.####e+"
std::string auToMetresText(double au);
// AU = metres / 1.49598e11, "#.##0"
std::string metresToAuText(double metres);

inline constexpr const char *kMajorMinorMessage = "The major axis must be larger than the minor axis.";

} // namespace velmora::orbits
