#include "formulas/window/numbers.h"

#include <limits>

#include "platform/numtext.h"

namespace velmora::formulas {

double parseVal(std::string_view text) { return num::val(text); }
std::string strSingle(float value) { return num::strSingle(value); }
std::string strDouble(double value) { return num::strDouble(value); }
std::string formatMask(double value, std::string_view mask) { return num::format(value, mask); }

double rowValue(std::string_view text)
{
    if (text == kNoValue)
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "INF")
        return std::numeric_limits<double>::infinity();
    if (text == "-INF")
        return -std::numeric_limits<double>::infinity();
    return parseVal(text);
}

} // namespace velmora::formulas
