#pragma once
// A time pickup of Timer runs. While the player car is inside it the Timer clock counts up
// and the HUD's time box slides; once the car has left it 50 m behind it hides, so its
// spawner can place it again.
#include "platform/core/Behaviour.h"

class AddTime : public Behaviour {
public:
    static constexpr const char* kTag = "AddTime";
    // How far behind the player car (m) a pickup may fall before it hides.
    static constexpr float kLeftBehind = 50.0f;

    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};
