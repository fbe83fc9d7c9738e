#pragma once
// The player car's engine sound: a loop whose pitch follows the revolutions within
// [pitchMin, pitchMax], scaled per gear, plus the car's throttle offset `p`. An upward
// shift dips the volume for a moment, like the clutch going in.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Routine.h"
#include "run/car/CarPartLinks.h"

class LineCarControl;

class LineCarAudio : public LineCarAudioLink {
public:
    // The engine loop the car plays when its template gives none.
    static constexpr const char* kEngineLoop = "EngineLoop";
    static constexpr float kShiftDip = 0.25f;
    // Pitch scale of gears 1 … 5.
    static constexpr float kGearPitch[5] = {0.6f, 0.75f, 0.7f, 0.75f, 0.8f};

    std::shared_ptr<AudioClip> m_AudioClip;   // scene data
    float pitchMultiplier = 1.0f;
    float pitchMin = 1.0f;
    float pitchMax = 2.0f;
    float pitch = 0.0f;
    float wait = 0.1f;   // seconds of the shift dip

    void OnGearChange(int32_t gear, bool up) override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine ShiftDip();
    Ref<LineCarControl> car_;
};
