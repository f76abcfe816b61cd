#include "tools/forces/engine/dynamic_range.h"

#include "platform/num/num.h"

namespace velmora::forces {

namespace {
// e - s in single precision, or in double where single cannot hold it: from
// -3e38 to 3e38 the span is 6e38, not INF, and the slider's ends still give
// the start and the end.
double sweepSpan(float s, float e)
{
    return singleSum(e, -static_cast<double>(s));
}
} // namespace

float rowValue(std::string_view text)
{
    return static_cast<float>(num::val(text));
}

float sweptValue(std::string_view startText, std::string_view endText, int sliderValue)
{
    const float s = rowValue(startText);
    const float e = rowValue(endText);
    const double x = static_cast<double>(sliderValue) * (sweepSpan(s, e) / 100) + static_cast<double>(s);
    return static_cast<float>(x);
}

std::string sweptText(std::string_view startText, std::string_view endText, int sliderValue)
{
    return num::strSingle(sweptValue(startText, endText, sliderValue));
}

std::string stepLabel(std::string_view startText, std::string_view endText)
{
    return "∆ = " + num::strDouble(sweepSpan(rowValue(startText), rowValue(endText)) / 100);
}

void RowMemory::store(int selection, int row, float value)
{
    if (selection < 0 || selection > kScenarioCount || row < 0 || row > 6)
        return;
    values_[static_cast<size_t>(selection)][static_cast<size_t>(row)] = value;
}

float RowMemory::value(int selection, int row) const
{
    if (selection < 0 || selection > kScenarioCount || row < 0 || row > 6)
        return 0;
    return values_[static_cast<size_t>(selection)][static_cast<size_t>(row)];
}

std::string RowMemory::text(int selection, int row) const
{
    return num::strSingle(value(selection, row));
}

} // namespace velmora::forces
