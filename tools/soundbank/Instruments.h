#pragma once
// Note-level voices shared by every recipe: each renders one note or hit into a
// SoundBuffer starting at frame `at`. Gains are linear; recipes normalise the mix.
#include <span>

#include "tools/soundbank/Dsp.h"
#include "tools/soundbank/SoundBuffer.h"

namespace sb {

// One mode of a struck object: frequency ratio to the base, gain, decay time constant.
struct Partial {
    float ratio;
    float gain;
    float tau;
};

// Struck objects — bells, coins, metal panels, wood — as decaying sine modes.
void Modal(SoundBuffer& out, long at, float baseHz, std::span<const Partial> modes, float gain, float pan = 0.0f);
// A coin/bell ping: a Modal with bright, slightly inharmonic modes.
void Bell(SoundBuffer& out, long at, float hz, float gain, float pan = 0.0f);

// A simple held tone through a low-pass, for UI blips and buzzes.
void Tone(SoundBuffer& out, long at, Wave wave, float hz, float seconds, float gain, float lowpassHz,
          float pan = 0.0f);
// Plucked synth: two detuned saws with a closing filter; `brightness` 0..1.
void Pluck(SoundBuffer& out, long at, float hz, float seconds, float gain, float brightness, float pan = 0.0f);
// Sustained lead: square/saw blend with delayed vibrato.
void Lead(SoundBuffer& out, long at, float hz, float seconds, float gain, float pan = 0.0f);
// Soft pad: detuned saws, dark filter, slow attack and release.
void Pad(SoundBuffer& out, long at, float hz, float seconds, float gain, float pan = 0.0f);
// Brass stab: saw stack with a filter that opens on the attack.
void Brass(SoundBuffer& out, long at, float hz, float seconds, float gain, float pan = 0.0f);
// Synth bass: saw plus sub square with a plucky filter envelope.
void Bass(SoundBuffer& out, long at, float hz, float seconds, float gain);

// Noise through a state-variable filter whose cutoff and level follow functions of
// time (seconds since the start): whooshes, scrapes, hisses, clicks.
template <class Cutoff, class Level>
void NoiseVoice(SoundBuffer& out, long at, float seconds, Noise& noise, Band band, float q, Cutoff cutoff,
                Level level, float pan = 0.0f) {
    Svf filter;
    out.Voice(at, Frames(seconds), pan, [&](int, float t) {
        return filter.Process(noise.White(), cutoff(t), q).Pick(band) * level(t);
    });
}

// A sharp broadband tick above `hz`: the contact part of clicks and knocks.
void Click(SoundBuffer& out, long at, float hz, float tau, float gain, Noise& noise);

// Drum kit.
void Kick(SoundBuffer& out, long at, float gain);
void Clap(SoundBuffer& out, long at, float gain, Noise& noise);
void Hat(SoundBuffer& out, long at, float gain, bool open, Noise& noise, float pan = 0.0f);
void CrashCymbal(SoundBuffer& out, long at, float gain, Noise& noise);

}  // namespace sb
