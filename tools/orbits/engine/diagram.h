#pragma once

// The orbit picture, 400 by 400 pixels, as a draw list: a dark sky, the
// ellipse inscribed in the box (200 − S1/2, S2/2, S1, 400 − S2), its two axes
// coloured by which is the major one, the sun at one focus and a grey dot at
// the other. S1 and S2 are the two slider positions (0..400). Pixel
// coordinates are doubles; the semi-axes that pick the major axis are the
// truncated halves. Also the cursor read-out in astronomical units.

#include "platform/draw/drawlist.h"

#include <string>

namespace velmora::orbits {

inline constexpr int kOrbitPictureSize = 400;

inline constexpr draw::Color kSky = draw::rgb(0, 0, 80);
inline constexpr draw::Color kOrbitLine = draw::rgb(230, 230, 230);
inline constexpr draw::Color kMajorAxis = draw::rgb(65, 125, 0);
inline constexpr draw::Color kMinorAxis = draw::rgb(255, 125, 0);
inline constexpr draw::Color kCircleAxes = draw::rgb(0, 0, 255);
inline constexpr draw::Color kSun = draw::rgb(255, 255, 0);
inline constexpr draw::Color kEmptyFocus = draw::rgb(200, 200, 200);

// c = √|a² − b²| in pixels, truncated, with a = S1/2 and b = (400 − S2)/2
// truncated.
long long focalOffset(int s1, int s2);

draw::DrawList orbitDiagram(int s1, int s2);

struct Readout {
    std::string x; // "X: … AU"
    std::string y; // "Y: … AU"
};

// At mouse column X: f = (X − 200)/200 left of the centre, 1 − (400 − X)/200
// right of it. The larger of A and B is the semi-axis drawn along the longer
// extent of the picture (across when S1 ≥ 400 − S2, else up), the smaller the
// other one. x = (400/S1)·f·across, so the half-width S1/2 reads as the
// semi-axis drawn across; y = √(1 − x²/across²)·up, the height of the ellipse
// above its horizontal axis at x, and 0 at the ellipse's ends (the columns
// |X − 200| = S1/2, where x is ±across). All in AU, shown through "#.##0"
// (no sign).
// Values without a number show the fixed "NaN"/"INF".
Readout cursorReadout(double a, double b, int s1, int s2, long long mouseX);

} // namespace velmora::orbits
