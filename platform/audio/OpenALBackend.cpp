/*
 * Owns an OpenAL device and context, plus the buffer cache and one-shot pool that its voices share
 * by reference. Both factories open a device, connect a context and hand the pair to the
 * constructor, which needs that context current to create sources. Later entry points that touch
 * AL call Current first, because AL calls act on whichever context is current. Update is the
 * regular upkeep: it moves the listener, then releases ended one-shots and unused buffers.
 */
#include "platform/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/OpenALBufferCache.h"
#include "platform/audio/OpenALOneShotPool.h"
#include "platform/audio/OpenALVoice.h"

struct OpenALBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;   // loopback devices only
    int frequency = 0;

    // Also cleans up after a half-finished open, hence the null checks. The context is detached
    // before it is destroyed, and destroyed before its device closes, since ALC will not close a
    // device that still has contexts.
    ~Device() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

namespace {
// Null when the library lacks the function, so check before calling.
template <class Fn>
Fn Extension(const char* name) {
    return reinterpret_cast<Fn>(alcGetProcAddress(nullptr, name));
}

void Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

// Makes a context on an opened device and makes it current.
bool Connect(ALCdevice* device, const ALCint* attributes, ALCcontext** context, std::string* error) {
    *context = alcCreateContext(device, attributes);
    // The context is already stored in the caller's Device, so ~Device destroys it even when
    // making it current fails.
    if (!*context || !alcMakeContextCurrent(*context)) {
        Fail(error, "the sound device opened but refused a context");
        return false;
    }
    // Acts on the current context, so it has to follow alcMakeContextCurrent.
    alDistanceModel(AL_NONE);
    return true;
}
}  // namespace

std::unique_ptr<OpenALBackend> OpenALBackend::Open(const std::string& deviceName, std::string* error) {
    auto d = std::make_unique<Device>();
    d->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!d->device) {
        Fail(error, deviceName.empty() ? "no sound device could be opened"
                                       : "the sound device '" + deviceName + "' could not be opened");
        return nullptr;
    }
    if (!Connect(d->device, nullptr, &d->context, error)) return nullptr;
    // No rate was asked for, so read back the one the device runs at.
    alcGetIntegerv(d->device, ALC_FREQUENCY, 1, &d->frequency);
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(d)));
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(int frequency, std::string* error) {
    auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto supported = Extension<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    if (!open || !supported || !render) {
        Fail(error, "this OpenAL has no loopback devices");
        return nullptr;
    }
    auto d = std::make_unique<Device>();
    d->device = open(nullptr);
    if (!d->device) {
        Fail(error, "the loopback device could not be opened");
        return nullptr;
    }
    if (!supported(d->device, frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        Fail(error, "the loopback device cannot render stereo floats at " + std::to_string(frequency) + " Hz");
        return nullptr;
    }
    // Key and value pairs closed by a 0; Render relies on this stereo float layout.
    const ALCint attributes[] = {ALC_FREQUENCY,          frequency,     ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    if (!Connect(d->device, attributes, &d->context, error)) return nullptr;
    d->render = render;
    d->frequency = frequency;
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(std::move(d)));
}

OpenALBackend::OpenALBackend(std::unique_ptr<Device> device)
    : device_(std::move(device)),
      buffers_(std::make_unique<OpenALBufferCache>()),
      shots_(std::make_unique<OpenALOneShotPool>(kOneShotSources)) {}

OpenALBackend::~OpenALBackend() {
    // A replacement backend may already be current: free this one's sources and
    // buffers in its own context, then hand the other one back.
    ALCcontext* previous = alcGetCurrentContext();
    Current();
    // Sources go before buffers: AL refuses to delete a buffer that is still attached to a source.
    shots_.reset();
    buffers_.reset();
    // If this context was the current one, none is left current, ready for ~Device to destroy it.
    alcMakeContextCurrent(previous == device_->context ? nullptr : previous);
}

void OpenALBackend::Current() const {
    if (alcGetCurrentContext() != device_->context) alcMakeContextCurrent(device_->context);
}

std::unique_ptr<AudioVoice> OpenALBackend::CreateVoice() {
    Current();
    return std::make_unique<OpenALVoice>(*buffers_, *shots_);
}

void OpenALBackend::Update(const ListenerPose& l) {
    Current();
    // Mirrored in z, as the sources are: OpenAL is right-handed.
    alListener3f(AL_POSITION, l.position.x, l.position.y, -l.position.z);
    const ALfloat orientation[] = {l.forward.x, l.forward.y, -l.forward.z, l.up.x, l.up.y, -l.up.z};
    alListenerfv(AL_ORIENTATION, orientation);
    // Reclaim comes first: it drops the clips of ended one-shots, and a clip with no other holder
    // can then lose its buffer in the same Update.
    shots_->Reclaim();
    buffers_->Collect();
}

void OpenALBackend::Render(std::span<float> interleavedStereo) {
    if (!device_->render) return;
    Current();
    // Counts frames, not floats: a span of 1024 floats asks for 512 stereo frames.
    device_->render(device_->device, interleavedStereo.data(), static_cast<ALCsizei>(interleavedStereo.size() / 2));
}

int OpenALBackend::frequency() const { return device_->frequency; }
size_t OpenALBackend::cachedBuffers() const { return buffers_->size(); }
