#pragma once
// Measurements for judging synthesised clips the way a listener would: what pitch
// dominates, where the energy sits, how loudness moves over time.
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace probe {

// The clip folded to mono (channel average), or one channel of it.
std::vector<float> Mono(const AudioClip& clip);
std::vector<float> Channel(const AudioClip& clip, int channel);
// Frames between two times (seconds), clamped to the signal.
std::span<const float> Slice(const std::vector<float>& x, float from, float to, int rate);

float Rms(std::span<const float> x);
// RMS of consecutive windows of `window` frames.
std::vector<float> Envelope(std::span<const float> x, int window);

// Power spectrum of a Hann-windowed signal, zero-padded to a power of two.
class Spectrum {
public:
    Spectrum(std::span<const float> x, int rate);
    // Frequency of the strongest bin within lo..hi Hz.
    float DominantHz(float lo, float hi) const;
    // Strongest bin power within lo..hi Hz.
    float PeakPower(float lo, float hi) const;
    // Power-weighted mean frequency.
    float CentroidHz() const;
    // Share of the total power within lo..hi Hz.
    float EnergyFraction(float lo, float hi) const;

private:
    size_t Bin(float hz) const;
    std::vector<double> power_;
    double binHz_;
};

}  // namespace probe
