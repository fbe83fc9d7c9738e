/*
 * Converts clips to 16-bit buffers and remembers them by clip address. Each entry pairs the buffer
 * with a weak pointer, so the cache does not keep clips alive and can tell when one has gone. Get
 * uploads on a miss, and Collect sweeps out expired entries. Uploads and frees, the destructor's
 * included, need the owning context to be current.
 */
#include "platform/audio/OpenALBufferCache.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// 0.5 becomes 16384 and -1 becomes -32767; clamping first keeps louder samples from overflowing
// int16_t.
int16_t ToPcm16(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// Mono and stereo go up as they are; more channels fold down to stereo (even ones
// left, odd ones right), which is as much as OpenAL plays from one buffer.
ALuint Upload(const AudioClip& clip) {
    const int frames = clip.samples();
    const int channels = clip.channels();
    if (frames == 0) return 0;
    const int outChannels = std::min(channels, 2);
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * outChannels);
    for (int f = 0; f < frames; ++f) {
        for (int out = 0; out < outChannels; ++out) {
            float sum = 0;
            int n = 0;
            // Gathers an average, not a plain sum: with 3 channels, left is (c0 + c2) / 2 and
            // right is c1 alone.
            for (int c = out; c < channels; c += outChannels, ++n) sum += clip.sample(f, c);
            pcm[static_cast<size_t>(f) * outChannels + out] = ToPcm16(sum / static_cast<float>(n));
        }
    }
    ALuint buffer = 0;
    // Clears any earlier error, so the checks below see only this upload's.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, outChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void Free(ALuint buffer) {
    if (buffer) alDeleteBuffers(1, &buffer);
}
}  // namespace

OpenALBufferCache::~OpenALBufferCache() {
    for (auto& [clip, entry] : entries_) Free(entry.buffer);
}

unsigned OpenALBufferCache::Get(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return 0;
    auto it = entries_.find(clip.get());
    if (it != entries_.end()) {
        if (!it->second.clip.expired()) return it->second.buffer;
        Free(it->second.buffer);   // an earlier clip at the same address
        entries_.erase(it);
    }
    ALuint buffer = Upload(*clip);
    // A 0 is stored too, so an empty or failed clip is not tried again while it lives.
    entries_[clip.get()] = Entry{clip, buffer};
    return buffer;
}

void OpenALBufferCache::Collect() {
    std::erase_if(entries_, [](auto& kv) {
        if (!kv.second.clip.expired()) return false;
        Free(kv.second.buffer);
        return true;
    });
}
