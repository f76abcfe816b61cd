// The dispatch of a unit code to its case. Codes are compared as text: only
// the plain decimal of a known code ("1", not "01", " 1" or "1.0") has a case.

#include "tools/units/engine/grid.h"
#include "tools/units/engine/quantities.h"
#include "tools/units/engine/reference.h"
#include "tools/units/engine/temperature.h"

#include "platform/num/num.h"

#include <numbers>

namespace velmora::units {

namespace {

// The number a code text stands for, or -1 when it is no plain decimal code.
int codeNumber(std::string_view code)
{
    if (code.empty() || code.size() > 3 || code.front() == '0')
        return -1;
    int n = 0;
    for (char c : code) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Degrees and radians (hidden picker codes 25 and 26):
// rad = deg × π / 180,  deg = rad × 180 / π
Grid angleGrid(int code, double x)
{
    Grid g;
    g.name[0] = "Degrees";
    g.name[1] = "Radians";
    const double degrees = code == 25 ? x * 1.0 : x * 180.0 / std::numbers::pi;
    const double radians = code == 25 ? x * std::numbers::pi / 180.0 : x * 1.0;
    g.value[0] = num::strDouble(degrees);
    g.value[1] = num::strDouble(radians);
    return g;
}

// The notation converter: x in scientific notation under the given mask.
Grid notationGrid(double x, std::string_view mask)
{
    Grid g;
    g.name[0] = "Notation:";
    g.value[0] = num::format(x, mask);
    return g;
}

} // namespace

double typedValue(std::string_view text)
{
    return num::val(text);
}

std::optional<Grid> convert(std::string_view codeText, double x)
{
    const int code = codeNumber(codeText);
    if (code < 0)
        return std::nullopt;
    const Unit *unit = nullptr;
    if (const Quantity *q = quantityOf(code, &unit))
        return convertQuantity(*q, *unit, x);
    if (code >= 90 && code <= 92)
        return temperatureGrid(code, x);
    if (code == 25 || code == 26)
        return angleGrid(code, x);
    if (code == 62)
        return notationGrid(x, "-#.##e+");
    if (code == 114)
        return notationGrid(x, "-#.###e+");
    if (const ReferenceTable *t = referenceTable(code))
        return referenceGrid(*t);
    return std::nullopt;
}

} // namespace velmora::units
