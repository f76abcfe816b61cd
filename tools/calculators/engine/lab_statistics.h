#pragma once
// Lab statistics: the average of repeated measurements of one quantity, each
// measurement's difference from it and percent error against the actual
// value, the sample standard deviation and the overall percent error.
//
// Precision: measurements and the actual value are the decimal parse of their
// texts rounded to single precision; the sum of the measurements and the
// differences are single precision; the squared differences and their sum,
// divisions and square roots are double, since the squares of the differences
// of measured constants (1e-70 for Planck's, 1e44 for Avogadro's) lie outside
// single precision. Each result is rounded to single precision and written
// with the plain single conversion.

#include <string>
#include <string_view>
#include <vector>

namespace velmora::calculators {

// The most terms the window offers.
inline constexpr int kMaxLabTerms = 20;

struct LabStatistics {
    std::vector<float> difference;          // xᵢ − average, per row
    std::vector<std::string> differenceText;
    std::vector<std::string> percentErrorText;
    std::string average;       // Σ stored / n
    std::string deviation;     // √(Σ dᵢ² / (n − 1)), the sample standard deviation
    std::string percentError;  // (average − actual)·100 / actual
};

// One measurement as the list stores it.
float labMeasurement(std::string_view text);

// `stored` holds the measurements the average is taken over, `cells` the
// texts of the n "Value" cells the rows' results are taken from (they agree
// as long as every edit stores its cell). n = cells.size(), at least 1.
LabStatistics labStatistics(const std::vector<float> &stored, const std::vector<std::string> &cells,
                            std::string_view actualText);

} // namespace velmora::calculators
