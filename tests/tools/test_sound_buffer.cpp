// The synthesiser's building blocks: loop wrapping, seam-aware effects, panning,
// oscillator pitch and filter responses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/soundbank/Dsp.h"
#include "tools/soundbank/SoundBuffer.h"

using namespace sb;

namespace {

std::vector<float> Column(const SoundBuffer& b, int channel) {
    std::vector<float> out;
    for (int i = 0; i < b.frames(); ++i) out.push_back(b.at(i, channel));
    return out;
}

// Steady-state gain of a filter mode for a sine at `hz`.
float Gain(Band mode, float cutoff, float hz) {
    // A sine that peaks near 1 goes in, so the output peak reads directly as the gain.
    Svf f;
    Oscillator osc(Wave::Sine);
    float peak = 0.0f;
    for (int i = 0; i < kRate / 2; ++i) {
        const float y = f.Process(osc.Next(hz), cutoff, 0.707f).Pick(mode);
        // The first half of the run is ignored, because the filter's start-up transient could
        // exceed the settled level.
        if (i > kRate / 4) peak = std::max(peak, std::fabs(y));
    }
    return peak;
}

}  // namespace

TEST(SoundBuffer, LoopingBuffersWrapTailsToTheStart) {
    for (const bool loop : {true, false}) {
        // The first voice covers frames 8 to 11. In a loop, 10 and 11 wrap to 0 and 1; in a
        // one-shot they are dropped. The second voice starts at -1, which wraps to frame 9 and
        // adds 2 to the 1 already there, giving 3, or is dropped as well.
        SoundBuffer b(10, 1, loop);
        b.Voice(8, 4, 0.0f, [](int, float) { return 1.0f; });
        b.Voice(-1, 1, 0.0f, [](int, float) { return 2.0f; });
        const std::vector<float> expected = loop ? std::vector<float>{1, 1, 0, 0, 0, 0, 0, 0, 1, 3}
                                                 : std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
        EXPECT_EQ(Column(b, 0), expected) << (loop ? "loop" : "one-shot");
    }
}

