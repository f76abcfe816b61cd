#include "tools/projectiles/engine/memory.h"

namespace velmora::projectiles {

void InputMemory::store(const LaunchInputs &in)
{
    if (n_ >= 0 && n_ < kSlots) {
        slots_[std::size_t(n_)] = {in.v0, in.theta, in.g, in.y0, in.landing, in.mass, in.k};
        return;
    }
    n_ = 0;
}

const MemorySlot &InputMemory::recall()
{
    ++n_;
    if (n_ >= kSlots || n_ < 0)
        n_ = 0;
    return slots_[std::size_t(n_)];
}

} // namespace velmora::projectiles
