#pragma once
// The two speed converters: metres per second to units of the speed of light
// and back. Double precision; c = 299792458 m/s exactly; no range is checked
// (speeds above c convert too). Results show one to four decimals with no
// leading zero and keep their sign; a speed below 1 that four decimals would
// show as ".0" or a single digit (a satellite's 3874 m/s) is written
// 1.29e-5 instead (num::formatKeepingDigits).
#include <string>
#include <string_view>

namespace velmora::relativity {

// r = v / c   (v in m/s, r in units of c). Text that is not a number is 0.
std::string metresPerSecondToC(std::string_view typed);

// r = v · c   (v in units of c, r in m/s). Text that is not a number is 0.
std::string cToMetresPerSecond(std::string_view typed);

} // namespace velmora::relativity
