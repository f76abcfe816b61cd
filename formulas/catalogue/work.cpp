#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &workSection()
{
    static const Section s{.row = 3, .name = "Work", .equations = {}};
    return s;
}

} // namespace velmora::formulas
