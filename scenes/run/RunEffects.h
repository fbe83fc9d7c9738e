#pragma once
// The run's show around the player's car, for the eye only: a flickering boost flame
// with a hot core, speed lines streaming past the camera at high speed or under boost,
// at a crash a burst of sparks and a short camera shake, and on a bike the rider hidden
// from the rider's own eye. Built only when the game
// draws; it reads the run and never changes it (its randomness is its own, so a run
// plays the same with or without it).
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

class LineCarControl;

class RunEffects : public Behaviour {
public:
    static constexpr int kSpeedLines = 28;
    static constexpr int kSparks = 36;
    static constexpr float kLinesFromKmh = 140.0f;   // speed lines start showing here
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeMetres = 0.14f;

    void Awake() override;
    void LateUpdate() override;

private:
    struct Spark {
        Ref<GameObject> go;
        Vector3 velocity;
        float life = 0;   // seconds left; 0 = idle
    };
    struct Line {
        Ref<GameObject> go;
        Vector3 offset;   // from the camera, in its axes
    };
    float Noise();   // -1..1, from the effect's own sequence
    void Flame(LineCarControl& car, float dt);
    void Lines(LineCarControl& car, float dt);
    void Crash(LineCarControl& car);
    void Sparks(float dt);
    void Shake(LineCarControl& car, float dt);
    // On a bike, the camera at the rider's eye leaves the rider out.
    void FirstPerson(LineCarControl& car);

    std::vector<Spark> sparks_;
    std::vector<Line> lines_;
    Ref<GameObject> core_;      // the boost flame's hot core, on the car's flame
    bool wasOver_ = false;
    float shakeLeft_ = 0;       // seconds of camera shake to go
    float flicker_ = 0;         // phase of the flame's flicker
    float lineAmount_ = 0;      // 0..1, eased
    uint32_t seed_ = 0x9e3779b9u;
};
