// AudioSource on the null backend: where playback is after a stretch of (virtual) real
// time, how Play, Stop, Pause and one-shots combine, enabling and disabling, the time
// scale, the temporary PlayClipAtPoint objects, and the list of every source.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/platform/audio/AudioFixture.h"

namespace {

// Tolerance in seconds for positions. Tone samples at 1000 Hz by default, so this is a tenth of
// one frame.
constexpr float kEps = 1e-4f;

// ---- position after a stretch of playing ----

struct PlaybackCase {
    const char* name;
    bool loop;
    float pitch;
    float startAt;     // time set before Play
    double seconds;    // real time played
    // This and the next field are the expected state after the run; a clip that has ended reports
    // time 0.
    bool playing;
    float time;
};
void PrintTo(const PlaybackCase& c, std::ostream* os) { *os << c.name; }

class PlaybackTable : public AudioTest, public ::testing::WithParamInterface<PlaybackCase> {};

// The clip lasts 1 s, so the expected position is startAt + seconds * pitch. With loop it wraps at
// 1; without loop, reaching the end stops the source and rewinds it to 0.
TEST_P(PlaybackTable, PositionAfterPlaying) {
    const PlaybackCase& c = GetParam();
    AudioSource* s = MakeSource(Tone(1.0));
    s->loop(c.loop);
    s->pitch(c.pitch);
    s->time(c.startAt);
    // A position set before Play can be read back straight away, with no voice playing yet.
    EXPECT_NEAR(s->time(), c.startAt, kEps);
    s->Play();
    driver.RunFor(c.seconds);
    EXPECT_EQ(s->isPlaying(), c.playing);
    EXPECT_NEAR(s->time(), c.time, kEps);
}

// LoopWrapsFromPreset: 0.75 + 0.5 = 1.25, wrapped to 0.25. DoublePitchTwiceAsFar: 0.4 * 2 = 0.8,
// still inside the clip. DoublePitchHalvesThePlayTime: 0.55 * 2 = 1.1, past the end, so stopped at
// 0. DoublePitchLoop: 0.25 + 1.0 * 2 = 2.25, two wraps and back at 0.25.
INSTANTIATE_TEST_SUITE_P(
    NullBackend, PlaybackTable,
    ::testing::Values(PlaybackCase{"Halfway", false, 1, 0, 0.5, true, 0.5f},
                      PlaybackCase{"PresetStart", false, 1, 0.25f, 0.5, true, 0.75f},
                      PlaybackCase{"EndsAndRewinds", false, 1, 0, 1.5, false, 0},
                      PlaybackCase{"PresetPastTheRest", false, 1, 0.75f, 0.5, false, 0},
                      PlaybackCase{"LoopWrapsAround", true, 1, 0, 2.5, true, 0.5f},
                      PlaybackCase{"LoopWrapsFromPreset", true, 1, 0.75f, 0.5, true, 0.25f},
                      PlaybackCase{"DoublePitchTwiceAsFar", false, 2, 0, 0.4, true, 0.8f},
                      PlaybackCase{"DoublePitchHalvesThePlayTime", false, 2, 0, 0.55, false, 0},
                      PlaybackCase{"HalfPitchTwiceAsLong", false, 0.5f, 0, 1.5, true, 0.75f},
                      PlaybackCase{"DoublePitchLoop", true, 2, 0.25f, 1.0, true, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Play, Stop, Pause ----

using AudioSourceControl = AudioTest;

TEST_F(AudioSourceControl, PlayRestartsAPlayingSourceFromTheStart) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->Play();
    driver.RunFor(0.5);
    // Play on a source that is playing starts over; on a paused one it resumes, as the pause test
    // below shows.
    s->Play();
    EXPECT_NEAR(s->time(), 0.0f, kEps);
    driver.RunFor(0.25);
    EXPECT_NEAR(s->time(), 0.25f, kEps);
}

TEST_F(AudioSourceControl, PresetTimeIsUsedOnceThenPlayStartsAtZeroAgain) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->time(1.0f);
    s->Play();
    driver.RunFor(0.25);
    EXPECT_NEAR(s->time(), 1.25f, kEps);
    s->Stop();
    s->Play();
    // Back at 0 and not at 1.0: the preset was spent by the first Play, and Stop does not bring it
    // back.
    EXPECT_NEAR(s->time(), 0.0f, kEps);
}

TEST_F(AudioSourceControl, StopSilencesAndRewinds) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->Play();
    s->PlayOneShot(Tone(2.0));
    driver.RunFor(0.5);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    // The count covers the main clip as well as the one-shots, so zero proves that Stop ended
    // both.
    EXPECT_EQ(s->playingVoices(), 0);
    EXPECT_NEAR(s->time(), 0.0f, kEps);
    // Time passes once more to show that the source is really stopped, and not just rewound and
    // running on.
    driver.RunFor(0.5);
    EXPECT_NEAR(s->time(), 0.0f, kEps);
}

TEST_F(AudioSourceControl, SettingTimeWhilePlayingSeeks) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->Play();
    driver.RunFor(0.25);
    s->time(1.5f);
    driver.RunFor(0.25);
    // The seek replaces the 0.25 s already played: 1.5 + 0.25 = 1.75.
    EXPECT_NEAR(s->time(), 1.75f, kEps);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceControl, PauseHoldsThePlaceAndUnPauseOrPlayResumes) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->Play();
    driver.RunFor(0.25);
    s->Pause();
    driver.RunFor(0.5);
    EXPECT_FALSE(s->isPlaying());
    // The half second spent paused does not count, and the place stays readable while isPlaying is
    // false.
    EXPECT_NEAR(s->time(), 0.25f, kEps);

    s->UnPause();
    driver.RunFor(0.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, kEps);

    s->Pause();
    driver.RunFor(0.5);
    s->Play();   // resumes rather than restarting
    driver.RunFor(0.25);
    // Three stretches of 0.25 s were played; both pauses add nothing. A restart by Play would give
    // 0.25 here.
    EXPECT_NEAR(s->time(), 0.75f, kEps);
}

