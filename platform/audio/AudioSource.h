#pragma once
// Plays a clip: one main clip (looping or not) and any number of overlapping one-shots.
// Playback runs on real time, so a paused game (time scale 0) keeps its sound going.
// Disabling the source stops it; enabling plays again only with playOnAwake.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class AudioListener;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Changing the clip stops what the source was playing.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void clip(std::shared_ptr<AudioClip> value);

    bool loop() const { return loop_; }
    void loop(bool value);
    // Playback rate: 2 plays twice as fast (and an octave higher). Not below 0.
    float pitch() const { return pitch_; }
    void pitch(float value);
    // 0..1.
    float volume() const { return volume_; }
    void volume(float value);
    // Silent, but playback goes on as if heard.
    bool mute() const { return mute_; }
    void mute(bool value);
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool value) { playOnAwake_ = value; }
    // 0 is heard as is wherever it is; 1 is placed at the transform and fades with the
    // distance to the listener.
    float spatialBlend() const { return spatialBlend_; }
    void spatialBlend(float value);
    // Spatial sources are at full volume up to minDistance and fade as minDistance / d
    // beyond, no further than at maxDistance.
    float minDistance() const { return minDistance_; }
    void minDistance(float value);
    float maxDistance() const { return maxDistance_; }
    void maxDistance(float value);

    // The main clip or a one-shot is sounding (a paused source is not playing).
    bool isPlaying() const;
    // How many sounds the source has going: its main clip and each one-shot.
    int playingVoices() const;
    // Seconds into the main clip. Set before Play, it is where Play starts.
    float time() const;
    void time(float seconds);

    // Starts the clip at time() (0 unless set before), restarting a playing source;
    // a paused source resumes instead.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // Plays `clip` at `position` from a temporary object that removes itself once the
    // clip has finished.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1.0f);

    // Every source in the scene, disabled ones and those on inactive or persistent
    // objects included, in creation order.
    static std::vector<AudioSource*> All();

    // The gain heard now: volume, mute, master volume and mute, and distance together.
    float audibleGain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioModule;
    AudioVoice* Voice();
    // The backend is going away: every source forgets its voice (and what it played).
    static void DropVoices();
    friend class AudioListener;
    // Pushes the settings to the voice at once, so a change lands at the moment it is
    // made rather than at the end of the frame.
    void Refresh();
    static void RefreshAll();
    // The end of the frame: settings to the voice; true when a temporary source is done.
    bool Sync(const AudioListener* listener);
    // Sync for every source, in creation order; the objects of finished temporary ones.
    static void SyncAll(const AudioListener* listener, std::vector<GameObject*>& finished);
    float Gain(const AudioListener* listener) const;
    VoiceSettings Settings(const AudioListener* listener) const;
    bool CanPlay(const char* what) const;
    // Hands the voice settings unless they are the ones it was last given: a voice keeps
    // what it is told, so telling it the same again changes nothing.
    void Push(const VoiceSettings& settings);

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float pitch_ = 1.0f;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    double startTime_ = 0;        // where the next Play starts
    bool temporary_ = false;      // made by PlayClipAtPoint
    std::unique_ptr<AudioVoice> voice_;
    VoiceSettings pushed_;       // what voice_ was last given
    bool pushedKnown_ = false;   // false while voice_ has been given nothing
};
