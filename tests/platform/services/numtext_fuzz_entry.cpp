// A libFuzzer entry for number text (build with clang -fsanitize=fuzzer and
// platform/numtext.cpp). The long test below drives it with random input.
#include "fuzz/format_reference.h"
#include "platform/numtext.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace velmora::num;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double v = val(text);
    (void)toInt64(v);
    // The parse of any text, and any 8 bytes taken as a double, format under
    // the first part of the input taken as a mask; every finite result reads
    // back to a value shown the same way (unless rounding went beyond the
    // largest double: "2e308" reads as infinity).
    double raw = v;
    if (size >= 8)
        std::memcpy(&raw, data, 8);
    const std::string_view mask = text.substr(0, std::min<size_t>(size, 12));
    for (double x : {v, raw}) {
        const std::string shown = format(x, mask);
        if (shown != formatReference(x, mask))
            std::abort();
        // Subnormals carry fewer digits than any mask may show, so what was
        // shown need not come back as the same subnormal.
        const bool normal = std::fabs(val(shown)) >= std::numeric_limits<double>::min() || val(shown) == 0.0;
        if (std::isfinite(x) && std::isfinite(val(shown)) && normal && format(val(shown), mask) != shown)
            std::abort();
        // Only a finite value below 1 that is not 0 ever leaves the mask's text.
        if (formatKeepingDigits(x, mask) != shown && !(std::isfinite(x) && x != 0 && std::fabs(x) < 1))
            std::abort();
        const std::string s = strDouble(x);
        if (std::isfinite(x) && std::fabs(val(s) - x) > std::fabs(x) * 1e-14)
            std::abort();
        (void)strSingle(static_cast<float>(x));
    }
    return 0;
}
