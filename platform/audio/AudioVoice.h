#pragma once
// One AudioSource's presence in a backend: its main clip and the one-shots fired from
// it. The source decides what should play; the voice makes it heard and reports back
// where playback is.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"

// What a voice is told every frame. `gain` already folds in the source's volume and
// mute, the master volume and mute, and the distance to the listener.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // Placed in the world at `position`; otherwise heard from the listener's head.
    bool spatial = false;
    Vector3 position;
    // The listener is paused: everything keeps its place until it resumes.
    bool held = false;

    bool operator==(const VoiceSettings&) const = default;
};

class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    virtual void Apply(const VoiceSettings& settings) = 0;

    // Starts the main clip `offset` seconds in, replacing whatever it played.
    virtual void Play(std::shared_ptr<const AudioClip> clip, double offset) = 0;
    // Silences the main clip and every one-shot.
    virtual void Stop() = 0;
    // Pauses or resumes the main clip and the one-shots together.
    virtual void Pause(bool paused) = 0;
    virtual bool paused() const = 0;
    // Plays `clip` once over anything already playing, scaled by `volumeScale`.
    virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) = 0;

    // The main clip has started and not yet stopped or finished (paused included).
    virtual bool clipActive() const = 0;
    // Seconds into the main clip; 0 when it is not active.
    virtual double time() const = 0;
    virtual void time(double seconds) = 0;
    // One-shots still sounding (or paused mid-way).
    virtual int oneShotCount() const = 0;
};
