#include "tools/calculators/engine/number_bin.h"

#include "platform/num/num.h"

namespace velmora::calculators {

float binValue(std::string_view text) { return static_cast<float>(num::val(text)); }

std::vector<std::string> binRows(const std::vector<float> &values)
{
    std::vector<std::string> rows;
    rows.reserve(values.size());
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        rows.push_back(num::strSingle(*it));
    return rows;
}

std::vector<float> &binValues()
{
    static std::vector<float> values;
    return values;
}

} // namespace velmora::calculators
