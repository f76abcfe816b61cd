#include "tools/periodic/engine/element_data.h"

#include "platform/num/num.h"

namespace velmora::periodic {

const ElementRecord* recordByRoutine(std::string_view routine)
{
    for (const auto& e : kElements)
        if (routine == e.routine) return &e;
    return nullptr;
}

const ElementRecord* recordByNumber(int atomicNumber)
{
    if (atomicNumber < 1 || atomicNumber > kElementCount) return nullptr;
    return &kElements[static_cast<size_t>(atomicNumber - 1)];
}

const ElementRecord& recordOfTile(const ElementTile& tile)
{
    // Every tile names a record; the engine test checks this for all 110.
    const ElementRecord* r = recordByRoutine(tile.routine);
    return r ? *r : kElements[0];
}

std::optional<int> tileAt(int x, int y)
{
    for (int i = 0; i < kTileCount; ++i)
        if (kTiles[static_cast<size_t>(i)].rect.contains(x, y)) return i;
    return std::nullopt;
}

std::optional<int> tileByName(std::string_view name)
{
    for (int i = 0; i < kTileCount; ++i)
        if (name == kTiles[static_cast<size_t>(i)].tile) return i;
    return std::nullopt;
}

double massAdded(const ElementRecord& record) { return num::val(record.atomicmass); }

std::string listRow(const ElementRecord& record)
{
    std::string name = record.elementsname;
    if (auto p = name.find(" ("); p != std::string::npos && !name.empty() && name.back() == ')') name.erase(p);
    return name + "  - " + record.atomicmass;
}

} // namespace velmora::periodic
