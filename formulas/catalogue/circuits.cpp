#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &circuitsSection()
{
    static const Section s{.row = 9, .name = "Circuits", .equations = {}};
    return s;
}

} // namespace velmora::formulas
