#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &momentumSection()
{
    static const Section s{.row = 5, .name = "Momentum", .equations = {}};
    return s;
}

} // namespace velmora::formulas
