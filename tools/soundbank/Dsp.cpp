/*
 * Supplies the per-sample arithmetic behind the sounds: random numbers, oscillators, envelopes and
 * filters. Envelopes are pure functions of time, whereas noise, oscillators and filters carry
 * state from one call to the next. Each voice therefore needs its own oscillator and filter,
 * called once per sample in order, and sharing a noise source makes its values depend on call
 * order.
 */
#include "tools/soundbank/Dsp.h"

#include <algorithm>
#include <cmath>

namespace sb {

float NoteHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

// Zero is replaced because xorshift maps zero to itself and would return it forever.
Noise::Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

float Noise::Unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, so the result can't round up to 1.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

float Noise::White() { return Unit() * 2.0f - 1.0f; }
float Noise::Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
// The product can round up to n in float, hence the cap at n - 1.
int Noise::Below(int n) { return std::min(n - 1, static_cast<int>(Unit() * static_cast<float>(n))); }

namespace {

// Smooths the step of a naive waveform across the sample where it happens.
double PolyBlep(double t, double dt) {
    // Just after the wrap: at t = 0 this gives -1, so the saw outputs -1 + 1 = 0, midway through
    // its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::Next(float hz) {
    const double dt = std::clamp(static_cast<double>(hz) / kRate, 0.0, 0.49);
    const double t = phase_;
    double v = 0.0;
    switch (wave_) {
        case Wave::Sine: v = std::sin(2.0 * kPi * t); break;
        case Wave::Triangle: v = 4.0 * std::fabs(t - 0.5) - 1.0; break;
        case Wave::Saw: v = 2.0 * t - 1.0 - PolyBlep(t, dt); break;
        case Wave::Square: {
            v = t < 0.5 ? 1.0 : -1.0;
            v += PolyBlep(t, dt);
            // The falling edge sits at 0.5, so half a cycle is added to bring it to the wrap point
            // PolyBlep expects.
            v -= PolyBlep(std::fmod(t + 0.5, 1.0), dt);
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(v);
}

float Decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }

float AttackDecay(float t, float attack, float tau) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

float Adsr(float t, float attack, float decay, float sustain, float release, float held) {
    auto level = [&](float u) {
        if (u < 0.0f) return 0.0f;
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0f - (1.0f - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held) return level(t);
    // With a 0.25 s attack held for 0.1 s, release starts from 0.4, not from the sustain level.
    const float atGate = level(held);
    return t < held + release ? atGate * (1.0f - (t - held) / release) : 0.0f;
}

float Ramp(float t, float t0, float t1, float v0, float v1) {
    if (t <= t0) return v0;
    if (t >= t1) return v1;
    return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

float Glide(float t, float t0, float t1, float v0, float v1) {
    // Both ends must be nonzero and share a sign. Halfway from 200 to 5000 gives 1000, the
    // geometric mean.
    return v0 * std::pow(v1 / v0, Ramp(t, t0, t1, 0.0f, 1.0f));
}

float Bump(float t, float centre, float halfWidth) {
    const float u = (t - centre) / halfWidth;
    return std::fabs(u) >= 1.0f ? 0.0f : 0.5f + 0.5f * std::cos(static_cast<float>(kPi) * u);
}

Svf::Out Svf::Process(float x, float cutoffHz, float q) {
    // Only coefficients are rebuilt here; the integrator states carry on, so a moving cutoff
    // doesn't restart the filter.
    if (cutoffHz != cutoff_ || q != q_) {
        cutoff_ = cutoffHz;
        q_ = q;
        const float fc = std::clamp(cutoffHz, 10.0f, 0.45f * kRate);
        const float g = std::tan(static_cast<float>(kPi) * fc / kRate);
        k_ = 1.0f / std::max(q, 0.05f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

float OnePole::Low(float x, float hz) {
    const float a = 1.0f - std::exp(-2.0f * static_cast<float>(kPi) * hz / kRate);
    z_ += a * (x - z_);
    return z_;
}

float SoftClip(float x) { return std::tanh(x); }

}  // namespace sb
