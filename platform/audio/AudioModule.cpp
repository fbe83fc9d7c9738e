/*
 * Owns the audio backend and drives it once a frame. Install creates the module or swaps the
 * backend of the existing one, so references to the module stay valid until Uninstall. EndFrame
 * syncs the sources first and then updates the backend with the listener's pose.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioClipLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace {
// Only Uninstall frees it, never static destruction: the engine may tear down objects
// (and their sources' voices) after that has begun, and they still need the backend.
AudioModule* gModule = nullptr;
bool gMasterMute = false;

// Allocated once and not freed, so the name can still be read during static teardown.
std::string& DeviceName() {
    static auto* name = new std::string;
    return *name;
}

std::unique_ptr<AudioBackend> MakeBackend(AudioModule::Backend kind) {
    if (kind == AudioModule::Backend::Null) return std::make_unique<NullAudioBackend>();
    std::string error;
    if (auto device = OpenALBackend::Open(DeviceName(), &error)) return device;
    std::string line = "Audio: " + error + "; the game goes on without sound";
    // A missing device is only a warning when the choice was automatic, but an error when a device
    // was asked for; both fall back to the null backend.
    if (kind == AudioModule::Backend::Auto)
        Debug::LogWarning(line);
    else
        Debug::LogError(line);
    return std::make_unique<NullAudioBackend>();
}
}  // namespace

AudioModule& AudioModule::Install(Backend kind) {
    RegisterAudioClipLoader();
    return Install(MakeBackend(kind));
}

AudioModule& AudioModule::Install(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    if (gModule) {
        gModule->Replace(std::move(backend));
    } else {
        gModule = new AudioModule(std::move(backend));
        Engine::Get().AddModule(gModule);
    }
    return *gModule;
}

void AudioModule::Replace(std::unique_ptr<AudioBackend> backend) {
    // Voices must go before the assignment below destroys the backend that made them.
    AudioSource::DropVoices();
    backend_ = std::move(backend);
}

void AudioModule::Uninstall() {
    if (!gModule) return;
    AudioSource::DropVoices();
    Engine::Get().RemoveModule(gModule);
    delete gModule;
    gModule = nullptr;
}

AudioModule* AudioModule::installed() { return gModule; }

AudioBackend& AudioModule::backend() {
    // Asking for the backend before any Install sets up a silent one.
    if (!gModule) Install(std::make_unique<NullAudioBackend>());
    return *gModule->backend_;
}

bool AudioModule::masterMute() { return gMasterMute; }
void AudioModule::masterMute(bool mute) { gMasterMute = mute; }

const std::string& AudioModule::deviceName() { return DeviceName(); }
// Takes effect when a device is next opened; a running backend keeps its own.
void AudioModule::deviceName(std::string name) { DeviceName() = std::move(name); }

void AudioModule::EndFrame() {
    const AudioListener* listener = AudioListener::current();
    std::vector<GameObject*> finished;
    AudioSource::SyncAll(listener, finished);
    // Finished objects are gathered first and destroyed here, after SyncAll is done with the
    // sources.
    for (GameObject* go : finished) Destroy(go);

    // With no active listener the default pose stands: the origin, with the standard forward and
    // up.
    ListenerPose pose;
    if (listener) {
        const Transform* t = listener->transform();
        pose = {t->position(), t->forward(), t->up()};
    }
    backend_->Update(pose);
}
