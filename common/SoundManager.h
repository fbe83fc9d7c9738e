#pragma once
// The game's audio service for runs and screens: one source for music, one for short
// effects (a new effect cuts the one playing), one for a looping effect, and one-shots at
// a world position that overlap freely. Clips are loaded once each through ResManager,
// by the name under ResDir. A missing clip is logged and not played; the caller goes on.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "progress/Set.h"

class SoundManager : public Behaviour {
public:
    static constexpr const char* STR_MUTE = Set::STR_MUTE;
    static constexpr const char* kMissingClip = "路径存在错误";

    // The started service; null until Init.
    static inline Ref<SoundManager> Instance;

    // The stored mute setting as taken at Init; every play operation checks it.
    bool mute = false;
    Ref<AudioSource> btnAudioSource;      // effects: no loop
    Ref<AudioSource> musicAudioCSource;   // music: loops
    Ref<AudioSource> loopAudioSource;     // the looping effect
    std::string ResDir = "Sounds/";       // scene data: folder prefix of the sound assets

    // Once, by the game context: adds the three sources to this object, registers the
    // music and effects sources with the settings (so mute reaches them), takes the
    // stored mute and starts the menu music unless muted.
    void Init();

    void PlayAudio(const std::string& name);
    // Plays once at `pos` from a temporary source.
    void PlayAudio(const std::string& name, Vector3 pos);
    void PlayLoopAuido(const std::string& name);
    void StopLoopAudio();
    // Sets the music (a missing clip keeps the current one) and plays it unless muted.
    void PlayBGM(const std::string& name);
    // With music set: stops it when muted, else plays it.
    void PlayBGM();
    // Clears the music and stops it.
    void StopBGM();

    bool Mute() const { return mute; }
    // Muting also stops the music (the clip stays, for PlayBGM()).
    void Mute(bool value);
    float BGMVolume() const;
    void BGMVolume(float value);
    bool isBGMPlaying() const;
    void StopBtnSource();

private:
    // The clip `ResDir` + name, or null with the error logged.
    std::shared_ptr<AudioClip> LoadClip(const std::string& name) const;
    AudioSource* AddSource(bool loop);
};