TEST_F(AudioSourceControl, PitchChangedMidwayCountsEachStretchAtItsOwnRate) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->Play();
    driver.RunFor(0.25);
    s->pitch(2.0f);
    driver.RunFor(0.25);
    // 0.25 s at pitch 1 plus 0.25 s at pitch 2 gives 0.25 + 0.5 = 0.75. Applying the new pitch to
    // the whole stretch would give 1.0.
    EXPECT_NEAR(s->time(), 0.75f, kEps);
    s->pitch(0.0f);
    driver.RunFor(1.0);
    EXPECT_NEAR(s->time(), 0.75f, kEps);
    // Pitch 0 holds the position but is not a pause: the source still reports that it is playing.
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceControl, LoopSwitchedOffMidwayEndsAtTheNextEnd) {
    AudioSource* s = MakeSource(Tone(1.0));
    s->loop(true);
    s->Play();
    driver.RunFor(1.5);
    // At this point 1.5 s have played and the position has wrapped to 0.5. The end is therefore
    // 0.5 s away, although more than the clip's length has already been played.
    s->loop(false);
    driver.RunFor(0.25);
    EXPECT_NEAR(s->time(), 0.75f, kEps);
    driver.RunFor(0.5);
    // 0.75 + 0.5 = 1.25 passes the end of the 1 s clip, and with loop off that finishes it.
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceControl, ChangingTheClipStopsThePlayback) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->Play();
    driver.RunFor(0.25);
    // The new clip is as long as the old one, so the stop and the rewind come from the change
    // itself and not from a position that no longer fits.
    s->clip(Tone(2.0));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.0f, kEps);
}

TEST_F(AudioSourceControl, MuteSilencesWhileTimeGoesOn) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->mute(true);
    s->Play();
    driver.RunFor(0.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, kEps);
    // The mute shows in the gain alone; the voice keeps running, so unmuting lands where the sound
    // would have been anyway.
    EXPECT_EQ(s->audibleGain(), 0.0f);
    s->mute(false);
    EXPECT_GT(s->audibleGain(), 0.0f);
}

