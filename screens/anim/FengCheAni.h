#pragma once
// Windmill blades: each turns about its own z axis at 50 degrees a second of game time.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Transform;

class FengCheAni : public MonoBehaviour {
public:
    std::vector<Ref<Transform>> fengche;   // scene data

    void Update() override;
};
