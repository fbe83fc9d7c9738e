/*
 * Sums voices into interleaved float samples, then shapes the finished mix. Add, AddStereo and Mix
 * all go through Slot, which wraps or drops the frame, so callers may aim outside the buffer.
 * Nothing is clamped while voices add up; Normalize rescales by the measured peak, which is why
 * Finish has to follow the last voice.
 */
#include "tools/soundbank/SoundBuffer.h"

#include <algorithm>
#include <stdexcept>

namespace sb {

// The max calls matter because data_ is sized before the body's check runs: a negative count would
// otherwise convert to a huge size_t.
SoundBuffer::SoundBuffer(int frames, int channels, bool loop)
    : frames_(frames), channels_(channels), loop_(loop),
      data_(static_cast<size_t>(std::max(frames, 0)) * static_cast<size_t>(std::max(channels, 0)), 0.0f) {
    if (frames < 1 || channels < 1 || channels > 2) throw std::invalid_argument("SoundBuffer: bad shape");
}

std::pair<float, float> SoundBuffer::PanGains(float pan) {
    // Maps pan -1..1 to an angle of 0..pi/2. Pan 0 gives pi/4, so each gain is 0.707 * 1.414 = 1;
    // pan 1 gives 0 and 1.414.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * static_cast<float>(kPi) * 0.25f;
    // Centre keeps unit gain per side, so mono and stereo mixes sit at the same level.
    const float norm = std::sqrt(2.0f);
    return {std::cos(angle) * norm, std::sin(angle) * norm};
}

long SoundBuffer::Slot(long frame) const {
    if (loop_) {
        // A C++ remainder keeps the dividend's sign: with 100 frames, -1 % 100 is -1, and adding
        // 100 lands on 99.
        const long m = frame % frames_;
        return m < 0 ? m + frames_ : m;
    }
    return frame >= 0 && frame < frames_ ? frame : -1;
}

void SoundBuffer::Add(long frame, float value, float pan) {
    const long s = Slot(frame);
    if (s < 0) return;
    float* f = &data_[Index(static_cast<int>(s))];
    if (channels_ == 1) {
        f[0] += value;
        return;
    }
    const auto [l, r] = PanGains(pan);
    f[0] += value * l;
    f[1] += value * r;
}

void SoundBuffer::AddStereo(long frame, float left, float right) {
    const long s = Slot(frame);
    if (s < 0) return;
    float* f = &data_[Index(static_cast<int>(s))];
    if (channels_ == 1) {
        f[0] += 0.5f * (left + right);
        return;
    }
    f[0] += left;
    f[1] += right;
}

void SoundBuffer::Mix(const SoundBuffer& other, long at, float gain) {
    for (int i = 0; i < other.frames(); ++i) {
        if (other.channels() == 1) Add(at + i, other.at(i, 0) * gain);
        else AddStereo(at + i, other.at(i, 0) * gain, other.at(i, 1) * gain);
    }
}

void SoundBuffer::Scale(float gain) {
    for (float& v : data_) v *= gain;
}

float SoundBuffer::Peak() const {
    float peak = 0.0f;
    for (float v : data_) peak = std::max(peak, std::fabs(v));
    return peak;
}

void SoundBuffer::Normalize(float peak) {
    const float current = Peak();
    if (current > 0.0f) Scale(peak / current);
}

void SoundBuffer::FadeEdges(float inSeconds, float outSeconds) {
    const int in = std::min(frames_, Frames(inSeconds));
    const int out = std::min(frames_, Frames(outSeconds));
    for (int i = 0; i < in; ++i)
        for (int c = 0; c < channels_; ++c) data_[Index(i) + static_cast<size_t>(c)] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) {
        const int frame = frames_ - 1 - i;
        for (int c = 0; c < channels_; ++c)
            data_[Index(frame) + static_cast<size_t>(c)] *= static_cast<float>(i) / out;
    }
}

void SoundBuffer::Finish(float peak) {
    // The fade-out is a tenth of the clip, capped at 40 ms: 0.07 s gets 7 ms, 1 s gets 40 ms.
    // Fading first lets Normalize measure the peak that remains.
    if (!loop_) FadeEdges(0.001f, std::min(0.04f, 0.1f * Seconds(frames_)));
    Normalize(peak);
}

AudioClip SoundBuffer::ToClip(std::string name) const { return AudioClip(std::move(name), channels_, kRate, data_); }

}  // namespace sb
