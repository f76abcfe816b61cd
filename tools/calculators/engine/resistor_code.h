#pragma once
// Resistor colour code: three bands give R = (10·first digit + second digit)
// × 10^third digit, in ohms. Nine colours, digits 0 to 8.
//
// Precision: the sum and the power are double, their product is rounded to
// single precision; ohms are written with the plain single conversion,
// kilohms and megohms are divided in double and written to two decimals,
// which hold every value the bands give and none of single precision's
// error.

#include <string>

namespace velmora::calculators {

struct BandColour {
    const char *name;  // the popup's row text
    int red, green, blue;
};

inline constexpr int kBandColours = 9;
extern const BandColour kBandColour[kBandColours];

// R in ohms, rounded to single precision (−1 stands for a band with no colour).
float resistance(int first, int second, int multiplier);

// "R = 330 Ω", "R = 47 kΩ", "R = 1 MΩ".
std::string resistanceText(int first, int second, int multiplier);

// "R = ((4  x 10) + 7) x 10³"; empty when the multiplier has no colour.
std::string resistanceFormula(int first, int second, int multiplier);

} // namespace velmora::calculators
