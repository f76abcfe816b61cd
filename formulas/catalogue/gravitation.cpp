#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &gravitationSection()
{
    static const Section s{.row = 6, .name = "Gravitation", .equations = {}};
    return s;
}

} // namespace velmora::formulas
