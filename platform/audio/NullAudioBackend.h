#pragma once
// The backend for headless runs, tests and machines without a sound device: nothing is
// heard, but every voice keeps time on the engine's real-time clock (the virtual clock
// when headless), unaffected by the time scale.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/NullVoice.h"

class NullAudioBackend : public AudioBackend {
public:
    // By default the engine's real time since startup.
    explicit NullAudioBackend(NullVoice::Clock clock = {});

    const char* name() const override { return "null"; }
    std::unique_ptr<AudioVoice> CreateVoice() override;
    void Update(const ListenerPose&) override {}

private:
    NullVoice::Clock clock_;
};
