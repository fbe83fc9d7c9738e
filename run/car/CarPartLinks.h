#pragma once
// The components on the player car that the car itself talks to: its engine sound, the
// driver's hands, the start fly-in camera and the trigger zones around it. Each is an
// abstract component here; the real ones (engine sound, hands, fly-in, score triggers)
// derive from these, so the car finds them on its own object like any other component
// and tests can fit small stand-ins.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

// Engine sound (LineCarAudio).
class LineCarAudioLink : public Behaviour {
public:
    // Throttle pitch offset, eased by the car towards its template `pitch` at full throttle.
    float p = 0.0f;
    // The engine loop.
    Ref<AudioSource> source;
    virtual void OnGearChange(int32_t gear, bool up) = 0;
};

// Driver's hands (HandAniController). ChangeGear starts the shift animation; 0.25 s later
// the hands set the car's `changeGearing`, which starts the body bob.
class HandAniControllerLink : public Behaviour {
public:
    virtual void ChangeGear() = 0;
};

// Start fly-in camera (StartCameraAni): moves the camera into place, then calls
// GameController::StartGame.
class StartCameraAniLink : public Behaviour {
public:
    virtual void StartAni(int32_t cameraPoint) = 0;
};

// A near-miss side trigger (TriggerStar) with its spark marker.
class TriggerStarLink : public Behaviour {
public:
    Ref<GameObject> go;
};

// The car's front contact zone (TriggerStarFont): the traffic cars inside it right now.
class TriggerStarFontLink : public Behaviour {
public:
    std::vector<Ref<GameObject>> cars;
    bool Check(const GameObject* obj) const {
        return obj && std::any_of(cars.begin(), cars.end(), [obj](const Ref<GameObject>& c) { return c.get() == obj; });
    }
};
