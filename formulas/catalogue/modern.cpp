#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &modernSection()
{
    static const Section s{.row = 11, .name = "Modern", .equations = {}};
    return s;
}

} // namespace velmora::formulas
