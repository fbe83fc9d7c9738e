/*
 * Changes the settings one at a time: a setter updates the copy in `set`, writes the key and
 * flushes it. Muting goes on to the registered audio sources, while the mirrors are stored by
 * UseMirrors and shown by a separate call to SetUseMirrors. Instance points at the manager built
 * last.
 */
#include "progress/SetManager.h"

#include <string>

#include "platform/core/Debug.h"
#include "progress/Prefs.h"

SetManager* SetManager::Instance = nullptr;

SetManager::SetManager() : set(Set::Read()) { Instance = this; }

SetManager::~SetManager() {
    // A manager destroyed after a newer one was built must leave the newer one's pointer alone.
    if (Instance == this) Instance = nullptr;
}

void SetManager::StoreMute(bool value) {
    set.mute = value;
    Prefs::SetBool(Set::STR_MUTE, value);
    Prefs::Flush();
}

void SetManager::SoundMute(bool value) {
    StoreMute(value);
    SetMetu(value);
}

void SetManager::SetMetu(bool value) {
    for (const Ref<AudioSource>& source : audioList)
        if (source) source->mute(value);
    StoreMute(value);
}

void SetManager::UseMirrors(bool value) {
    set.useMirrors = value;
    Prefs::SetBool(Set::STR_MIRRORS, value);
    Prefs::Flush();
}

void SetManager::SetUseMirrors(bool b) {
    for (const Ref<GameObject>& mirror : mirrorList)
        if (mirror) mirror->SetActive(b);
}

void SetManager::ControlType(int32_t value) {
    // Tested before anything changes: with 3 control types a value of 3 is refused, and both `set`
    // and the store keep the old one.
    if (!Set::ValidControlType(value)) {
        Debug::LogError("SetManager: control type " + std::to_string(value) + " does not exist; kept " +
                        std::to_string(set.controlType));
        return;
    }
    set.controlType = value;
    Prefs::SetInt(Set::STR_CONTROL, value);
    Prefs::Flush();
}

void SetManager::CameraType(int32_t value) {
    if (!Set::ValidCameraPoint(value)) {
        Debug::LogError("SetManager: camera point " + std::to_string(value) + " does not exist; kept " +
                        std::to_string(set.cameraPoint));
        return;
    }
    set.cameraPoint = value;
    Prefs::SetInt(Set::STR_CAMERA, value);
    Prefs::Flush();
}
