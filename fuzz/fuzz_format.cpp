// Every format mask the program writes results through, fed any double.
// The text must be one of the fixed non-finite texts or a number that reads
// back within half a unit of its last shown digit, and it is the very text
// the full-expansion routine gives.
#include "fuzz/format_reference.h"
#include "platform/numtext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

using namespace velmora::num;

static const char *const kMasks[] = {
    "-#.0##", "-#.0#", "-#.0", "-#.00", "-#.00e", "-##.00e",
    "-0.0##", "-0.00", "0.00", "0.000", "0.0##",
    "#.00", "#.000", "#.000000", "#.000e", "#.##0", "#.###0", "#.##", "#.###", "#", "#.####e+",
    "#.0##", "#.0###", "-#.0###", "##.#e", "##.#", "#.##e", "####",
    "-#.##e+", "-#.###e+",
};

static bool allowedChars(const std::string &t)
{
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' || c == '+'))
            return false;
    return !t.empty();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < sizeof(double) + 1)
        return 0;
    double x;
    std::memcpy(&x, data, sizeof x);
    const std::string_view mask = kMasks[data[sizeof x] % (sizeof kMasks / sizeof *kMasks)];
    // Results reach the masks both as doubles and as widened singles.
    const double values[] = {x, static_cast<double>(static_cast<float>(x))};
    for (double v : values) {
        const std::string out = format(v, mask);
        if (out != formatReference(v, mask))
            std::abort();
        if (!std::isfinite(v)) {
            if (out != "INF" && out != "-INF" && out != "NaN")
                std::abort();
            continue;
        }
        if (!allowedChars(out))
            std::abort();
        const bool signShown = mask.front() == '-';
        if (!signShown && out.front() == '-')
            std::abort();
        if (out == "-0" || out.rfind("-.", 0) == 0 && val(out) == 0.0)
            std::abort(); // zero prints unsigned
        const double shown = signShown ? v : std::fabs(v);
        const double back = val(out);
        const size_t point = mask.find('.');
        const bool scientific = mask.find('e') != std::string_view::npos;
        size_t decimals = 0;
        if (point != std::string_view::npos)
            for (size_t i = point + 1; i < mask.size() && (mask[i] == '#' || mask[i] == '0'); ++i)
                ++decimals;
        double unit;
        if (scientific) {
            if (shown == 0.0)
                unit = 1.0;
            else
                unit = std::pow(10.0, std::floor(std::log10(std::fabs(shown))) - double(decimals)) * 10.0;
        } else {
            unit = std::pow(10.0, -double(decimals));
        }
        if (std::fabs(shown) > 1e15)
            continue; // beyond double's integer digits the check itself is inexact
        if (!(std::fabs(back - shown) <= unit * 0.5000001 + std::fabs(shown) * 1e-15))
            std::abort();
    }
    return 0;
}
