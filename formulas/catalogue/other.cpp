#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &otherSection()
{
    static const Section s{.row = 12, .name = "Other", .equations = {}};
    return s;
}

} // namespace velmora::formulas
