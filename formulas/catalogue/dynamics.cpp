#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &dynamicsSection()
{
    static const Section s{.row = 2, .name = "Dynamics", .equations = {}};
    return s;
}

} // namespace velmora::formulas
