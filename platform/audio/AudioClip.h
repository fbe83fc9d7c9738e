#pragma once
// A decoded sound: PCM frames held as interleaved floats in -1..1 (frame-major:
// L R L R … for stereo). Plain data with no engine ties, so loaders, mixers and
// tools can all share it.
#include <functional>
#include <span>
#include <string>
#include <vector>

class AudioClip {
public:
    AudioClip() = default;
    // `interleaved` holds channels × frames values. Values outside -1..1 are
    // clamped and non-finite ones become silence, so the range holds for every clip.
    // Throws std::invalid_argument for channels < 1, frequency < 1, or a sample count
    // that is not a whole number of frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved);
    // A clip whose samples `decode` produces on their first read (channels × frames
    // values, clamped like the constructor's): a clip that is only ever timed, as under
    // the silent backend, never pays for decoding. Throws like the constructor above.
    using Decode = std::function<std::vector<float>()>;
    AudioClip(std::string name, int channels, int frequency, int frames, Decode decode);

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames per channel.
    int samples() const { return frames_; }
    // Seconds.
    float length() const {
        return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
    }

    // The interleaved sample data (channels() × samples() values).
    std::span<const float> data() const { return Samples(); }
    float sample(int frame, int channel) const {
        return Samples()[static_cast<size_t>(frame) * static_cast<size_t>(channels_) + static_cast<size_t>(channel)];
    }

    // Copies interleaved frames starting at `offsetSamples` into `out` (whole frames;
    // out.size() / channels() of them). Reading wraps around the clip's end, as a
    // looping source does. False, with `out` untouched, for an empty clip or an
    // offset outside the clip.
    bool GetData(std::span<float> out, int offsetSamples) const;
    // Overwrites frames starting at `offsetSamples` with `in` (interleaved, whole
    // frames), wrapping around the end; values are clamped like the constructor's.
    bool SetData(std::span<const float> in, int offsetSamples);

private:
    const std::vector<float>& Samples() const {
        if (decode_) DecodeNow();
        return data_;
    }
    void DecodeNow() const;

    std::string name_;
    int channels_ = 0;
    int frequency_ = 0;
    int frames_ = 0;
    mutable Decode decode_;   // set until the samples are first read
    mutable std::vector<float> data_;
};
