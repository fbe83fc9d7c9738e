// The generated sound bank as the game gets it: every clip the game names is on disk,
// plays at 44.1 kHz, has a sensible length, and sounds like what it is called — horns
// in the horn range, loops that join without a click, ticks that are separate ticks,
// crashes that hit hard and die away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/ClipDecoder.h"
#include "tests/tools/FrequencyAnalysis.h"
#include "tools/soundbank/Recipes.h"

namespace {

constexpr int kRate = 44100;
const std::filesystem::path kSounds = std::filesystem::path(RUSHLANE_ASSET_GEN_DIR) / "Sounds";

// A file that cannot be opened yields an empty vector, not an error; Clip turns that into an
// exception, and the byte comparison with a fresh render sees a mismatch.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Decoded once per run; a missing or undecodable file fails the test that asks.
const AudioClip& Clip(const std::string& name) {
    // References into a std::map survive later insertions, so a returned clip stays valid while
    // other clips are loaded.
    static std::map<std::string, AudioClip> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto bytes = ReadFile(kSounds / (name + ".wav"));
    // GoogleTest reports the exception as a failure of the running test and goes on with the next.
    // Nothing has been cached by then, so a later test asking for the same clip fails with the
    // same message.
    if (bytes.empty()) throw std::runtime_error("missing " + (kSounds / (name + ".wav")).string());
    ClipDecodeResult r = ClipDecoder::Decode(bytes, name);
    if (!r) throw std::runtime_error(name + ": " + r.error);
    return cache.emplace(name, std::move(*r.clip)).first->second;
}

std::vector<float> Mono(const std::string& name) { return probe::Mono(Clip(name)); }

// The slice borrows x for the length of this expression; the Spectrum keeps its own powers, so the
// result does not depend on x afterwards.
probe::Spectrum SpectrumOf(const std::vector<float>& x, float from, float to) {
    return probe::Spectrum(probe::Slice(x, from, to, kRate), kRate);
}

float Seconds(const std::vector<float>& x) { return static_cast<float>(x.size()) / kRate; }

// Time (s) by which `share` of the clip's energy has arrived.
float EnergyArrivalTime(const std::vector<float>& x, double share) {
    double total = 0.0;
    for (float v : x) total += static_cast<double>(v) * v;
    // Squares are summed until the running total reaches the share. Four equal samples with a
    // share of 0.5 stop at index 1. Silence returns 0 at once, since 0 >= 0 holds on the first
    // sample.
    double sum = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        sum += static_cast<double>(x[i]) * x[i];
        if (sum >= share * total) return static_cast<float>(i) / kRate;
    }
    // Reached for an empty signal or a share above 1.
    return Seconds(x);
}

// Normalised autocorrelation of a signal at `lag` frames (mean removed).
float Autocorrelation(const std::vector<float>& x, size_t lag) {
    // Without removing the mean, an offset would correlate with itself at any lag. This matters
    // for loudness envelopes, whose values are never negative.
    double mean = 0.0;
    for (float v : x) mean += v;
    mean /= static_cast<double>(x.size());
    double num = 0.0, a = 0.0, b = 0.0;
    // Written as i + lag rather than size minus lag, which would wrap round for a lag longer than
    // the signal.
    for (size_t i = 0; i + lag < x.size(); ++i) {
        const double p = x[i] - mean, q = x[i + lag] - mean;
        num += p * q;
        a += p * p;
        b += q * q;
    }
    // Dividing by the energy of both overlapping parts keeps the result between -1 and 1 whatever
    // the loudness. Silence, or a lag that leaves no overlap, gives 0.
    return a > 0.0 && b > 0.0 ? static_cast<float>(num / std::sqrt(a * b)) : 0.0f;
}

}  // namespace

// ---- Inventory ----------------------------------------------------------------------------

TEST(SoundBank, BuildOutputsMatchTheRecipes) {
    // The build's OUTPUT list and the tool's recipe table must name the same clips, or
    // the build either misses files or re-runs the tool forever.
    std::set<std::string> built;
    // The build passes the names as one comma-separated string.
    std::stringstream list(RUSHLANE_SOUND_NAMES);
    for (std::string name; std::getline(list, name, ',');) built.insert(name);
    std::set<std::string> recipes;
    for (const sb::Recipe& r : sb::Recipes()) recipes.insert(std::string(r.name));
    EXPECT_EQ(built, recipes);
    // The set hides duplicates, so its size is compared with the table's: three recipes with two
    // sharing a name would give 2 against 3.
    EXPECT_EQ(recipes.size(), sb::Recipes().size()) << "a clip name appears twice";
}

