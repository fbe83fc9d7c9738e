/*
 * Hands play and stop requests to the sound service, doing nothing when there is none.
 */
#include "screens/UiSound.h"

#include "common/SoundManager.h"

void UiSound::Play(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance) sound->PlayAudio(name);
}

void UiSound::StopEffects() {
    if (SoundManager* sound = SoundManager::Instance) sound->StopBtnSource();
}
