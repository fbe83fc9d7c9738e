// Menu and reward sounds: short, bright and clean so they read over the music.
#include <array>

#include "tools/soundbank/Instruments.h"
#include "tools/soundbank/Recipes.h"

namespace sb {

namespace {

// Mono and non-looping, so whatever a voice renders past `seconds` is dropped; the length must
// leave room for the last note's tail.
SoundBuffer OneShot(float seconds) { return SoundBuffer(Frames(seconds), 1, false); }

// A pitched blip that drops from `fromHz` to `toHz`.
void Chirp(SoundBuffer& b, long at, float fromHz, float toHz, float tau, float gain) {
    // Lives outside the lambda and is captured by reference, so its state carries from frame to
    // frame while the pitch moves.
    Oscillator osc(Wave::Sine);
    b.Voice(at, Frames(tau * 7.0f), 0.0f,
            [&](int, float t) { return gain * osc.Next(Glide(t, 0.0f, tau * 2.0f, fromHz, toHz)) * AttackDecay(t, 0.0005f, tau); });
}

}  // namespace

SoundBuffer ButtonClick() {
    SoundBuffer b = OneShot(0.07f);
    Noise noise(101);
    Click(b, 0, 2500.0f, 0.003f, 1.0f, noise);
    // The voice lasts 7 * 0.012 = 0.084 s, longer than the 0.07 s clip; the buffer drops the
    // excess and the fade in Finish smooths the cut.
    Chirp(b, 0, 1900.0f, 1200.0f, 0.012f, 0.6f);
    b.Finish(0.7f);
    return b;
}

SoundBuffer PlayClick() {
    SoundBuffer b = OneShot(0.4f);
    Noise noise(102);
    Kick(b, 0, 0.9f);
    Click(b, 0, 3000.0f, 0.004f, 0.8f, noise);
    Pluck(b, 0, NoteHz(79), 0.08f, 0.5f, 0.9f);
    // Five semitones up, and it enters at 60 ms while the first 80 ms pluck is still sounding.
    Pluck(b, Frames(0.06f), NoteHz(84), 0.16f, 0.6f, 0.9f);
    b.Finish(0.9f);
    return b;
}

SoundBuffer NoUse() {
    // Two low, muffled notes falling: the "nope" shape, without the alarm of `error`.
    SoundBuffer b = OneShot(0.32f);
    // Each note layers a triangle with a square at a quarter of its gain and a lower cutoff,
    // adding edge without brightness. The second pair starts at 0.11 s, 20 ms after the first
    // pair's 0.09 s, and sits four semitones lower.
    Tone(b, 0, Wave::Triangle, NoteHz(58), 0.09f, 1.0f, 700.0f);
    Tone(b, 0, Wave::Square, NoteHz(58), 0.09f, 0.25f, 500.0f);
    Tone(b, Frames(0.11f), Wave::Triangle, NoteHz(54), 0.16f, 1.0f, 600.0f);
    Tone(b, Frames(0.11f), Wave::Square, NoteHz(54), 0.16f, 0.25f, 450.0f);
    b.Finish(0.75f);
    return b;
}

SoundBuffer Buy() {
    SoundBuffer b = OneShot(1.0f);
    Noise noise(103);
    Click(b, 0, 4000.0f, 0.006f, 0.5f, noise);
    Bell(b, 0, NoteHz(83), 0.8f);
    // Overlaps the first bell 75 ms in, five semitones higher and slightly louder, so the upper
    // note dominates.
    Bell(b, Frames(0.075f), NoteHz(88), 1.0f);
    b.Finish(0.85f);
    return b;
}

SoundBuffer CarUp() {
    SoundBuffer b = OneShot(0.9f);
    constexpr std::array<float, 5> kNotes{72, 76, 79, 84, 88};
    for (size_t i = 0; i < kNotes.size(); ++i) {
        const bool last = i + 1 == kNotes.size();
        // Notes start 65 ms apart; the fifth, at 4 * 0.065 = 0.26 s, is held for 0.35 s instead of
        // 0.1 s to close the run.
        Pluck(b, Frames(0.065f * static_cast<float>(i)), NoteHz(kNotes[i]), last ? 0.35f : 0.1f, 0.7f, 0.8f);
    }
    // Timed to the last pluck's start and an octave above it (100 against 88). Changing the note
    // spacing or count means moving this too.
    Bell(b, Frames(0.26f), NoteHz(100), 0.25f);
    b.Finish(0.85f);
    return b;
}

SoundBuffer ErrorBuzz() {
    // Two slightly detuned low buzzes beat against each other: harsh on purpose.
    SoundBuffer b = OneShot(0.45f);
    for (float start : {0.0f, 0.21f}) {
        // The fundamentals differ by 7 Hz, so they beat about once per 0.16 s buzz. The second
        // pair starts at 0.21 s, leaving a 50 ms gap.
        Tone(b, Frames(start), Wave::Square, 120.0f, 0.16f, 0.6f, 4000.0f);
        Tone(b, Frames(start), Wave::Saw, 127.0f, 0.16f, 0.6f, 4000.0f);
    }
    b.Finish(0.8f);
    return b;
}

SoundBuffer Unlocked() {
    SoundBuffer b = OneShot(2.1f);
    Noise noise(104);
    constexpr std::array<float, 3> kPickup{67, 72, 76};
    // Three 0.08 s stabs at 0.12 s spacing, so 40 ms of space separates each from the next before
    // the long chord lands at 0.38 s.
    for (float start : {0.0f, 0.12f, 0.24f})
        for (float n : kPickup) Brass(b, Frames(start), NoteHz(n), 0.08f, 0.35f);
    const long hit = Frames(0.38f);
    for (float n : {48.0f, 60.0f, 67.0f, 72.0f, 76.0f, 79.0f}) Brass(b, hit, NoteHz(n), 0.95f, 0.3f);
    Kick(b, hit, 0.6f);
    CrashCymbal(b, hit, 0.25f, noise);
    // Bells climb in steps of four semitones, 96 to 108, over the held chord; the last starts at
    // 0.38 + 0.27 = 0.65 s.
    for (int i = 0; i < 4; ++i) Bell(b, hit + Frames(0.09f * static_cast<float>(i)), NoteHz(96.0f + 4.0f * static_cast<float>(i)), 0.2f);
    b.Finish(0.9f);
    return b;
}

SoundBuffer UnlockAni() {
    SoundBuffer b = OneShot(1.5f);
    Noise noise(105);
    // A rising band of air…
    NoiseVoice(b, 0, 1.4f, noise, Band::Band, 1.2f, [](float t) { return Glide(t, 0.0f, 1.0f, 400.0f, 7000.0f); },
               [](float t) { return Ramp(t, 0.0f, 0.7f, 0.0f, 1.0f) * Ramp(t, 0.75f, 1.35f, 1.0f, 0.0f); });
    // …with sparkles climbing a pentatonic scale on top.
    constexpr std::array<float, 5> kPentatonic{0, 2, 4, 7, 9};
    for (int i = 0; i < 12; ++i) {
        // Each pass through the five scale steps moves up an octave: i = 4 gives 84 + 9 = 93, i =
        // 5 gives 96, and i = 11 gives 84 + 2 + 24 = 110.
        const float note = 84.0f + kPentatonic[static_cast<size_t>(i % 5)] + 12.0f * static_cast<float>(i / 5);
        // Jitter stays under the 70 ms spacing, so the notes keep their rising order. It draws
        // from the generator that already fed the air band, so changing that voice can shift these
        // timings.
        Bell(b, Frames(0.07f * static_cast<float>(i) + noise.Range(0.0f, 0.02f)), NoteHz(note), 0.22f);
    }
    b.Finish(0.85f);
    return b;
}

SoundBuffer FreeCoins() {
    SoundBuffer b = OneShot(1.9f);
    Noise noise(106);
    constexpr std::array<float, 4> kCoinNotes{83, 88, 92, 95};
    for (int i = 0; i < 16; ++i) {
        // Random draws sit in separate statements because C++ leaves the evaluation order of
        // function arguments unspecified; this keeps the sequence the same on each build.
        const long at = Frames(0.075f * static_cast<float>(i) + noise.Range(0.0f, 0.025f));
        const float hz = NoteHz(kCoinNotes[static_cast<size_t>(noise.Below(4))]);
        const float gain = noise.Range(0.5f, 0.8f);
        Bell(b, at, hz, gain);
        // A second ping 40 ms later, roughly a fourth higher and quieter, makes each coin a double
        // strike. The latest can start at 1.125 + 0.025 + 0.04 = 1.19 s, leaving 0.7 s to ring.
        Bell(b, at + Frames(0.04f), hz * 1.335f, gain * 0.8f);
    }
    b.Finish(0.85f);
    return b;
}

SoundBuffer ClockTicking() {
    // Four ticks, alternately high and low, every half second: loops as a steady clock.
    SoundBuffer b(Frames(2.0f), 1, true);
    Noise noise(107);
    static constexpr Partial kWood[] = {{1.0f, 1.0f, 0.012f}, {2.7f, 0.5f, 0.006f}, {4.1f, 0.3f, 0.004f}};
    for (int i = 0; i < 4; ++i) {
        const long at = Frames(0.5f * static_cast<float>(i));
        Modal(b, at, i % 2 == 0 ? 2400.0f : 1800.0f, kWood, 0.8f);
        Click(b, at, 3000.0f, 0.0015f, 0.6f, noise);
    }
    b.Finish(0.8f);
    return b;
}

}  // namespace sb