// Any change to a recipe that alters its samples fails here until the files are generated again.
// The comparison covers the whole encoded file, header included.
TEST(SoundBank, FilesAreWhatTheRecipesRenderNow) {
    // Same bytes from a fresh render in this process: synthesis is deterministic and
    // the files on disk are current.
    for (const sb::Recipe& recipe : sb::Recipes()) {
        const std::string name(recipe.name);
        EXPECT_EQ(ReadFile(kSounds / (name + ".wav")), ClipDecoder::EncodeWav16(recipe.render().ToClip(name)))
            << name;
    }
}

// The length limits are inclusive, in seconds. The loop flag lifts the demand for silent edges,
// which a loop could not meet without a gap at the seam.
struct ClipExpectation {
    const char* name;
    float minSeconds;
    float maxSeconds;
    bool loop;
    friend void PrintTo(const ClipExpectation& s, std::ostream* os) { *os << s.name; }
};

class EveryClip : public ::testing::TestWithParam<ClipExpectation> {};

TEST_P(EveryClip, IsAPlayableClipOfPlausibleLength) {
    const ClipExpectation& expected = GetParam();
    const AudioClip& clip = Clip(expected.name);
    EXPECT_EQ(clip.frequency(), kRate);
    EXPECT_EQ(clip.channels(), std::string(expected.name) == "BGM0" ? 2 : 1) << "only the music is stereo";
    EXPECT_GE(clip.length(), expected.minSeconds);
    EXPECT_LE(clip.length(), expected.maxSeconds);

    float peak = 0.0f;
    // Counts samples at full scale. A few are allowed, about one in a thousand: 44100 samples give
    // a limit of 45, so 44 pass. The added 1 lets a clip of under 1000 samples pass when it has
    // none.
    size_t pinned = 0;
    for (float v : clip.data()) {
        peak = std::max(peak, std::fabs(v));
        if (std::fabs(v) >= 0.999f) ++pinned;
    }
    EXPECT_GT(peak, 0.3f) << "too quiet to use";
    EXPECT_LT(pinned, clip.data().size() / 1000 + 1) << "clipped";

    // A one-shot starts and ends in silence, so it never clicks; a loop's edges meet
    // each other instead (see Loop below).
    if (!expected.loop) {
        const std::vector<float> x = probe::Mono(clip);
        EXPECT_LT(std::fabs(x.front()), 0.02f);
        EXPECT_LT(std::fabs(x.back()), 0.02f);
    }
}

