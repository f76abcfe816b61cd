#include "formulas/window/numbers.h"

#include <charconv>
#include <cstdio>

// Temporary stand-in until the platform's number text lands.
namespace velmora::formulas {

double parseVal(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    double v = 0;
    auto r = std::from_chars(text.data() + i, text.data() + text.size(), v);
    if (r.ec != std::errc())
        return 0;
    return v;
}

std::string strSingle(float value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

std::string strDouble(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

std::string formatMask(double value, std::string_view)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

} // namespace velmora::formulas
