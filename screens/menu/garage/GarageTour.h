#pragma once
// The garage's idle camera tour: its own camera dollies slowly round the car, rising and
// sinking, with a fade from black as each lap begins. DragCamera starts it after a while
// without input and stops it on the next one; stopping hands the view back through
// `onStop` (the orbit camera shows again).
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

class Image;

class GarageTour : public MonoBehaviour {
public:
    Ref<Transform> focus;         // scene data: the point the tour looks at
    Ref<Image> fade;              // scene data: a full-screen cover faded at each lap
    float radius = 10.0f;         // m from the focus
    float height = 1.8f;          // m above the focus, at the middle of the swing
    float aside = 12;             // degrees the view turns right of the focus (the car stands left)
    float swing = 0.7f;           // m the camera rises and sinks
    float degreesPerSecond = 9;   // the dolly's speed round the car
    float fadeTime = 0.8f;        // s of each fade from black

    std::function<void()> onStop;

    bool Playing() const { return playing_; }
    // Shows the tour camera and starts a lap from where the orbit camera stood (`fromYaw`).
    void Play(float fromYaw);
    // Hides the tour camera, clears the fade and calls onStop.
    void Stop();

    void LateUpdate() override;

private:
    void Pose();
    bool playing_ = false;
    float angle_ = 0;   // degrees round the focus
    float time_ = 0;    // s since the tour began
    float lapTime_ = 0; // s since the lap began
};