// This list is kept by hand, apart from the recipe table, so a new recipe gets no length or level
// check until it is added here. The names double as test names, which limits them to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bank, EveryClip,
    ::testing::Values(ClipExpectation{"BGM0", 16.0f, 30.0f, true}, ClipExpectation{"ButtonClick", 0.02f, 0.2f, false},
                      ClipExpectation{"NoUse", 0.1f, 0.6f, false}, ClipExpectation{"buy", 0.2f, 1.5f, false},
                      ClipExpectation{"CarUp", 0.3f, 1.5f, false}, ClipExpectation{"error", 0.2f, 1.0f, false},
                      ClipExpectation{"Unlocked", 0.8f, 3.0f, false}, ClipExpectation{"UnlockAni", 0.5f, 3.0f, false},
                      ClipExpectation{"FreeCoins", 0.8f, 3.0f, false}, ClipExpectation{"PlayClick", 0.1f, 0.6f, false},
                      ClipExpectation{"ClockTicking", 0.9f, 4.0f, true}, ClipExpectation{"ZQ", 0.1f, 1.5f, false},
                      ClipExpectation{"Moca", 0.5f, 5.0f, true}, ClipExpectation{"medium_horn_0", 0.5f, 1.1f, false},
                      ClipExpectation{"medium_horn_1", 0.5f, 1.1f, false}, ClipExpectation{"Collsion", 0.8f, 3.0f, false},
                      ClipExpectation{"dq", 0.4f, 2.0f, false}, ClipExpectation{"gear", 0.1f, 0.6f, false},
                      ClipExpectation{"CC", 0.3f, 1.5f, false}, ClipExpectation{"Car_Horn2", 0.4f, 1.5f, false},
                      ClipExpectation{"EngineLoop", 0.2f, 4.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Loops -----------------------------------------------------------------------------------

struct LoopCase {
    const char* name;
    // False skips the level comparison, since a seam that falls in a gap between hits is rightly
    // quiet.
    bool continuous;  // sound runs through the seam (not a pattern of hits with gaps)
    friend void PrintTo(const LoopCase& s, std::ostream* os) { *os << s.name; }
};

class Loop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(Loop, JoinsWithoutAClick) {
    const AudioClip& clip = Clip(GetParam().name);
    for (int c = 0; c < clip.channels(); ++c) {
        const std::vector<float> x = probe::Channel(clip, c);
        std::vector<float> steps(x.size() - 1);
        for (size_t i = 1; i < x.size(); ++i) steps[i - 1] = std::fabs(x[i] - x[i - 1]);
        // Finds the median step between neighbouring samples without a full sort. A median is used
        // because a few sharp attacks would raise a mean and so loosen the limit on the seam.
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2), steps.end());
        const float typical = steps[steps.size() / 2];
        // The jump from the last sample back to the first may be at most three typical steps. The
        // small constant keeps the limit above zero for a clip that is mostly silence, where the
        // median step can be 0.
        EXPECT_LE(std::fabs(x.front() - x.back()), 3.0f * typical + 1e-4f) << "channel " << c;

        if (!GetParam().continuous) continue;
        // No fade at either side of the seam: the level carries straight across.
        const float before = probe::Rms(probe::Slice(x, Seconds(x) - 0.02f, Seconds(x), kRate));
        // Compares 20 ms, 882 frames, on each side of the seam. The minimum catches a fade on
        // either side, and the factor of 4 catches a sudden change in level.
        const float after = probe::Rms(probe::Slice(x, 0.0f, 0.02f, kRate));
        EXPECT_GT(std::min(before, after), 0.01f) << "channel " << c << " fades at the seam";
        EXPECT_LT(before, 4.0f * after) << "channel " << c;
        EXPECT_LT(after, 4.0f * before) << "channel " << c;
    }
}

