/*
 * Moves traffic cars between a waiting and an on-road list, so that spawning reuses objects built
 * by Init. GetAICar takes a car out of the waiting list and HideAICar puts it back. The
 * constructor exposes Init and HideAICar through TrafficLink, whose callers need no reference to
 * the pool.
 */
#include "run/road/PoolW.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/math/Random.h"
#include "run/traffic/TrafficLink.h"

PoolW::PoolW() {
    Instance = this;
    // The handles read null once this scene's pool is gone, so a late call does nothing.
    TrafficLink::hideAICar = [](GameObject* car) {
        if (PoolW::Instance) PoolW::Instance->HideAICar(car);
    };
    TrafficLink::initPool = [](const std::vector<Template>& templates, int32_t count) {
        if (PoolW::Instance)
            PoolW::Instance->Init(templates, count);
        else
            Debug::LogError("PoolW: the run scene has no traffic pool; the road stays empty");
    };
}

void PoolW::Init(const std::vector<Template>& templates, int32_t aiNum_) {
    for (auto* list : {&caraiActive, &caraiNoActive})
        for (const Ref<CarAI>& car : *list)
            if (car) Destroy(car->gameObject());
    caraiActive.clear();
    caraiNoActive.clear();
    aiNum = aiNum_;

    for (const Template& t : templates) {
        for (int32_t i = 0; i < kCopiesPerTemplate; ++i) {
            GameObject* go = Instantiate(t);
            if (!go) continue;
            // Switched off before anything else, so a new copy waits inactive until GetAICar picks
            // it.
            go->SetActive(false);
            CarAI* car = go->GetComponent<CarAI>();
            if (!car) {
                Debug::LogError("PoolW: the traffic template '" + t.name + "' has no CarAI; it is left out");
                Destroy(go);
                // Further copies of the same template would lack the component too, so move on to
                // the next template.
                break;
            }
            caraiNoActive.emplace_back(car);
        }
    }
}

CarAI* PoolW::GetAICar() {
    // Handles of destroyed cars read null; dropping them first means the draw below can only land
    // on a live car.
    std::erase_if(caraiNoActive, [](const Ref<CarAI>& c) { return !c; });
    if (caraiNoActive.empty()) {
        Debug::LogWarning("PoolW: no traffic car is waiting in the pool; the spawn attempt places none");
        return nullptr;
    }
    // The upper bound is exclusive: with 12 cars waiting the index is 0..11.
    const int32_t index = Random::Range(0, static_cast<int32_t>(caraiNoActive.size()));
    Ref<CarAI> car = caraiNoActive[static_cast<size_t>(index)];
    caraiNoActive.erase(caraiNoActive.begin() + index);
    caraiActive.push_back(car);
    car->gameObject()->SetActive(true);
    return car;
}

void PoolW::HideAICar(GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    // Matches the object that carries the CarAI itself. A car already returned is no longer in
    // this list, so a repeated call cannot enter it twice in the waiting list.
    for (auto it = caraiActive.begin(); it != caraiActive.end();) {
        if (*it && (*it)->gameObject() == obj) {
            caraiNoActive.push_back(*it);
            it = caraiActive.erase(it);
        } else {
            ++it;
        }
    }
}
