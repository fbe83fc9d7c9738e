// Cost of one look of the autopilot's eyes on the real run scene: the query of the road
// around the car, the solids it finds and every ray over them, with the road topped up to
// the pool's limit of cars. Nothing moves while the looks are timed, so each sees the same
// road. "lanes_with_gap" counts the lanes where something is in sight.
#include <benchmark/benchmark.h>

#include "app/RoadScan.h"
#include "bench/run/RunBoot.h"
#include "run/input/InputSystem.h"
#include "run/car/LineCarControl.h"
#include "run/road/RoadSetting.h"

namespace {
constexpr int32_t kFullRoad = 12;
constexpr int kOneStepPerFrame = 50;
// Game seconds of driving before timing, so the spawners have filled the road.
constexpr int kWarmUpSeconds = 20;

void BM_RoadScanLook(benchmark::State& state) {
    RunBoot run(0, ::ModeType::No, 1, kOneStepPerFrame);
    if (!run.ok()) {
        state.SkipWithError(run.error());
        return;
    }
    run.clock.Step(kWarmUpSeconds * kOneStepPerFrame);
    run.TopUpTraffic(kFullRoad);
    run.clock.Step();
    const LineCarControl* car = InputSystem::Instance ? InputSystem::Instance->lineCarControl.get() : nullptr;
    const RoadSetting* road = RoadSetting::Instance.get();
    if (!car || !road) {
        state.SkipWithError("no car on a road");
        return;
    }
    RoadView view;
    for (auto _ : state) {
        RoadScan::Look(*car, road->roadWay, false, true, view);
        benchmark::DoNotOptimize(view.lanes.data());
    }
    int32_t seen = 0;
    for (const RoadView::Lane& lane : view.lanes) seen += lane.gap < RoadView::kOpen ? 1 : 0;
    state.counters["lanes_with_gap"] = seen;
    state.counters["cars"] = RunBoot::CarsOnRoad();
}
BENCHMARK(BM_RoadScanLook)->Unit(benchmark::kNanosecond);
}  // namespace

BENCHMARK_MAIN();
