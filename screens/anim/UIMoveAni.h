#pragma once
// Scrolls the HUD time box's backgrounds upward while time is being added: each moves
// 50 units a second of game time along its own up axis, and one that passes local y
// 125.5 starts again at (0, −300.5, 0). Enabling the component shows every background,
// disabling it hides them.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Transform;

class UIMoveAni : public MonoBehaviour {
public:
    std::vector<Ref<Transform>> BGs;   // scene data

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAll(bool show);
};
