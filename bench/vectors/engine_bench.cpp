// The vector calculator's recompute with all 24 rows filled, and the grid
// adder's picture with 128 vectors, as data. Goal: each well under a
// millisecond, so every keystroke and pointer move keeps up.

#include "tools/vectors/engine/adder.h"
#include "tools/vectors/engine/calculator.h"
#include "tools/vectors/engine/grid_drawing.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace velmora::vectors;

namespace {

void BM_RecomputeTwentyFourRows(benchmark::State &state)
{
    VectorTable t;
    for (int r = 0; r < kVectorCount; ++r) {
        VectorRow &row = t[static_cast<size_t>(r)];
        row.cells.mag = std::to_string(r + 1.5);
        row.cells.angle = std::to_string(10 + r * 3);
        row.cells.x = std::to_string(r - 12);
        row.cells.y = std::to_string(7 - r);
        row.quadrant = r % 4 + 1;
        row.fromVertical = r % 3 == 0;
        row.entry = r % 2 ? Entry::Components : Entry::MagDirection;
    }
    for (auto _ : state) {
        Resultant res = recompute(t, 5);
        benchmark::DoNotOptimize(res);
    }
}
BENCHMARK(BM_RecomputeTwentyFourRows);

void BM_GridPicture128Vectors(benchmark::State &state)
{
    GridState s;
    for (int i = 0; i < kMaxGridVectors; ++i) {
        pointerMoved(s, 335 + (i * 37) % 300 - 150, 246 + (i * 53) % 400 - 200, 1, 670, 493, Method::HeadToTail);
        addClickedVector(s, 1, 670, 493, Method::HeadToTail);
    }
    // What the window builds at every mouse move, into lists it keeps: both
    // layers, the background to compare with the one already drawn.
    velmora::draw::DrawList back, front;
    for (auto _ : state) {
        gridBackground(back, s, GridOptions{}, 670, 493);
        gridForeground(front, s, GridOptions{}, 1, 670, 493);
        benchmark::DoNotOptimize(back);
        benchmark::DoNotOptimize(front);
    }
}
BENCHMARK(BM_GridPicture128Vectors);

} // namespace
