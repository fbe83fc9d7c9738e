#pragma once
// One OpenAL source, owned. Ids are plain unsigned ints so no header outside the
// OpenAL backend's own .cpp files needs the OpenAL headers.
#include "platform/audio/AudioVoice.h"

class OpenALSource {
public:
    OpenALSource();   // needs the backend's context to be current
    ~OpenALSource();
    OpenALSource(OpenALSource&& other) noexcept;
    OpenALSource& operator=(OpenALSource&& other) noexcept;
    OpenALSource(const OpenALSource&) = delete;
    OpenALSource& operator=(const OpenALSource&) = delete;

    // Gain (times `gainScale`), pitch, placement; loops only when `loop`.
    void Apply(const VoiceSettings& settings, float gainScale, bool loop);
    // Plays `buffer` from `offset` seconds (paused there at once when `held`).
    void Start(unsigned buffer, double offset, bool held);
    // Stops and lets go of the buffer.
    void Stop();
    void Hold(bool held);

    // Playing or paused; a source that reached its end is neither.
    bool active() const;
    double offset() const;
    void offset(double seconds);

private:
    unsigned id_ = 0;
};
