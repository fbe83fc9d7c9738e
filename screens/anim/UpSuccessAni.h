#pragma once
// The fly-up of a bought upgrade: from `currentPos` to `targetPos` in 1/3 s of game time,
// then its object switches itself off.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

class UpSuccessAni : public MonoBehaviour {
public:
    Vector3 currentPos;   // scene data: local position at the start
    Vector3 targetPos;    // scene data: local position at the end
    float timer = 0;

    void Show();

    void Update() override;
};
