/*
 * Keeps each source's playback settings and turns them into sound through a voice, made on first
 * use from the current backend. A setter stores its value and calls Refresh, which gathers the
 * fields, the transform and the listener into a VoiceSettings and hands it over through Push.
 * SyncAll repeats that at the end of the frame for active sources, which picks up moved
 * transforms, and collects the objects of temporary sources that have ended. A registry that
 * constructor and destructor maintain lets SyncAll, All and DropVoices reach the sources.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace {
// Never destroyed: the engine may tear its objects down after static destruction began.
std::vector<AudioSource*>& Registry() {
    static auto* all = new std::vector<AudioSource*>;
    return *all;
}
}  // namespace

AudioSource::AudioSource() { Registry().push_back(this); }

AudioSource::~AudioSource() {
    voice_.reset();
    // std::erase keeps the order of the rest, so the registry stays in creation order.
    std::erase(Registry(), this);
}

// Returns a copy, so the caller's loop survives a source being created; the pointers hold only as
// long as their sources live.
std::vector<AudioSource*> AudioSource::All() {
    std::vector<AudioSource*> out;
    for (AudioSource* s : Registry())
        if (s->alive()) out.push_back(s);
    return out;
}

void AudioSource::SyncAll(const AudioListener* listener, std::vector<GameObject*>& finished) {
    // In place, every frame: syncing a source neither makes nor removes one.
    const std::vector<AudioSource*>& sources = Registry();
    // A source that is not active and enabled has nothing to sync: that test, on the source
    // itself, comes before the one that reads its life token. The sources lie all over the
    // heap: ask for the next ones early.
    for (size_t i = 0; i < sources.size(); ++i) {
        if (i + 2 < sources.size()) __builtin_prefetch(sources[i + 2]);
        AudioSource* s = sources[i];
        // Finished objects are only collected: erasing a source here would shift the entries under
        // the index.
        if (s->isActiveAndEnabled() && s->alive() && s->Sync(listener)) finished.push_back(s->gameObject());
    }
}

// clip_ and startTime_ survive, so a later Play works on the next backend, but nothing resumes by
// itself.
void AudioSource::DropVoices() {
    for (AudioSource* s : Registry()) {
        s->voice_.reset();
        s->pushedKnown_ = false;
    }
}

AudioVoice* AudioSource::Voice() {
    if (!voice_) {
        voice_ = AudioModule::backend().CreateVoice();
        // Makes the next Push reach the new voice even if the settings equal those the old one
        // had.
        pushedKnown_ = false;
    }
    return voice_.get();
}

// ---- properties ----

void AudioSource::clip(std::shared_ptr<AudioClip> value) {
    if (value == clip_) return;
    // Stop also clears startTime_, so set the clip first and time() after it.
    Stop();
    clip_ = std::move(value);
}

void AudioSource::loop(bool value) {
    loop_ = value;
    Refresh();
}
void AudioSource::pitch(float value) {
    // With 0 as the first argument, std::max also turns a NaN into 0.
    pitch_ = std::max(0.0f, value);
    Refresh();
}
void AudioSource::volume(float value) {
    volume_ = Mathf::Clamp01(value);
    Refresh();
}
void AudioSource::mute(bool value) {
    mute_ = value;
    Refresh();
}
void AudioSource::spatialBlend(float value) {
    spatialBlend_ = Mathf::Clamp01(value);
    Refresh();
}
void AudioSource::minDistance(float value) {
    minDistance_ = std::max(0.0f, value);
    Refresh();
}
void AudioSource::maxDistance(float value) {
    maxDistance_ = std::max(0.0f, value);
    Refresh();
}

bool AudioSource::isPlaying() const {
    // Looks at the source's own pause only; the listener's pause travels separately as
    // VoiceSettings::held.
    return voice_ && !voice_->paused() && (voice_->clipActive() || voice_->oneShotCount() > 0);
}

int AudioSource::playingVoices() const {
    if (!voice_ || voice_->paused()) return 0;
    return (voice_->clipActive() ? 1 : 0) + voice_->oneShotCount();
}

float AudioSource::time() const {
    return static_cast<float>(voice_ && voice_->clipActive() ? voice_->time() : startTime_);
}

void AudioSource::time(float seconds) {
    double t = std::max(0.0, static_cast<double>(seconds));
    // 88200 samples at 44100 Hz cap the time at 2 s. Without a clip there is no upper bound.
    if (clip_) t = std::min(t, static_cast<double>(clip_->samples()) / clip_->frequency());
    if (voice_ && voice_->clipActive())
        voice_->time(t);
    else
        startTime_ = t;
}

// ---- playback ----

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source ('" + name() + "')");
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("play")) return;
    AudioVoice* v = Voice();
    // Only a paused main clip resumes. If just one-shots are paused, the call goes on and starts
    // the main clip.
    if (v->paused() && v->clipActive()) {
        v->Pause(false);
        return;
    }
    // The settings go first, so the clip does not start with stale gain, pitch or loop.
    Push(Settings(AudioListener::current()));
    v->Play(clip_, startTime_);
    startTime_ = 0;
}

void AudioSource::Stop() {
    if (voice_) voice_->Stop();
    startTime_ = 0;
}

void AudioSource::Pause() {
    // An idle source is left alone, so its voice does not enter the paused state that Play and
    // isPlaying test.
    if (isPlaying()) voice_->Pause(true);
}

void AudioSource::UnPause() {
    if (voice_ && voice_->paused()) voice_->Pause(false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("PlayOneShot was called with no clip ('" + name() + "')");
        return;
    }
    if (!CanPlay("play")) return;
    AudioVoice* v = Voice();
    Push(Settings(AudioListener::current()));
    // volumeScale has no upper limit; only negative values are raised to 0.
    v->PlayOneShot(std::move(oneShot), std::max(0.0f, volumeScale));
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume) {
    if (!clip) return;
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->position(position);
    auto* source = go->AddComponent<AudioSource>();
    source->temporary_ = true;
    // Set directly, as there is nothing to stop yet. Had OnEnable already run in AddComponent, it
    // found no clip, hence the explicit Play below.
    source->clip_ = std::move(clip);
    source->spatialBlend_ = 1.0f;
    source->volume(volume);
    // Inside a scene build the object wakes later, and playOnAwake starts it then.
    if (source->isActiveAndEnabled()) source->Play();
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// ---- the frame ----

float AudioSource::Gain(const AudioListener* listener) const {
    if (mute_ || AudioModule::masterMute()) return 0.0f;
    float gain = volume_ * AudioListener::volume();
    if (spatialBlend_ > 0.0f && listener) {
        float d = Vector3::Distance(transform()->position(), listener->transform()->position());
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        d = std::clamp(d, minDistance_, std::max(minDistance_, maxDistance_));
        // With minDistance 1 and d 4 the fade is 0.25; at blend 0.5 that gives 0.625, and volume
        // 0.8 makes it 0.5. d is 0 only when minDistance_ is 0, and the test then avoids 0 / 0.
        float fade = d > 0.0f ? minDistance_ / d : 1.0f;
        gain *= Mathf::Lerp(1.0f, fade, spatialBlend_);
    }
    return gain;
}

float AudioSource::audibleGain() const { return Gain(AudioListener::current()); }

VoiceSettings AudioSource::Settings(const AudioListener* listener) const {
    VoiceSettings s;
    s.gain = Gain(listener);
    s.pitch = pitch_;
    s.loop = loop_;
    s.spatial = spatialBlend_ > 0.0f;
    s.position = transform()->position();
    s.held = AudioListener::pause();
    return s;
}

void AudioSource::Refresh() {
    // Without a voice or while disabled nothing is sent; Play and PlayOneShot push the current
    // settings themselves.
    if (voice_ && isActiveAndEnabled()) Push(Settings(AudioListener::current()));
}

void AudioSource::Push(const VoiceSettings& settings) {
    if (pushedKnown_ && settings == pushed_) return;
    pushed_ = settings;
    pushedKnown_ = true;
    // Needs a voice: Play and PlayOneShot create it through Voice(), Refresh and Sync test for it.
    voice_->Apply(settings);
}

void AudioSource::RefreshAll() {
    for (AudioSource* s : All()) s->Refresh();
}

bool AudioSource::Sync(const AudioListener* listener) {
    if (!isActiveAndEnabled()) return false;
    if (voice_) Push(Settings(listener));
    // A temporary source that never got a voice counts as finished too, so its object does not
    // linger.
    return temporary_ && !isPlaying();
}
