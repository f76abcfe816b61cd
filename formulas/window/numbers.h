#pragma once
// The number text the solver needs: the decimal parse, the plain
// number-to-text conversion of a single, and mask formatting. Thin forwards
// to the platform's number text.
#include <string>
#include <string_view>

namespace velmora::formulas {

double parseVal(std::string_view text);
std::string strSingle(float value);
std::string strDouble(double value);
std::string formatMask(double value, std::string_view mask);

} // namespace velmora::formulas
