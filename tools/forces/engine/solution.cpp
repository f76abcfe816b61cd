#include "tools/forces/engine/solution.h"

#include "platform/num/num.h"
#include "tools/forces/engine/blocks.h"
#include "tools/forces/engine/half_atwood.h"
#include "tools/forces/engine/hanging.h"

#include <cmath>

namespace velmora::forces {

std::string shown(float value, double rounding)
{
    const double v = static_cast<double>(value);
    return std::fabs(v) <= rounding ? num::format(v, "-#.00") : num::formatKeepingDigits(v, "-#.00");
}

std::string echoed(float value)
{
    return num::format(static_cast<double>(value), "-#.00");
}

std::string withUnit(const std::string &number, const char *unit)
{
    return number.find('e') == std::string::npos ? number + unit : number + " " + unit;
}

Solution solve(int selection, const Rows &rows, bool friction)
{
    switch (selection) {
    case 1: return blockPulledAlong(rows, friction);
    case 2: return blockOnRamp(rows, friction);
    case 3: return blockPulledUpRamp(rows, friction);
    case 4: return blockPulledDownRamp(rows, friction);
    case 5: return halfAtwood(rows, friction);
    case 6: return angledHalfAtwoodF(rows, friction);
    case 7: return angledHalfAtwoodG(rows, friction);
    case 8: return dualAngledHalfAtwood(rows, friction);
    case 9: return angledHalfAtwoodUp(rows, friction);
    case 10: return atwoodUp(rows);
    case 11: return atwoodDown(rows);
    case 12: return massOnString(rows);
    case 13: return massOnTwoStrings(rows);
    default: return {};
    }
}

} // namespace velmora::forces
