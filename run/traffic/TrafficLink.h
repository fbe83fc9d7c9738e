#pragma once
// What the run controller and the player car need of the traffic: a traffic car's own
// speed, giving a hit car back to the pool, filling the pool and telling the spawner
// anchor about the player at scene start. The
// traffic module fills these in; unset, a traffic car counts as standing still and the
// pool calls do nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

struct TrafficLink {
    // CarAI.speed (m/s) of the traffic car owning `car` (any object of its tree).
    static inline std::function<float(GameObject* car)> carSpeed;
    // PoolW.HideAICar.
    static inline std::function<void(GameObject* car)> hideAICar;
    // SpawnParent.play: the car the spawner anchor serves.
    static inline std::function<void(Behaviour* spawnParent, GameObject* player)> setPlayer;
    // PoolW.Init.
    static inline std::function<void(const std::vector<Template>& templates, int32_t count)> initPool;

    static float CarSpeed(GameObject* car) { return carSpeed && car ? carSpeed(car) : 0.0f; }
    static void HideAICar(GameObject* car) {
        if (hideAICar && car) hideAICar(car);
    }
    static void SetPlayer(Behaviour* spawnParent, GameObject* player) {
        if (setPlayer && spawnParent) setPlayer(spawnParent, player);
    }
    static void InitPool(const std::vector<Template>& templates, int32_t count) {
        if (initPool) initPool(templates, count);
    }
};