// The same four clips that carry the loop flag in the list above. A clip flagged there skips the
// silent-edge check, so it needs an entry here to have its edges tested at all.
INSTANTIATE_TEST_SUITE_P(Bank, Loop,
                         ::testing::Values(LoopCase{"BGM0", true}, LoopCase{"EngineLoop", true},
                                           LoopCase{"Moca", true}, LoopCase{"ClockTicking", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Car sounds --------------------------------------------------------------------------

class Horn : public ::testing::TestWithParam<const char*> {};

// Finds the strongest tone, then looks for a partner on both sides of it, because either horn of
// the pair may be the louder.
TEST_P(Horn, IsABrightTwoToneInTheHornRange) {
    const std::vector<float> x = Mono(GetParam());
    const probe::Spectrum s(x, kRate);
    const float main = s.DominantHz(50.0f, 5000.0f);
    EXPECT_GE(main, 300.0f);
    EXPECT_LE(main, 600.0f);
    // The second horn of the pair: a strong peak a musical interval (a second to a
    // fourth) away from the first.
    const float mainPower = s.PeakPower(main - 5.0f, main + 5.0f);
    float best = 0.0f, bestHz = 0.0f;
    // For a main tone of 400 Hz the bands searched are about 276 to 364 Hz and 440 to 580 Hz. The
    // gap of a tenth on each side keeps the skirt of the main peak from counting as the second
    // tone.
    for (float lo : {main / 1.45f, main * 1.1f}) {
        const float hi = lo == main * 1.1f ? main * 1.45f : main / 1.1f;
        if (s.PeakPower(lo, hi) > best) {
            best = s.PeakPower(lo, hi);
            bestHz = s.DominantHz(lo, hi);
        }
    }
    // The partner needs a tenth of the main tone's power, that is, 10 dB below it at most.
    EXPECT_GT(best, 0.1f * mainPower) << "no second tone; nearest candidate at " << bestHz << " Hz";
    EXPECT_GT(s.EnergyFraction(1000.0f, 20000.0f), 0.05f) << "a pure tone, not a horn";
}

INSTANTIATE_TEST_SUITE_P(Bank, Horn, ::testing::Values("medium_horn_0", "medium_horn_1", "Car_Horn2"),
                         [](const auto& info) { return std::string(info.param); });

// At the lengths required above, a spectrum bin is under 1.4 Hz wide, so a difference of 15 Hz is
// a real difference in pitch and not rounding to a bin.
TEST(CarSounds, TheHornsAreDifferentHorns) {
    auto pitch = [](const char* name) { return probe::Spectrum(Mono(name), kRate).DominantHz(50.0f, 5000.0f); };
    const float a = pitch("medium_horn_0"), b = pitch("medium_horn_1"), player = pitch("Car_Horn2");
    EXPECT_GT(std::fabs(a - b), 15.0f);
    EXPECT_GT(std::fabs(player - a), 15.0f);
    EXPECT_GT(std::fabs(player - b), 15.0f);
}

TEST(CarSounds, EngineLoopIsARoughPeriodicEngineTone) {
    const std::vector<float> x = Mono("EngineLoop");
    const probe::Spectrum s(x, kRate);
    // The strongest component is taken as the firing rate, and the periodicity check below is
    // built on it.
    const float firing = s.DominantHz(20.0f, 5000.0f);
    EXPECT_GE(firing, 80.0f);
    EXPECT_LE(firing, 120.0f);
    EXPECT_GT(s.EnergyFraction(150.0f, 2500.0f), 0.2f) << "needs harmonics above the firing tone";
    // Dark enough that doubling the pitch for high revolutions stays an engine.
    EXPECT_LT(s.EnergyFraction(5000.0f, 22050.0f), 0.01f);
    // Periodic at the firing rate, but not a perfectly clean oscillator.
    const float periodicity = Autocorrelation(x, static_cast<size_t>(std::lround(kRate / firing)));
    // The lag is one firing period, 441 frames at 100 Hz. Noise would score near 0 and a steady
    // oscillator near 1, so the two limits ask for something in between.
    EXPECT_GT(periodicity, 0.5f);
    EXPECT_LT(periodicity, 0.995f);
}

TEST(CarSounds, CrashHitsHardThenDecays) {
    const std::vector<float> x = Mono("Collsion");
    // Ends on the first sample of greatest magnitude, because a tie does not replace it.
    size_t loudest = 0;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i]) > std::fabs(x[loudest])) loudest = i;
    EXPECT_LT(static_cast<float>(loudest) / kRate, 0.1f) << "the impact comes first";
    // The first 0.2 s is set against the last quarter of the clip, whatever its length; a factor
    // of 10 in RMS is 20 dB.
    const float start = probe::Rms(probe::Slice(x, 0.0f, 0.2f, kRate));
    const float end = probe::Rms(probe::Slice(x, 0.75f * Seconds(x), Seconds(x), kRate));
    EXPECT_GT(start, 10.0f * end);
    // Debris — glass and metal — rings above 3 kHz after the blow.
    EXPECT_GT(SpectrumOf(x, 0.1f, 0.8f).EnergyFraction(3000.0f, 20000.0f), 0.1f);
}

// Half of the energy must arrive within 0.1 s, which makes it a blow. The spectrum then starts at
// that same point, so the broadband impact does not mask the ringing.
TEST(CarSounds, ContactHitIsSharpAndMetallic) {
    const std::vector<float> x = Mono("ZQ");
    EXPECT_LT(EnergyArrivalTime(x, 0.5), 0.1f);
    // After the blow a ringing body remains: energy concentrated in a few modes.
    const probe::Spectrum ring = SpectrumOf(x, 0.1f, 0.5f);
    // A band just 30 Hz wide round the strongest mode must hold a fifth of the remaining energy;
    // noise would spread far more thinly.
    const float mode = ring.DominantHz(100.0f, 5000.0f);
    EXPECT_GT(ring.EnergyFraction(mode - 15.0f, mode + 15.0f), 0.2f);
}

// The reverse of the ringing test: the 20 Hz round the strongest component must hold less than a
// twentieth of the energy, while the middle of the spectrum holds over half.
TEST(CarSounds, WallScrapeIsNoisyGrinding) {
    const std::vector<float> x = Mono("Moca");
    const probe::Spectrum s(x, kRate);
    const float tone = s.DominantHz(20.0f, 20000.0f);
    EXPECT_LT(s.EnergyFraction(tone - 10.0f, tone + 10.0f), 0.05f) << "tonal, not noise";
    EXPECT_GT(s.EnergyFraction(500.0f, 8000.0f), 0.5f);
}

