#include "tools/calculators/engine/resistor_code.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::calculators {

const BandColour kBandColour[kBandColours] = {
    {"Black (0)", 0, 0, 0},          {"Brown (1)", 148, 82, 0},    {"Red (2)", 255, 0, 0},
    {"Orange (3)", 255, 147, 0},     {"Yellow (4)", 255, 251, 0},  {"Green (5)", 0, 143, 0},
    {"Blue (6)", 0, 51, 255},        {"Purple (7)", 148, 33, 147}, {"Gray (8)", 145, 145, 145},
};

float resistance(int first, int second, int multiplier)
{
    // R = (10·d1 + d2) × 10ⁿ
    const double digits = 10.0 * float(first) + float(second);
    return static_cast<float>(digits * std::pow(10.0, double(float(multiplier))));
}

std::string resistanceText(int first, int second, int multiplier)
{
    const float r = resistance(first, second, multiplier);
    if (r < 1000)
        return "R = " + num::strSingle(r) + " \u03A9";
    // Two bands of digits make at most two significant digits, 1.2 kΩ or
    // 8.8 MΩ, so two decimals show every value whole; single precision's
    // error stays below them (47 × 10⁸ Ω is held as 4 700 000 256 and reads
    // 4700 MΩ, not 4700.000256).
    if (r < 1000000)
        return "R = " + num::format(double(r) / 1000, "#.##") + " k\u03A9";
    return "R = " + num::format(double(r) / 1000000, "#.##") + " M\u03A9";
}

std::string resistanceFormula(int first, int second, int multiplier)
{
    static const char *const power[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                        "\u2075", "\u2076", "\u2077", "\u2078"};
    if (multiplier < 0 || multiplier > 8)
        return {};
    return "R = ((" + num::strSingle(float(first)) + "  x 10) + " + num::strSingle(float(second)) + ") x 10" +
           power[multiplier];
}

} // namespace velmora::calculators
