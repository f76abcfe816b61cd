#include "tools/periodic/engine/molar_mass.h"

#include "platform/num/num.h"

namespace velmora::periodic {



std::string gramsOfAmount(std::string_view molText, double total, std::string_view mask)
{
    return num::formatKeepingDigits(num::val(molText) * total, mask);
}

std::string molesInMass(std::string_view gramText, double total)
{
    return num::formatKeepingDigits(num::val(gramText) / total, "0.000");
}

std::string MolarMass::add(const ElementRecord& record)
{
    accumulator = massAdded(record) + accumulator;
    rows.push_back(listRow(record));
    return totalText();
}

void MolarMass::clear()
{
    accumulator = 0;
    rows.clear();
}

std::string MolarMass::totalText() const { return num::strDouble(accumulator) + " g/mol"; }

} // namespace velmora::periodic
