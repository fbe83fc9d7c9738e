// Driving sounds: contacts, crashes, horns and the whooshes of speed. All mono, so the
// game can place them in 3D.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "tools/soundbank/Instruments.h"
#include "tools/soundbank/Recipes.h"

namespace sb {

namespace {

SoundBuffer OneShot(float seconds) { return SoundBuffer(Frames(seconds), 1, false); }

// Sheet-metal body panel: dense, inharmonic, lower modes ringing longest.
constexpr Partial kPanel[] = {{1.0f, 1.0f, 0.25f},  {1.59f, 0.8f, 0.2f},  {2.41f, 0.6f, 0.15f}, {3.17f, 0.5f, 0.12f},
                              {4.53f, 0.4f, 0.08f}, {6.2f, 0.3f, 0.05f}, {8.9f, 0.2f, 0.03f}};
constexpr Partial kShard[] = {{1.0f, 1.0f, 0.03f}, {2.32f, 0.6f, 0.02f}, {4.25f, 0.4f, 0.012f}, {6.63f, 0.3f, 0.008f}};
constexpr Partial kGrit[] = {{1.0f, 1.0f, 0.004f}, {1.7f, 0.5f, 0.003f}};
constexpr Partial kLinkage[] = {{1.0f, 1.0f, 0.03f}, {1.59f, 0.6f, 0.02f}};

// A low body blow: a sine that drops in pitch as it dies.
void Thump(SoundBuffer& b, long at, float fromHz, float toHz, float tau, float gain) {
    Oscillator osc(Wave::Sine);
    b.Voice(at, Frames(tau * 8.0f), 0.0f, [&](int, float t) {
        return gain * osc.Next(Glide(t, 0.0f, tau * 1.5f, fromHz, toHz)) * AttackDecay(t, 0.001f, tau);
    });
}

// A two-tone electric horn: each tone a buzzy saw/square blend with a brassy
// resonance, its pitch settling as the diaphragm gets going. The lower tone leads.
SoundBuffer Horn(float lowHz, float highHz, float seconds, uint32_t seed) {
    SoundBuffer b = OneShot(seconds + 0.1f);
    Noise noise(seed);
    struct Voice {
        float hz, gain;
    };
    for (const Voice voice : {Voice{lowHz, 1.0f}, Voice{highHz, 0.7f}}) {
        const float hz = voice.hz, gain = voice.gain;
        Oscillator saw(Wave::Saw, noise.Unit()), square(Wave::Square, noise.Unit());
        Svf body;
        OnePole wobble;
        b.Voice(0, Frames(seconds + 0.08f), 0.0f, [&](int, float t) {
            const float f = hz * (1.0f + 0.03f * Decay(t, 0.02f) + 0.004f * wobble.Low(noise.White(), 8.0f));
            const float x = 0.5f * saw.Next(f) + 0.5f * square.Next(f);
            const float y = x + 0.8f * body.Band(x, 2200.0f, 3.0f);
            return gain * SoftClip(1.5f * y) * Adsr(t, 0.012f, 0.05f, 0.85f, 0.06f, seconds);
        });
    }
    Svf tone;
    b.Process([&](int, float* f) { f[0] = tone.Low(f[0], 5000.0f, 0.7f); });
    b.Finish(0.9f);
    return b;
}

// Loudness of a source passing at `distance` metres, peaking at 1 when level with us.
float PassLevel(float x, float distance) { return std::pow(distance / std::hypot(x, distance), 1.5f); }

}  // namespace

SoundBuffer MediumHorn0() { return Horn(420.0f, 525.0f, 0.7f, 201); }
SoundBuffer MediumHorn1() { return Horn(350.0f, 440.0f, 0.55f, 202); }
SoundBuffer PlayerHorn() { return Horn(392.0f, 494.0f, 0.9f, 203); }

SoundBuffer MetalHit() {
    SoundBuffer b = OneShot(0.8f);
    Noise noise(204);
    Thump(b, 0, 90.0f, 60.0f, 0.05f, 0.7f);
    NoiseVoice(b, 0, 0.12f, noise, Band::Low, 0.7f, [](float) { return 1800.0f; },
               [](float t) { return 0.8f * AttackDecay(t, 0.0005f, 0.015f); });
    Modal(b, 0, 310.0f, kPanel, 0.5f);
    NoiseVoice(b, 0, 0.3f, noise, Band::Band, 1.5f, [](float) { return 3000.0f; },
               [](float t) { return 0.2f * AttackDecay(t, 0.002f, 0.05f); });
    b.Finish(0.9f);
    return b;
}

SoundBuffer WallScrape() {
    // Two seconds of grinding that loops: every modulation completes whole cycles in
    // the loop, and filtering and grit wrap around the seam.
    constexpr float kLoop = 2.0f;
    SoundBuffer b(Frames(kLoop), 1, true);
    Noise noise(205);

    SoundBuffer grind(b.frames(), 1, true);
    grind.Voice(0, grind.frames(), 0.0f, [&](int, float) { return noise.White(); });
    Svf grindFilter;
    grind.Process([&](int i, float* f) {
        const float t = Seconds(i);
        const float sweep = 1300.0f * (1.0f + 0.35f * std::sin(2.0f * static_cast<float>(kPi) * 1.5f * t));
        const float chatter = 0.65f + 0.35f * std::fabs(std::sin(2.0f * static_cast<float>(kPi) * 11.5f * t));
        f[0] = grindFilter.Band(f[0], sweep, 1.5f) * chatter;
    });
    b.Mix(grind, 0, 1.0f);

    SoundBuffer rumble(b.frames(), 1, true);
    rumble.Voice(0, rumble.frames(), 0.0f, [&](int, float) { return noise.White(); });
    Svf rumbleFilter;
    rumble.Process([&](int, float* f) { f[0] = rumbleFilter.Low(f[0], 250.0f, 0.8f); });
    b.Mix(rumble, 0, 0.8f);

    for (int i = 0; i < 90; ++i) {
        // One draw per statement: argument evaluation order differs between compilers.
        const long at = Frames(noise.Range(0.0f, kLoop));
        const float hz = noise.Range(2500.0f, 5000.0f);
        Modal(b, at, hz, kGrit, noise.Range(0.1f, 0.4f));
    }

    b.Process([](int, float* f) { f[0] = SoftClip(1.5f * f[0]); });
    b.Finish(0.8f);
    return b;
}

SoundBuffer CarCrash() {
    SoundBuffer b = OneShot(2.0f);
    Noise noise(206);
    // The blow…
    Thump(b, 0, 110.0f, 38.0f, 0.15f, 1.0f);
    NoiseVoice(b, 0, 0.5f, noise, Band::Low, 0.7f, [](float t) { return Glide(t, 0.0f, 0.3f, 4000.0f, 600.0f); },
               [](float t) { return AttackDecay(t, 0.001f, 0.08f); });
    // …bodywork folding…
    Modal(b, 0, 170.0f, kPanel, 0.45f);
    Modal(b, Frames(0.05f), 260.0f, kPanel, 0.3f);
    for (int i = 0; i < 25; ++i) {
        const float t = noise.Range(0.0f, 0.6f);
        Modal(b, Frames(t), noise.Range(600.0f, 2000.0f), kLinkage, 0.25f * Decay(t, 0.3f));
    }
    // …and glass: a shatter, then shards landing ever more sparsely.
    NoiseVoice(b, 0, 0.6f, noise, Band::High, 0.7f, [](float) { return 5000.0f; },
               [](float t) { return 0.5f * AttackDecay(t, 0.003f, 0.12f); });
    for (int i = 0; i < 50; ++i) {
        const float t = std::min(0.05f - 0.3f * std::log(1.0f - 0.95f * noise.Unit()), 1.6f);
        Modal(b, Frames(t), noise.Range(2500.0f, 6000.0f), kShard, 0.35f * Decay(t, 0.6f));
    }
    b.Process([](int, float* f) { f[0] = SoftClip(1.2f * f[0]); });
    b.Finish(0.95f);
    return b;
}

SoundBuffer BoostWhoosh() {
    SoundBuffer b = OneShot(1.3f);
    Noise noise(207);
    auto swell = [](float t) { return Ramp(t, 0.0f, 0.25f, 0.0f, 1.0f) * Ramp(t, 0.8f, 1.3f, 1.0f, 0.0f); };
    NoiseVoice(b, 0, 1.3f, noise, Band::Band, 2.5f, [](float t) { return Glide(t, 0.0f, 1.1f, 200.0f, 5000.0f); }, swell);
    NoiseVoice(b, 0, 1.3f, noise, Band::High, 0.7f, [](float t) { return Glide(t, 0.0f, 1.1f, 1500.0f, 7000.0f); },
               [&](float t) { return 0.1f * swell(t); });
    Thump(b, 0, 55.0f, 80.0f, 0.3f, 0.4f);
    b.Finish(0.9f);
    return b;
}

SoundBuffer GearShift() {
    SoundBuffer b = OneShot(0.35f);
    Noise noise(208);
    // Out of one gear, into the next: two clunks, the second lighter.
    for (const auto& [start, hz, gain] : {std::tuple{0.0f, 95.0f, 1.0f}, std::tuple{0.075f, 130.0f, 0.6f}}) {
        const long at = Frames(start);
        Thump(b, at, hz * 1.4f, hz, 0.035f, gain);
        NoiseVoice(b, at, 0.08f, noise, Band::Low, 0.7f, [](float) { return 1200.0f; },
                   [g = gain](float t) { return 0.6f * g * AttackDecay(t, 0.0005f, 0.01f); });
        Click(b, at, 3000.0f, 0.002f, 0.3f * gain, noise);
        Modal(b, at, 900.0f, kLinkage, 0.2f * gain);
    }
    b.Finish(0.85f);
    return b;
}

SoundBuffer Overtake() {
    // A car going past 3 m away at 25 m/s relative: rising level, then the Doppler drop.
    constexpr float kSeconds = 0.9f, kPass = 0.45f, kSpeed = 25.0f, kDistance = 3.0f, kSound = 343.0f;
    SoundBuffer b = OneShot(kSeconds);
    Noise noise(209);
    auto along = [=](float t) { return kSpeed * (t - kPass); };
    auto doppler = [=](float t) {
        const float x = along(t);
        return kSound / (kSound + kSpeed * x / std::hypot(x, kDistance));
    };
    auto level = [=](float t) {
        return PassLevel(along(t), kDistance) * Ramp(t, 0.0f, 0.15f, 0.0f, 1.0f) *
               Ramp(t, 0.75f, kSeconds, 1.0f, 0.0f);
    };
    NoiseVoice(b, 0, kSeconds, noise, Band::Band, 0.9f, [&](float t) { return 1100.0f * doppler(t); }, level);
    Oscillator hum(Wave::Saw);
    Svf humFilter;
    b.Voice(0, Frames(kSeconds), 0.0f, [&](int, float t) {
        return 0.5f * level(t) * humFilter.Low(hum.Next(150.0f * doppler(t)), 900.0f, 0.7f);
    });
    b.Finish(0.85f);
    return b;
}

SoundBuffer Siren() {
    // A police wail that loops: the pitch rises and falls once per loop on a raised
    // cosine, and the loop holds a whole number of cycles of every harmonic, so the
    // waveform meets itself at the seam — on a crest, where it barely moves.
    constexpr double kLoop = 2.0, kLowHz = 600.0, kHighHz = 1400.0;   // mean 1000 Hz: 2000 cycles
    constexpr float kHarmonics[] = {1.0f, 0.45f, 0.25f, 0.12f};
    SoundBuffer b(Frames(kLoop), 1, true);
    b.Voice(0, b.frames(), 0.0f, [&](int i, float) {
        const double t = static_cast<double>(i) / kRate;
        const double cycles =
            kLowHz * t + (kHighHz - kLowHz) * (0.5 * t - kLoop / (4.0 * kPi) * std::sin(2.0 * kPi * t / kLoop));
        float v = 0.0f;
        for (size_t k = 0; k < std::size(kHarmonics); ++k)
            v += kHarmonics[k] * static_cast<float>(std::cos(2.0 * kPi * static_cast<double>(k + 1) * cycles));
        return SoftClip(0.8f * v);
    });
    b.Finish(0.8f);
    return b;
}

}  // namespace sb
