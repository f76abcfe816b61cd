#pragma once

// Refraction at a plane boundary between two media of indices n₁ and n₂:
// the angle of refraction by Snell's law, the critical and polarising
// (Brewster) angles, the speed of light in each medium as a fraction of c, and
// the ray diagram, a 498 × 332 picture of which the canvas shows the left
// 332 × 332, as a draw list. Angles are in degrees, converted with the
// rounded constants rad and deg; all arithmetic is in double precision.
// Values without a number (an index of 0, total internal reflection) show
// the number text's fixed "INF"/"NaN" or leave the caption bare, and draw no
// refracted ray. A typed incident angle outside 0 to 90 gives "θr: --" and
// no rays at all.

#include "platform/draw/drawlist.h"

#include <string>

namespace velmora::optics {

inline constexpr double kRad = 0.017453292519943278;
inline constexpr double kDeg = 57.29577951308238;

inline constexpr int kPictureWidth = 498;
inline constexpr int kPictureHeight = 332;

inline constexpr draw::Color kMedium1 = draw::rgb(208, 246, 255);
inline constexpr draw::Color kMedium2 = draw::rgb(192, 225, 255);
inline constexpr draw::Color kOutline = draw::rgb(0, 84, 147);
inline constexpr draw::Color kIncident = draw::rgb(0, 0, 240);
inline constexpr draw::Color kReflected = draw::rgb(190, 190, 255);
inline constexpr draw::Color kRefracted = draw::rgb(175, 5, 5);

struct RefractionInputs {
    std::string n1Text;    // the field texts, repeated in the captions
    std::string n2Text;
    std::string angleText; // also decides whether θi is one the slider holds
    int slider = 45;       // the angle slider, 0..90: θi = 90 − slider
    int windowWidth = 819; // the outline's size
    int windowHeight = 366;
};

struct RefractionTexts {
    std::string refraction; // "θr: …º" (up to 90º), "θr: " or, for no θi, "θr: --"
    std::string critical;   // "θc: …º" or "θc: "
    std::string polarizing; // "θp: …º"
    std::string incident;   // "θi: " + angle text + "º"
    std::string n1;         // "n₁: " + text
    std::string n2;         // "n₂: " + text
    std::string speed1;     // "Medium 1:  … c"
    std::string speed2;     // "Medium 2:  … c"
};

struct Refraction {
    double theta = 0; // θr in degrees; NaN when there is none
    RefractionTexts texts;
    draw::DrawList diagram;
};

// How far from 1 the product n₁/n₂ · sin θi may be and still be 1: a few
// units of the last place, far below any index or angle the window takes.
inline constexpr double kGrazingTolerance = 1e-14;

// n₁·sin θi = n₂·sin θr: θr = asin(n₁/n₂ · sin θi) in degrees, exactly ±90
// when the product is ±1 within kGrazingTolerance; NaN beyond (total
// internal reflection).
double refractionAngle(double ratio, double sinIncidence);

// n₁·sin θi = n₂·sin θr: θr = asin(n₁/n₂ · sin θi); θc = asin(n₂/n₁) when
// n₁ > n₂; θp = atan(n₂/n₁); v = c/n (angles in degrees).
Refraction refract(const RefractionInputs &in);

} // namespace velmora::optics
