#include "formulas/window/memory.h"

namespace velmora::formulas {

double SolverMemory::field(int row, int key) const
{
    if (!rowInRange(row) || !keyInRange(key))
        return 0.0;
    return field_[static_cast<std::size_t>(row)][static_cast<std::size_t>(key)];
}

void SolverMemory::setField(int row, int key, double value)
{
    if (!rowInRange(row) || !keyInRange(key))
        return;
    field_[static_cast<std::size_t>(row)][static_cast<std::size_t>(key)] = value;
}

std::int64_t SolverMemory::selection(int key) const
{
    if (!keyInRange(key))
        return -1;
    return selection_[static_cast<std::size_t>(key)];
}

void SolverMemory::setSelection(int key, std::int64_t row)
{
    if (!keyInRange(key))
        return;
    selection_[static_cast<std::size_t>(key)] = row;
}

void SolverMemory::resetForOpen()
{
    for (int key = 0; key <= 255; ++key) {
        for (int row = 0; row <= 4; ++row)
            field_[static_cast<std::size_t>(row)][static_cast<std::size_t>(key)] = 0.0;
        selection_[static_cast<std::size_t>(key)] = -1;
    }
    selection_[0] = 5;
}

} // namespace velmora::formulas
