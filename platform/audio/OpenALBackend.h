#pragma once
// Sound through OpenAL Soft: one AL source per AudioSource, a small shared pool for
// one-shots, one buffer per clip. Distance fading is worked out by the sources
// themselves (OpenAL's own distance model is off); OpenAL places spatial mono clips
// around the listener.
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioBackend.h"

class OpenALBufferCache;
class OpenALOneShotPool;

class OpenALBackend : public AudioBackend {
public:
    // The playback device by name ("" for the system's default). Null, with the
    // reason in `error`, when it does not open.
    static std::unique_ptr<OpenALBackend> Open(const std::string& deviceName, std::string* error = nullptr);
    // A device that plays into memory: Render mixes the next stretch on demand, so
    // tests hear exactly what a player would.
    static std::unique_ptr<OpenALBackend> OpenLoopback(int frequency = 44100, std::string* error = nullptr);
    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    const char* name() const override { return "openal"; }
    std::unique_ptr<AudioVoice> CreateVoice() override;
    void Update(const ListenerPose& listener) override;

    // Loopback only: fills `interleavedStereo` with the next out.size() / 2 frames.
    void Render(std::span<float> interleavedStereo);
    int frequency() const;
    size_t cachedBuffers() const;

    static constexpr int kOneShotSources = 16;

private:
    struct Device;
    explicit OpenALBackend(std::unique_ptr<Device> device);
    void Current() const;

    std::unique_ptr<Device> device_;
    std::unique_ptr<OpenALBufferCache> buffers_;
    std::unique_ptr<OpenALOneShotPool> shots_;
};
