#include "tools/orbits/engine/planets.h"

#include "platform/num/num.h"

#include <algorithm>
#include <cmath>

namespace velmora::orbits {

std::optional<int> verticalSliderFor(double r)
{
    const double v = 400 - 400 * r;
    if (!std::isfinite(v))
        return std::nullopt;
    return int(std::clamp<std::int64_t>(num::toInt64(v), 0, 400));
}

PlanetChoice choosePlanet(int row, const std::string &aText, const std::string &eText)
{
    PlanetChoice c{aText, eText, {}, 0, {}};
    if (row >= 0 && row < int(kPlanetRows.size())) {
        const PlanetRow &p = kPlanetRows[std::size_t(row)];
        if (p.effect == RowEffect::Write) {
            c.aText = p.a;
            c.eText = p.e;
        } else if (p.effect == RowEffect::Clear) {
            c.aText.clear();
            c.eText.clear();
        }
    }
    // B = A·√(1 − e²)
    const double a = num::val(c.aText);
    const double e = num::val(c.eText);
    c.bText = num::format(std::sqrt(1 - e * e) * a, "#.###0");
    // r = 2B / 2A, with B read back as written
    const double b = num::val(c.bText);
    c.slider2 = verticalSliderFor((b + b) / (a + a));
    c.graphscale = a;
    return c;
}

} // namespace velmora::orbits
