#pragma once
// The scene's fixed pool of traffic cars: two inactive copies of each traffic template,
// made once at run start. Spawners take a random waiting car; the trigger behind the player
// and a crash give cars back. It does not run per frame.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "run/traffic/CarAI.h"

class PoolW : public Behaviour {
public:
    static constexpr int32_t kCopiesPerTemplate = 2;

    // The pool of the live run scene (the newest one created).
    static inline Ref<PoolW> Instance;

    std::vector<Ref<CarAI>> caraiActive;     // on the road
    std::vector<Ref<CarAI>> caraiNoActive;   // waiting, inactive
    int32_t aiNum = 0;                       // most cars on the road at once

    // Becomes Instance and answers the run controller's pool calls.
    PoolW();

    // Builds the pool: two inactive copies of each template. Cars of an earlier Init are
    // destroyed. A template without a CarAI on its root is left out (logged).
    void Init(const std::vector<Template>& templates, int32_t aiNum);
    // Activates a random waiting car and moves it to the road list. Null, logged, when no
    // car is waiting (a pool of fewer than six templates can run dry before aiNum).
    CarAI* GetAICar();
    // Deactivates `obj` and moves its car, if it is on the road, back to the waiting list.
    void HideAICar(GameObject* obj);

    int32_t ActiveCount() const { return static_cast<int32_t>(caraiActive.size()); }
};
