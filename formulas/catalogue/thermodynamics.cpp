#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &thermodynamicsSection()
{
    static const Section s{.row = 10, .name = "Thermodynamics", .equations = {}};
    return s;
}

} // namespace velmora::formulas
