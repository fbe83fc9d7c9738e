#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"

namespace {
struct ListenerState {
    std::vector<AudioListener*> all;   // creation order
    float volume = 1.0f;
    bool pause = false;
};
// Never destroyed: listeners can outlive static teardown when the engine goes last.
ListenerState& State() {
    static auto* s = new ListenerState;
    return *s;
}
}  // namespace

AudioListener::AudioListener() { State().all.push_back(this); }
AudioListener::~AudioListener() { std::erase(State().all, this); }

float AudioListener::volume() { return State().volume; }
void AudioListener::volume(float value) { State().volume = std::clamp(value, 0.0f, 1.0f); }
bool AudioListener::pause() { return State().pause; }
void AudioListener::pause(bool paused) {
    if (State().pause == paused) return;
    State().pause = paused;
    AudioSource::RefreshAll();   // hold (or release) everything at this moment
}

AudioListener* AudioListener::current() {
    for (AudioListener* l : State().all)
        if (l->alive() && l->isActiveAndEnabled()) return l;
    return nullptr;
}