// The centre of the spectrum must rise by more than an octave. A clip shorter than 0.8 s leaves
// the late slice empty, with a centroid of 0, and so fails.
TEST(CarSounds, BoostWhooshSweepsUpward) {
    const std::vector<float> x = Mono("dq");
    const float early = SpectrumOf(x, 0.05f, 0.3f).CentroidHz();
    const float late = SpectrumOf(x, 0.8f, 1.1f).CentroidHz();
    EXPECT_GT(late, 2.0f * early);
}

TEST(CarSounds, OvertakePassesByWithADopplerDrop) {
    const std::vector<float> x = Mono("CC");
    // Windows of 882 frames give 50 loudness values a second.
    const std::vector<float> env = probe::Envelope(x, kRate / 50);
    const size_t loudest = static_cast<size_t>(std::max_element(env.begin(), env.end()) - env.begin());
    // The half step points at the middle of the loudest window: index 20 gives 0.41 s.
    const float passAt = (static_cast<float>(loudest) + 0.5f) / 50.0f;
    EXPECT_GT(passAt, 0.3f * Seconds(x));
    EXPECT_LT(passAt, 0.7f * Seconds(x));
    EXPECT_LT(env.front(), 0.3f * env[loudest]);
    EXPECT_LT(env.back(), 0.3f * env[loudest]);
    // Skips 50 ms on both sides of the pass, where the pitch is sliding, and compares 0.2 s of
    // approach with 0.2 s of departure. The centroid stands in for pitch, so no clear tone is
    // needed.
    const float approaching = SpectrumOf(x, passAt - 0.25f, passAt - 0.05f).CentroidHz();
    const float leaving = SpectrumOf(x, passAt + 0.05f, passAt + 0.25f).CentroidHz();
    EXPECT_GT(approaching, 1.05f * leaving);
}

// Short is judged by energy, not file length, so a long faint tail does not count against the
// clip.
TEST(CarSounds, GearShiftIsAShortLowClunk) {
    const std::vector<float> x = Mono("gear");
    EXPECT_LT(EnergyArrivalTime(x, 0.9), 0.2f);
    EXPECT_LT(probe::Spectrum(x, kRate).DominantHz(20.0f, 5000.0f), 300.0f);
}

// ---- Menu sounds ---------------------------------------------------------------------------

TEST(UiSounds, ClicksAreShortAndPlayClickIsBolder) {
    const std::vector<float> click = Mono("ButtonClick");
    EXPECT_LT(EnergyArrivalTime(click, 0.95), 0.04f);
    const std::vector<float> play = Mono("PlayClick");
    EXPECT_LT(EnergyArrivalTime(play, 0.95), 0.35f);
    EXPECT_GT(probe::Spectrum(play, kRate).EnergyFraction(20.0f, 200.0f), 0.2f) << "needs a low thump";
    // RMS is averaged over the whole clip, so trailing silence in either file lowers its figure
    // and can affect this comparison.
    EXPECT_GT(probe::Rms(play), probe::Rms(click));
}

TEST(UiSounds, ClockTicksAreSeparateRegularTicks) {
    const std::vector<float> x = Mono("ClockTicking");
    // Integer division makes this 88 frames, a hair under 2 ms.
    const int hop = kRate / 500;  // 2 ms
    const std::vector<float> env = probe::Envelope(x, hop);
    const float top = *std::max_element(env.begin(), env.end());
    std::vector<size_t> ticks;
    // Two thresholds keep one tick from counting twice: a new tick needs a rise above 30% of the
    // top level, and only after a fall below 5%. Starting as quiet lets a tick in the very first
    // window count.
    bool quiet = true;
    for (size_t i = 0; i < env.size(); ++i) {
        if (quiet && env[i] > 0.3f * top) {
            ticks.push_back(i);
            quiet = false;
        } else if (env[i] < 0.05f * top) {
            quiet = true;
        }
    }
    // An ASSERT, because the code below reads ticks[1] and takes the first gap as the beat.
    ASSERT_GE(ticks.size(), 2u);
    // Silence between ticks for most of each gap, and a steady beat — including the
    // step from the last tick round to the first, so the pattern loops.
    ticks.push_back(ticks.front() + env.size());
    // With 500 windows and ticks at 0 and 250, the entry appended above is 500, so the gap across
    // the seam is also 250. Gaps may differ from the first by 5 windows, about 10 ms.
    const float interval = static_cast<float>(ticks[1] - ticks[0]);
    for (size_t t = 1; t < ticks.size(); ++t) {
        EXPECT_NEAR(static_cast<float>(ticks[t] - ticks[t - 1]), interval, 5.0f) << "tick " << t;
        // The last gap can run past the end of the envelope, so the index wraps to its start. Over
        // half of the beat must lie below the same 5% level that ends a tick.
        size_t silent = 0;
        for (size_t i = ticks[t - 1]; i < ticks[t]; ++i)
            if (env[i % env.size()] < 0.05f * top) ++silent;
        EXPECT_GT(static_cast<float>(silent), 0.5f * interval) << "tick " << t << " runs into the next";
    }
}

