// Cost of the real run scene at full throttle: one fixed step plus one frame (the clock
// runs at 50 fps, so every frame carries one step), once with the traffic the spawners
// keep on the road and once topped up to the pool's limit of cars. "cars" is the mean
// number of traffic cars on the road during the timed frames.
#include <benchmark/benchmark.h>

#include "bench/run/RunBoot.h"

namespace {
constexpr int32_t kFullRoad = 12;
constexpr int kOneStepPerFrame = 50;
// Game seconds of driving before timing, so the spawners have filled the road.
constexpr int kWarmUpSeconds = 20;

void StepAndFrame(benchmark::State& state, bool fullRoad) {
    RunBoot run(0, ::ModeType::No, 1, kOneStepPerFrame);
    if (!run.ok()) {
        state.SkipWithError(run.error());
        return;
    }
    run.clock.Step(kWarmUpSeconds * kOneStepPerFrame);
    int64_t cars = 0;
    for (auto _ : state) {
        if (fullRoad) run.TopUpTraffic(kFullRoad);
        run.clock.Step();
        cars += RunBoot::CarsOnRoad();
    }
    state.counters["cars"] = static_cast<double>(cars) / static_cast<double>(state.iterations());
}

void BM_RunStepAndFrame(benchmark::State& state) { StepAndFrame(state, false); }
void BM_RunStepAndFrame12Cars(benchmark::State& state) { StepAndFrame(state, true); }
BENCHMARK(BM_RunStepAndFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunStepAndFrame12Cars)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
