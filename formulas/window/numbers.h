#pragma once
// The number text the solver needs: the decimal parse, the plain
// number-to-text conversion of a single, and mask formatting, thin forwards
// to the platform's number text; and the reading of a row's text, which knows
// the solver's own texts for results without a finite number.
#include <string>
#include <string_view>

namespace velmora::formulas {

double parseVal(std::string_view text);
std::string strSingle(float value);
std::string strDouble(double value);
std::string formatMask(double value, std::string_view mask);

// What a row shows for a result that is not a number.
inline constexpr std::string_view kNoValue = "--";

// The value a row's text stands for. The solver writes "--" for a result that
// is not a number and "INF" / "-INF" for the infinities; the decimal parse
// would read each of them as 0, so a result read back (remembered, or taken
// as an input once another row is the unknown) would silently become 0. They
// read as NaN and as the infinities; any other text goes through the decimal
// parse.
double rowValue(std::string_view text);

} // namespace velmora::formulas
