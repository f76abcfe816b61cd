#include "tools/forces/engine/dynamic_range.h"

#include "platform/num/num.h"

namespace velmora::forces {

float rowValue(std::string_view text)
{
    return static_cast<float>(num::val(text));
}

float sweptValue(std::string_view startText, std::string_view endText, int sliderValue)
{
    const float s = rowValue(startText);
    const float e = rowValue(endText);
    const float span = e - s;
    const double x = static_cast<double>(sliderValue) * (static_cast<double>(span) / 100) + static_cast<double>(s);
    return static_cast<float>(x);
}

std::string sweptText(std::string_view startText, std::string_view endText, int sliderValue)
{
    return num::strSingle(sweptValue(startText, endText, sliderValue));
}

std::string stepLabel(std::string_view startText, std::string_view endText)
{
    const float span = rowValue(endText) - rowValue(startText);
    return "∆ = " + num::strDouble(static_cast<double>(span) / 100);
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
