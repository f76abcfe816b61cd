#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &electromagnetismSection()
{
    static const Section s{.row = 8, .name = "Electromagnetism", .equations = {}};
    return s;
}

} // namespace velmora::formulas