TEST_F(AudioSourceControl, TimeScaleZeroDoesNotFreezeAudio) {
    AudioSource* s = MakeSource(Tone(1.0));
    AudioSource* looped = MakeSource(Tone(1.0));
    looped->loop(true);
    // Scaled game time stands still from here on, while RunFor still counts real seconds; audio
    // has to follow the latter.
    Time::timeScale(0.0f);
    s->Play();
    looped->Play();
    driver.RunFor(0.5);
    EXPECT_NEAR(s->time(), 0.5f, kEps);
    driver.RunFor(1.0);
    EXPECT_FALSE(s->isPlaying());
    // 1.5 s of real time in a 1 s loop leaves the position at 0.5, so wrapping does not depend on
    // the time scale either.
    EXPECT_NEAR(looped->time(), 0.5f, kEps);
}

TEST_F(AudioSourceControl, ListenerPauseHoldsEverySourceUntilItResumes) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->Play();
    s->PlayOneShot(Tone(0.5));
    driver.RunFor(0.25);
    AudioListener::pause(true);
    driver.RunFor(1.0);
    EXPECT_NEAR(s->time(), 0.25f, kEps);
    // Voices held by the listener still count, the main clip and the one-shot alike, as neither
    // has ended.
    EXPECT_EQ(s->playingVoices(), 2);
    AudioListener::pause(false);
    driver.RunFor(0.5);
    EXPECT_NEAR(s->time(), 0.75f, kEps);
    EXPECT_EQ(s->playingVoices(), 1);   // the one-shot had 0.25 s left
}

TEST_F(AudioSourceControl, NothingToPlayWithoutAClip) {
    AudioSource* s = MakeSource();
    s->Play();
    driver.Step();
    EXPECT_FALSE(s->isPlaying());
}

// ---- one-shots ----

using OneShots = AudioTest;

TEST_F(OneShots, OverlapEachOtherUntilEachEnds) {
    // There is no main clip here, so whatever isPlaying reports below comes from the one-shots.
    AudioSource* s = MakeSource();
    s->PlayOneShot(Tone(1.0));
    driver.RunFor(0.5);
    s->PlayOneShot(Tone(1.0), 0.5f);
    driver.RunFor(0.25);
    EXPECT_EQ(s->playingVoices(), 2);
    EXPECT_TRUE(s->isPlaying());
    driver.RunFor(0.5);   // the first ended at 1.0
    EXPECT_EQ(s->playingVoices(), 1);
    driver.RunFor(0.5);   // the second at 1.5
    EXPECT_EQ(s->playingVoices(), 0);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(OneShots, OverlapTheMainClipWithoutMovingIt) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->Play();
    driver.RunFor(0.25);
    s->PlayOneShot(Tone(0.5));
    EXPECT_EQ(s->playingVoices(), 2);
    // Starting a one-shot leaves the main position where it was; each runs on its own voice time.
    EXPECT_NEAR(s->time(), 0.25f, kEps);
    driver.RunFor(0.75);
    EXPECT_EQ(s->playingVoices(), 1);
    EXPECT_NEAR(s->time(), 1.0f, kEps);
}

