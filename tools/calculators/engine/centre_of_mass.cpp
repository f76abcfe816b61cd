#include "tools/calculators/engine/centre_of_mass.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::calculators {

Particle particleFromCells(std::string_view massText, std::string_view positionText)
{
    return {num::val(massText), num::val(positionText)};
}

// x = Σ xᵢ·mᵢ / Σ mᵢ  (kg·m over kg: metres)
std::string centreOfMassText(const Particle (&particles)[kParticles])
{
    double moment = 0, total = 0;
    for (const Particle &p : particles) {
        moment += p.position * p.mass;
        total += p.mass;
    }
    const double x = moment / total;
    if (!std::isfinite(x))
        return "= ";
    return "= " + num::formatKeepingDigits(x, "-#.00") + " m";
}

} // namespace velmora::calculators
