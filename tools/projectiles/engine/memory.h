#pragma once

// The simulator's input memory: four slots (a to d) of the seven launch
// inputs, filled in turn as the inputs change.

#include "tools/projectiles/engine/flight.h"

#include <array>
#include <cstdint>
#include <optional>

namespace velmora::projectiles {

// Slot value order: 1 launch speed, 2 angle, 3 gravity, 4 launch height,
// 5 landing height, 6 mass, 7 drag constant (stored at indexes 0 to 6).
using MemorySlot = std::array<double, 7>;

class InputMemory {
public:
    static constexpr int kSlots = 4;

    // The slot number N: 0 slot a ... 3 slot d; 4 (or anything else) means the
    // cycle is full and the next store restarts it.
    std::int64_t n() const { return n_; }
    void setN(std::int64_t n) { n_ = n; }
    // The handlers' advance after a recompute; it never wraps by itself.
    void advance() { ++n_; }

    // Stores the inputs into slot N when N names a slot; otherwise stores
    // nothing and restarts the cycle at 0, so the memory keeps rotating
    // whatever number nested recomputes have pushed N to.
    void store(const LaunchInputs &in);

    // Steps N on for a recall, wrapping past the last slot, and returns the
    // slot to write back into the fields.
    const MemorySlot &recall();

    const MemorySlot &slot(int i) const { return slots_[std::size_t(i)]; }

private:
    std::int64_t n_ = 0;
    std::array<MemorySlot, kSlots> slots_{};
};

} // namespace velmora::projectiles
