#pragma once
// The settings' single owner: every write stores its key and forces a save, and the mute
// and mirror settings reach the audio sources and mirror objects registered here.
// Registered objects may be destroyed by a scene change; they are skipped (and kept in
// the lists) until their owner clears the list.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "progress/Set.h"

class SetManager {
public:
    static SetManager* Instance;

    // Reads the settings from the store.
    SetManager();
    ~SetManager();
    SetManager(const SetManager&) = delete;
    SetManager& operator=(const SetManager&) = delete;

    Set set;
    // Sources whose mute follows the setting: the sound service's music and effects, the
    // player car's engine.
    std::vector<Ref<AudioSource>> audioList;
    // The rear-view mirror objects of the current run.
    std::vector<Ref<GameObject>> mirrorList;

    bool SoundMute() const { return set.mute; }
    // Stores, then applies to the registered sources (SetMetu).
    void SoundMute(bool value);
    // Mutes or unmutes every registered source that still exists, and stores the setting.
    void SetMetu(bool value);

    bool UseMirrors() const { return set.useMirrors; }
    void UseMirrors(bool value);
    // Shows or hides the registered mirrors that still exist; stores nothing.
    void SetUseMirrors(bool b);

    int32_t ControlType() const { return set.controlType; }
    // A value outside 0 … 2 is refused (logged, nothing stored).
    void ControlType(int32_t value);
    int32_t CameraType() const { return set.cameraPoint; }
    // A value outside 0 … 3 is refused (logged, nothing stored).
    void CameraType(int32_t value);

private:
    void StoreMute(bool value);
};