TEST_F(OneShots, FollowTheSourcePitch) {
    AudioSource* s = MakeSource();
    s->pitch(2.0f);
    s->PlayOneShot(Tone(1.0));
    // At pitch 2 the 1 s tone lasts 0.5 s of real time, so it still plays at 0.4 s and is over at
    // 0.6 s.
    driver.RunFor(0.4);
    EXPECT_TRUE(s->isPlaying());
    driver.RunFor(0.2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(OneShots, WithoutAClipOnlyWarn) {
    AudioSource* s = MakeSource();
    // Created after the source, so the count below covers the PlayOneShot call and not the making
    // of the source.
    LogCapture log;
    s->PlayOneShot(nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(s->isPlaying());
}

// ---- enabling and disabling ----

class EnableCycle : public AudioTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EnableCycle, DisablingStopsAndEnablingReplaysOnlyWithPlayOnAwake) {
    const bool playOnAwake = GetParam();
    AudioSource* s = MakeSource(Tone(2.0), playOnAwake);
    // An explicit Play, so that both parameter values start the cycle from a source that is
    // playing.
    s->Play();
    s->PlayOneShot(Tone(2.0));
    driver.RunFor(0.5);

    s->enabled(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->playingVoices(), 0);
    EXPECT_NEAR(s->time(), 0.0f, kEps);

    s->enabled(true);
    driver.RunFor(0.25);
    EXPECT_EQ(s->isPlaying(), playOnAwake);
    // With playOnAwake the clip starts again from 0 and has reached 0.25. Resuming the old place
    // would give 0.75.
    EXPECT_NEAR(s->time(), playOnAwake ? 0.25f : 0.0f, kEps);
}

TEST_P(EnableCycle, DeactivatingTheObjectActsAsDisabling) {
    const bool playOnAwake = GetParam();
    AudioSource* s = MakeSource(Tone(2.0), playOnAwake);
    s->Play();
    driver.RunFor(0.5);
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    // Checked without a step: activating the object has to restart the source at once.
    EXPECT_EQ(s->isPlaying(), playOnAwake);
}

INSTANTIATE_TEST_SUITE_P(NullBackend, EnableCycle, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PlayOnAwake" : "NoPlayOnAwake"; });

using AudioSourceEnabled = AudioTest;

TEST_F(AudioSourceEnabled, PlayOnAwakeStartsAsTheObjectComesAlive) {
    auto* go = GameObject::Create("Music");
    // The object is inactive while the clip is assigned, so the clip is already there when the
    // source comes alive. playOnAwake is not touched, so the test also relies on it being on by
    // default.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip(Tone(2.0));
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceEnabled, ADisabledSourceRefusesToPlayWithAWarning) {
    AudioSource* s = MakeSource(Tone(2.0));
    s->enabled(false);
    LogCapture log;
    s->Play();
    s->PlayOneShot(Tone(1.0));
    // One log line for each refused call, Play and PlayOneShot; nothing is queued for later.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines.front().type, LogType::Warning);
    EXPECT_FALSE(s->isPlaying());
}

// ---- PlayClipAtPoint ----

class ClipAtPoint : public AudioTest, public ::testing::WithParamInterface<float> {};

TEST_P(ClipAtPoint, PlaysFromATemporaryObjectThatRemovesItselfWhenDone) {
    // The parameter is the time scale. At 0 the temporary object must still go away, so its
    // removal has to follow the real length of the sound and not scaled time.
    Time::timeScale(GetParam());
    AudioSource::PlayClipAtPoint(Tone(0.5), Vector3(3, 0, 4), 0.8f);
    GameObject* go = GameObject::Find("One shot audio");
    ASSERT_NE(go, nullptr);
    auto* s = go->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(s->volume(), 0.8f);
    EXPECT_EQ(go->transform()->position(), Vector3(3, 0, 4));

    // The Ref turns false once the object is destroyed. The raw pointers go and s must not be used
    // after that.
    Ref<GameObject> ref(go);
    driver.RunFor(0.4);
    EXPECT_TRUE(ref);
    // 0.4 + 0.2 = 0.6 s, past the end of the 0.5 s tone.
    driver.RunFor(0.2);
    EXPECT_FALSE(ref);
    // The test makes no other source, so an empty list proves that the temporary one has left it.
    EXPECT_TRUE(AudioSource::All().empty());
}

INSTANTIATE_TEST_SUITE_P(NullBackend, ClipAtPoint, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param > 0 ? "Running" : "TimeScaleZero"; });

TEST_F(AudioTest, PlayClipAtPointWithoutAClipMakesNothing) {
    size_t before = Engine::Get().liveObjectCount();
    AudioSource::PlayClipAtPoint(nullptr, Vector3(), 1.0f);
    EXPECT_EQ(Engine::Get().liveObjectCount(), before);
}

TEST_F(AudioTest, PlayClipAtPointInsideASceneBuildPlaysOnceTheBuildEnds) {
    Engine::Get().BeginBuild();
    // The object is created while the build is still open; what is checked is that closing the
    // build makes it play, and that it still cleans up after its 0.5 s.
    AudioSource::PlayClipAtPoint(Tone(0.5), Vector3(), 1.0f);
    Engine::Get().EndBuild();
    GameObject* go = GameObject::Find("One shot audio");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->GetComponent<AudioSource>()->isPlaying());
    Ref<GameObject> ref(go);
    driver.RunFor(0.6);
    EXPECT_FALSE(ref);
}

// ---- every source ----

TEST_F(AudioTest, AllListsDisabledInactiveAndPersistentSourcesButNotDestroyedOnes) {
    AudioSource* plain = MakeSource();
    AudioSource* disabled = MakeSource();
    disabled->enabled(false);
    AudioSource* inactive = MakeSource();
    inactive->gameObject()->SetActive(false);
    AudioSource* kept = MakeSource();
    DontDestroyOnLoad(kept->gameObject());
    AudioSource* doomed = MakeSource();

    // The comparison is of ordered vectors, so the list has to keep the order in which the sources
    // were created.
    EXPECT_EQ(AudioSource::All(), (std::vector<AudioSource*>{plain, disabled, inactive, kept, doomed}));

    Destroy(doomed->gameObject());
    // The destroyed source is looked for after a frame has passed, not straight after the call to
    // Destroy.
    driver.Step();
    EXPECT_EQ(AudioSource::All(), (std::vector<AudioSource*>{plain, disabled, inactive, kept}));

    Engine::Get().DestroySceneObjects();
    // Just the source kept across scenes is left. The pointers plain, disabled and inactive dangle
    // from here on.
    EXPECT_EQ(AudioSource::All(), std::vector<AudioSource*>{kept});
}

// ---- what is heard ----

struct GainCase {
    const char* name;
    float volume;
    bool mute;
    bool masterMute;
    float masterVolume;
    float spatialBlend;
    float distance;   // from the listener along x
    float gain;
};
void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }

