// The engine: one loop the game pitches with the revolutions. A four-cylinder
// four-stroke fires four times per engine cycle; at the recorded speed that is 100
// firings a second (3000 rpm), one cycle every 1764 samples. Everything below repeats
// on that cycle except the combustion noise, which repeats on the whole loop.
#include <cmath>
#include <vector>

#include "tools/soundbank/Instruments.h"
#include "tools/soundbank/Recipes.h"

namespace sb {

namespace {

constexpr int kFiringsPerCycle = 4;
constexpr int kFiringPeriod = 441;  // 100 Hz, exact in samples
constexpr int kCycle = kFiringsPerCycle * kFiringPeriod;
constexpr int kCycles = 50;  // 2 s: long enough that the noise never sounds repeated
constexpr float kCycleHz = static_cast<float>(kRate) / kCycle;

float Square(float x) { return x * x; }

// The exhaust's colour: a broad resonance around 420 Hz and a weaker one near 1.1 kHz.
float Formant(float hz) {
    return 0.6f + 0.8f * std::exp(-Square((hz - 420.0f) / 180.0f)) + 0.3f * std::exp(-Square((hz - 1100.0f) / 300.0f));
}

// Kept dark, so the loop still sounds like an engine when played at twice the pitch.
float Rolloff(float hz) { return 1.0f / (1.0f + std::pow(hz / 2000.0f, 4.0f)); }

// Firing orders dominate; half and quarter orders (cylinders not quite matched) add
// the roughness of a real engine.
float OrderWeight(int harmonic) {
    const float order = static_cast<float>(harmonic) / kFiringsPerCycle;
    const float fall = std::pow(order, -0.8f);
    if (harmonic % kFiringsPerCycle == 0) return fall;
    return (harmonic % 2 == 0 ? 0.18f : 0.08f) * fall;
}

std::vector<float> OneCycle(Noise& noise) {
    std::vector<float> cycle(kCycle, 0.0f);
    for (int h = 1; kCycleHz * static_cast<float>(h) < 4000.0f; ++h) {
        const float hz = kCycleHz * static_cast<float>(h);
        const float gain = OrderWeight(h) * Formant(hz) * Rolloff(hz);
        const double phase = noise.Unit();
        for (int i = 0; i < kCycle; ++i)
            cycle[static_cast<size_t>(i)] +=
                gain * static_cast<float>(std::sin(2.0 * kPi * (static_cast<double>(h) * i / kCycle + phase)));
    }
    return cycle;
}

}  // namespace

SoundBuffer EngineLoop() {
    SoundBuffer b(kCycle * kCycles, 1, true);
    Noise noise(301);

    const std::vector<float> cycle = OneCycle(noise);
    b.Voice(0, b.frames(), 0.0f, [&](int i, float) { return cycle[static_cast<size_t>(i % kCycle)]; });

    // Combustion noise: a burst at every firing, each a little different.
    SoundBuffer combustion(b.frames(), 1, true);
    std::vector<float> strength(static_cast<size_t>(b.frames() / kFiringPeriod));
    for (float& s : strength) s = noise.Range(0.7f, 1.3f);
    combustion.Voice(0, combustion.frames(), 0.0f, [&](int i, float) {
        const float phase = static_cast<float>(i % kFiringPeriod) / kFiringPeriod;
        const float pulse = std::pow(0.5f + 0.5f * std::cos(2.0f * static_cast<float>(kPi) * phase), 6.0f);
        return noise.White() * pulse * strength[static_cast<size_t>(i / kFiringPeriod)];
    });
    Svf combustionFilter;
    combustion.Process([&](int, float* f) { f[0] = combustionFilter.Band(f[0], 900.0f, 0.8f); });
    b.Mix(combustion, 0, 0.6f);

    Svf tone;
    b.Process([&](int, float* f) { f[0] = tone.Low(f[0], 3500.0f, 0.7f); });
    b.Finish(0.8f);
    return b;
}

}  // namespace sb
