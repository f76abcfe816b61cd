#include "tools/calculators/engine/centre_of_mass.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::calculators {

Particle particleFromCells(std::string_view massText, std::string_view positionText)
{
    return {static_cast<float>(num::val(massText)), static_cast<float>(num::val(positionText))};
}

std::string centreOfMassText(const Particle (&particles)[kParticles])
{
    float moment = 0, total = 0;
    for (const Particle &p : particles) {
        moment = static_cast<float>(double(moment) + double(p.position) * double(p.mass));
        total = total + p.mass;
    }
    // x = Σ xᵢ·mᵢ / Σ mᵢ
    const float x = static_cast<float>(double(moment) / double(total));
    if (!std::isfinite(x))
        return "= ";
    return "= " + num::format(x, "-#.00") + " m";
}

} // namespace velmora::calculators
