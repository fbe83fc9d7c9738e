// The OpenAL backend, heard through a loopback device that mixes on demand: what comes
// out (pitch, volume, mute, panning) and where the device says playback is.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/OpenALBackend.h"
#include "platform/core/GameObject.h"
#include "tests/platform/audio/AudioFixture.h"

namespace {

// One rate for the device, the test tones and the seconds-to-frames sums, so a measured frequency
// compares directly with the tone's own.
constexpr int kRate = 44100;

struct Stereo {
    std::vector<float> left, right;
};

// Summed in double so that thousands of small squares keep their precision. An empty span gives 0
// instead of dividing by zero.
float Rms(std::span<const float> v) {
    double sum = 0;
    for (float x : v) sum += static_cast<double>(x) * x;
    return v.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(v.size())));
}

// Upward zero crossings per second: the frequency of a clean tone.
double DominantHz(std::span<const float> v) {
    int crossings = 0;
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i - 1] < 0.0f && v[i] >= 0.0f) ++crossings;
    // Half a second is 22050 samples, and 220 crossings in it make 220 * 44100 / 22050 = 440 Hz.
    // One crossing more or less moves the result by 2 Hz, so tests need a tolerance of a few
    // hertz. The span must not be empty.
    return crossings * static_cast<double>(kRate) / static_cast<double>(v.size());
}

class OpenALTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        auto backend = OpenALBackend::OpenLoopback(kRate, &error);
        ASSERT_NE(backend, nullptr) << error;
        // Borrowed: the pointer is taken before the module receives ownership on the next line,
        // and serves for as long as that backend stays installed.
        device_ = backend.get();
        AudioModule::Install(std::move(backend));
    }
    void TearDown() override {
        EngineTest::TearDown();   // sources and their voices go before the device
        AudioModule::Install(AudioModule::Backend::Null);
        // The listener's pause is static, so a test that stops early while holding it would
        // otherwise silence the next one.
        AudioListener::pause(false);
    }

    // Pulls audio from the device, which also moves playback on by the same stretch. The cast to
    // whole frames comes before the doubling, so the buffer holds complete left/right pairs: 0.25
    // s is 11025 frames and 22050 floats.
    Stereo Render(double seconds) {
        std::vector<float> mixed(static_cast<size_t>(seconds * kRate) * 2);
        device_->Render(mixed);
        Stereo out;
        for (size_t i = 0; i < mixed.size(); i += 2) {
            out.left.push_back(mixed[i]);
            out.right.push_back(mixed[i + 1]);
        }
        return out;
    }
    // The level once a change has settled (OpenAL ramps gain over a few milliseconds).
    float SettledRms(double seconds) {
        // This discarded stretch still plays, so a call moves the position by 0.05 s more than it
        // measures.
        Render(0.05);
        return Rms(Render(seconds).left);
    }

    // Sources start silent and each test chooses when to play. A null clip is enough for a source
    // that is used for one-shots only.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool loop) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->playOnAwake(false);
        s->clip(std::move(clip));
        s->loop(loop);
        return s;
    }

    OpenALBackend* device_ = nullptr;
};

TEST_F(OpenALTest, PitchTwoDoublesTheDominantFrequency) {
    AudioSource* s = MakeSource(Tone(1.0, 440, kRate), true);
    s->Play();
    double normal = DominantHz(Render(0.5).left);
    s->pitch(2.0f);
    // Drops the stretch around the change, so that cycles at the old pitch are not counted in the
    // second measurement.
    Render(0.05);
    double doubled = DominantHz(Render(0.5).left);
    EXPECT_NEAR(normal, 440.0, 8.0);
    EXPECT_NEAR(doubled / normal, 2.0, 0.05);
}

