// The heat-exchange model alone: one tick, the whole default run (water at
// 400 K against a bath at 50 K, 4,091 ticks to equilibrium), and a run whose
// aluminium follows Debye's law from 4 K (its heat taken from its heat
// content, 6,050 ticks of 1 s).

#include "tools/thermo/engine/exchange.h"

#include <benchmark/benchmark.h>

using namespace velmora::thermo;

namespace {

Inputs defaults()
{
    Body water;
    water.resistance = 4;
    water.cSolid = 0.505f;
    water.latentMelt = 79.847f;
    water.cLiquid = 1.0f;
    water.latentVapor = 598.139f;
    water.cVapor = 0.497f;
    water.melt = 273.15f;
    water.vapor = 373.15f;
    Inputs in;
    in.a = water;
    in.a.t0 = 400;
    in.a.mass = 2;
    in.b = water;
    in.b.t0 = 50;
    in.b.mass = 10;
    in.dt = 0.1f;
    in.area = 0.15f;
    in.span = 750;
    return in;
}

void BM_Tick(benchmark::State &state)
{
    Inputs in = defaults();
    in.a.resistance = 1e5f; // a slow run that does not end while measured
    ExchangeRun run;
    run.start(400, 50);
    for (auto _ : state) {
        Tick t = run.tick(in);
        if (t.ending != Ending::Running)
            run.start(400, 50);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Tick)->Unit(benchmark::kNanosecond);

void BM_DefaultRun(benchmark::State &state)
{
    const Inputs in = defaults();
    ExchangeRun run;
    for (auto _ : state) {
        run.start(400, 50);
        std::size_t ticks = 0;
        while (run.tick(in).ending == Ending::Running)
            ++ticks;
        benchmark::DoNotOptimize(ticks);
    }
}
BENCHMARK(BM_DefaultRun)->Unit(benchmark::kMicrosecond);

void BM_DebyeRun(benchmark::State &state)
{
    Inputs in = defaults();
    in.finite = true;
    in.dt = 1;
    Body &al = in.a;
    al.t0 = 4;
    al.mass = 2;
    al.resistance = 220;
    al.cSolid = al.cLiquid = al.cVapor = 0.242f;
    al.latentMelt = 92.79f;
    al.latentVapor = 2582;
    al.melt = 933.47f;
    al.vapor = 2792;
    al.debye = 380;
    al.variable = true;
    in.b.t0 = 300;
    ExchangeRun run;
    for (auto _ : state) {
        run.start(4, 300);
        std::size_t ticks = 0;
        while (run.tick(in).ending == Ending::Running)
            ++ticks;
        benchmark::DoNotOptimize(ticks);
    }
}
BENCHMARK(BM_DebyeRun)->Unit(benchmark::kMillisecond);

} // namespace
