/*
 * Holds a sound's samples and keeps them finite and within -1..1 on every way in: construction,
 * deferred decoding and SetData. A deferred clip knows its format and length at once but fills
 * data_ only on the first read, even through a const method.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

float Sanitize(float v) {
    // Tested first because clamp would let a NaN through.
    if (!std::isfinite(v)) return 0.0f;
    return std::clamp(v, -1.0f, 1.0f);
}

void CheckFormat(int channels, int frequency) {
    if (channels < 1) throw std::invalid_argument("AudioClip: channels must be at least 1");
    if (frequency < 1) throw std::invalid_argument("AudioClip: frequency must be positive");
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(interleaved)) {
    // Has to precede the modulo below, which would divide by zero for a clip with no channels.
    CheckFormat(channels, frequency);
    if (data_.size() % static_cast<size_t>(channels) != 0)
        throw std::invalid_argument("AudioClip: sample data is not a whole number of frames");
    frames_ = static_cast<int>(data_.size() / static_cast<size_t>(channels));
    for (float& v : data_) v = Sanitize(v);
}

AudioClip::AudioClip(std::string name, int channels, int frequency, int frames, Decode decode)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), frames_(frames), decode_(std::move(decode)) {
    CheckFormat(channels, frequency);
    if (frames < 0) throw std::invalid_argument("AudioClip: negative frame count");
    // Without a decoder the clip is plain silence of the given length.
    if (!decode_) data_.assign(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
}

void AudioClip::DecodeNow() const {
    // Clears decode_ as it takes the decoder, so decoding happens once and whatever the decoder
    // held is released after this statement.
    std::vector<float> decoded = std::exchange(decode_, nullptr)();
    // The frame count was promised up front; a short decode reads as silence.
    decoded.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.0f);
    for (float& v : decoded) v = Sanitize(v);
    data_ = std::move(decoded);
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    const int frames = samples();
    if (frames == 0 || offsetSamples < 0 || offsetSamples >= frames) return false;
    const std::vector<float>& data = Samples();
    const size_t total = data.size();
    size_t src = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    // Drops a trailing partial frame. For a stereo clip of 3 frames read from offset 2 into 5
    // floats, count is 4 and the indices are 4, 5, then 0, 1; the fifth float is left as it was.
    const size_t count = out.size() - out.size() % static_cast<size_t>(channels_);
    for (size_t i = 0; i < count; ++i) {
        out[i] = data[src];
        if (++src == total) src = 0;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    const int frames = samples();
    if (frames == 0 || offsetSamples < 0 || offsetSamples >= frames) return false;
    // Forces a pending decode first; otherwise data_ would still be empty here, and a later decode
    // would overwrite the edit.
    Samples();
    const size_t total = data_.size();
    size_t dst = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
    const size_t count = in.size() - in.size() % static_cast<size_t>(channels_);
    for (size_t i = 0; i < count; ++i) {
        data_[dst] = Sanitize(in[i]);
        if (++dst == total) dst = 0;
    }
    return true;
}
