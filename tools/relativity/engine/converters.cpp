#include "tools/relativity/engine/converters.h"

#include "platform/num/num.h"
#include "tools/relativity/engine/frames.h"

namespace velmora::relativity {

namespace {
constexpr const char *kMask = "-#.0###";
}

std::string metresPerSecondToC(std::string_view typed)
{
    return num::formatKeepingDigits(num::val(typed) / kSpeedOfLight, kMask);
}

std::string cToMetresPerSecond(std::string_view typed)
{
    return num::formatKeepingDigits(num::val(typed) * kSpeedOfLight, kMask);
}

} // namespace velmora::relativity
