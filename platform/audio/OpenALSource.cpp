/*
 * Wraps one AL source id, where 0 stands for no source. If none could be generated, or the object
 * was moved from, calls do nothing and active() is false. State is asked of AL each time instead
 * of being tracked here, so a clip that reaches its end needs no notification.
 */
#include "platform/audio/OpenALSource.h"

#include <AL/al.h>

#include <algorithm>
#include <utility>

namespace {
// Id 0 reads as stopped, which spares Hold, active and offset a check of their own.
ALint StateOf(ALuint id) {
    ALint state = AL_STOPPED;
    if (id) alGetSourcei(id, AL_SOURCE_STATE, &state);
    return state;
}
}  // namespace

OpenALSource::OpenALSource() {
    ALuint id = 0;
    alGetError();
    alGenSources(1, &id);
    id_ = alGetError() == AL_NO_ERROR ? id : 0;   // out of sources: stays silent
}

OpenALSource::~OpenALSource() {
    if (id_) alDeleteSources(1, &id_);
}

OpenALSource::OpenALSource(OpenALSource&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

OpenALSource& OpenALSource::operator=(OpenALSource&& other) noexcept {
    if (this != &other) {
        if (id_) alDeleteSources(1, &id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void OpenALSource::Apply(const VoiceSettings& s, float gainScale, bool loop) {
    if (!id_) return;
    alSourcef(id_, AL_GAIN, std::max(0.0f, s.gain * gainScale));
    alSourcef(id_, AL_PITCH, std::max(0.0f, s.pitch));
    alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // OpenAL is right-handed and the game's world left-handed: mirror z.
    alSourcei(id_, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    // Being relative to the listener, a non-spatial source at the origin stays centred however the
    // listener moves.
    if (s.spatial)
        alSource3f(id_, AL_POSITION, s.position.x, s.position.y, -s.position.z);
    else
        alSource3f(id_, AL_POSITION, 0.0f, 0.0f, 0.0f);
}

void OpenALSource::Start(unsigned buffer, double offset, bool held) {
    if (!id_) return;
    // AL rejects a buffer change on a playing or paused source, so stop it first.
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer));
    if (!buffer) return;
    // An offset set on a stopped source takes effect at the next alSourcePlay.
    alSourcef(id_, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
    alSourcePlay(id_);
    if (held) alSourcePause(id_);
}

void OpenALSource::Stop() {
    if (!id_) return;
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, 0);
}

void OpenALSource::Hold(bool held) {
    ALint state = StateOf(id_);
    if (held && state == AL_PLAYING) alSourcePause(id_);
    // Only a paused source resumes: alSourcePlay on a stopped one would replay a finished clip
    // from the start.
    if (!held && state == AL_PAUSED) alSourcePlay(id_);
}

bool OpenALSource::active() const {
    ALint state = StateOf(id_);
    return state == AL_PLAYING || state == AL_PAUSED;
}

double OpenALSource::offset() const {
    ALfloat seconds = 0;
    if (active()) alGetSourcef(id_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALSource::offset(double seconds) {
    if (active()) alSourcef(id_, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
}