class GainTable : public AudioTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(GainTable, AudibleGainCombinesVolumeMuteMasterAndDistance) {
    const GainCase& c = GetParam();
    // The listener stays at the origin, so the source's x is the distance. Without a listener
    // distance would not count at all.
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    AudioSource* s = MakeSource(Tone(1.0));
    s->transform()->position(Vector3(c.distance, 0, 0));
    s->volume(c.volume);
    s->mute(c.mute);
    s->spatialBlend(c.spatialBlend);
    AudioModule::masterMute(c.masterMute);
    AudioListener::volume(c.masterVolume);
    EXPECT_NEAR(s->audibleGain(), c.gain, 1e-5f);
}

// The expected gain is volume * masterVolume * (1 - blend + blend * fade), where fade is 1 /
// distance. SpatialFades at distance 4 gives 0.25, and HalfSpatial gives 0.5 + 0.5 * 0.25 = 0.625.
// InsideMinDistance shows that the fade does not rise above 1, and NoFurtherThanMaxDistance that
// it stops falling at distance 500.
INSTANTIATE_TEST_SUITE_P(
    NullBackend, GainTable,
    ::testing::Values(GainCase{"Full", 1, false, false, 1, 0, 0, 1},
                      GainCase{"Volume", 0.5f, false, false, 1, 0, 0, 0.5f},
                      GainCase{"VolumeClamped", 3, false, false, 1, 0, 0, 1},
                      GainCase{"Muted", 1, true, false, 1, 0, 0, 0},
                      GainCase{"MasterMuted", 1, false, true, 1, 0, 0, 0},
                      GainCase{"MasterVolume", 0.5f, false, false, 0.5f, 0, 0, 0.25f},
                      GainCase{"FlatIgnoresDistance", 1, false, false, 1, 0, 8, 1},
                      GainCase{"InsideMinDistance", 1, false, false, 1, 1, 0.5f, 1},
                      GainCase{"SpatialFades", 1, false, false, 1, 1, 4, 0.25f},
                      GainCase{"HalfSpatial", 1, false, false, 1, 0.5f, 4, 0.625f},
                      GainCase{"NoFurtherThanMaxDistance", 1, false, false, 1, 1, 5000, 1.0f / 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, ASpatialSourceWithNoListenerIsHeardInFull) {
    AudioSource* s = MakeSource(Tone(1.0));
    s->spatialBlend(1.0f);
    // With a listener at the origin this distance would cut the gain to 1/100; with none, there is
    // nothing to measure from and the fade is left out.
    s->transform()->position(Vector3(100, 0, 0));
    EXPECT_EQ(s->audibleGain(), 1.0f);
}

TEST_F(AudioTest, MasterVolumeStaysWithinZeroAndOne) {
    AudioListener::volume(2.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::volume(-1.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
}

}  // namespace
