#pragma once
// A few OpenAL sources shared by every voice's one-shots. When all are busy the oldest
// one-shot gives way: a burst of clicks should not silence the next sound.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OpenALSource.h"

class OpenALOneShotPool {
public:
    explicit OpenALOneShotPool(int size);

    void Play(const void* owner, std::shared_ptr<const AudioClip> clip, unsigned buffer, float volumeScale,
              const VoiceSettings& settings, bool held);
    void Apply(const void* owner, const VoiceSettings& settings);
    void Hold(const void* owner, bool held);
    void Stop(const void* owner);
    int Count(const void* owner) const;
    // Lets go of the clips of one-shots that have ended.
    void Reclaim();

private:
    struct Slot {
        OpenALSource source;
        const void* owner = nullptr;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1;
        uint64_t started = 0;
    };
    void Release(Slot& slot);
    Slot& Free();

    std::vector<Slot> slots_;
    uint64_t next_ = 1;
};
