#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const Section &kinematicsSection()
{
    static const Section s{.row = 0, .name = "Kinematics", .equations = {}};
    return s;
}

} // namespace velmora::formulas
