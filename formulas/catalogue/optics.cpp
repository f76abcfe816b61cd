#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &opticsSection()
{
    static const Section s{.row = 7, .name = "Optics & Waves", .equations = {}};
    return s;
}

} // namespace velmora::formulas
