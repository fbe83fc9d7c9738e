#pragma once
// The soundbank's signal building blocks: seeded noise, band-limited oscillators,
// envelopes and filters. Everything is deterministic — the same calls give the same
// samples on every run and machine — so the generated bank only changes when a
// recipe does.
#include <cstdint>

namespace sb {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline int Frames(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }
inline float Seconds(int frame) { return static_cast<float>(frame) / static_cast<float>(kRate); }
// Equal-tempered pitch: MIDI note 69 is A4 = 440 Hz.
float NoteHz(float midi);

// xorshift32: tiny, fast and the same everywhere (unlike <random>'s distributions).
class Noise {
public:
    explicit Noise(uint32_t seed);
    float White();                      // uniform in -1..1
    float Unit();                       // uniform in 0..1
    float Range(float lo, float hi);    // uniform in lo..hi
    int Below(int n);                   // uniform in 0..n-1

private:
    uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };

// Phase-accumulating oscillator. Saw and square are band-limited (PolyBLEP), so high
// notes and fast sweeps stay free of aliasing.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    float Next(float hz);

private:
    Wave wave_;
    double phase_;
};

// Envelopes, as functions of the time since a note began (seconds).
// Exponential decay with time constant `tau`.
float Decay(float t, float tau);
// Linear rise over `attack`, then exponential decay.
float AttackDecay(float t, float attack, float tau);
// Classic ADSR for a note held `held` seconds; release falls linearly from wherever
// the envelope was when the gate closed.
float Adsr(float t, float attack, float decay, float sustain, float release, float held);
// Straight line from (t0, v0) to (t1, v1), flat outside.
float Ramp(float t, float t0, float t1, float v0, float v1);
// Exponential glide from v0 to v1 over t0..t1 — the natural shape for pitch sweeps.
float Glide(float t, float t0, float t1, float v0, float v1);
// Raised-cosine bump centred on `centre`, zero beyond `halfWidth`.
float Bump(float t, float centre, float halfWidth);

enum class Band { Low, Band, High };

// Zero-delay-feedback state-variable filter: low, band and high pass from one state,
// stable while the cutoff moves every sample.
class Svf {
public:
    struct Out {
        float low, band, high;
        float Pick(Band mode) const { return mode == Band::Low ? low : mode == Band::Band ? band : high; }
    };
    Out Process(float x, float cutoffHz, float q);
    float Low(float x, float hz, float q) { return Process(x, hz, q).low; }
    float Band(float x, float hz, float q) { return Process(x, hz, q).band; }
    float High(float x, float hz, float q) { return Process(x, hz, q).high; }

private:
    float ic1_ = 0.0f;
    float ic2_ = 0.0f;
    // Coefficients for the last cutoff and Q: most filters hold still, and the
    // tangent is the expensive part.
    float cutoff_ = -1.0f;
    float q_ = -1.0f;
    float k_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
};

// Gentle 6 dB/octave smoothing, also used as a DC blocker (High).
class OnePole {
public:
    float Low(float x, float hz);
    float High(float x, float hz) { return x - Low(x, hz); }

private:
    float z_ = 0.0f;
};

// Smooth saturation that leaves small signals alone and never exceeds ±1.
float SoftClip(float x);

}  // namespace sb