TEST(SoundBuffer, EffectsCarryTheirStateAcrossTheSeam) {
    // An echo of the last frame must reach the first frames of a loop, as it will
    // when the loop plays round.
    for (const bool loop : {true, false}) {
        SoundBuffer b(8, 1, loop);
        b.Add(7, 1.0f);
        float state = 0.0f;
        // Each output feeds half of itself into the next frame, so the 1 at frame 7 becomes 0.5 at
        // frame 0 and 0.25 at frame 1. Carried on round to frame 7 it has shrunk to 0.5 to the
        // eighth, about 0.004, which the 0.01 tolerance below absorbs.
        b.Process([&](int, float* f) { f[0] = state = f[0] + 0.5f * state; });
        EXPECT_FLOAT_EQ(b.at(0, 0), loop ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(b.at(1, 0), loop ? 0.25f : 0.0f);
        EXPECT_NEAR(b.at(7, 0), 1.0f, 0.01f);
    }
}

// The squares of the two channel gains add up to 2 at every position tested: 2 + 0 at the sides
// and 1 + 1 in the centre.
TEST(SoundBuffer, PansWithEqualPowerAndCentresAtUnitGain) {
    SoundBuffer b(3, 2, false);
    b.Add(0, 1.0f, -1.0f);
    b.Add(1, 1.0f, 0.0f);
    b.Add(2, 1.0f, 1.0f);
    EXPECT_NEAR(b.at(0, 0), std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(b.at(0, 1), 0.0f, 1e-5f);
    EXPECT_NEAR(b.at(1, 0), 1.0f, 1e-5f);
    EXPECT_NEAR(b.at(1, 1), 1.0f, 1e-5f);
    EXPECT_NEAR(b.at(2, 0), 0.0f, 1e-5f);
    EXPECT_NEAR(b.at(2, 1), std::sqrt(2.0f), 1e-5f);
}

// The constant 0.5 must be scaled up to the requested peak of 0.8, read in the middle where no
// edge fade reaches. At the edges a one-shot must be at zero, while a loop must keep the full
// level or it would dip at the seam.
TEST(SoundBuffer, FinishFadesOneShotsButLeavesLoopEdges) {
    for (const bool loop : {true, false}) {
        SoundBuffer b(kRate, 1, loop);
        b.Voice(0, kRate, 0.0f, [](int, float) { return 0.5f; });
        b.Finish(0.8f);
        EXPECT_NEAR(b.at(kRate / 2, 0), 0.8f, 1e-5f);
        EXPECT_NEAR(b.at(0, 0), loop ? 0.8f : 0.0f, 1e-5f);
        EXPECT_NEAR(b.at(kRate - 1, 0), loop ? 0.8f : 0.0f, 1e-5f);
    }
}

struct PitchCase {
    Wave wave;
    float hz;
    friend void PrintTo(const PitchCase& c, std::ostream* os) { *os << static_cast<int>(c.wave) << " at " << c.hz << " Hz"; }
};

// Gives names such as Sine440. The table is indexed by the numeric value of Wave, so its order
// must follow the enum.
std::string PitchName(const PitchCase& c) {
    constexpr const char* kNames[] = {"Sine", "Triangle", "Saw", "Square"};
    return kNames[static_cast<int>(c.wave)] + std::to_string(static_cast<int>(c.hz));
}

class OscillatorPitch : public ::testing::TestWithParam<PitchCase> {};

// Counts sign changes over kRate frames, one second, so 440 Hz should give 880, with a margin of 2
// for where the phase starts and stops. The peak limits leave room for a waveform that overshoots
// 1 slightly.
TEST_P(OscillatorPitch, CrossesZeroTwicePerCycle) {
    const auto [wave, hz] = GetParam();
    Oscillator osc(wave, 0.1);
    int crossings = 0;
    float last = osc.Next(hz);
    float peak = std::fabs(last);
    for (int i = 1; i < kRate; ++i) {
        const float v = osc.Next(hz);
        if ((v < 0.0f) != (last < 0.0f)) ++crossings;
        peak = std::max(peak, std::fabs(v));
        last = v;
    }
    EXPECT_NEAR(crossings, 2.0f * hz, 2.0f);
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1.2f);
}

INSTANTIATE_TEST_SUITE_P(Waves, OscillatorPitch,
                         ::testing::Values(PitchCase{Wave::Sine, 440.0f}, PitchCase{Wave::Triangle, 110.0f},
                                           PitchCase{Wave::Saw, 1000.0f}, PitchCase{Wave::Square, 3000.0f}),
                         [](const auto& info) { return PitchName(info.param); });

// The probes sit a factor of ten either side of the cutoff, where a two-pole slope leaves about a
// hundredth of the signal, under the 0.02 limit. The band mode is checked as a ratio to its own
// centre, so its absolute scale does not matter.
TEST(Filters, StateVariableModesPassAndStopTheRightBands) {
    EXPECT_GT(Gain(Band::Low, 1000.0f, 100.0f), 0.9f);
    EXPECT_LT(Gain(Band::Low, 1000.0f, 10000.0f), 0.02f);
    EXPECT_LT(Gain(Band::High, 1000.0f, 100.0f), 0.02f);
    EXPECT_GT(Gain(Band::High, 1000.0f, 10000.0f), 0.9f);
    const float centre = Gain(Band::Band, 1000.0f, 1000.0f);
    EXPECT_GT(centre, 5.0f * Gain(Band::Band, 1000.0f, 100.0f));
    EXPECT_GT(centre, 5.0f * Gain(Band::Band, 1000.0f, 10000.0f));
}

// Equal seeds must give identical samples, while for the other seed a single difference is enough.
// The range checks are ASSERTs so that a broken generator stops the test instead of logging
// thousands of failures.
TEST(Noise, IsSeededAndBounded) {
    Noise a(7), b(7), c(8);
    bool differs = false;
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
        const float x = a.White();
        EXPECT_EQ(x, b.White());
        differs |= x != c.White();
        ASSERT_GE(x, -1.0f);
        ASSERT_LE(x, 1.0f);
        sum += x;
    }
    EXPECT_TRUE(differs);
    EXPECT_NEAR(sum / 10000.0, 0.0, 0.03);
}
