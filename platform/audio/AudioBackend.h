#pragma once
// Where sound goes: a device (OpenAL) or nowhere at all (the null backend, which still
// keeps time so headless runs and tests see the same playback a player would hear).
#include <memory>

#include "platform/audio/AudioVoice.h"
#include "platform/math/Vector3.h"

// The listening ear for the frame (the active AudioListener, or the origin).
struct ListenerPose {
    Vector3 position;
    Vector3 forward = Vector3::forward();
    Vector3 up = Vector3::up();
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Voices must be gone before the backend that made them.
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
    // Once a frame, after every voice got its settings.
    virtual void Update(const ListenerPose& listener) = 0;
};
