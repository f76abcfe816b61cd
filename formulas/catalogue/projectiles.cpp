#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &projectilesSection()
{
    static const Section s{.row = 1, .name = "Projectiles", .equations = {}};
    return s;
}

} // namespace velmora::formulas
