#pragma once
// A source's voice on an OpenAL device: its own AL source for the main clip, and
// one-shots borrowed from the backend's pool. Positions come from the device itself.
#include "platform/audio/AudioVoice.h"
#include "platform/audio/OpenALBufferCache.h"
#include "platform/audio/OpenALOneShotPool.h"
#include "platform/audio/OpenALSource.h"

class OpenALVoice : public AudioVoice {
public:
    OpenALVoice(OpenALBufferCache& buffers, OpenALOneShotPool& shots);
    ~OpenALVoice() override;

    void Apply(const VoiceSettings& settings) override;
    void Play(std::shared_ptr<const AudioClip> clip, double offset) override;
    void Stop() override;
    void Pause(bool paused) override;
    bool paused() const override { return paused_; }
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) override;

    bool clipActive() const override { return main_.active(); }
    double time() const override { return main_.offset(); }
    void time(double seconds) override { main_.offset(seconds); }
    int oneShotCount() const override { return shots_.Count(this); }

private:
    bool hold() const { return paused_ || settings_.held; }
    void Rehold();

    OpenALBufferCache& buffers_;
    OpenALOneShotPool& shots_;
    OpenALSource main_;
    std::shared_ptr<const AudioClip> clip_;   // kept while its buffer is attached
    VoiceSettings settings_;
    bool paused_ = false;
};
