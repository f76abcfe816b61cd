#pragma once
// num::format as it was first written, kept as the oracle the fast one is
// checked against (fuzz/fuzz_format.cpp, the number tests).
#include <string>
#include <string_view>

namespace velmora::num {

std::string formatReference(double value, std::string_view mask);

} // namespace velmora::num
