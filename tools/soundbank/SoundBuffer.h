#pragma once
// A clip being synthesised: interleaved float frames plus whether it loops. In a
// looping buffer everything wraps — a note or echo tail that runs past the end
// continues at the start — so the loop seam is sample-exact by construction.
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "tools/soundbank/Dsp.h"

namespace sb {

class SoundBuffer {
public:
    SoundBuffer(int frames, int channels, bool loop);

    int frames() const { return frames_; }
    int channels() const { return channels_; }
    bool loop() const { return loop_; }
    float at(int frame, int channel) const { return data_[Index(frame) + static_cast<size_t>(channel)]; }

    // Adds a mono value at `frame`, spread over the channels with an equal-power pan
    // (-1 left … +1 right; ignored for mono). Looping buffers wrap the frame; one-shot
    // buffers drop frames outside 0..frames-1.
    void Add(long frame, float value, float pan = 0.0f);
    void AddStereo(long frame, float left, float right);

    // Renders a voice of `length` frames starting at `start`: fn(i, t) gives the
    // sample for its i-th frame, t = i in seconds.
    template <class F>
    void Voice(long start, int length, float pan, F&& fn) {
        const auto [l, r] = PanGains(pan);
        for (int i = 0; i < length; ++i) {
            const float v = fn(i, Seconds(i));
            if (channels_ == 1) Add(start + i, v);
            else AddStereo(start + i, v * l, v * r);
        }
    }

    // Runs a stateful per-frame effect in place: fn(frameIndex, float* frame). On a
    // looping buffer it first runs once over the loop without writing, so filter and
    // echo state arrive at frame 0 as they would after the end — the effect stays
    // seamless across the seam.
    template <class F>
    void Process(F&& fn) {
        if (loop_) {
            std::vector<float> scratch(static_cast<size_t>(channels_));
            for (int i = 0; i < frames_; ++i) {
                for (int c = 0; c < channels_; ++c) scratch[static_cast<size_t>(c)] = at(i, c);
                fn(i, scratch.data());
            }
        }
        for (int i = 0; i < frames_; ++i) fn(i, &data_[Index(i)]);
    }

    // Adds `other` (same channel count, or mono into stereo) at frame `at`.
    void Mix(const SoundBuffer& other, long at, float gain);
    void Scale(float gain);
    float Peak() const;
    // Scales so the loudest sample sits at `peak` (nothing happens to silence).
    void Normalize(float peak);
    // Short fades at a one-shot's edges, so it never starts or stops on a step.
    void FadeEdges(float inSeconds, float outSeconds);
    // The last step of every recipe: edge fades for one-shots (a loop's edges meet
    // each other and stay untouched), then normalisation to `peak`.
    void Finish(float peak);

    AudioClip ToClip(std::string name) const;

private:
    size_t Index(int frame) const { return static_cast<size_t>(frame) * static_cast<size_t>(channels_); }
    static std::pair<float, float> PanGains(float pan);
    // Where `frame` lands, or -1 when a one-shot buffer drops it.
    long Slot(long frame) const;

    int frames_;
    int channels_;
    bool loop_;
    std::vector<float> data_;
};

}  // namespace sb