// Bright sounds are judged by their strongest tone. The refusals differ: one needs a low spectral
// centre, the other a low tone with some energy above 1 kHz to make it buzz.
TEST(UiSounds, RewardsAreBrightAndRefusalsAreDullOrBuzzy) {
    for (const char* bright : {"buy", "FreeCoins"})
        EXPECT_GT(probe::Spectrum(Mono(bright), kRate).DominantHz(50.0f, 10000.0f), 800.0f) << bright;
    EXPECT_LT(probe::Spectrum(Mono("NoUse"), kRate).CentroidHz(), 1500.0f);
    const probe::Spectrum buzz(Mono("error"), kRate);
    EXPECT_LT(buzz.DominantHz(50.0f, 10000.0f), 300.0f);
    EXPECT_GT(buzz.EnergyFraction(1000.0f, 20000.0f), 0.03f) << "a buzz, not a hum";
}

// Compares the strongest tone of the opening 60 ms with that of a later stretch. Such a short
// slice has bins about 11 Hz wide, fine enough for a rise of a musical step in this range.
TEST(UiSounds, UpgradeArpeggioRises) {
    const std::vector<float> x = Mono("CarUp");
    EXPECT_LT(SpectrumOf(x, 0.0f, 0.06f).DominantHz(200.0f, 3000.0f),
              SpectrumOf(x, 0.27f, 0.4f).DominantHz(200.0f, 3000.0f));
}

TEST(UiSounds, UnlockShimmerRisesAndFanfareSustains) {
    const std::vector<float> shimmer = Mono("UnlockAni");
    EXPECT_GT(SpectrumOf(shimmer, 0.6f, 0.9f).CentroidHz(), 1.5f * SpectrumOf(shimmer, 0.0f, 0.3f).CentroidHz());
    const std::vector<float> fanfare = Mono("Unlocked");
    // Windows of 50 ms give the loudest moment, and the stretch from 0.5 to 1.2 s must keep 30% of
    // that level. A clip that had died away by then would fail.
    const std::vector<float> env = probe::Envelope(fanfare, kRate / 20);
    const float top = *std::max_element(env.begin(), env.end());
    EXPECT_GT(probe::Rms(probe::Slice(fanfare, 0.5f, 1.2f, kRate)), 0.3f * top) << "the final chord should ring";
}

// ---- Music -----------------------------------------------------------------------------------

TEST(Music, HasBassHighsAndASteadyBeat) {
    const std::vector<float> x = Mono("BGM0");
    // Six seconds from inside the track are measured, so a sparse opening does not count. The
    // share asked of the highs is small because they carry little energy beside bass and chords.
    const probe::Spectrum s = SpectrumOf(x, 4.0f, 10.0f);
    EXPECT_GT(s.EnergyFraction(20.0f, 250.0f), 0.1f) << "no bass or kick";
    EXPECT_GT(s.EnergyFraction(5000.0f, 20000.0f), 0.003f) << "no hats";
    EXPECT_GT(s.EnergyFraction(400.0f, 3000.0f), 0.1f) << "no chords or melody";
    // The loudness contour repeats at a dance tempo (80–200 BPM).
    const std::vector<float> env = probe::Envelope(probe::Slice(x, 0.0f, 12.0f, kRate), kRate / 100);
    // The envelope has 100 values a second, so a lag converts to tempo as 6000 / lag: 30 is 200
    // BPM, 50 is 120 and 75 is 80. The best lag wins, so the test accepts any tempo in that range.
    float best = 0.0f;
    for (size_t lag = 30; lag <= 75; ++lag) best = std::max(best, Autocorrelation(env, lag));
    EXPECT_GT(best, 0.3f);
}
