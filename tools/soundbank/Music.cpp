// BGM0: an upbeat 140 BPM loop in C major — four-on-the-floor drums, pumping bass,
// off-beat chord stabs, a pad and a lead — sixteen bars (27.4 s) of I–V–vi–IV.
// At 140 BPM a sixteenth is exactly 4725 samples, so the loop is sample-exact and the
// last bar's fill and echoes roll straight into the first bar.
#include <array>
#include <span>
#include <vector>

#include "tools/soundbank/Instruments.h"
#include "tools/soundbank/Recipes.h"

namespace sb {

namespace {

constexpr int kStep = 4725;  // a sixteenth at 140 BPM
constexpr int kStepsPerBar = 16;
constexpr int kBeat = 4 * kStep;
constexpr int kBars = 16;
constexpr float kStepSeconds = static_cast<float>(kStep) / kRate;

long At(int bar, int step) { return static_cast<long>(bar * kStepsPerBar + step) * kStep; }

struct Chord {
    float bass;
    std::array<float, 4> notes;
};
constexpr std::array<Chord, 4> kProgression{{
    {36, {60, 64, 67, 72}},  // C
    {43, {59, 62, 67, 71}},  // G
    {45, {60, 64, 69, 72}},  // Am
    {41, {60, 65, 69, 72}},  // F
}};
const Chord& ChordOf(int bar) { return kProgression[static_cast<size_t>(bar % 4)]; }

// Phrases span four bars; steps count from the phrase's first bar.
struct Note {
    int step;
    float midi;
    int length;
};
constexpr Note kThemeA[] = {
    {0, 79, 3},  {3, 76, 3},  {6, 79, 2},  {8, 84, 4},  {12, 83, 2}, {14, 81, 2},  // C
    {16, 79, 4}, {20, 74, 2}, {22, 79, 2}, {24, 83, 6}, {30, 81, 2},               // G
    {32, 81, 3}, {35, 76, 3}, {38, 81, 2}, {40, 84, 4}, {44, 83, 2}, {46, 84, 2},  // Am
    {48, 81, 4}, {52, 79, 2}, {54, 77, 2}, {56, 76, 4}, {60, 74, 2}, {62, 76, 2},  // F
};
constexpr Note kThemeB[] = {
    {0, 88, 6},  {6, 86, 2},  {8, 84, 4},  {12, 86, 4},                            // C
    {16, 86, 6}, {22, 83, 2}, {24, 79, 8},                                         // G
    {32, 84, 6}, {38, 83, 2}, {40, 81, 4}, {44, 83, 2}, {46, 84, 2},               // Am
    {48, 81, 8}, {56, 79, 4}, {60, 77, 2}, {62, 79, 2},                            // F
};

void Drums(SoundBuffer& mix, Noise& noise) {
    for (int bar = 0; bar < kBars; ++bar) {
        const bool busy = bar >= 8;
        const bool fill = bar == kBars - 1;
        if (bar % 4 == 0) CrashCymbal(mix, At(bar, 0), 0.22f, noise);
        for (int beat = 0; beat < 4; ++beat) Kick(mix, At(bar, beat * 4), 0.95f);
        Clap(mix, At(bar, 4), 0.45f, noise);
        if (!fill) Clap(mix, At(bar, 12), 0.45f, noise);
        for (int step = 2; step < kStepsPerBar; step += 4) Hat(mix, At(bar, step), 0.2f, busy, noise, 0.25f);
        if (busy)
            for (int step = 1; step < kStepsPerBar; step += 2)
                if (step % 4 != 2) Hat(mix, At(bar, step), 0.08f, false, noise, -0.2f);
        if (fill)
            for (int step = 12; step < kStepsPerBar; ++step)
                Clap(mix, At(bar, step), 0.25f + 0.07f * static_cast<float>(step - 12), noise);
    }
}

void Bassline(SoundBuffer& mix) {
    constexpr std::array<float, 8> kPattern{0, 0, 12, 0, 0, 0, 12, 7};
    for (int bar = 0; bar < kBars; ++bar)
        for (int eighth = 0; eighth < 8; ++eighth)
            Bass(mix, At(bar, eighth * 2), NoteHz(ChordOf(bar).bass + kPattern[static_cast<size_t>(eighth)]),
                 1.7f * kStepSeconds, 0.42f);
}

// Chords ride their own bus so they can duck under the kick, the pump that makes
// the groove move.
void Harmony(SoundBuffer& mix) {
    SoundBuffer bus(mix.frames(), 2, true);
    constexpr std::array<float, 4> kSpread{-0.4f, -0.15f, 0.15f, 0.4f};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = ChordOf(bar);
        const float brightness = bar < 4 ? 0.35f : 0.6f;
        for (size_t n = 0; n < chord.notes.size(); ++n) {
            const float hz = NoteHz(chord.notes[n]);
            for (int step = 2; step < kStepsPerBar; step += 4)
                Pluck(bus, At(bar, step), hz, 1.5f * kStepSeconds, 0.16f, brightness, kSpread[n]);
            Pad(bus, At(bar, 0), hz * 0.5f, 15.0f * kStepSeconds, 0.07f, -kSpread[n]);
        }
    }
    bus.Process([](int i, float* f) {
        const float duck = 1.0f - 0.55f * Decay(Seconds(i % kBeat), 0.09f);
        f[0] *= duck;
        f[1] *= duck;
    });
    mix.Mix(bus, 0, 1.0f);
}

void Arpeggio(SoundBuffer& mix, int firstBar, int bars, float gain) {
    constexpr std::array<size_t, 8> kOrder{0, 1, 2, 3, 2, 1, 2, 3};
    for (int bar = firstBar; bar < firstBar + bars; ++bar)
        for (int step = 0; step < kStepsPerBar; ++step)
            Pluck(mix, At(bar, step), NoteHz(ChordOf(bar).notes[kOrder[static_cast<size_t>(step % 8)]] + 12.0f),
                  0.5f * kStepSeconds, gain, 0.7f, -0.35f);
}

void Phrase(SoundBuffer& bus, int firstBar, std::span<const Note> notes, float transpose, float gain) {
    for (const Note& n : notes)
        Lead(bus, At(firstBar, n.step), NoteHz(n.midi + transpose), 0.9f * static_cast<float>(n.length) * kStepSeconds,
             gain);
}

// The lead, with a dotted-eighth ping-pong echo that wraps around the loop.
void Melody(SoundBuffer& mix) {
    SoundBuffer bus(mix.frames(), 2, true);
    Phrase(bus, 4, kThemeA, 0.0f, 0.28f);
    Phrase(bus, 8, kThemeB, 0.0f, 0.28f);
    Phrase(bus, 12, kThemeA, 0.0f, 0.28f);
    Phrase(bus, 12, kThemeA, -12.0f, 0.12f);

    const size_t delay = 3 * kStep;
    std::vector<float> left(delay, 0.0f), right(delay, 0.0f);
    size_t pos = 0;
    OnePole darkenL, darkenR;
    bus.Process([&](int, float* f) {
        const float echoL = left[pos], echoR = right[pos];
        left[pos] = darkenL.Low(0.5f * (f[0] + f[1]) + 0.4f * echoR, 3000.0f);
        right[pos] = darkenR.Low(0.4f * echoL, 3000.0f);
        pos = (pos + 1) % delay;
        f[0] += 0.35f * echoL;
        f[1] += 0.35f * echoR;
    });
    mix.Mix(bus, 0, 1.0f);
}

}  // namespace

SoundBuffer BackgroundMusic() {
    SoundBuffer mix(kBars * kStepsPerBar * kStep, 2, true);
    Noise noise(401);
    Drums(mix, noise);
    Bassline(mix);
    Harmony(mix);
    Arpeggio(mix, 0, 4, 0.09f);
    Arpeggio(mix, 12, 4, 0.05f);
    Melody(mix);
    mix.Process([](int, float* f) {
        f[0] = SoftClip(0.9f * f[0]);
        f[1] = SoftClip(0.9f * f[1]);
    });
    mix.Finish(0.89f);
    return mix;
}

}  // namespace sb
