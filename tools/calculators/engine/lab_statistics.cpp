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

    // The squares are formed and summed in double precision: a deviation of
    // 1e-35 (Planck's constant) squares to 1e-70 and one of 1e22 (Avogadro's)
    // to 1e44, both outside single precision, though the measurements, their
    // differences and the deviation itself lie well inside it.
    double sumsq = 0;
    for (size_t i = 0; i < n; ++i) {
        const float x = labMeasurement(cells[i]);
        const float d = x - avg;
        sumsq += double(d) * double(d);
        // (x − actual)·100 / actual, in percent, signed
        const float pe = static_cast<float>(double(x - actual) * 100.0 / double(actual));
        out.difference.push_back(d);
        out.differenceText.push_back(num::strSingle(d));
        out.percentErrorText.push_back(num::strSingle(pe));
    }
    // Sample standard deviation: n − 1 in the denominator; only the deviation
    // itself is rounded to single precision.
    const float sd = static_cast<float>(std::sqrt(sumsq / (double(n) - 1.0)));
    const float ope = static_cast<float>(double(avg - actual) * 100.0 / double(actual));
    out.average = num::strSingle(avg);
    out.deviation = num::strSingle(sd);
    out.percentError = num::strSingle(ope);
    return out;
}

} // namespace velmora::calculators
