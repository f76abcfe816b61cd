#include "tools/oscillations/engine/inputs.h"

#include "platform/num/num.h"

#include <cmath>
#include <limits>

namespace velmora::oscillations {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

SystemCaptions systemCaptions(int row)
{
    if (row == 1)
        return {"g:", "L:", "m/s\u00b2", "m", "9.8"};
    return {"k:", "M:", "N/m", "kg", ""};
}

std::string fieldText(double v)
{
    return num::format(v, "-#.0###");
}

double rateValue(std::string_view text)
{
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        if (text == fieldText(v))
            return v;
    return num::val(text);
}

RateTexts ratesFromConstants(double k, double m)
{
    const double omega = std::sqrt(k / m);
    const std::string shown = fieldText(omega);
    const LinkedTexts rest = fromOmega(rateValue(shown));
    return {shown, rest.first, rest.second};
}

LinkedTexts fromPeriod(double T)
{
    return {fieldText(1 / T), fieldText(kTwoPi / T)};
}

LinkedTexts fromFrequency(double f)
{
    return {fieldText(1 / f), fieldText(kTwoPi * f)};
}

LinkedTexts fromOmega(double omega)
{
    const double f = omega / kTwoPi;
    return {fieldText(f), fieldText(1 / f)};
}

} // namespace velmora::oscillations
