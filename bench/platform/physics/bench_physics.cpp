/*
 * Times the physics world directly, without the engine's frame around it: a step with rays, a step
 * among still boxes with a region query, and a lone ray. Each benchmark builds its own traffic,
 * which resets the shared engine when it is made and again when it goes, so two of them must not
 * be alive at once. The two stepping benchmarks reverse the cars every 100 steps to keep them near
 * the volumes.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {
// A four-lane road of traffic: 20 cars in lanes, 10 trigger volumes spread along it, and
// 10 look-ahead rays, as one run's step sees them.
struct Traffic {
    std::vector<Rigidbody*> cars;

    Traffic() {
        Debug::console(false);
        Engine::Get().Reset();
        for (int i = 0; i < 20; ++i) {
            auto* go = GameObject::Create("car" + std::to_string(i));
            // Lane centres are -5.25, -1.75, 1.75 and 5.25, with five rows 12 apart. Car 6 gets
            // lane 6 % 4 = 2, so x = 1.75, and row 6 / 4 = 1, so z = 12.
            go->transform()->position({(i % 4) * 3.5f - 5.25f, 0.75f, (i / 4) * 12.0f});
            go->AddComponent<BoxCollider>()->size({2.0f, 1.5f, 4.5f});
            auto* rb = go->AddComponent<Rigidbody>();
            // Speeds run from 15 to 19, and the five cars of a lane all differ, so their gaps keep
            // changing.
            rb->velocity({0, 0, 15.0f + static_cast<float>(i % 5)});
            cars.push_back(rb);
        }
        for (int i = 0; i < 10; ++i) {
            auto* go = GameObject::Create("volume" + std::to_string(i));
            // Ten volumes at z = 0 to 72. At 14 wide each spans all four lanes, as the outermost
            // car sides are at 6.25.
            go->transform()->position({0, 1, i * 8.0f});
            auto* box = go->AddComponent<BoxCollider>();
            box->size({14, 4, 3});
            box->isTrigger(true);
        }
    }
    ~Traffic() { Engine::Get().Reset(); }

    // Keeps the traffic on the stretch of road the volumes cover.
    void TurnBackNow() {
        for (Rigidbody* rb : cars) rb->velocity(-rb->velocity());
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Traffic traffic;
    PhysicsWorld& world = PhysicsWorld::Get();
    int steps = 0;
    int hits = 0;
    for (auto _ : state) {
        world.FixedStep();
        for (int r = 0; r < 10; ++r) {
            RaycastHit hit;
            Vector3 origin = traffic.cars[static_cast<size_t>(r)]->position();
            hits += Physics::Raycast(origin, {0, 0, 1}, 60.0f, Physics::DefaultRaycastLayers, &hit) ? 1 : 0;
        }
        if (++steps % 100 == 0) traffic.TurnBackNow();
    }
    benchmark::DoNotOptimize(hits);
    // The mean number of the ten rays that hit, so between 0 and 10.
    state.counters["hits/step"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(steps));
}
BENCHMARK(BM_PhysicsStep);

// The same traffic between 200 barriers that never move, each a box under a post, and one
// region query per step: what does not move should cost little.
void BM_PhysicsStepBetweenBarriers(benchmark::State& state) {
    Traffic traffic;
    for (int i = 0; i < 200; ++i) {
        Transform* post = GameObject::Create("post")->transform();
        // Odd posts stand at x = 9 and even ones at -9, a pair every 2 units: post 5 lands at z =
        // 4. The spacing equals the barrier's length, so each side forms an unbroken row outside
        // the lanes.
        post->position({i % 2 ? 9.0f : -9.0f, 0, (i / 2) * 2.0f});
        auto* go = GameObject::Create("barrier");
        go->transform()->SetParent(post, false);
        go->AddComponent<BoxCollider>()->size({0.5f, 1.0f, 2.0f});
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    int steps = 0;
    size_t found = 0;
    for (auto _ : state) {
        world.FixedStep();
        found += Physics::OverlapBounds(Bounds(traffic.cars[0]->position(), {20, 4, 60})).size();
        if (++steps % 100 == 0) traffic.TurnBackNow();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_PhysicsStepBetweenBarriers);

void BM_Raycast(benchmark::State& state) {
    Traffic traffic;
    PhysicsWorld::Get().FixedStep();
    for (auto _ : state) {
        RaycastHit hit;
        // At x = 0 the ray runs between the two middle lanes, whose cars reach only to 0.75 from
        // the centre, but its path crosses the trigger volumes.
        benchmark::DoNotOptimize(Physics::Raycast({0, 0.75f, -10}, {0, 0, 1}, 100.0f, Physics::DefaultRaycastLayers, &hit));
    }
}
BENCHMARK(BM_Raycast);
}  // namespace

BENCHMARK_MAIN();