TEST_F(OpenALTest, TheDeviceReportsThePositionAndTheEnd) {
    AudioSource* s = MakeSource(Tone(1.0, 440, kRate), false);
    // Starting at 0.25, half a second of audio leads to 0.75, and 0.3 more would pass the clip's
    // end at 1.0. No engine frame runs in between, so position and end must be current without
    // one.
    s->time(0.25f);
    s->Play();
    Render(0.5);
    EXPECT_NEAR(s->time(), 0.75f, 0.01f);
    EXPECT_TRUE(s->isPlaying());
    Render(0.3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(OpenALTest, LoopingWrapsOnTheDevice) {
    AudioSource* s = MakeSource(Tone(1.0, 440, kRate), true);
    s->Play();
    // A quarter second past the end of a one-second clip, so the position has wrapped to 1.25 -
    // 1.0 = 0.25.
    Render(1.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 0.01f);
}

TEST_F(OpenALTest, VolumeScalesTheOutputAndMuteSilencesItWhileTimeGoesOn) {
    // The test renders 0.9 s up to the last position it reads, so a two-second clip does not wrap
    // and the two readings can be subtracted.
    AudioSource* s = MakeSource(Tone(2.0, 440, kRate), true);
    s->Play();
    float full = SettledRms(0.25);
    ASSERT_GT(full, 0.1f);
    s->volume(0.5f);
    EXPECT_NEAR(SettledRms(0.25) / full, 0.5f, 0.03f);
    float before = s->time();
    s->mute(true);
    EXPECT_LT(SettledRms(0.25), 1e-4f);
    EXPECT_NEAR(s->time() - before, 0.30f, 0.01f);   // the settling stretch and the measured one
    // Set before the source's own mute is lifted, so the silence measured next can only come from
    // the master switch.
    AudioModule::masterMute(true);
    s->mute(false);
    driver.Step();
    EXPECT_LT(SettledRms(0.1), 1e-4f);
    AudioModule::masterMute(false);
}

enum class HoldBy { SourcePause, ListenerPause };

// Both ways of holding a sound go through the same steps; they differ in what isPlaying reports
// meanwhile.
class HoldTable : public OpenALTest, public ::testing::WithParamInterface<HoldBy> {};

TEST_P(HoldTable, HeldSoundKeepsItsPlaceAndGoesOnWhenReleased) {
    const bool bySource = GetParam() == HoldBy::SourcePause;
    AudioSource* s = MakeSource(Tone(2.0, 440, kRate), false);
    s->Play();
    Render(0.25);
    if (bySource)
        s->Pause();
    else
        AudioListener::pause(true);
    float held = s->time();
    // Renders 0.3 s while held, so a position that still moved would miss the 1 ms tolerance below
    // by far.
    EXPECT_LT(SettledRms(0.25), 1e-4f);
    EXPECT_NEAR(s->time(), held, 1e-3f);
    EXPECT_EQ(s->isPlaying(), !bySource);   // the listener's pause leaves sources playing

    if (bySource)
        s->UnPause();
    else
        AudioListener::pause(false);
    Render(0.25);
    EXPECT_NEAR(s->time(), held + 0.25f, 0.01f);
    EXPECT_TRUE(s->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(OpenAL, HoldTable, ::testing::Values(HoldBy::SourcePause, HoldBy::ListenerPause),
                         [](const auto& info) { return info.param == HoldBy::SourcePause ? "Source" : "Listener"; });

TEST_F(OpenALTest, OneShotsOverlapAndThePoolLetsTheOldestGo) {
    AudioSource* s = MakeSource(nullptr, false);
    auto click = Tone(0.5, 440, kRate);
    s->PlayOneShot(click);
    s->PlayOneShot(click);
    EXPECT_EQ(s->playingVoices(), 2);
    // Longer than the half-second clicks, so both have ended. The voice count is read after an
    // engine frame.
    Render(0.6);
    driver.Step();
    EXPECT_EQ(s->playingVoices(), 0);

    // Four more than the pool holds: the count stops at the pool's size, and sound still comes
    // out.
    for (int i = 0; i < OpenALBackend::kOneShotSources + 4; ++i) s->PlayOneShot(click);
    EXPECT_EQ(s->playingVoices(), OpenALBackend::kOneShotSources);
    EXPECT_GT(Rms(Render(0.1).left), 0.0f);
}

struct PanCase {
    const char* name;
    Vector3 facing;
    Vector3 source;
    bool leftLouder;
};
// GoogleTest calls this to print a parameter, so a failure shows the case's name and not its raw
// bytes.
void PrintTo(const PanCase& c, std::ostream* os) { *os << c.name; }

class PanTable : public OpenALTest, public ::testing::WithParamInterface<PanCase> {};

TEST_P(PanTable, SpatialSourcesAreHeardOnTheirSideOfTheListener) {
    const PanCase& c = GetParam();
    auto* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    ears->transform()->rotation(Quaternion::LookRotation(c.facing));
    AudioSource* s = MakeSource(Tone(1.0, 440, kRate), true);
    s->spatialBlend(1.0f);
    s->transform()->position(c.source);
    s->Play();
    driver.Step();   // the listener's pose reaches the device
    Render(0.05);
    Stereo out = Render(0.25);
    float left = Rms(out.left), right = Rms(out.right);
    // With silence on both sides left > right is false, and the cases expecting the right side
    // would pass without any sound.
    ASSERT_GT(left + right, 0.0f);
    EXPECT_EQ(left > right, c.leftLouder) << "left " << left << " right " << right;
}

// With y up, forward +z has +x on its right. Turning to face +x puts -z on the right, so a source
// at z = 10 is heard on the left. The last two cases fail if the listener's rotation is ignored.
INSTANTIATE_TEST_SUITE_P(
    OpenAL, PanTable,
    ::testing::Values(PanCase{"RightOfForward", Vector3(0, 0, 1), Vector3(10, 0, 0), false},
                      PanCase{"LeftOfForward", Vector3(0, 0, 1), Vector3(-10, 0, 0), true},
                      PanCase{"AheadIsLeftWhenFacingRight", Vector3(1, 0, 0), Vector3(0, 0, 10), true},
                      PanCase{"BehindIsRightWhenFacingRight", Vector3(1, 0, 0), Vector3(0, 0, -10), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenALTest, OneBufferPerClipFreedOnceTheClipIsGone) {
    auto shared = Tone(0.5, 440, kRate);
    AudioSource* a = MakeSource(shared, false);
    AudioSource* b = MakeSource(shared, false);
    a->Play();
    b->Play();
    // Two sources and a one-shot play the same clip, and still one buffer serves all three.
    b->PlayOneShot(shared);
    EXPECT_EQ(device_->cachedBuffers(), 1u);
    a->PlayOneShot(Tone(0.5, 220, kRate));
    EXPECT_EQ(device_->cachedBuffers(), 2u);

    // The test gives up its own reference and those of both sources, then lets the half-second
    // sounds run out. The buffers are gone after the next engine frame.
    shared.reset();
    a->clip(nullptr);
    b->clip(nullptr);
    Render(0.6);
    driver.Step();
    EXPECT_EQ(device_->cachedBuffers(), 0u);
}

}  // namespace
