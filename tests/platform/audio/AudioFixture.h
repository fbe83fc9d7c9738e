#pragma once
// Audio on the null backend over a clean engine: master volume, mute and the
// listener's pause back at their defaults, and clips made to measure.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

class AudioTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A source on its own object, not playing on awake unless asked.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip = nullptr, bool playOnAwake = false);
};

// A mono sine of `hz` lasting `seconds`, sampled at `rate` (silence when hz is 0).
std::shared_ptr<AudioClip> Tone(double seconds, double hz = 0, int rate = 1000, float amplitude = 0.5f);
