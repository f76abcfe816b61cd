#include "formulas/window/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "formulas/catalogue/single_step.h"
#include "formulas/window/numbers.h"

namespace velmora::formulas {

std::optional<std::string> roundingText(float value, std::int64_t roundingType)
{
    const bool formatted = roundingType == 0 || roundingType == 1 || roundingType == 2 || roundingType == 3
                           || roundingType == 5;
    if (std::isnan(value))
        return formatted ? std::optional<std::string>(std::string(kNoValue)) : std::nullopt;
    const double v = value;
    switch (roundingType) {
    case 0:
        return formatMask(v, "-#.0##");
    case 1:
        return formatMask(v, "-#.0#");
    case 2:
        return formatMask(v, "-#.0");
    case 3:
        return strSingle(value);
    case 5: {
        if (v == 0.0)
            return std::string("0");
        const double a = std::fabs(v);
        // No single equals 0.01, so the two lower ranges meet without a gap.
        if (a < 0.01)
            return formatMask(v, "-##.00e");
        if (a <= 10000.0)
            return formatMask(v, "-#.00");
        return formatMask(v, "-#.00e");
    }
    default:
        return std::nullopt;
    }
}

namespace {

// The shortest text that reads back as exactly `value`: plain digits, or a
// mantissa and an exponent written as the results write theirs ("e8" and
// "e-5", where the conversion gives "e+08" and "e-05").
std::string shortestExactText(double value, bool scientific)
{
    char buf[64];
    const std::chars_format form = scientific ? std::chars_format::scientific : std::chars_format::fixed;
    const std::to_chars_result res = std::to_chars(buf, buf + sizeof buf, value, form);
    std::string text(buf, res.ptr);
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::size_t digits = e + 1;
    const bool negative = text[digits] == '-';
    if (text[digits] == '+' || negative)
        ++digits;
    while (digits + 1 < text.size() && text[digits] == '0')
        ++digits;
    return text.substr(0, e + 1) + (negative ? "-" : "") + text.substr(digits);
}

} // namespace

std::string restoredText(double value)
{
    if (std::isnan(value))
        return std::string(kNoValue);
    if (value == 0.0)
        return "0";
    const double a = std::fabs(value);
    const bool scientific = a < 0.001 || a > 100000.0;
    const std::string shortText = scientific ? formatMask(value, "-#.00e") : strSingle(static_cast<float>(value));
    // Restoring writes the row's text, and the row then holds what that text
    // reads: a short form that cuts digits would change the value, and with
    // it the result solved from it.
    if (rowValue(shortText) == value)
        return shortText;
    // Of the two exact texts the shorter fits the field more often: a typed
    // 1.23456789e8 comes back as 123456789, whole in a field a few digits wide.
    std::string plain = shortestExactText(value, false);
    std::string exponent = shortestExactText(value, true);
    if (plain.size() != exponent.size())
        return plain.size() < exponent.size() ? plain : exponent;
    return scientific ? exponent : plain;
}

namespace {

// The span b − a is a single step: ends of ±2e38 span 4e38, which float
// cannot hold while every value swept can.
double sweepSpan(float a, float b)
{
    return singleStep(static_cast<double>(b) - static_cast<double>(a));
}

} // namespace

float sweepValue(float a, float b, int position)
{
    const double x = static_cast<double>(a) + (sweepSpan(a, b) / 100.0) * position;
    return static_cast<float>(x);
}

std::optional<int> sweepPositionNearest(float a, float b, float value)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(value) || a == b)
        return std::nullopt;
    const double p = std::clamp((static_cast<double>(value) - a) / (static_cast<double>(b) - a) * 100.0, 0.0, 100.0);
    const int guess = static_cast<int>(std::lround(p));
    // The positions write single-precision values; the neighbour of the
    // arithmetic guess can lie nearer the value actually written.
    int best = guess;
    double bestDistance = std::fabs(static_cast<double>(sweepValue(a, b, guess)) - value);
    for (int v : {guess - 1, guess + 1}) {
        if (v < 0 || v > 100)
            continue;
        const double distance = std::fabs(static_cast<double>(sweepValue(a, b, v)) - value);
        if (distance < bestDistance) {
            best = v;
            bestDistance = distance;
        }
    }
    return best;
}

std::string sweepText(float value)
{
    if (std::isnan(value))
        return std::string(kNoValue);
    return formatMask(value, "-#.00");
}

std::string stepCaption(float a, float b)
{
    return "\u2206 = " + strDouble(sweepSpan(a, b) / 100.0);
}

} // namespace velmora::formulas
