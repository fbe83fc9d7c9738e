#pragma once
// The run scene's anchor: at scene start it places the player's car, makes the run's
// GameController (which it owns for the scene's life) and hands every physics step and
// the end of every frame to it.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

class GameController;
class LineCarControl;

class GamePlay : public Behaviour {
public:
    // The chase mount rides this high above the scene origin and this far behind the car.
    static constexpr float kChaseHeight = 7.0f;
    static constexpr float kChaseDistance = 8.05f;

    static inline Ref<GamePlay> Instance;

    // --- scene data ---
    bool openAiCarLight = true;
    Ref<Behaviour> spawnParent;
    Ref<Transform> CameraFollow3;
    Ref<GameObject> TirggerScoreCar;

    // Set at scene start.
    Vector3 follow;

    // The run of this scene; null before Start.
    const std::shared_ptr<::GameController>& controller() const { return controller_; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    LineCarControl* CreatePlayerCar();
    std::shared_ptr<::GameController> controller_;
};
