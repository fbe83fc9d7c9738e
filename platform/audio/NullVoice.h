#pragma once
// A voice that plays into silence but keeps exact time: the main clip's position, loop
// wrap-around, pitch, pauses, and when each one-shot ends.
#include <functional>
#include <vector>

#include "platform/audio/AudioVoice.h"
#include "platform/audio/Playhead.h"

class NullVoice : public AudioVoice {
public:
    // Seconds of real time; playback advances as it does.
    using Clock = std::function<double()>;
    explicit NullVoice(Clock clock);

    void Apply(const VoiceSettings& settings) override;
    void Play(std::shared_ptr<const AudioClip> clip, double offset) override;
    void Stop() override;
    void Pause(bool paused) override;
    bool paused() const override { return paused_; }
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override;

    bool clipActive() const override;
    double time() const override;
    void time(double seconds) override;
    int oneShotCount() const override;

private:
    bool hold() const { return paused_ || settings_.held; }
    void Rehold(double now);
    void DropFinishedShots(double now);

    Clock clock_;
    Playhead main_;
    std::vector<Playhead> shots_;
    VoiceSettings settings_;
    bool paused_ = false;
};
