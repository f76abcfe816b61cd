#include "formulas/catalogue/catalogue.h"

namespace velmora::formulas {

const std::vector<const Section *> &sections()
{
    static const std::vector<const Section *> all = {
        &kinematicsSection(),   &projectilesSection(),       &dynamicsSection(),
        &workSection(),         &energySection(),            &momentumSection(),
        &gravitationSection(),  &opticsSection(),            &electromagnetismSection(),
        &circuitsSection(),     &thermodynamicsSection(),    &modernSection(),
        &otherSection(),
    };
    return all;
}

const Section *sectionAt(int row)
{
    const auto &all = sections();
    if (row < 0 || row >= static_cast<int>(all.size()))
        return nullptr;
    return all[static_cast<size_t>(row)];
}

const Equation *equationAt(const Section &s, int equationRow)
{
    for (const Equation &e : s.equations)
        if (e.listRow == equationRow)
            return &e;
    return nullptr;
}

} // namespace velmora::formulas
