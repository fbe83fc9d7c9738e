// Cost of world pose reads on car-like hierarchies: the root moves, the parts are read.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
// 20 cars of a body, four wheels under it and a part under each wheel.
struct Cars {
    std::vector<Transform*> roots, parts;

    Cars() {
        Debug::console(false);
        Engine::Get().Reset();
        for (int i = 0; i < 20; ++i) {
            Transform* root = GameObject::Create("car")->transform();
            root->position({i * 3.0f, 0, 0});
            Transform* body = GameObject::Create("body")->transform();
            body->SetParent(root, false);
            body->localPosition({0, 0.5f, 0});
            for (int w = 0; w < 4; ++w) {
                Transform* wheel = GameObject::Create("wheel")->transform();
                wheel->SetParent(body, false);
                wheel->localPosition({w % 2 ? 0.8f : -0.8f, -0.3f, w < 2 ? 1.3f : -1.3f});
                Transform* part = GameObject::Create("part")->transform();
                part->SetParent(wheel, false);
                part->localPosition({0.1f, 0, 0});
                parts.push_back(wheel);
                parts.push_back(part);
            }
            roots.push_back(root);
        }
    }
    ~Cars() { Engine::Get().Reset(); }
};

// Each step moves and turns every car once and reads every part's pose three times, as
// the collision world, the driving code and the cockpit each do.
void BM_MovedCarsPartsRead(benchmark::State& state) {
    Cars cars;
    float sum = 0;
    for (auto _ : state) {
        for (Transform* root : cars.roots) {
            root->Translate({0, 0, 0.3f});
            root->Rotate({0, 0.5f, 0});
        }
        for (int read = 0; read < 3; ++read)
            for (Transform* part : cars.parts) sum += part->position().x + part->rotation().y + part->lossyScale().z;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cars.parts.size()));
}
BENCHMARK(BM_MovedCarsPartsRead);
}  // namespace
