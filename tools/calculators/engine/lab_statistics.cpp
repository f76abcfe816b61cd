#include "tools/calculators/engine/lab_statistics.h"

#include "platform/num/num.h"

#include <cmath>

namespace velmora::calculators {

float labMeasurement(std::string_view text) { return static_cast<float>(num::val(text)); }

LabStatistics labStatistics(const std::vector<float> &stored, const std::vector<std::string> &cells,
                            std::string_view actualText)
{
    LabStatistics out;
    const float actual = labMeasurement(actualText);
    const size_t n = cells.size();

    float sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum = sum + (i < stored.size() ? stored[i] : 0.0f);
    const float avg = static_cast<float>(double(sum) / double(n));

    float sumsq = 0;
    for (size_t i = 0; i < n; ++i) {
        const float x = labMeasurement(cells[i]);
        const float d = x - avg;
        sumsq = sumsq + d * d;
        // (x − actual)·100 / actual, in percent, signed
        const float pe = static_cast<float>(double(x - actual) * 100.0 / double(actual));
        out.difference.push_back(d);
        out.differenceText.push_back(num::strSingle(d));
        out.percentErrorText.push_back(num::strSingle(pe));
    }
    // Sample standard deviation: n − 1 in the denominator.
    const float sd = static_cast<float>(std::sqrt(double(sumsq) / double(double(n) - 1.0)));
    const float ope = static_cast<float>(double(avg - actual) * 100.0 / double(actual));
    out.average = num::strSingle(avg);
    out.deviation = num::strSingle(sd);
    out.percentError = num::strSingle(ope);
    return out;
}

} // namespace velmora::calculators
