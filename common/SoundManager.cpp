/*
 * Plays music, effects and loops through three audio sources on this component's object. Init must
 * run first: until it creates the sources, the methods that use them do nothing. Play methods get
 * their clip from LoadClip, which goes through the ResManager cache, and test the mute flag before
 * starting a sound.
 */
#include "common/SoundManager.h"

#include "platform/audio/AudioClipLoader.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "progress/SetManager.h"
#include "common/MusicName.h"
#include "common/ResManager.h"

void SoundManager::Init() {
    Instance = this;
    if (btnAudioSource) return;   // already started
    // Must come before the first clip is loaded, which happens in PlayBGM below.
    RegisterAudioClipLoader();
    musicAudioCSource = AddSource(true);
    btnAudioSource = AddSource(false);
    loopAudioSource = AddSource(false);
    if (SetManager* settings = SetManager::Instance) {
        settings->audioList.emplace_back(btnAudioSource);
        settings->audioList.emplace_back(musicAudioCSource);
    }
    mute = SetManager::Instance ? SetManager::Instance->SoundMute() : Set::Read().mute;
    if (mute) StopBGM();
    // Called even when muted: the clip is then set but not started, so PlayBGM() has music to play
    // once sound is back on.
    PlayBGM(MusicName::BGM0);
}

AudioSource* SoundManager::AddSource(bool loop) {
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake(false);
    source->loop(loop);
    source->volume(1.0f);
    return source;
}

std::shared_ptr<AudioClip> SoundManager::LoadClip(const std::string& name) const {
    std::shared_ptr<AudioClip> clip;
    // With the default folder, "BGM0" is requested as "Sounds/BGM0". The cache remembers a miss,
    // but the error below is logged on every request.
    if (ResManager* res = ResManager::Instance)
        clip = res->Load<AudioClip>(ResDir + name);
    else
        Debug::LogError("SoundManager: no resource cache to load " + ResDir + name);
    if (!clip) Debug::LogError(kMissingClip);
    return clip;
}

void SoundManager::PlayAudio(const std::string& name) {
    // Checked before loading, so a muted effect neither fetches a clip nor logs a missing one.
    if (mute || !btnAudioSource) return;
    if (auto clip = LoadClip(name)) {
        btnAudioSource->clip(std::move(clip));
        btnAudioSource->Play();
    }
}

void SoundManager::PlayAudio(const std::string& name, Vector3 pos) {
    if (mute) return;
    if (auto clip = LoadClip(name)) AudioSource::PlayClipAtPoint(std::move(clip), pos);
}

void SoundManager::PlayLoopAuido(const std::string& name) {
    if (mute || !loopAudioSource) return;
    if (auto clip = LoadClip(name)) {
        // Set again on each start because StopLoopAudio turns looping off.
        loopAudioSource->loop(true);
        loopAudioSource->clip(std::move(clip));
        loopAudioSource->Play();
    }
}

void SoundManager::StopLoopAudio() {
    if (!loopAudioSource) return;
    loopAudioSource->loop(false);
    loopAudioSource->Stop();
}

void SoundManager::PlayBGM(const std::string& name) {
    if (!musicAudioCSource) return;
    if (auto clip = LoadClip(name)) musicAudioCSource->clip(std::move(clip));
    // Also reached when the new clip was missing, in which case the clip already set is played.
    if (!mute) musicAudioCSource->Play();
}

void SoundManager::PlayBGM() {
    if (!musicAudioCSource || !musicAudioCSource->clip()) return;
    if (mute)
        musicAudioCSource->Stop();
    else
        musicAudioCSource->Play();
}

void SoundManager::StopBGM() {
    if (!musicAudioCSource) return;
    // With the clip gone, PlayBGM() does nothing until PlayBGM(name) sets another; Mute(true)
    // keeps it instead.
    musicAudioCSource->clip(nullptr);
    musicAudioCSource->Stop();
}

void SoundManager::Mute(bool value) {
    mute = value;
    // Unmuting only changes the flag, so the caller must use PlayBGM() to bring the music back.
    if (value && musicAudioCSource) musicAudioCSource->Stop();
}

float SoundManager::BGMVolume() const { return musicAudioCSource ? musicAudioCSource->volume() : 0.0f; }

void SoundManager::BGMVolume(float value) {
    if (musicAudioCSource) musicAudioCSource->volume(value);
}

bool SoundManager::isBGMPlaying() const { return musicAudioCSource && musicAudioCSource->isPlaying(); }

void SoundManager::StopBtnSource() {
    if (btnAudioSource) btnAudioSource->Stop();
}
