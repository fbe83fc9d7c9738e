#pragma once
// Swings an image's colour between two colours, `zq` seconds of game time each way, for
// as long as it is shown.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

class Image;

class ColorAAni : public MonoBehaviour {
public:
    bool add = false;     // swinging towards `tomax`
    float timer = 0;
    Color min;            // scene data
    Color tomax;          // scene data
    float zq = 0.5f;      // seconds of one half swing
    Ref<Image> img;       // scene data

    // true activates its object; false deactivates it and leaves the image white.
    void StartShow(bool show);
    // Named so in the scenes that call it; the engine does not.
    void OnEanbel();

    void Update() override;
};
