/*
 * Turns clips into plain sample vectors and measures their level and spectrum. Callers extract a
 * mono mix or one channel, may narrow it with Slice, then take its RMS or envelope or build a
 * Spectrum from it. The Spectrum constructor does the costly work once, windowing and
 * transforming, and keeps just the bin powers and bin width. Its queries then scan those stored
 * powers, so several questions about one signal should share one Spectrum.
 */
#include "tests/tools/FrequencyAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace probe {

std::vector<float> Channel(const AudioClip& clip, int channel) {
    std::vector<float> out(static_cast<size_t>(clip.samples()));
    for (int i = 0; i < clip.samples(); ++i) out[static_cast<size_t>(i)] = clip.sample(i, channel);
    return out;
}

std::vector<float> Mono(const AudioClip& clip) {
    std::vector<float> out(static_cast<size_t>(clip.samples()), 0.0f);
    for (int c = 0; c < clip.channels(); ++c)
        for (int i = 0; i < clip.samples(); ++i)
            out[static_cast<size_t>(i)] += clip.sample(i, c) / static_cast<float>(clip.channels());
    return out;
}

// The span points into x, so the vector must outlive it. Times outside the signal clamp to its
// ends, and a reversed range gives an empty span because b is raised to a.
std::span<const float> Slice(const std::vector<float>& x, float from, float to, int rate) {
    const auto clampFrame = [&](float t) {
        return std::clamp<size_t>(static_cast<size_t>(std::max(0.0f, t) * static_cast<float>(rate)), 0, x.size());
    };
    const size_t a = clampFrame(from), b = std::max(a, clampFrame(to));
    return std::span<const float>(x).subspan(a, b - a);
}

float Rms(std::span<const float> x) {
    if (x.empty()) return 0.0f;
    double sum = 0.0;
    for (float v : x) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(x.size())));
}

// A trailing partial window is dropped: 1000 frames with a window of 300 give three values. The
// window must be above zero, or i would not advance.
std::vector<float> Envelope(std::span<const float> x, int window) {
    std::vector<float> out;
    for (size_t i = 0; i + static_cast<size_t>(window) <= x.size(); i += static_cast<size_t>(window))
        out.push_back(Rms(x.subspan(i, static_cast<size_t>(window))));
    return out;
}

namespace {

// In-place radix-2 transform; the length must be a power of two.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Reorders to bit-reversed indices, with j counting from the top bit down: for n = 8, i = 1,
    // 2, 3 gives j = 4, 2, 6. The i < j test swaps a pair once instead of swapping it back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

Spectrum::Spectrum(std::span<const float> x, int rate) {
    // At 44100 Hz, 44100 samples pad to 65536, so a bin is about 0.67 Hz wide. Empty input gives
    // one bin of zero power.
    size_t n = 1;
    while (n < x.size()) n <<= 1;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < x.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                                 static_cast<double>(std::max<size_t>(x.size() - 1, 1)));
        a[i] = x[i] * hann;
    }
    Fft(a);
    // The input is real, so the upper half mirrors the lower and n / 2 + 1 bins suffice.
    power_.resize(n / 2 + 1);
    for (size_t i = 0; i < power_.size(); ++i) power_[i] = std::norm(a[i]);
    binHz_ = static_cast<double>(rate) / static_cast<double>(n);
}

size_t Spectrum::Bin(float hz) const {
    return std::min(power_.size() - 1, static_cast<size_t>(std::max(0.0, std::round(hz / binHz_))));
}

float Spectrum::DominantHz(float lo, float hi) const {
    size_t best = Bin(lo);
    // Both end bins are included, and a tie keeps the lower frequency.
    for (size_t i = Bin(lo); i <= Bin(hi); ++i)
        if (power_[i] > power_[best]) best = i;
    return static_cast<float>(static_cast<double>(best) * binHz_);
}

float Spectrum::PeakPower(float lo, float hi) const {
    double best = 0.0;
    for (size_t i = Bin(lo); i <= Bin(hi); ++i) best = std::max(best, power_[i]);
    return static_cast<float>(best);
}

float Spectrum::CentroidHz() const {
    double weighted = 0.0, total = 0.0;
    for (size_t i = 0; i < power_.size(); ++i) {
        weighted += power_[i] * static_cast<double>(i) * binHz_;
        total += power_[i];
    }
    // Silence has no centroid; 0 avoids dividing by zero.
    return total > 0.0 ? static_cast<float>(weighted / total) : 0.0f;
}

float Spectrum::EnergyFraction(float lo, float hi) const {
    double part = 0.0, total = 0.0;
    for (size_t i = 0; i < power_.size(); ++i) {
        total += power_[i];
        if (i >= Bin(lo) && i <= Bin(hi)) part += power_[i];
    }
    return total > 0.0 ? static_cast<float>(part / total) : 0.0f;
}

}  // namespace probe
