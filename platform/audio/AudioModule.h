#pragma once
// Owns the audio backend and, at the end of every frame, hands each source its
// settings (volume, pitch, loop, position, the listener's pause) and removes the
// temporary PlayClipAtPoint objects whose clip has ended.
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"

class AudioModule : public EngineModule {
public:
    enum class Backend { Auto, Null, OpenAL };

    // Installs the module, or swaps its backend (which stops every source), and
    // registers the AudioClip loader. Auto and OpenAL open the sound device; when none
    // opens the game goes on silently on the null backend, with one line in the log.
    static AudioModule& Install(Backend kind = Backend::Auto);
    static AudioModule& Install(std::unique_ptr<AudioBackend> backend);
    // Takes the module out of the frame and closes its device; sources go quiet.
    static void Uninstall();
    // The installed module, or null.
    static AudioModule* installed();
    // What sources play through. Sources used before any Install get the null backend.
    static AudioBackend& backend();

    // Silences everything while time goes on (the window build's --mute).
    static bool masterMute();
    static void masterMute(bool mute);
    static void SetMasterMute(bool mute) { masterMute(mute); }

    // The playback device Auto and OpenAL open; empty for the system's default.
    static const std::string& deviceName();
    static void deviceName(std::string name);

    const char* backendName() const { return backend_->name(); }

    void EndFrame() override;

private:
    explicit AudioModule(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
    void Replace(std::unique_ptr<AudioBackend> backend);

    std::unique_ptr<AudioBackend> backend_;
};
