#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &energySection()
{
    static const Section s{.row = 4, .name = "Energy", .equations = {}};
    return s;
}

} // namespace velmora::formulas
