/*
 * Renders single notes and hits into a caller's buffer, starting at frame `at`. Struck sounds are
 * sums of decaying sines, sustained notes pass oscillators through a low-pass and an ADSR, and the
 * noisy percussion shapes filtered noise. Oscillators and filters are local to each call, so
 * overlapping notes never disturb each other's phase or filter state. The noise generator belongs
 * to the caller and advances with use, so reordering the calls that take it changes the samples.
 */
#include "tools/soundbank/Instruments.h"

#include <algorithm>
#include <cmath>

namespace sb {

namespace {

// How long a mode needs to fade below -80 dB.
float RingSeconds(float tau) { return tau * 9.2f; }

}  // namespace

// Each mode gets its own voice, as long as its own decay needs: a tau of 0.1 s runs for 0.92 s,
// where e^-9.2 is about 0.0001.
void Modal(SoundBuffer& out, long at, float baseHz, std::span<const Partial> modes, float gain, float pan) {
    for (const Partial& m : modes) {
        const float hz = baseHz * m.ratio;
        // Modes this close to half the sample rate are dropped; the oscillator limits its step to
        // 0.49 cycles per sample, so higher ones would sound at the wrong pitch.
        if (hz >= 0.45f * kRate) continue;
        Oscillator osc(Wave::Sine);
        // A 1 ms rise keeps the strike from clicking while it stays sharp.
        out.Voice(at, Frames(RingSeconds(m.tau)), pan,
                  [&](int, float t) { return osc.Next(hz) * gain * m.gain * AttackDecay(t, 0.001f, m.tau); });
    }
}

void Bell(SoundBuffer& out, long at, float hz, float gain, float pan) {
    static constexpr Partial kCoin[] = {
        {1.0f, 1.0f, 0.16f}, {2.0f, 0.35f, 0.09f}, {2.76f, 0.3f, 0.06f}, {5.4f, 0.12f, 0.03f}};
    Modal(out, at, hz, kCoin, gain, pan);
}

void Tone(SoundBuffer& out, long at, Wave wave, float hz, float seconds, float gain, float lowpassHz, float pan) {
    Oscillator osc(wave);
    Svf filter;
    // Release is taken out of the note's length, not added to it. A 0.05 s note holds for 0.035 s
    // and fades over 0.015 s, ending exactly on time.
    const float release = std::min(0.03f, seconds * 0.3f);
    out.Voice(at, Frames(seconds), pan, [&](int, float t) {
        const float env = Adsr(t, 0.003f, seconds * 0.4f, 0.6f, release, seconds - release);
        return filter.Low(osc.Next(hz), lowpassHz, 0.7f) * gain * env;
    });
}

void Pluck(SoundBuffer& out, long at, float hz, float seconds, float gain, float brightness, float pan) {
    // The second saw starts at another phase so that the two resets don't coincide on the first
    // sample.
    Oscillator a(Wave::Saw), b(Wave::Saw, 0.37);
    Svf filter;
    const float peakCut = 600.0f + 5000.0f * brightness;
    // The extra 0.05 s matches the release below; shortening one without the other would cut the
    // fade off.
    out.Voice(at, Frames(seconds + 0.05f), pan, [&](int, float t) {
        // Brightness raises both the starting cutoff and the time it takes to fall. At 0.5 it
        // starts at 3350 Hz and sinks towards 250 Hz with a time constant of 0.11 s.
        const float cut = 250.0f + peakCut * Decay(t, 0.06f + 0.1f * brightness);
        const float x = 0.5f * (a.Next(hz * 1.004f) + b.Next(hz * 0.996f));
        return filter.Low(x, cut, 0.9f) * gain * Adsr(t, 0.002f, seconds * 0.5f, 0.35f, 0.05f, seconds);
    });
}

void Lead(SoundBuffer& out, long at, float hz, float seconds, float gain, float pan) {
    Oscillator sq(Wave::Square), saw(Wave::Saw, 0.2), vib(Wave::Sine);
    Svf filter;
    out.Voice(at, Frames(seconds + 0.1f), pan, [&](int, float t) {
        // Vibrato waits 0.12 s and is full by 0.35 s, so short notes stay steady. Its full depth
        // at 440 Hz is about 1.8 Hz either way.
        const float depth = Ramp(t, 0.12f, 0.35f, 0.0f, 0.004f);
        const float f = hz * (1.0f + depth * vib.Next(5.5f));
        const float x = 0.55f * sq.Next(f) + 0.45f * saw.Next(f * 1.003f);
        const float cut = 1800.0f + 2200.0f * Decay(t, 0.12f);
        return filter.Low(x, cut, 0.8f) * gain * Adsr(t, 0.006f, 0.25f, 0.65f, 0.09f, seconds);
    });
}

void Pad(SoundBuffer& out, long at, float hz, float seconds, float gain, float pan) {
    Oscillator a(Wave::Saw), b(Wave::Saw, 0.5), c(Wave::Triangle);
    Svf filter;
    out.Voice(at, Frames(seconds + 0.4f), pan, [&](int, float t) {
        // The saws sit 0.6% either side of the pitch and beat slowly, about 5 Hz apart at 440 Hz,
        // over a triangle an octave below.
        const float x = 0.4f * a.Next(hz * 1.006f) + 0.4f * b.Next(hz * 0.994f) + 0.5f * c.Next(hz * 0.5f);
        return filter.Low(x, 1100.0f, 0.6f) * gain * Adsr(t, 0.25f, 0.3f, 0.8f, 0.4f, seconds);
    });
}

void Brass(SoundBuffer& out, long at, float hz, float seconds, float gain, float pan) {
    Oscillator a(Wave::Saw), b(Wave::Saw, 0.3), c(Wave::Saw, 0.6), vib(Wave::Sine);
    Svf filter;
    out.Voice(at, Frames(seconds + 0.15f), pan, [&](int, float t) {
        const float f = hz * (1.0f + Ramp(t, 0.2f, 0.5f, 0.0f, 0.005f) * vib.Next(5.0f));
        const float x = (a.Next(f) + b.Next(f * 1.005f) + c.Next(f * 0.995f)) / 3.0f;
        // The cutoff opens from 1500 Hz to 4500 Hz in 40 ms and then sinks back, so brightness
        // swells just after the note starts.
        const float cut = 700.0f + 3000.0f * AttackDecay(t, 0.04f, 0.25f) + 800.0f;
        return filter.Low(x, cut, 0.8f) * gain * Adsr(t, 0.02f, 0.15f, 0.75f, 0.15f, seconds);
    });
}

void Bass(SoundBuffer& out, long at, float hz, float seconds, float gain) {
    Oscillator saw(Wave::Saw), sub(Wave::Square);
    Svf filter;
    out.Voice(at, Frames(seconds + 0.03f), 0.0f, [&](int, float t) {
        // The square runs an octave under the saw and adds weight below the played note.
        const float x = 0.6f * saw.Next(hz) + 0.4f * sub.Next(hz * 0.5f);
        const float cut = 220.0f + 1400.0f * Decay(t, 0.07f);
        return filter.Low(x, cut, 1.1f) * gain * Adsr(t, 0.003f, 0.1f, 0.7f, 0.03f, seconds);
    });
}

void Click(SoundBuffer& out, long at, float hz, float tau, float gain, Noise& noise) {
    // Eight time constants bring the burst down to about 0.0003 of its peak before the voice ends.
    NoiseVoice(out, at, tau * 8.0f, noise, Band::High, 0.7f, [hz](float) { return hz; },
               [=](float t) { return gain * AttackDecay(t, 0.0003f, tau); });
}

void Kick(SoundBuffer& out, long at, float gain) {
    Oscillator body(Wave::Sine);
    out.Voice(at, Frames(0.4f), 0.0f, [&](int, float t) {
        // The pitch falls from 168 Hz towards 48 Hz, mostly within the first 0.1 s.
        const float hz = 48.0f + 120.0f * Decay(t, 0.03f);
        // The beater's click: sharp, but ramped so the hit never starts on a step.
        const float click = 0.3f * AttackDecay(t, 0.0003f, 0.0015f);
        return (body.Next(hz) * AttackDecay(t, 0.001f, 0.16f) + click) * gain;
    });
}

void Clap(SoundBuffer& out, long at, float gain, Noise& noise) {
    Oscillator tone(Wave::Triangle);
    Svf filter;
    out.Voice(at, Frames(0.3f), 0.0f, [&](int, float t) {
        // A few quick bursts before the tail: hands never meet exactly once.
        float env = Decay(t, 0.07f) * 0.6f;
        // Decay is zero before its start time, so each burst stays silent until its turn. The
        // first adds 0.6 to the tail's 0.6, opening at 1.2.
        for (float start : {0.0f, 0.011f, 0.023f}) env += 0.6f * Decay(t - start, 0.004f);
        const float n = filter.Band(noise.White(), 1500.0f, 1.2f) * env;
        return (n + 0.3f * tone.Next(185.0f) * Decay(t, 0.035f)) * gain;
    });
}

void Hat(SoundBuffer& out, long at, float gain, bool open, Noise& noise, float pan) {
    // Only the decay separates open from closed, and length follows it: 0.63 s against about 0.13
    // s.
    const float tau = open ? 0.09f : 0.018f;
    NoiseVoice(out, at, tau * 7.0f, noise, Band::High, 0.8f, [](float) { return 7500.0f; },
               [&](float t) { return gain * AttackDecay(t, 0.0005f, tau); }, pan);
}

void CrashCymbal(SoundBuffer& out, long at, float gain, Noise& noise) {
    // The high-pass slides from 5000 Hz to 3500 Hz over the two seconds, letting lower noise in as
    // the level dies.
    NoiseVoice(out, at, 2.0f, noise, Band::High, 0.6f, [](float t) { return 5000.0f - 1500.0f * Ramp(t, 0.0f, 2.0f, 0.0f, 1.0f); },
               [&](float t) { return gain * AttackDecay(t, 0.002f, 0.45f); });
}

}  // namespace sb
