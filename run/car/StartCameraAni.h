#pragma once
// The fly-in that opens a run: a camera on the player car flies along a two-point path
// into the run camera's place (the first leg in 1 s, the second faster), then hands over
// to the run camera, starts the countdown and removes itself. It runs on game time, so a
// pause holds it.
//
// Camera points 0 and 1 have their paths in the scene. The far points have none: their
// fly-in goes straight to the run camera, wherever its mount holds it, so the countdown
// always comes.
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "run/car/CarPartLinks.h"

class StartCameraAni : public StartCameraAniLink {
public:
    // A leg ends once the camera is this close (squared metres) to its point.
    static constexpr float kArrived = 0.001f;
    // Second-leg speed factors: the cockpit path and the others.
    static constexpr int32_t kCockpitSecondLeg = 2;
    static constexpr int32_t kOtherSecondLeg = 4;

    Ref<GameObject> cameraObj;                 // the run camera, hidden during the fly-in
    std::vector<Ref<Transform>> cameraPaths;   // scene data: the path for camera point 0
    std::vector<Ref<Transform>> cameraPaths2;  // scene data: the path for camera point 1
    int32_t index = 0;
    Vector3 currentPos;
    Quaternion currentRot;
    float timer = 0.0f;
    int32_t f = 1;
    int32_t cameraPahtIndex = 0;
    std::vector<Ref<Transform>> currentPath;

    // Starts the fly-in for the run's camera point.
    void StartAni(int32_t cameraPoint) override;
    void Update() override;
    // The fly-in has started and not yet ended.
    bool running() const { return running_; }

private:
    // The first two points of the path for `cameraPoint`; empty when it has fewer.
    std::vector<Ref<Transform>> PathFor(int32_t cameraPoint) const;
    void Finish();
    bool running_ = false;
};
