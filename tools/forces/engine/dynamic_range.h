#pragma once

// The Dynamic Range sweep: one input row driven by a 0..100 slider between a
// start and an end value, and the input rows' remembered values. The start
// and end are read single precision, their difference is single (double
// where single cannot hold it); the step and the swept value are formed in
// double and the value is stored single.

#include "tools/forces/engine/solution.h"

#include <array>
#include <string>
#include <string_view>

namespace velmora::forces {

// x = v·((e - s) / 100) + s for the slider value v, as a single-precision
// number; start and end are the fields' texts (not a number reads 0).
float sweptValue(std::string_view startText, std::string_view endText, int sliderValue);

// The row text the slider writes: the plain conversion of sweptValue.
std::string sweptText(std::string_view startText, std::string_view endText, int sliderValue);

// "∆ = " and (e - s) / 100: what one slider step changes the row by.
std::string stepLabel(std::string_view startText, std::string_view endText);

// A row's text as the window reads it: the decimal parse, single precision.
float rowValue(std::string_view text);

// The values last stored for each scenario's rows, all 0 at first. Only
// selections 1 to 13 and rows 0 to 6 are kept; anything else is ignored on
// store and reads 0.
class RowMemory {
public:
    void store(int selection, int row, float value);
    float value(int selection, int row) const;
    // The text a row gets back when its scenario is chosen again ("2.5").
    std::string text(int selection, int row) const;

private:
    std::array<std::array<float, 7>, kScenarioCount + 1> values_{};
};

} // namespace velmora::forces
