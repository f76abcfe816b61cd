// Any text the user can type goes through the decimal parse; whatever comes
// out must print and read back without surprises.
#include "platform/numtext.h"

#include <cmath>
#include <cstdlib>
#include <string>

using namespace velmora::num;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const double v = val(text);
    if (std::isnan(v))
        std::abort(); // the parse never yields NaN: there is no "nan" spelling
    (void)valInt(text);
    (void)toInt64(v);

    // The double form keeps 15 digits: reading it back lands within rounding
    // of the value. Infinities print "INF", which reads as 0 by design.
    const std::string d = strDouble(v);
    const double back = val(d);
    if (std::isfinite(v)) {
        if (!std::isfinite(back) || std::fabs(back - v) > std::fabs(v) * 1e-14)
            std::abort();
    } else if (back != 0.0) {
        std::abort();
    }

    const float f = static_cast<float>(v);
    const std::string s = strSingle(f);
    const double sb = val(s);
    if (std::isfinite(f) && std::fabs(sb - f) > std::fabs(static_cast<double>(f)) * 1e-6)
        std::abort();
    return 0;
}
