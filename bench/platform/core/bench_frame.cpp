// Cost of the engine's frame: empty, with 1000 scripted objects, with 1000 waiting routines.
#include <benchmark/benchmark.h>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
// One frame at 60 fps, in nanoseconds.
constexpr int64_t kFrameNs = 16'666'667;

class Spinner : public Behaviour {
public:
    float angle = 0;
    int steps = 0;
    // The rotation is rebuilt from the running angle instead of being multiplied onto the last
    // one. At a delta of 1/60 s the angle grows by 1.5 degrees.
    void Update() override {
        angle += 90.0f * Time::deltaTime();
        transform()->localRotation(Quaternion::Euler(0, angle, 0));
    }
    void FixedUpdate() override { ++steps; }
};

class Sleeper : public Behaviour {};

// Never finishes: after each wait it waits again. At 60 fps 1000 s is about 60,000 frames, so
// nearly every timed frame finds the routine still waiting.
Routine Wait() {
    while (true) co_await WaitForSeconds(1000.0f);
}

// The engine is one shared instance, so whatever an earlier benchmark left in it would be timed
// too.
void Fresh() {
    Debug::console(false);
    Engine::Get().Reset();
}

void BM_EmptyFrame(benchmark::State& state) {
    Fresh();
    for (auto _ : state) Engine::Get().Frame(kFrameNs);
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame1000Objects(benchmark::State& state) {
    Fresh();
    for (int i = 0; i < 1000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    for (auto _ : state) Engine::Get().Frame(kFrameNs);
    // Counts object-frames, so the reported rate is per object.
    state.SetItemsProcessed(state.iterations() * 1000);
    Engine::Get().Reset();
}
BENCHMARK(BM_Frame1000Objects);

void BM_Frame1000WaitingRoutines(benchmark::State& state) {
    Fresh();
    auto* host = GameObject::Create("host")->AddComponent<Sleeper>();
    for (int i = 0; i < 1000; ++i) host->StartCoroutine(Wait());
    for (auto _ : state) Engine::Get().Frame(kFrameNs);
    state.SetItemsProcessed(state.iterations() * 1000);
    Engine::Get().Reset();
}
BENCHMARK(BM_Frame1000WaitingRoutines);
}  // namespace

BENCHMARK_MAIN();
