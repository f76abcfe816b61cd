// The drag flight-time search alone, on the default launch and on drops that
// stepping one step at a time could never finish.

#include "tools/projectiles/engine/flight.h"

#include <benchmark/benchmark.h>

using namespace velmora::projectiles;

namespace {

void searchFor(benchmark::State &state, LaunchInputs in)
{
    for (auto _ : state) {
        DragSearchResult r = searchDragFlightTime(in, in.v0 < 0 ? -in.v0 : in.v0);
        benchmark::DoNotOptimize(r);
    }
}

void BM_DragSearchDefault(benchmark::State &state)
{
    searchFor(state, LaunchInputs{});
}
BENCHMARK(BM_DragSearchDefault);

void BM_DragSearchTallDrop(benchmark::State &state)
{
    LaunchInputs in;
    in.y0 = 1e9;
    searchFor(state, in);
}
BENCHMARK(BM_DragSearchTallDrop);

void BM_DragSearchNoLanding(benchmark::State &state)
{
    LaunchInputs in;
    in.y0 = 1e300;
    searchFor(state, in);
}
BENCHMARK(BM_DragSearchNoLanding);

} // namespace
